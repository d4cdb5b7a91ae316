/*
 * Checks that a two-part key becomes a directory and an .ini file under XDG_CONFIG_HOME, and that
 * entries written through one profile object are read back by another opened on the same key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/qt_profile.h"
#include "qt_test_environment.h"

namespace {

constexpr char kKey[] = "Torvik QV ORX\\QV LOG";

std::filesystem::path ConfigHome() {
    // The variable must be set by now: getenv gives null otherwise, from which no path can be
    // built.
    return std::getenv("XDG_CONFIG_HOME");
}

TEST(QtProfileTest, KeyIsAnIniFileUnderTheUserConfigurationDirectory) {
    TestToolkit();
    EXPECT_EQ(platform::qt::IniProfile::FilePathForKey(kKey).toStdString(),
              (ConfigHome() / "Torvik QV ORX" / "QV LOG.ini").string());
}

TEST(QtProfileTest, EntriesOfNestedSectionsSurviveTheProfileAndStayApart) {
    {
        // The inner block destroys this writer before the file is checked and reopened.
        std::unique_ptr<platform::Profile> profile = TestToolkit().OpenProfile(kKey);
        // Were State0 and State1 merged, the later "1" would replace this "0".
        profile->WriteString("ControlBars\\State0", "Bar129", "0");
        profile->WriteString("ControlBars\\State1", "Bar129", "1");
        profile->WriteString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:10:20:810:620");
        profile->WriteString("Recent File List", "File1", "/logs/a,b.hl1");
    }
    EXPECT_TRUE(std::filesystem::exists(ConfigHome() / "Torvik QV ORX" / "QV LOG.ini"));

    std::unique_ptr<platform::Profile> reopened = TestToolkit().OpenProfile(kKey);
    EXPECT_EQ(reopened->GetString("ControlBars\\State0", "Bar129"), "0");
    EXPECT_EQ(reopened->GetString("ControlBars\\State1", "Bar129"), "1");
    EXPECT_EQ(reopened->GetString("Settings", "WindowPos"), "0:1:-1:-1:-1:-1:10:20:810:620");
    EXPECT_EQ(reopened->GetString("Recent File List", "File1"), "/logs/a,b.hl1");
    EXPECT_EQ(reopened->GetString("ControlBars\\State2", "Bar129", "none"), "none");
    // The fallback -1 differs from the stored "1", so only a converted entry passes.
    EXPECT_EQ(reopened->GetInt("ControlBars\\State1", "Bar129", -1), 1);
}

}  // namespace
