// Online, a settings file holds what the unit gave: a block whose read failed
// holds placeholders, and a file saved with them would later send them to a
// unit as its settings (a rev limit of 0). Save refuses such a file with one
// message that names what was not read, finely enough that what was read is
// not taken for unread, and says how to read it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/link/EngineRecords.h"
#include "platform/headless/fake_serial_port.h"
#include "resources/CommandIds.h"
#include "tests/document/files/file_command_fixture.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace {

using D = CQVCOMDoc;

constexpr char kHowToRead[] =
    "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";

class SaveUnreadTest : public FileCommandTest {
protected:
    // Online with a unit of model 0 that keeps every block of its catalogue,
    // the download done.
    void Connect(int model, bool extensions) {
        UseMode(ModeOnline);
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        unitsim::AttachUnit(*port, unit);
        doc->m_hPort = std::move(port);
        const BlockVariants& codes = *FindEngineRecord(model, 0);
        const ExtVariants& ext = ExtVariantTable[extensions ? 1 : 0];
        blocks = std::make_unique<unitsim::CatalogueUnit>(codes, ext, model);
        blocks->Attach(unit);
        doc->m_nUnitModel = model;
        doc->m_aVariant = codes;
        doc->m_aExtVariant = ext;
        doc->m_bDownloadDone = 0;
    }
    void Read(const std::vector<void (CQVCOMDoc::*)()>& reads,
              std::optional<std::uint8_t> silentOn) {
        if (silentOn)
            unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, *silentOn});
        toolkit.onUnexpected = nullptr;  // the reads' own failure messages
        for (auto read : reads)
            ((*doc).*read)();
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    bool Saved() const { return std::filesystem::exists(dir / "unit.hd1"); }

    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
};

struct UnreadCase {
    const char* name;
    bool extensions;
    std::vector<void (CQVCOMDoc::*)()> reads;
    std::uint8_t silentOn;
    const char* unread;  // as the message names it
};

const UnreadCase kCases[] = {
    {"Rev", false, {&D::ReadFuelSetting, &D::ReadRevSetting}, 0x8B, "回転系"},
    {"FuelSettingBlock", false, {&D::ReadFuelSetting, &D::ReadRevSetting}, 0x8D, "燃料系"},
    // The fuel setting was read whole: only the extension block is named.
    {"FuelCutRecoveryAlone",
     true,
     {&D::ReadFuelSetting, &D::ReadFuelCutRecovery, &D::ReadDecelReduction},
     0x37,
     "燃料カット復帰後増量"},
    {"AxisSet", false, {&D::ReadMapAxes, &D::ReadRevSetting}, 0x8A, "マップ格子データ"},
};

class SaveUnreadCaseTest : public SaveUnreadTest,
                           public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(SaveUnreadCaseTest, TheFileIsNotWrittenAndTheMessageNamesWhatWasNotRead) {
    const UnreadCase& c = GetParam();
    Connect(0, c.extensions);
    Read(c.reads, c.silentOn);
    const std::size_t messages = toolkit.MessageBoxes().size();
    Choose(PathOf("unit.hd1"));
    toolkit.ExpectMessageBox(
        platform::kIdOk, std::string("ユニットから読み込めなかった項目があるため保存できません：") +
                             c.unread + "\n" + kHowToRead);

    EXPECT_TRUE(doc->OnCommand(cmdid::kSave));

    EXPECT_EQ(toolkit.MessageBoxes().size(), messages + 1);
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(Recent().empty());
}

INSTANTIATE_TEST_SUITE_P(Blocks, SaveUnreadCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveUnreadTest, WhatWasReadWholeIsSaved) {
    Connect(0, true);
    Read({&D::ReadMapAxes, &D::ReadFuelSetting, &D::ReadRevSetting, &D::ReadFuelCutRecovery},
         std::nullopt);
    Choose(PathOf("unit.hd1"));

    EXPECT_TRUE(doc->OnCommand(cmdid::kSave));

    EXPECT_TRUE(Saved());
}

TEST_F(SaveUnreadTest, TheRefusalInEnglish) {
    platform::SetLanguage(platform::Language::English);
    Connect(0, false);
    Read({&D::ReadRevSetting}, 0x8B);
    Choose(PathOf("unit.hd1"));
    toolkit.ExpectMessageBox(
        platform::kIdOk,
        "Not saved: not read from the unit: REV SYSTEM\nTo read from the unit again, close the "
        "main window and connect again (online communication).");

    EXPECT_TRUE(doc->OnCommand(cmdid::kSave));

    EXPECT_FALSE(Saved());
}

}  // namespace
