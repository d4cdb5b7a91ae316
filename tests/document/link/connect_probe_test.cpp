// The monitor probe: the length byte of the unit's monitor reply gives the
// sample length, the extra items and the external inputs.

#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

constexpr char kNoPhy[] = "物理値変換ファイル（ｐｈｙファイル）がありません。";
const char* const kRequiredPhy[] = {"AF_hrb", "AF_ngk", "Boost", "Extmp",
                                    "Press",  "volt1",  "volt2", "Temp"};

struct LayoutCase {
    const char* name;
    const char* code;   // T00-0: monitor command F0; T10-0 (V30 = 100): FB
    int monitorLength;  // data bytes the unit answers with
    std::uint16_t recordLen;
    std::uint16_t extraItems;
    std::uint16_t extInput;
    const char* failure;  // message, or null
};

// The eight layouts of the table, and lengths that belong to the other command or none.
const LayoutCase kLayouts[] = {
    {"F0Plain", "T00-0", 30, 30, 0, 0, nullptr},
    {"F0Extra", "T00-0", 34, 34, 1, 0, nullptr},
    {"F0External", "T00-0", 38, 38, 0, 1, nullptr},
    {"F0Both", "T00-0", 42, 42, 1, 1, nullptr},
    {"FBPlain", "T10-0", 36, 36, 0, 0, nullptr},
    {"FBExtra", "T10-0", 40, 40, 1, 0, nullptr},
    {"FBExternal", "T10-0", 44, 44, 0, 1, nullptr},
    {"FBBoth", "T10-0", 48, 48, 1, 1, nullptr},
    {"F0WithAnFBLength", "T00-0", 36, 0, 0, 0, "失敗init(1):38"},
    {"FBWithAnF0Length", "T10-0", 30, 0, 0, 0, "失敗init(2):32"},
    {"F0Unknown", "T00-0", 31, 0, 0, 0, "失敗init(1):33"},
    {"FBEmpty", "T10-0", 0, 0, 0, 0, "失敗init(2):2"},
};

class MonitorLayoutTest : public ConnectTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MonitorLayoutTest, LengthByteGivesTheLayout) {
    const LayoutCase& c = GetParam();
    for (const char* name : kRequiredPhy)
        std::ofstream(dir / (std::string(name) + ".phy")) << "1.5\n";
    UseCode(c.code);
    Replies().monitorLength = c.monitorLength;
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    doc.m_wExtraItems = 7;
    doc.m_aPhy[kPhyBoost][0] = 0;
    if (c.failure)
        toolkit.ExpectMessageBox(platform::kIdOk, c.failure);

    std::uint16_t extInput = 9;
    EXPECT_EQ(doc.DetectMonitorLayout(extInput), c.recordLen);
    EXPECT_EQ(extInput, c.extInput);
    EXPECT_EQ(doc.m_wExtraItems, c.extraItems);
    EXPECT_EQ(Messages().size(), c.failure ? 1u : 0u);
    // The conversion tables come with the external inputs.
    EXPECT_EQ(doc.m_aPhy[kPhyBoost][0], c.extInput == 1 ? 1.5f : 0.0f);
    // The request was the unit's monitor command; the rest of the reply is gone.
    const auto& frames = Unit().FramesReceived();
    EXPECT_EQ(frames.back().bytes,
              unitsim::MakeRequest(std::string(c.code) == "T10-0" ? 0xFB : 0xF0));
    EXPECT_EQ(unitPort.Opener().LastPort()->PendingBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MonitorLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, ExternalInputsWithoutTheirTablesSaySoAndGoOn) {
    Replies().monitorLength = 38;
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    toolkit.ExpectMessageBox(platform::kIdOk, kNoPhy);
    std::uint16_t extInput = 0;
    EXPECT_EQ(doc.DetectMonitorLayout(extInput), 38);
    EXPECT_EQ(extInput, 1);
}

TEST_F(ConnectTest, ASilentUnitIsAFailureWithTheValueZero) {
    Replies().answersMonitor = false;
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    toolkit.ExpectMessageBox(platform::kIdOk, "失敗init(1):0");
    const std::uint64_t start = toolkit.Clock().NowMs();
    std::uint16_t extInput = 1;
    EXPECT_EQ(doc.DetectMonitorLayout(extInput), 0);
    EXPECT_EQ(extInput, 0);
    // Bounded by time: a unit at 19200 baud answers in a few milliseconds.
    EXPECT_LE(toolkit.Clock().NowMs() - start, 2500u);
}

TEST_F(ConnectTest, OneByteIsNoLengthByte) {
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    // The reply F0 02 0D cut to its first half: one byte.
    Replies().monitorLength = 0;
    Unit().InjectOnce(unitsim::Fault::Truncated());
    toolkit.ExpectMessageBox(platform::kIdOk, "失敗init(1):0");
    std::uint16_t extInput = 0;
    EXPECT_EQ(doc.DetectMonitorLayout(extInput), 0);
}

TEST_F(ConnectTest, ASlowButCompleteReplyIsTaken) {
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    Unit().InjectOnce(unitsim::Fault::Slow(300));
    std::uint16_t extInput = 0;
    EXPECT_EQ(doc.DetectMonitorLayout(extInput), 30);
}

TEST_F(ConnectTest, ProbeSetsItsTimeoutsAndEmptiesTheQueues) {
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    EXPECT_EQ(doc.ProbeMonitorReply(), 30);
    const auto& timeouts = unitPort.Opener().LastPort()->CurrentTimeouts();
    EXPECT_EQ(timeouts.readTotalMultiplier, 256u);
    EXPECT_EQ(timeouts.readTotalConstant, 256u);
}

TEST_F(ConnectTest, ProbeOutsideOnlineAsksNothing) {
    CQVCOMDoc& doc = OpenDoc();
    app.m_nOperatingMode = ModeSettingFile;
    EXPECT_EQ(doc.ProbeMonitorReply(), 0);
    EXPECT_EQ(doc.ProbeMonitorReplyAT(), 0);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ConnectTest, ProbeWriteFailureIsQuiet) {
    CQVCOMDoc& doc = OpenDoc();
    unitPort.Opener().LastPort()->FailWrites(true);
    EXPECT_EQ(doc.ProbeMonitorReply(), 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
}  // namespace connecttest
