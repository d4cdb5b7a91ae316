/*
 * Lets tests drive a real air-flow view step by step and then read back what it drew, asked and
 * sent. UseUnit sets up the document, Open creates the view on it, and Key, Click and ShowPage act
 * on that view. Draw records a fresh pass, which FindText, FilledWith and CallsOf search. Dialog
 * answers are queued with TypeIn or CancelDialog before the action that opens the dialog. Online,
 * the document owns a fake port wired to the simulated unit, whose received frames SentFrames
 * filters.
 */
#pragma once

// An air-flow view on a document in a frame, with the headless backend: a
// 12-pixel display font makes the character cell 12 x 12 (a quarter cell 3
// pixels). Online the document talks to a simulated unit that keeps every
// block of its model.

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
#include "resources/ProgramResources.h"
#include "settings/AirView.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace airtest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

inline constexpr int kCell = 12;
inline constexpr int kMulDialog = 215;
inline constexpr int kEditDialog = 142;
inline constexpr int kSelectDialog = 159;
inline constexpr int kValueEdit = 1004;
inline constexpr int kFirstDataRadio = 1032;
inline constexpr int kF5 = platform::key::kF1 + 4;
inline constexpr int kSelectCommand = 32816;
inline constexpr int kUndo = 32906;
inline constexpr int kRedo = 32908;
inline constexpr int kReset = 32909;
inline constexpr char kInvalidText[] = "不正な入力がされました。入力し直してください。";
inline constexpr char kMemoTooLong[] =
    "メモの長さが不正です。半角30文字(全角15文字)以内にしてください。";

// Counts the monitor requests instead of writing them.
class AirDoc : public CQVCOMDoc {
public:
    int monitorRequests = 0;
    // Nothing goes to the port here, so the frames a test reads back are not mixed with requests
    // from this call.
    int SendMonitorRequest() override {
        ++monitorRequests;
        return 1;
    }
};

// Unit models with the air-flow block.
inline constexpr int kVoltageModel = 0;
inline constexpr int kFrequencyModel = 6;

class AirViewTest : public ::testing::Test {
protected:
    AirViewTest() {
        // Whatever the toolkit reports as unexpected fails the running test, so dialogs have to be
        // announced beforehand.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        auto air = std::make_unique<AirDoc>();
        // Taken before the move, because doc points to the base class and cannot reach
        // monitorRequests. It does not own the document and is valid as long as doc holds it.
        log = air.get();
        doc = std::move(air);
        doc->m_nFontSize = 120;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
        UseUnit(kVoltageModel);
    }
    ~AirViewTest() override {
        // The view was created on the document, so it goes first. The document follows while the
        // toolkit and the unit, on which its port depends, still exist.
        view.reset();
        doc.reset();
    }

    // The unit of an EngineRecord row in an operating mode; online the
    // simulated unit answers on the port.
    void UseUnit(int model, int variant = 0, int mode = ModeSettingFile) {
        app.m_nOperatingMode = mode;
        doc->m_nUnitModel = model;
        doc->m_nModelVariant = variant;
        // The model and variant must name an existing row, as the result is dereferenced at once.
        // The document gets its own copy, so a test may overwrite single entries afterwards.
        doc->m_aVariant = *FindEngineRecord(model, variant);
        doc->m_aExtVariant = ExtVariantTable[0];
        if (mode == ModeOnline) {
            // Built from the two records stored just above, so those assignments must come first.
            // A later call in another mode leaves this unit and the port as they are.
            blocks = std::make_unique<unitsim::CatalogueUnit>(doc->m_aVariant, doc->m_aExtVariant,
                                                              model);
            blocks->Attach(unit);
            auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
            unitsim::AttachUnit(*fake, unit);
            doc->m_hPort = std::move(fake);
        }
    }

    CAirView& Open() {
        // On a second call the new view is constructed first, then the assignment destroys the old
        // one, and Create runs after that.
        view = std::make_unique<CAirView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        Draw();
        return *view;
    }

    RecordingSurface& Surface() { return platform::headless::HeadlessToolkit::SurfaceOf(*view); }

    // Runs what is posted, then one draw pass recorded on a clear surface.
    void Draw() {
        // Posted work may still change what is drawn, so it runs first. Clearing afterwards leaves
        // the calls of a single pass on the surface.
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }
    void ShowPage(int page, bool table = true) {
        // The page and form are set directly instead of through the view's commands, so the page
        // buffer has to be loaded by hand before drawing.
        view->m_nPage = page;
        view->m_bTable = table ? 1 : 0;
        view->LoadPageBuffer();
        Draw();
    }

    // Shift is toolkit state, not an argument of the handler, so it is set around the call and
    // released again for the next key. No draw pass follows.
    void Key(int key, bool shift = false) {
        toolkit.SetKeyHeld(platform::key::kShift, shift);
        view->OnKeyDown(key, 1, 0);
        toolkit.SetKeyHeld(platform::key::kShift, false);
    }
    void Click(int x, int y) {
        view->OnLButtonDown(0, {x, y});
        view->OnLButtonUp(0, {x, y});
    }

    // The user finds the preset in a dialog's edit, types text and presses OK.
    void TypeIn(int dialogId, const std::string& text) {
        toolkit.ExpectDialog(dialogId, [this, text](platform::Dialog& dialog) {
            // The preset is read before the typed text replaces it, so presets lists what each
            // answered dialog offered, in order.
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    void CancelDialog(int dialogId) {
        toolkit.ExpectDialog(dialogId, [](platform::Dialog&) { return platform::kIdCancel; });
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : toolkit.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The frames with data the unit received, in order.
    std::vector<std::vector<std::uint8_t>> SentFrames() const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& frame : unit.FramesReceived()) {
            // A frame holds a command byte, a second byte, the data and a closing byte. Three
            // bytes therefore carry no data and are left out.
            if (frame.bytes.size() > 3)
                frames.push_back(frame.bytes);
        }
        return frames;
    }
    std::vector<int> SentCommands() const {
        std::vector<int> commands;
        for (const auto& frame : SentFrames())
            commands.push_back(frame[0]);
        return commands;
    }

    bool Enabled(int command) {
        platform::CommandUi ui(command);
        view->RouteUpdate(ui);
        return ui.Enabled();
    }

    // The filled rectangles whose brush is of a colour.
    std::vector<platform::Rect> FilledWith(platform::Color colour) const {
        std::vector<platform::Rect> rects;
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            // A null brush paints nothing, so its colour must not count as a fill.
            if (call.kind == DrawKind::Rectangle && !call.state.brush.null &&
                call.state.brush.color == colour)
                rects.push_back(call.rect);
        }
        return rects;
    }
    // The result points into the recorded calls, so use it before the next Draw clears them.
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

    // Declared first and so destroyed last: the fake port uses the toolkit's clock.
    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    std::unique_ptr<CQVCOMDoc> doc;
    AirDoc* log = nullptr;
    platform::FrameWindow frame;
    std::unique_ptr<CAirView> view;
    std::vector<std::string> presets;
};

}  // namespace airtest
