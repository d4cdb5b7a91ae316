/*
 * Runs GetRateCode over pairs of texts and compares the code returned; a failure prints both
 * texts, since many cases share a code.
 */
#include <gtest/gtest.h>

#include "document/QVCOMDoc.h"

namespace {

// The same text can give different codes by position: "12.5" is 1 as the second text but 4 as the
// first. An empty second text isn't three blanks, so it decides and gives 4.
struct RateCase {
    const char* first;
    const char* second;
    int code;
};

// The second text decides unless it is three blanks and the first is not.
const RateCase kRateCases[] = {
    {"100", "   ", 4},  {"   ", "12.5", 1}, {"   ", "6.25", 6}, {"   ", "3", 4},
    {"10", "   ", 4},   {"50", "   ", 3},   {"200", "   ", 5},  {"250", "   ", 5},
    {"99.9", "   ", 3}, {"12.5", "   ", 4}, {" 75", "   ", 3},  {"", "   ", 4},
    {"   ", "25", 2},   {"   ", "50", 3},   {"   ", "100", 4},  {"   ", "200", 5},
    {"   ", "199", 4},  {"   ", "6.2", 4},  {"   ", "   ", 4},  {"   ", "abc", 4},
    {"100", "50", 3},   {"200", "12.5", 1}, {"50", "", 4},
};

TEST(GetRateCodeTest, FollowsTheThresholdsOfTheTextThatDecides) {
    const CQVCOMDoc doc;
    for (const RateCase& c : kRateCases)
        EXPECT_EQ(doc.GetRateCode(c.first, c.second), c.code)
            << '"' << c.first << "\", \"" << c.second << '"';
}

}  // namespace
