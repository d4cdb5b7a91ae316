#pragma once

// The setup-item commands of the map view, run as a user runs them: the
// command, its dialog answered by a script, and what the document and the
// simulated unit hold afterwards.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace setuptest {

inline constexpr char kInvalid[] = "不正な入力がされました。入力し直してください。";

// Notes the rev view it is asked to open.
class RevViewApp : public CQVCOMApp {
public:
    void OpenRevView() override { ++revViews; }
    int revViews = 0;
};

// What the user does in a dialog: type texts, set check boxes, then press a button.
struct Answer {
    std::map<int, std::string> texts;
    std::map<int, int> checks{};
    int button = platform::kIdOk;
};

// The controls of a dialog as it opened.
using Shown = std::map<int, platform::headless::ControlState>;

class SetupTest : public ::testing::Test {
protected:
    SetupTest() {
        // Message boxes are answered OK; each test checks them through Messages().
        toolkit.onUnexpected = [](const std::string& what) {
            if (what.rfind("unexpected message box: ", 0) != 0)
                ADD_FAILURE() << what;
        };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        doc.m_nFontSize = 120;
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(port);
    }
    ~SetupTest() override { view.reset(); }

    // Opens the map view in a mode, after the test set the unit's codes: a
    // simulated unit with the same codes keeps the blocks the document sends.
    void Open(int mode) {
        app.m_nOperatingMode = mode;
        blocks = std::make_unique<unitsim::CatalogueUnit>(doc.m_aVariant, doc.m_aExtVariant,
                                                          doc.m_nUnitModel);
        blocks->Attach(unit);
        view = std::make_unique<CFmapView>();
        ASSERT_TRUE(view->Create(&doc, frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
        doc.m_bPollAllowed = 1;
    }

    // The next dialog of the template: its controls as it opened go to
    // shown, then the answer is given.
    void Expect(int templateId, Answer answer) {
        toolkit.ExpectDialog(templateId, [this, answer](platform::Dialog& dialog) {
            const auto& peer = platform::headless::HeadlessToolkit::PeerOf(dialog);
            shown = peer.Controls();
            clientSize = peer.ClientSize();
            pollDuringDialog = doc.m_bPollAllowed;
            samplingDuringDialog = doc.m_bSampling;
            for (const auto& [id, text] : answer.texts)
                dialog.SetItemText(id, text);
            for (const auto& [id, check] : answer.checks)
                dialog.SetCheck(id, check);
            dialog.OnControl(answer.button, platform::notify::kClicked);
            return answer.button;
        });
    }

    void Run(int command) { EXPECT_TRUE(view->OnCommand(command)); }

    // Frames with data (block writes) the unit received.
    int Writes() const {
        int writes = 0;
        for (const unitsim::ReceivedFrame& frame : unit.FramesReceived())
            writes += frame.bytes.size() > 3 ? 1 : 0;
        return writes;
    }
    int WritesOf(std::uint8_t command) const {
        int writes = 0;
        for (const unitsim::ReceivedFrame& frame : unit.FramesReceived())
            writes += frame.bytes.size() > 3 && frame.bytes[0] == command ? 1 : 0;
        return writes;
    }

    std::vector<std::string> Messages() const { return toolkit.MessageTexts(); }

    std::uint16_t RevWord(int w) const {
        return static_cast<std::uint16_t>(doc.m_abRevSetting[2 * w] |
                                          (doc.m_abRevSetting[2 * w + 1] << 8));
    }
    void SetRevWord(int w, std::uint16_t value) {
        doc.m_abRevSetting[2 * w] = static_cast<std::uint8_t>(value & 0xFF);
        doc.m_abRevSetting[2 * w + 1] = static_cast<std::uint8_t>(value >> 8);
    }

    platform::headless::HeadlessToolkit toolkit;
    RevViewApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
    Shown shown;
    platform::Size clientSize;
    int pollDuringDialog = -1;
    int samplingDuringDialog = -1;
};

}  // namespace setuptest
