// The directory search's name matching: "*" any run (dots and nothing
// included), "?" one character, brackets as themselves, no case.
#include <gtest/gtest.h>

#include "platform/win_names.h"

namespace {

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

constexpr WildcardCase kCases[] = {
    {"kvxusb.sys", "KVXUSB.SYS", true},
    {"kvxusb.sys", "kvxusb.sy", false},
    {"kvx*.sys", "kvx.sys", true},         // "*" may be empty
    {"kvx*.sys", "kvxusb.old.sys", true},  // and holds dots
    {"kvx*.sys", "kvxusb.sysx", false},
    {"*", "anything.at.all", true},
    {"*.*", "nodot", false},  // no short-name rules: "*.*" needs a dot
    {"oem?.inf", "oem7.inf", true},
    {"oem?.inf", "oem12.inf", false},
    {"oem?.inf", "oem.inf", false},  // "?" is exactly one character
    {"?.txt", "あ.txt", true},       // one character, not one byte
    {"[ab].inf", "[AB].inf", true},  // brackets are plain characters
    {"[ab].inf", "a.inf", false},
    {"*usb*", "KVXUSBPORT", true},
    {"a*b*c", "aXbYbZc", true},
    {"a*b*c", "aXbYbZ", false},
};

TEST(Wildcard, MatchesAsTheSearchDoes) {
    for (const WildcardCase& row : kCases) {
        EXPECT_EQ(platform::MatchesWildcard(row.pattern, row.name), row.matches)
            << row.pattern << " against " << row.name;
    }
}

TEST(WindowsPath, SplitsAtBackslashesDroppingEmptyNames) {
    EXPECT_EQ(platform::SplitWindowsPath("SYSTEM\\\\Enum\\USB\\"),
              (std::vector<std::string>{"SYSTEM", "Enum", "USB"}));
    EXPECT_EQ(platform::SplitWindowsPath("C:\\"), (std::vector<std::string>{"C:"}));
}

}  // namespace
