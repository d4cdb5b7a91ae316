#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "resources/CommandIds.h"
#include "tests/document/blocks/transmit_reference.h"
#include "tests/document/link/connect_fixture.h"
#include "tests/support/sim_catalogue.h"

namespace transmittest {

using connecttest::Bytes;

inline constexpr int kTransmitDialog = 270;
inline constexpr int kAllRadio = 1042;
inline constexpr int kSelectRadio = 1030;
inline constexpr char kConfirmSendAll[] = "設定項目を全て送信します";
inline constexpr char kOtherModel[] =
    "接続されたユニットの型式が設定ファイルと異なります。送信しません。";

// The code of the test engine-code table for a model and variant.
inline std::string CodeOf(int model, int variant) {
    for (const auto& row : connecttest::kCodeRows)
        if (row.model == model && row.variant == variant)
            return row.code;
    return "NOSUCH";
}

// Values that tell where they are: element i of an image with its own salt,
// never 0.
template <class Array>
void Number(Array& image, int salt) {
    using Value = typename Array::value_type;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<Value>(1 + (i * 7 + static_cast<std::size_t>(salt) * 31) % 250);
}

// Words whose two bytes differ.
template <class Array>
void NumberWords(Array& image, int salt) {
    using Value = typename Array::value_type;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] =
            static_cast<Value>(0x0101 * (1 + (i * 3 + static_cast<std::size_t>(salt)) % 200) + i);
}

// The settings-file mode with a settings file loaded, every image of it
// numbered, and a unit that keeps every block of its kind behind the port.
class TransmitTest : public connecttest::ConnectTest {
public:
    TransmitTest() { app.m_nOperatingMode = ModeSettingFile; }

    // The document as loading a settings file of this unit kind leaves it.
    CQVCOMDoc& LoadFile(int model, int variant, bool extensions) {
        CQVCOMDoc& doc = Doc();
        doc.m_strEngineCode = CodeOf(model, variant);
        doc.m_nUnitModel = model;
        doc.m_nModelVariant = variant;
        doc.m_aVariant = *FindEngineRecord(model, variant);
        doc.m_byExtSettings = extensions ? 1 : 0;
        doc.m_aExtVariant = ExtVariantTable[doc.m_byExtSettings];
        FillImages(doc);
        return doc;
    }

    // The unit on the port: one of this kind, answering with its code.
    void UseUnit(int model, int variant, bool extensions) {
        UseCode(CodeOf(model, variant));
        blocks = unitsim::CatalogueUnit::ForModel(model, variant, extensions);
        blocks->Attach(Unit());
    }

    // A file and the unit it belongs to.
    CQVCOMDoc& Prepare(int model, int variant, bool extensions) {
        UseUnit(model, variant, extensions);
        return LoadFile(model, variant, extensions);
    }

    // The user picks a radio button of the transmit dialog and presses OK.
    void ExpectTransmitChoice(int radio) {
        toolkit.ExpectDialog(kTransmitDialog, [radio](platform::Dialog& dialog) {
            dialog.SetCheck(kAllRadio, radio == kAllRadio ? 1 : 0);
            dialog.SetCheck(kSelectRadio, radio == kSelectRadio ? 1 : 0);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    // Send all, confirmed.
    void ExpectSendAll() {
        ExpectTransmitChoice(kAllRadio);
        unitPort.ExpectPortDialog();
        toolkit.ExpectMessageBox(platform::kIdOk, kConfirmSendAll);
    }

    // A selection with these boxes ticked in the check list of the template.
    void ExpectSelection(int templateId, std::vector<int> ticked) {
        ExpectTransmitChoice(kSelectRadio);
        unitPort.ExpectPortDialog();
        toolkit.ExpectDialog(templateId, [ticked](platform::Dialog& dialog) {
            for (int id : ticked)
                dialog.SetCheck(id, 1);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    // The frames that came after the identification and password requests.
    std::vector<Bytes> FramesAfterTheChecks() {
        const auto& received = Unit().FramesReceived();
        const std::vector<Bytes> checks = {unitsim::MakeRequest(0xF3), unitsim::MakeRequest(0xF4),
                                           unitsim::MakeRequest(0xF5), unitsim::MakeRequest(0xAD)};
        std::vector<Bytes> frames;
        for (std::size_t i = 0; i < received.size(); ++i) {
            if (i < checks.size()) {
                EXPECT_EQ(received[i].bytes, checks[i]) << "request " << i;
            } else {
                frames.push_back(received[i].bytes);
            }
        }
        return frames;
    }

    std::unique_ptr<unitsim::CatalogueUnit> blocks;

private:
    static void FillImages(CQVCOMDoc& doc) {
        int salt = 1;
        for (MapAxes* axes : {&doc.m_axisA, &doc.m_axisB, &doc.m_axisC}) {
            NumberWords(axes->awLoad, salt++);
            NumberWords(axes->awRpm, salt++);
        }
        for (MapTable* map : {&doc.m_mapIgnition, &doc.m_mapIgnition2, &doc.m_mapFuel,
                              &doc.m_mapVvtIn, &doc.m_mapVvtEx})
            Number(*map, salt++);
        NumberWords(doc.m_mapInjection, salt++);
        NumberWords(doc.m_mapInjectionHi, salt++);
        Number(doc.m_abFuelSetting, salt++);
        doc.m_wPrimaryInjMinTime = 0x1357;
        Number(doc.m_abIgnitionSetting, salt++);
        Number(doc.m_abIgnitionExt, salt++);
        Number(doc.m_abRevSetting, salt++);
        for (std::size_t k = 0; k < 3; ++k) {
            // The high bits of a flag never travel.
            doc.m_abWarningSetting.anFlag[k] = 0x1200 + static_cast<int>(k) + 1;
            doc.m_abWarningSetting.awValue[k] = static_cast<std::uint16_t>(0xB0A1 + k);
            doc.m_abWarningSetting.abTime[k] = static_cast<std::uint8_t>(0x31 + k);
        }
        for (std::size_t i = 0; i < doc.m_anKerrolLock.size(); ++i)
            doc.m_anKerrolLock[i] = 0x300 + static_cast<int>(i) + 1;
        doc.m_abO2Feedback = {0x4401, 0xC2C3};
        Number(doc.m_abBoostSetting, salt++);
        Number(doc.m_abSequential, salt++);
        Number(doc.m_abFanSetting, salt++);
        NumberWords(doc.m_awAirFlowAxis, salt++);
        for (auto& set : doc.m_awAirFlowData)
            NumberWords(set, salt++);
        doc.m_byAirFlowSelect = 3;
        doc.m_abPressureSensor.bySelect = 0x21;
        NumberWords(doc.m_abPressureSensor.awTable, salt++);
        doc.m_abIdleIg = 0x5501;
        doc.m_byIdleIgnitionTiming = 0x66;
        Number(doc.m_abPredictedLoad, salt++);
        Number(doc.m_abLowRevLoadLimit, salt++);
        Number(doc.m_abLoadFuelCut, salt++);
        doc.m_IdleD.afPressure = {0.0f, -760.0f, 100.5f, -200.25f, 12.0f};
        doc.m_IdleD.awValue = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
        Number(doc.m_abDecelReduction, salt++);
        doc.m_wFuelCutRecovery = 0x7788;
        Number(doc.m_abFanTemperatures, salt++);
        Number(doc.m_abShiftMapUp, salt++);
        Number(doc.m_abShiftMapDown, salt++);
        Number(doc.m_abLockUpFull, salt++);
        Number(doc.m_abLockUpFlex, salt++);
        doc.m_byLockUpDisplay = 0x4A;
        doc.m_byFullLockUpMode = 0x4B;
        Number(doc.m_abSltDuty, salt++);  // byte 2 is not 0 and must travel as 0
        Number(doc.m_abPressureReadTiming, salt++);
    }
};

}  // namespace transmittest
