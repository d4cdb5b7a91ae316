// A setup command whose blocks the unit did not all give sends none of them:
// it checks every block it would send before its dialog opens, says so once,
// and the unit receives nothing (neither the blocks that were read nor the
// one that was not).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/mapview/setup_fixture.h"

namespace setuptest {
namespace {

using namespace cmdid;
using D = CQVCOMDoc;

struct UnreadCase {
    const char* name;
    int command;
    std::function<void(CQVCOMDoc&)> codes;
    // The reads of the blocks the command sends, the silent one among them.
    std::vector<void (CQVCOMDoc::*)()> reads;
    std::uint8_t silent;
    const char* refusal;
    friend void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }
};

void Code(CQVCOMDoc& doc, int index, int value) {
    doc.m_aVariant[static_cast<std::size_t>(index)] = value;
}

// Warning layout 0 sends 0xA7, 0xA8, 0xA9; layout 80 sends 0x5E, 0x5F; the
// IDLE-IG command sends 0xBE and, with extension code 2, 0x34; the pressure
// sensor 0xBC then 0xBD; the lock-up command 0x4E then 0x4F.
const UnreadCase kCases[] = {
    {"WarningMiddleBlock",
     kWarningSetting,
     [](D& d) { Code(d, 22, 0); },
     {&D::ReadWarningSetting},
     0xA8,
     "ワーニングの読込が完了していないため送信できません。"},
    {"WarningLastBlock",
     kWarningSetting,
     [](D& d) { Code(d, 22, 80); },
     {&D::ReadWarningSetting},
     0x5F,
     "ワーニングの読込が完了していないため送信できません。"},
    {"IdleIgTiming",
     kIdleIgSetting,
     [](D& d) {
         Code(d, 13, 10);
         d.m_aExtVariant[2] = 10;
     },
     {&D::ReadIdleIg, &D::ReadIdleIgnitionTiming},
     0x34,
     "アイドルの読込が完了していないため送信できません。"},
    {"PressureSelection",
     kPressureSensor,
     [](D& d) { Code(d, 11, 10); },
     {&D::ReadPressureSensor},
     0xBD,
     "圧力センサの読込が完了していないため送信できません。"},
    {"LockUpMode",
     kLockUpSetting,
     [](D& d) { Code(d, 31, 100); },
     {&D::ReadLockUpDisplay, &D::ReadFullLockUpMode},
     0x4F,
     "ロックアップの読込が完了していないため送信できません。"},
};

class SetupUnreadTest : public SetupTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(SetupUnreadTest, TheCommandSendsNothingAndSaysSoOnce) {
    const UnreadCase& c = GetParam();
    c.codes(doc);
    Open(ModeOnline);
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, c.silent});
    for (auto read : c.reads)
        (doc.*read)();
    const std::size_t readMessages = Messages().size();
    const std::size_t framesBefore = unit.FramesReceived().size();

    Run(c.command);

    EXPECT_TRUE(toolkit.DialogIds().empty()) << "nothing of the unit's is offered to edit";
    EXPECT_EQ(unit.FramesReceived().size(), framesBefore);
    EXPECT_EQ(Writes(), 0);
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Commands, SetupUnreadTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setuptest
