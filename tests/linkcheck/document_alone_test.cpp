// The document on its own: this test links against the document's library
// whole, with the platform layer and the headless backend but none of the
// folders above the document, so a call from document/ into them fails the
// build. What those folders serve for the document reaches it only through
// the rows the application installs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "platform/application.h"
#include "platform/headless/headless_toolkit.h"
#include "resources/CommandIds.h"

namespace {

// The commands the monitor and the scales serve for the document.
constexpr int kServedAbove[] = {cmdid::kGraphSetting, cmdid::kScale,        cmdid::kCardSetting,
                                cmdid::kCardDrive,    cmdid::kAnalogFilter, cmdid::kAnalogChannel};

std::vector<std::string> g_calls;

void RecordCommand(CQVCOMDoc&, int id) {
    g_calls.push_back("command " + std::to_string(id));
}

void DisableCommand(CQVCOMDoc&, platform::CommandUi& ui) {
    ui.Enable(false);
}

// An application that installs one row for the document, as the program's
// installs the monitor's and the scales'.
class InstallingApp : public platform::Application, public AppState {
public:
    InstallingApp() {
        m_documentCommands.push_back(
            {cmdid::kGraphSetting, cmdid::kGraphSetting, &RecordCommand, &DisableCommand});
    }
    bool InitInstance() override { return true; }
    void ShowIgnitionMapButtons(int) override {}
    void SetTargetAfPane(const std::string&) override {}
    void OpenRevView() override {}
    void ShowMainWindow() override {}
    void ClearFlagsOfClosedViews(const platform::Document&) override {}
};

class DocumentAloneTest : public ::testing::Test {
protected:
    DocumentAloneTest() { g_calls.clear(); }
    platform::headless::HeadlessToolkit toolkit;
};

TEST_F(DocumentAloneTest, WithoutAnApplicationOnlyItsOwnCommandsAreRouted) {
    CQVCOMDoc doc;
    EXPECT_TRUE(doc.HasCommandHandler(cmdid::kMonitorStart));
    EXPECT_TRUE(doc.HasCommandHandler(cmdid::kTextOut));
    for (int id : kServedAbove) {
        EXPECT_FALSE(doc.HasCommandHandler(id)) << id;
        EXPECT_FALSE(doc.OnCommand(id)) << id;
        platform::CommandUi ui(id);
        EXPECT_FALSE(doc.OnUpdateCommand(ui)) << id;
    }
}

TEST_F(DocumentAloneTest, TheInstalledRowsAreRoutedAfterItsOwn) {
    InstallingApp app;
    CQVCOMDoc doc;
    EXPECT_TRUE(doc.HasCommandHandler(cmdid::kGraphSetting));
    EXPECT_FALSE(doc.HasCommandHandler(cmdid::kScale));
    EXPECT_TRUE(doc.OnCommand(cmdid::kGraphSetting));
    EXPECT_EQ(g_calls, std::vector<std::string>{"command " + std::to_string(cmdid::kGraphSetting)});
    platform::CommandUi ui(cmdid::kGraphSetting);
    EXPECT_TRUE(doc.OnUpdateCommand(ui));
    EXPECT_FALSE(ui.Enabled());
    // Its own commands keep their rules.
    platform::CommandUi start(cmdid::kMonitorStart);
    EXPECT_TRUE(doc.OnUpdateCommand(start));
}

}  // namespace
