/*
 * Runs the About command in online and setting-file mode and compares the two text lines of its
 * dialog. ShowAbout queues a script that reads both items while the dialog is up, then executes
 * the command and returns the texts. The unit line depends on the mode and on an open document.
 */
#include <cstring>

#include "shell_fixture.h"

namespace {

struct AboutLines {
    std::string program;
    std::string unit;
};

class AboutTest : public ShellTest {
protected:
    AboutLines ShowAbout() {
        AboutLines lines;
        toolkit.ExpectDialog(100, [&lines](platform::Dialog& dialog) {
            lines.program = dialog.GetItemText(1141);
            lines.unit = dialog.GetItemText(1276);
            return platform::kIdOk;
        });
        EXPECT_TRUE(Frame().ExecuteCommand(57664));
        return lines;
    }
};

TEST_F(AboutTest, OnlineShowsTheUnitsVersion) {
    Start(kOnlineButton);
    std::memcpy(ActiveDocument()->m_szUnitId, "V1.23", 5);
    const AboutLines lines = ShowAbout();
    EXPECT_EQ(lines.program, " QV Orx  Version 6.20bb");
    EXPECT_EQ(lines.unit, " QV Version V1.23");
}

TEST_F(AboutTest, OnlineWithoutADocumentLeavesTheUnitLineEmpty) {
    Start(kOnlineButton);
    ActiveDocument()->OnCloseDocument();
    EXPECT_EQ(ShowAbout().unit, "");
}

TEST_F(AboutTest, OfflineLeavesTheUnitLineEmpty) {
    Start(kSettingFileButton);
    // The id is filled in here as well, so the empty unit line comes from the mode and not from a
    // missing id.
    std::memcpy(ActiveDocument()->m_szUnitId, "V1.23", 5);
    const AboutLines lines = ShowAbout();
    EXPECT_EQ(lines.program, " QV Orx  Version 6.20bb");
    EXPECT_EQ(lines.unit, "");
}

}  // namespace
