#pragma once

// A setting view on a document in a frame, with the headless backend: its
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
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace settingtest {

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
class CountingDoc : public CQVCOMDoc {
public:
    int monitorRequests = 0;
    int SendMonitorRequest() override {
        ++monitorRequests;
        return 1;
    }
};

template <class View>
class SettingViewTest : public ::testing::Test {
protected:
    SettingViewTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeSettingFile;
        auto counting = std::make_unique<CountingDoc>();
        log = counting.get();
        doc = std::move(counting);
        doc->m_nFontSize = 120;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
    }
    ~SettingViewTest() override {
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
    View& Open() {
        view = std::make_unique<View>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        Draw();
        return *view;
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
    void TypeIn(const std::string& text) { TypeIn(kValueDialog, text); }
    // The same in another dialog with the value edit.
    void TypeIn(int dialogId, const std::string& text) {
        toolkit.ExpectDialog(dialogId, [this, text](platform::Dialog& dialog) {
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

    // The frames with data the unit received, whole, in order.
    std::vector<std::vector<std::uint8_t>> SentFrames() const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& frame : unit.FramesReceived()) {
            if (frame.bytes.size() > 3)
                frames.push_back(frame.bytes);
        }
        return frames;
    }
    // Their command bytes.
    std::vector<int> SentCommands() const {
        std::vector<int> commands;
        for (const auto& frame : SentFrames())
            commands.push_back(frame[0]);
        return commands;
    }

    std::vector<std::string> Messages() const { return toolkit.MessageTexts(); }

    bool Enabled(int command) {
        platform::CommandUi ui(command);
        view->RouteUpdate(ui);
        return ui.Enabled();
    }
    // Undo, Redo and Reset: which of them are enabled.
    std::vector<bool> HistoryButtons() {
        return {Enabled(cmdid::kUndo), Enabled(cmdid::kRedo), Enabled(cmdid::kReset)};
    }
    // A command the view handles itself, then the repaint it asks for.
    void Command(int id) {
        ASSERT_TRUE(view->OnCommand(id));
        Draw();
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
    CountingDoc* log = nullptr;
    platform::FrameWindow frame;
    std::unique_ptr<View> view;
    std::vector<std::string> presets;
};

}  // namespace settingtest
