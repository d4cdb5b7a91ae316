// The rev and warning setting commands: which word or field each edit box
// holds, the parse order and its messages, and what goes to the unit.

#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "tests/mapview/setup_fixture.h"

namespace setuptest {
namespace {

using namespace cmdid;

// ---- Rev setting ------------------------------------------------------------

// Rev layout 100: each edit box and the word it holds.
const std::pair<int, int> kLayout100Words[] = {
    {1167, 0}, {1169, 8}, {1168, 3}, {1170, 1}, {1171, 5},
    {1172, 9}, {1173, 4}, {1174, 2}, {1175, 6},
};

TEST_F(SetupTest, RevLayout100ShowsAndStoresEachWordInItsOwnBox) {
    doc.m_aVariant[17] = 100;
    // The words differ from one another, so a box that shows the wrong word gives away which one
    // it took.
    for (int w = 0; w < 10; ++w)
        SetRevWord(w, static_cast<std::uint16_t>(1000 + w));
    Open(ModeSettingFile);
    Answer answer;
    // The typed numbers differ from the shown ones and from each other. Word 3 in box 1168, for
    // example, opens as 1003 and must end as 2030, so a box that reads one word and stores another
    // is caught.
    for (const auto& [id, word] : kLayout100Words)
        answer.texts[id] = std::to_string(2000 + 10 * word);
    Expect(396, answer);
    Run(kRevSetting);

    for (const auto& [id, word] : kLayout100Words) {
        EXPECT_EQ(shown.at(id).text, std::to_string(1000 + word)) << id;
        EXPECT_EQ(RevWord(word), 2000 + 10 * word) << id;
    }
    EXPECT_EQ(RevWord(7), 1007) << "layout 100 shows no word 7";
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(SetupTest, EditingOneRevBoxChangesOnlyItsWord) {
    doc.m_aVariant[17] = 100;
    for (int w = 0; w < 10; ++w)
        SetRevWord(w, static_cast<std::uint16_t>(1000 + w));
    Open(ModeSettingFile);
    // Box 1173 holds word 4. The other boxes keep the text they opened with, which is parsed and
    // stored too and must give the same words again.
    Expect(396, {{{1173, "850"}}});
    Run(kRevSetting);
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(RevWord(w), w == 4 ? 850 : 1000 + w) << w;
}

// stored is an int so that -1 can mean a refusal; a rev word itself can't be negative.
struct RevTextCase {
    const char* name;
    const char* typed;
    int stored;  // -1: refused
};

const RevTextCase kRevTexts[] = {
    {"Fraction", "1500.9", 1500},
    {"TrailingUnit", "7200rpm", 7200},
    {"Minus", "-1", -1},
    {"AboveWord", "65536", -1},
    {"Empty", "", -1},
};

class RevTextTest : public SetupTest, public ::testing::WithParamInterface<RevTextCase> {};

TEST_P(RevTextTest, TheLimiterTakesOrRefusesTheText) {
    const RevTextCase& c = GetParam();
    doc.m_aVariant[17] = 0;
    // The old limiter differs from the accepted results, so a refused text that was stored anyway,
    // and an accepted one that wasn't, would both be noticed.
    SetRevWord(0, 6000);
    Open(ModeOnline);
    Expect(258, {{{1004, c.typed}}});
    Run(kRevSetting);
    if (c.stored < 0) {
        EXPECT_EQ(RevWord(0), 6000);
        EXPECT_EQ(Messages(), std::vector<std::string>{kInvalid});
        // The view is online, where an accepted text sends a 0x8B frame, so zero writes shows that
        // the refusal came before sending.
        EXPECT_EQ(Writes(), 0);
    } else {
        EXPECT_EQ(RevWord(0), c.stored);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(WritesOf(0x8B), 1);
    }
    // Holds after both branches: a refusal must not leave polling switched off.
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, RevTextTest, ::testing::ValuesIn(kRevTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, AnInvalidThirdRevFieldStoresAndSendsNothing) {
    // Layout 10 reads 1004, 1010, 1009, ...: 1009 is the third.
    doc.m_aVariant[17] = 10;
    for (int w = 0; w < 10; ++w)
        SetRevWord(w, static_cast<std::uint16_t>(1000 + w));
    Open(ModeOnline);
    // The first two boxes are valid and are read before the bad one. They must still not reach the
    // document, so the fields have to be parsed in full before the first word is stored.
    Expect(135, {{{1004, "7000"}, {1010, "900"}, {1009, "x"}, {1008, "800"}}});
    Run(kRevSetting);
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(RevWord(w), 1000 + w) << w;
    // A single message is expected, even though the box after the bad one was changed as well.
    EXPECT_EQ(Messages(), std::vector<std::string>{kInvalid});
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(SetupTest, RevOnlineGoesToTheUnitAndOfflineStaysInTheDocument) {
    doc.m_aVariant[17] = 0;
    Open(ModeOnline);
    Expect(258, {{{1004, "7500"}, {1009, "5500"}}});
    Run(kRevSetting);
    ASSERT_EQ(WritesOf(0x8B), 1);
    const std::span<std::uint8_t> kept = blocks->Data(UnitBlock::RevSetting0);
    // The low byte comes first: 7500 is 0x1D4C, sent as 0x4C, 0x1D.
    EXPECT_EQ(kept[0] | (kept[1] << 8), 7500) << "the limiter leads the frame";

    // The mode is changed with the view still open, so the command has to look at the mode when it
    // runs and not when the view was created.
    app.m_nOperatingMode = ModeSettingFile;
    Expect(258, {{{1004, "7600"}}});
    Run(kRevSetting);
    EXPECT_EQ(RevWord(0), 7600);
    // The count is still the one frame of the first run, so the second dialog sent nothing.
    EXPECT_EQ(WritesOf(0x8B), 1);
}

TEST_F(SetupTest, WithTheWaterTemperatureRevTheRevViewOpensAndNothingElseHappens) {
    doc.m_aVariant[17] = 0;
    doc.m_aExtVariant[7] = 10;
    Open(ModeOnline);
    // These two flags are set to the opposite of what a rev command leaves behind for polling, so
    // the check below shows that this path returns before it touches them.
    doc.m_bPollAllowed = 0;
    doc.m_bSampling = 1;
    Run(kRevSetting);
    EXPECT_EQ(app.revViews, 1);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_EQ(doc.m_bPollAllowed, 0);
    EXPECT_EQ(doc.m_bSampling, 1);
}

TEST_F(SetupTest, ARevLayoutWithoutDialogShowsNothingAndAllowsPolling) {
    // No rev dialog belongs to 55.
    doc.m_aVariant[17] = 55;
    Open(ModeOnline);
    doc.m_bPollAllowed = 0;
    Run(kRevSetting);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    // Unlike the path to the rev view, this one ends by allowing polling, although it was off
    // before.
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

// ---- Warning setting -----------------------------------------------------------

WarningSetting Filled() {
    WarningSetting w;
    w.anFlag = {0, 0, 0};
    w.awValue = {111, 222, 33};
    w.abTime = {11, 22, 3};
    return w;
}

TEST_F(SetupTest, WarningLayout0ConvertsEachFieldAndStoresTheChecksAfterTheEdits) {
    doc.m_aVariant[22] = 0;
    doc.m_abWarningSetting = Filled();
    Open(ModeSettingFile);
    // Words 0 to 2 are edits 1007, 1004 and 1011, and the times are 1010, 1005 and 1006. The
    // values are converted differently: 12.3 × 10 = 123, 1000 / 5 = 200, and 40 as typed. Times
    // are in steps of 20, so 6000 / 20 = 300 is held at 255 and 30 / 20 is cut to 1.
    Expect(261, {{{1007, "12.3"},
                  {1010, "6000"},
                  {1004, "1000"},
                  {1005, "30"},
                  {1011, "40"},
                  {1006, "5100"}},
                 {{1013, 1}, {1015, 1}}});
    Run(kWarningSetting);

    // The opening texts run the other way: 111 / 10, 222 × 5 and 22 × 20.
    EXPECT_EQ(shown.at(1007).text, "11.1");
    EXPECT_EQ(shown.at(1004).text, "1110");
    EXPECT_EQ(shown.at(1005).text, "440");
    const WarningSetting& w = doc.m_abWarningSetting;
    EXPECT_EQ(w.awValue[0], 123);
    EXPECT_EQ(w.abTime[0], 255);
    EXPECT_EQ(w.awValue[1], 200);
    EXPECT_EQ(w.abTime[1], 1);
    EXPECT_EQ(w.awValue[2], 40);
    EXPECT_EQ(w.abTime[2], 255);
    // The ticked boxes 1013 and 1015 belong to flags 1 and 2, so flag 0 must stay clear. In layout
    // 10 the same id 1013 is flag 0.
    EXPECT_EQ(w.anFlag[0], 0);
    EXPECT_EQ(w.anFlag[1], 0xFF);
    EXPECT_EQ(w.anFlag[2], 0xFF);
}

TEST_F(SetupTest, WarningLayout10LeavesTheAirFlowFieldsAlone) {
    doc.m_aVariant[22] = 10;
    doc.m_abWarningSetting = Filled();
    // Set to 0xFF so that clearing a flag this layout has no box for would be noticed.
    doc.m_abWarningSetting.anFlag[1] = 0xFF;
    Open(ModeSettingFile);
    Expect(260, {{{1004, "2.3"}, {1005, "20"}, {1010, "7"}, {1011, "40"}}, {{1013, 1}}});
    Run(kWarningSetting);
    const WarningSetting& w = doc.m_abWarningSetting;
    // 2.3 as a float times 10 is just below 23 and is cut to 22.
    EXPECT_EQ(w.awValue[0], 22);
    EXPECT_EQ(w.anFlag[0], 0xFF);
    EXPECT_EQ(w.anFlag[1], 0xFF);
    EXPECT_EQ(w.awValue[1], 222);
    EXPECT_EQ(w.abTime[1], 22);
}

TEST_F(SetupTest, WarningLayout20ShowsThePaddedDuty) {
    doc.m_aVariant[22] = 20;
    doc.m_abWarningSetting = Filled();
    // 53 is below 10.0 when shown as a duty, which is where the padding adds a blank in front.
    doc.m_abWarningSetting.awValue[1] = 53;
    Open(ModeSettingFile);
    Expect(136, {{}, {}, platform::kIdCancel});
    Run(kWarningSetting);
    EXPECT_EQ(shown.at(1006).text, " 5.3");
    // 111 × 5 = 555: here word 0 is the voltage and word 1 the duty, the reverse of layout 0.
    EXPECT_EQ(shown.at(1004).text, "555");
}

// A refused field of each kind and layout, with what it says; nothing is stored or sent.
struct WarningRefusal {
    const char* name;
    int layout;
    int dialog;
    int field;
    const char* message;
};

// The same kind of field can answer differently by layout: a bad air flow blink time gets the
// general message in layout 0 but one of its own in 20, 80 and 81. Sharing one message between the
// layouts would break these rows.
const WarningRefusal kWarningRefusals[] = {
    {"L0Duty", 0, 261, 1007, "インジェクタ開弁率が不正です。入力し直してください。"},
    {"L0InjectorBlink", 0, 261, 1010, "インジェクタ開弁アラームが不正です。入力し直してください。"},
    {"L0Voltage", 0, 261, 1004, "エアフロ電圧が不正です。入力し直してください。"},
    {"L0AirFlowBlink", 0, 261, 1005, kInvalid},
    {"L0Knock", 0, 261, 1011, kInvalid},
    {"L60Frequency", 60, 347, 1004, "エアフロ周波数が不正です。入力し直してください。"},
    {"L20AirFlowBlink", 20, 136, 1005, "エアフロアラームが不正です。入力し直してください。"},
    {"L20InjectorBlink", 20, 136, 1007,
     "インジェクタ開弁アラームが不正です。入力し直してください。"},
    {"L20Voltage", 20, 136, 1004, "エアフロ電圧が不正です。入力し直してください。"},
    {"L80AirFlowBlink", 80, 369, 1005, "エアフロアラームが不正です。入力し直してください。"},
    {"L81AirFlowBlink", 81, 405, 1228, "エアフロアラームが不正です。入力し直してください。"},
    {"L81KnockBlink", 81, 405, 1230, kInvalid},
};

class WarningRefusalTest : public SetupTest,
                           public ::testing::WithParamInterface<WarningRefusal> {};

TEST_P(WarningRefusalTest, TheFieldSaysItsOwnMessage) {
    const WarningRefusal& c = GetParam();
    doc.m_aVariant[22] = c.layout;
    doc.m_abWarningSetting = Filled();
    Open(ModeOnline);
    // Only this field is changed; the others keep the valid text they opened with, so the message
    // must come from it.
    Expect(c.dialog, {{{c.field, "abc"}}});
    Run(kWarningSetting);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    // A fresh copy is compared member by member, so a partial store of values, times or flags is
    // caught.
    const WarningSetting before = Filled();
    EXPECT_EQ(doc.m_abWarningSetting.awValue, before.awValue);
    EXPECT_EQ(doc.m_abWarningSetting.abTime, before.abTime);
    EXPECT_EQ(doc.m_abWarningSetting.anFlag, before.anFlag);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WarningRefusalTest, ::testing::ValuesIn(kWarningRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, WarningLayout81LeavesFlagsTwoAndThree) {
    doc.m_aVariant[22] = 81;
    doc.m_abWarningSetting = Filled();
    // Flags 1 and 2 start at 0xFF, so writing 0 for boxes this layout lacks would show. Flag 0
    // starts at 0 and is set by the tick on 1224.
    doc.m_abWarningSetting.anFlag = {0, 0xFF, 0xFF};
    Open(ModeSettingFile);
    Expect(405, {{{1227, "1000"}}, {{1224, 1}}});
    Run(kWarningSetting);
    EXPECT_EQ(doc.m_abWarningSetting.anFlag, (std::array<int, 3>{0xFF, 0xFF, 0xFF}));
    // Edit 1227 is a voltage held in word 0: 1000 / 5 = 200.
    EXPECT_EQ(doc.m_abWarningSetting.awValue[0], 200);
}

}  // namespace
}  // namespace setuptest
