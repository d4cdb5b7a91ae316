#pragma once

// A shift map view on a document in a frame, with the headless backend: its
// window records what it draws on a 800 x 600 surface (a 12-pixel display
// font makes the character cell 12 x 12, a quarter cell 3 pixels). Online the
// document talks to a simulated automatic-transmission unit.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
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
#include "settings/ATView.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace shifttest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

inline constexpr int kCell = 12;  // w and h
inline constexpr int kValueDialog = 142;
inline constexpr int kValueEdit = 1004;
inline constexpr char kInvalidText[] = "不正な入力がされました。入力し直してください。";
inline constexpr int kAtModel = 10;  // the unit model with automatic transmission control

// Pixels of a quarter-cell coordinate.
constexpr int Q(int q) {
    return q * kCell / 4;
}

// Counts the monitor requests instead of writing them.
class ShiftDoc : public CQVCOMDoc {
public:
    int monitorRequests = 0;
    int SendMonitorRequest() override {
        ++monitorRequests;
        return 1;
    }
};

// The four block images of the view, as the document names them.
enum class Image { Up, Down, Flex, Full };

class ShiftViewTest : public ::testing::Test {
protected:
    ShiftViewTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        auto shift = std::make_unique<ShiftDoc>();
        log = shift.get();
        doc = std::move(shift);
        doc->m_nFontSize = 120;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
    }
    ~ShiftViewTest() override {
        view.reset();
        doc.reset();
    }

    // The automatic-transmission unit in an operating mode; online the
    // simulated unit answers on the port.
    void UseUnit(int mode = ModeSettingFile) {
        app.m_nOperatingMode = mode;
        doc->m_nUnitModel = kAtModel;
        doc->m_nModelVariant = 0;
        doc->m_aVariant = *FindEngineRecord(kAtModel, 0);
        doc->m_aExtVariant = ExtVariantTable[0];
        if (mode == ModeOnline) {
            blocks = std::make_unique<unitsim::CatalogueUnit>(doc->m_aVariant, doc->m_aExtVariant,
                                                              kAtModel);
            blocks->Attach(unit);
            auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
            unitsim::AttachUnit(*fake, unit);
            doc->m_hPort = std::move(fake);
        }
    }

    // Makes the view and draws it once.
    CATView& Open() {
        view = std::make_unique<CATView>();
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
        view->OnKeyDown(key, 1, 0);
        toolkit.SetKeyHeld(platform::key::kShift, false);
    }
    // A press at a window point, then the draw pass it asks for.
    void Press(int x, int y) {
        view->OnLButtonDown(0, {x, y});
        Draw();
    }
    void DoubleClick(int x, int y) { view->OnLButtonDblClk(0, {x, y}); }
    // Tab until the page is on show.
    void ShowPage(int page) {
        for (int k = 0; k < 11 && view->m_nPage != page; ++k)
            Key(platform::key::kTab);
        ASSERT_EQ(view->m_nPage, page);
        Draw();
    }

    // The user finds the preset in the value dialog, types text and presses OK.
    void TypeIn(const std::string& text) {
        toolkit.ExpectDialog(kValueDialog, [this, text](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    std::span<std::uint8_t> Bytes(Image image) {
        switch (image) {
            case Image::Up:
                return doc->m_abShiftMapUp;
            case Image::Down:
                return doc->m_abShiftMapDown;
            case Image::Flex:
                return doc->m_abLockUpFlex;
            case Image::Full:
                return doc->m_abLockUpFull;
        }
        return {};
    }
    // Every byte of the four images distinct: image i byte b = 0x10 × i + b + 1
    // (at most 0x3C: within both ranges).
    void FillDistinct() {
        int i = 0;
        for (Image image : {Image::Up, Image::Down, Image::Flex, Image::Full}) {
            std::span<std::uint8_t> bytes = Bytes(image);
            for (std::size_t b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<std::uint8_t>(0x10 * i + static_cast<int>(b) + 1);
            ++i;
        }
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
    std::vector<std::string> TextsAt(platform::Point at) {
        std::vector<std::string> texts;
        for (const DrawCall& call : Surface().Calls()) {
            if (call.kind == DrawKind::Text && call.points.front() == at)
                texts.push_back(call.text);
        }
        return texts;
    }
    const DrawCall* FindText(const std::string& text) {
        for (const DrawCall& call : Surface().Calls()) {
            if (call.kind == DrawKind::Text && call.text == text)
                return &call;
        }
        return nullptr;
    }
    std::vector<const DrawCall*> CallsOf(DrawKind kind) {
        std::vector<const DrawCall*> calls;
        for (const DrawCall& call : Surface().Calls()) {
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
    ShiftDoc* log = nullptr;
    platform::FrameWindow frame;
    std::unique_ptr<CATView> view;
    std::vector<std::string> presets;
};

}  // namespace shifttest
