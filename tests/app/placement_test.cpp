/*
 * Checks that the main window's position and bar layout survive a restart. The first tests cover
 * the text form alone, ten numbers joined by colons, in both directions. The others run the whole
 * program: they set a placement or write the stored text, start or restart, and look at what the
 * main frame was told to show. The toolkit outlives the application object, so its profile store
 * carries the settings from one run to the next.
 */
#include <optional>

#include "app/WindowPlacementText.h"
#include "shell_fixture.h"

namespace {

// Records only whether the text is accepted; which number lands in which field is checked by
// FieldOrder.
struct ParseCase {
    const char* text;
    bool valid;
};

const ParseCase kParseCases[] = {
    {"2:3:-1:-1:-8:-8:10:20:810:620", true},
    {"0:1:0:0:0:0:0:0:1024:768", true},
    {"", false},
    {"0:1:0:0:0:0:0:0:1024", false},        // nine numbers
    {"0:1:0:0:0:0:0:0:1024:768:5", false},  // eleven
    {"0:1:0:0:0:0:0:0:1024:768:", false},   // trailing separator
    {"0:1:0:0:0:x:0:0:1024:768", false},
    {"0:1:0:0:0:0:0:0:1024:768px", false},
    {"0:1:0:0:0:0:0:0:1024:99999999999", false},  // out of range
};

TEST(WindowPlacementText, ParsesExactlyTenNumbers) {
    for (const ParseCase& c : kParseCases) {
        EXPECT_EQ(ParseWindowPlacement(c.text).has_value(), c.valid) << '"' << c.text << '"';
    }
}

TEST(WindowPlacementText, FieldOrder) {
    // Nearly every number differs from the others, so two swapped fields would show up. Formatting
    // the result must give back the same text.
    const auto placement = ParseWindowPlacement("2:3:-1:-2:-8:-9:10:20:810:620");
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->flags, 2);
    EXPECT_EQ(placement->showCommand, 3);
    EXPECT_EQ(placement->minPosition, (platform::Point{-1, -2}));
    EXPECT_EQ(placement->maxPosition, (platform::Point{-8, -9}));
    EXPECT_EQ(placement->normalRect, (platform::Rect{10, 20, 810, 620}));
    EXPECT_EQ(FormatWindowPlacement(*placement), "2:3:-1:-2:-8:-9:10:20:810:620");
}

// Profile key for the setting-file mode, used both to read what a run saved and to plant text
// before a start.
const char kSettingKey[] = "Torvik QV ORX\\QV SETTING";

class PlacementTest : public ShellTest {
protected:
    // Closes the main window the way the user does, then starts the same mode again.
    // A settings file that the map view has shown asks whether to save it: no.
    void CloseAndRestart(int button) {
        if (button == kSettingFileButton)
            toolkit.ExpectMessageBox(platform::kIdNo, "保存しますか？");
        Frame().OnClose();
        // The old application has to be gone before Start builds the next one; what it saved stays
        // behind in the toolkit.
        app.reset();
        Start(button);
    }
};

TEST_F(PlacementTest, MaximisedWindowComesBackMaximised) {
    Start(kSettingFileButton);
    platform::WindowPlacement placement;
    placement.showCommand = platform::kShowMaximized;
    placement.normalRect = {40, 30, 840, 630};
    toolkit.MainFrame()->SetPlacement(placement);

    CloseAndRestart(kSettingFileButton);

    // Reads as flags 2, show command 3 for maximised, two unset positions of -1:-1, then the
    // normal rectangle. The test sets no flags itself, yet 2 is saved.
    EXPECT_EQ(toolkit.ProfileFor(kSettingKey).GetString("Settings", "WindowPos"),
              "2:3:-1:-1:-1:-1:40:30:840:630");
    EXPECT_EQ(toolkit.MainFrame()->GetPlacement().normalRect, (platform::Rect{40, 30, 840, 630}));
    ASSERT_FALSE(toolkit.MainFrame()->ShowCommands().empty());
    EXPECT_EQ(toolkit.MainFrame()->ShowCommands().back(), platform::kShowMaximized);
}

TEST_F(PlacementTest, NormalWindowKeepsItsRectangle) {
    Start(kLogFileButton);
    platform::WindowPlacement placement;
    placement.normalRect = {5, 6, 705, 506};
    toolkit.MainFrame()->SetPlacement(placement);

    CloseAndRestart(kLogFileButton);

    EXPECT_EQ(toolkit.MainFrame()->GetPlacement().normalRect, (platform::Rect{5, 6, 705, 506}));
    EXPECT_EQ(toolkit.MainFrame()->ShowCommands().back(), platform::kShowNormal);
}

TEST_F(PlacementTest, MalformedPlacementLeavesTheDefault) {
    // Written before Start, because the placement is read while the window is being set up. Three
    // numbers instead of ten make the parser reject it.
    toolkit.ProfileFor(kSettingKey).WriteString("Settings", "WindowPos", "1:2:3");
    Start(kSettingFileButton);
    EXPECT_EQ(toolkit.MainFrame()->GetPlacement().normalRect,
              platform::headless::HeadlessMainFramePeer::DefaultPlacement().normalRect);
    EXPECT_EQ(toolkit.MainFrame()->ShowCommands().back(), platform::kShowNormal);
}

// A window closed minimised does not start minimised.
TEST_F(PlacementTest, MinimisedWindowStartsAsBeforeItWasMinimised) {
    // The second 2 is the minimised show command, and the first is the flag for a window that was
    // maximised before, so it starts maximised.
    toolkit.ProfileFor(kSettingKey).WriteString("Settings", "WindowPos", "2:2:0:0:0:0:0:0:800:600");
    Start(kSettingFileButton);
    EXPECT_EQ(toolkit.MainFrame()->ShowCommands().back(), platform::kShowMaximized);
}

TEST_F(PlacementTest, BarLayoutIsKeptPerMode) {
    Start(kSettingFileButton);
    Frame().ToggleMapBar();
    CloseAndRestart(kSettingFileButton);
    EXPECT_FALSE(Frame().m_wndMapBar.IsVisible());
    EXPECT_TRUE(Frame().m_wndSettingBar.IsVisible());

    // CloseAndRestart reopens the mode it closed, so the change to online mode is spelled out
    // here. The map bar hidden in one mode must still be visible in the other.
    toolkit.ExpectMessageBox(platform::kIdNo, "保存しますか？");
    Frame().OnClose();
    app.reset();
    Start(kOnlineButton);
    EXPECT_TRUE(Frame().m_wndMapBar.IsVisible());
}

}  // namespace
