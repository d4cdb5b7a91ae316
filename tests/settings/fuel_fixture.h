#pragma once

// A fuel view on a document in a frame, with the headless backend: its
// window records what it draws on a 800 x 600 surface (a 12-pixel display
// font makes the character cell 12 x 12, a quarter cell 3 pixels). Online the
// document talks to a simulated unit that keeps every block of its model.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "platform/frame.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/headless/recording_surface.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/CommandIds.h"
#include "resources/ProgramResources.h"
#include "settings/FuelView.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace fueltest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

inline constexpr int kCell = 12;  // w and h
inline constexpr int kValueDialog = 142;
inline constexpr int kValueEdit = 1004;
inline constexpr char kInvalidText[] = "不正な入力がされました。入力し直してください。";
inline constexpr char kWrongText[] = "正しい数値を入力して下さい。";
inline constexpr char kWrongShortText[] = "正しい数値を入力して下さい";

// Pixels of a quarter-cell coordinate.
constexpr int Q(int q) {
    return q * kCell / 4;
}

// Counts the monitor requests instead of writing them.
class FuelDoc : public CQVCOMDoc {
public:
    int monitorRequests = 0;
    int SendMonitorRequest() override {
        ++monitorRequests;
        return 1;
    }
};

// Positions of the fuel block image (values low byte first).
namespace pos {
inline constexpr int kExtraCell = 0;
inline constexpr int kCoefficients = 2;  // 0x8D words 0-5
inline constexpr int kOffsets = 22;      // 0x8D words 6-11
inline constexpr int kStart = 42;
inline constexpr int kLowWater = 56;
inline constexpr int kHighWaterTemp = 71;
inline constexpr int kHighWaterCorrection = 73;
inline constexpr int kHighIntakeTemp = 77;
inline constexpr int kIntake = 88;
inline constexpr int kThrottleVolts = 102;
inline constexpr int kThrottleCorrection = 109;
inline constexpr int kDeadTime = 116;
inline constexpr int kDeadTime2 = 130;
inline constexpr int kAccelSpeed = 144;
inline constexpr int kAccelEnrich = 150;
inline constexpr int kAccelSubtract = 162;
inline constexpr int kAccelPoints = 174;
inline constexpr int kAccelCoefficients = 178;
inline constexpr int kFuelTempPoints = 196;
inline constexpr int kFuelTempCoefficients = 200;
inline constexpr int kMopPoints = 206;
inline constexpr int kMopCoefficients = 209;
}  // namespace pos

// Unit models by fuel layout.
inline constexpr int kLayout0 = 0;   // 8 tabs, the 0x8C cell
inline constexpr int kLayout10 = 1;  // 10 tabs, no 0x8C cell
inline constexpr int kLayout30 = 3;  // 12 tabs, primary/secondary injectors

class FuelViewTest : public ::testing::Test {
protected:
    FuelViewTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeSettingFile;
        auto fuel = std::make_unique<FuelDoc>();
        log = fuel.get();
        doc = std::move(fuel);
        doc->m_nFontSize = 120;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
    }
    ~FuelViewTest() override {
        view.reset();
        doc.reset();
    }

    // The unit of an EngineRecord row, with or without the extension items,
    // in an operating mode; online the simulated unit answers on the port.
    void UseUnit(int model, int variant = 0, bool extensions = false, int mode = ModeSettingFile) {
        app.m_nOperatingMode = mode;
        doc->m_nUnitModel = model;
        doc->m_nModelVariant = variant;
        doc->m_aVariant = *FindEngineRecord(model, variant);
        doc->m_byExtSettings = extensions ? 1 : 0;
        doc->m_aExtVariant = ExtVariantTable[doc->m_byExtSettings];
        if (mode == ModeOnline) {
            blocks = std::make_unique<unitsim::CatalogueUnit>(doc->m_aVariant, doc->m_aExtVariant,
                                                              model);
            blocks->Attach(unit);
            auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
            unitsim::AttachUnit(*fake, unit);
            doc->m_hPort = std::move(fake);
        }
    }

    // Makes the view and draws it once.
    CFuelView& Open() {
        view = std::make_unique<CFuelView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        Draw();
        return *view;
    }

    // Opens the view on a tab of the set on show and draws it.
    void ShowTab(int tab, bool extended = false) {
        view->m_bExtSet = extended ? 1 : 0;
        view->CurrentTab() = tab;
        view->SnapshotPage();
        Draw();
    }

    RecordingSurface& Surface() { return platform::headless::HeadlessToolkit::SurfaceOf(*view); }

    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }

    void Key(int key, bool shift = false) {
        toolkit.SetKeyHeld(platform::key::kShift, shift);
        Surface().Clear();
        view->OnKeyDown(key, 1, 0);
        toolkit.SetKeyHeld(platform::key::kShift, false);
    }
    // The Shift key's first press (not an auto-repeat).
    void ShiftPress() {
        toolkit.SetKeyHeld(platform::key::kShift, true);
        view->OnKeyDown(platform::key::kShift, 1, 0);
    }
    void Press(int x, int y) { view->OnLButtonDown(0, {x, y}); }
    void DragTo(int x, int y) { view->OnMouseMove(platform::mouse::kLeftButton, {x, y}); }

    // The user finds the preset in the value dialog, types text and presses OK.
    void TypeIn(const std::string& text) {
        toolkit.ExpectDialog(kValueDialog, [this, text](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    // The user confirms the preset as it stands.
    void ConfirmPreset() {
        toolkit.ExpectDialog(kValueDialog, [this](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    int Word(int position) const {
        return doc->m_abFuelSetting[position] | (doc->m_abFuelSetting[position + 1] << 8);
    }
    void SetWord(int position, int value) {
        doc->m_abFuelSetting[position] = static_cast<std::uint8_t>(value & 0xFF);
        doc->m_abFuelSetting[position + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    int Byte(int position) const { return doc->m_abFuelSetting[position]; }
    void SetByte(int position, int value) {
        doc->m_abFuelSetting[position] = static_cast<std::uint8_t>(value);
    }

    // Command bytes of the frames with data the unit received, in order.
    std::vector<int> SentCommands() const {
        std::vector<int> commands;
        for (const auto& frame : unit.FramesReceived()) {
            if (frame.bytes.size() > 3)
                commands.push_back(frame.bytes[0]);
        }
        return commands;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : toolkit.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    bool Enabled(int command) {
        platform::CommandUi ui(command);
        view->RouteUpdate(ui);
        return ui.Enabled();
    }

    // The texts drawn with their top-left at the point.
    std::vector<std::string> TextsAt(platform::Point at) const {
        std::vector<std::string> texts;
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == DrawKind::Text && call.points.front() == at)
                texts.push_back(call.text);
        }
        return texts;
    }
    const DrawCall* FindText(const std::string& text) const {
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == DrawKind::Text && call.text == text)
                return &call;
        }
        return nullptr;
    }
    std::vector<const DrawCall*> CallsOf(DrawKind kind) const {
        std::vector<const DrawCall*> calls;
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == kind)
                calls.push_back(&call);
        }
        return calls;
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    std::unique_ptr<CQVCOMDoc> doc;
    FuelDoc* log = nullptr;
    platform::FrameWindow frame;
    std::unique_ptr<CFuelView> view;
    std::vector<std::string> presets;
};

}  // namespace fueltest
