#pragma once

// A load, pressure timing, rev, SLT or sequential view on a document in a
// frame, with the headless backend: a 12-pixel display font makes the
// character cell 12 x 12 (a quarter cell 3 pixels). Online the document
// talks to a simulated unit that keeps every block of its model.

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

namespace enginetest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;

inline constexpr int kCell = 12;
inline constexpr int kValueDialog = 142;
inline constexpr int kValueEdit = 1004;
inline constexpr char kInvalidText[] = "不正な入力がされました。入力し直してください。";

// Counts the monitor requests instead of writing them.
class CountingDoc : public CQVCOMDoc {
public:
    int monitorRequests = 0;
    int SendMonitorRequest() override {
        ++monitorRequests;
        return 1;
    }
};

// A little-endian word of a byte image.
template <class Image>
int WordOf(const Image& image, int position) {
    return image[static_cast<std::size_t>(position)] |
           (image[static_cast<std::size_t>(position) + 1] << 8);
}
template <class Image>
void SetWordOf(Image& image, int position, int value) {
    image[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(value & 0xFF);
    image[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(value >> 8);
}

template <class View>
class EngineViewTest : public ::testing::Test {
protected:
    EngineViewTest() {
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
    ~EngineViewTest() override {
        view.reset();
        doc.reset();
    }

    // The unit of an EngineRecord row, with or without the extension blocks,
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

    platform::headless::RecordingSurface& Surface() {
        return platform::headless::HeadlessToolkit::SurfaceOf(*view);
    }

    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }

    void Key(int key, bool shift = false) {
        toolkit.SetKeyHeld(platform::key::kShift, shift);
        view->OnKeyDown(key, 1, 0);
        toolkit.SetKeyHeld(platform::key::kShift, false);
        Draw();
    }
    void Command(int id) {
        view->RouteCommand(id);
        Draw();
    }

    // The user types text in the value dialog and presses OK.
    void TypeIn(const std::string& text) {
        toolkit.ExpectDialog(kValueDialog, [this, text](platform::Dialog& dialog) {
            presets.push_back(dialog.GetItemText(kValueEdit));
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    // Space on the selection with a typed text.
    void Enter(const std::string& text) {
        TypeIn(text);
        Key(platform::key::kSpace);
    }
    // The same for a text the view refuses with the entry message.
    void EnterRefused(const std::string& text) {
        toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
        Enter(text);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }

    // Data bytes of the frames with data the unit received since the last
    // ClearSent (command first), in order.
    std::vector<std::vector<std::uint8_t>> Sent() const {
        std::vector<std::vector<std::uint8_t>> frames;
        const auto& received = unit.FramesReceived();
        for (std::size_t k = sentMark; k < received.size(); ++k) {
            const auto& frame = received[k];
            if (frame.bytes.size() > 3) {
                std::vector<std::uint8_t> data(frame.bytes.begin() + 2, frame.bytes.end() - 1);
                data.insert(data.begin(), frame.bytes[0]);
                frames.push_back(data);
            }
        }
        return frames;
    }
    std::vector<int> SentCommands() const {
        std::vector<int> commands;
        for (const auto& frame : Sent())
            commands.push_back(frame[0]);
        return commands;
    }
    void ClearSent() { sentMark = unit.FramesReceived().size(); }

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

    const DrawCall* FindText(const std::string& text) const {
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == DrawKind::Text && call.text == text)
                return &call;
        }
        return nullptr;
    }
    // The texts drawn with their top-left at a point.
    std::vector<std::string> TextsAt(platform::Point at) const {
        std::vector<std::string> texts;
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == DrawKind::Text && call.points.front() == at)
                texts.push_back(call.text);
        }
        return texts;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DrawCall& call : platform::headless::HeadlessToolkit::SurfaceOf(*view).Calls()) {
            if (call.kind == DrawKind::Text)
                texts.push_back(call.text);
        }
        return texts;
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
    std::size_t sentMark = 0;
};

}  // namespace enginetest
