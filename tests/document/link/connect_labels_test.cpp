// The sensor display's labels from the unit: DD with its fallback 69, or DD
// and EB for the units of label variant 100.

#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

std::string Label(const std::array<char, 5>& label) {
    return label.data();
}
std::string Label(const std::array<char, 4>& label) {
    return label.data();
}

struct LabelCase {
    const char* name;
    const char* code;  // T00-0: label variant 0; T10-0: 100
    unitsim::LabelReplies replies;
    int pollId;
    std::vector<int> queries;
    int sensorLabels;  // stored from the reply
    int switchLabels;
};

const LabelCase kLabelCases[] = {
    {"Standard", "T00-0", unitsim::LabelReplies::Standard, 0xDE, {0xDD}, 8, 16},
    {"Fallback", "T00-0", unitsim::LabelReplies::Fallback, 0x6A, {0xDD, 0x69}, 8, 16},
    {"StandardUnitWithoutLabels", "T00-0", unitsim::LabelReplies::None, 0, {0xDD, 0x69}, 0, 0},
    // A unit of the other layout: its 51-byte reply is not taken for 83 bytes.
    {"StandardUnitAnsweringWide", "T00-0", unitsim::LabelReplies::Wide, 0, {0xDD, 0x69}, 0, 0},
    {"Wide", "T10-0", unitsim::LabelReplies::Wide, 0xDE, {0xDD, 0xEB}, 12, 24},
    {"WideUnitAnsweringStandard", "T10-0", unitsim::LabelReplies::Standard, 0, {0xDD}, 0, 0},
    {"WideUnitWithoutLabels", "T10-0", unitsim::LabelReplies::None, 0, {0xDD}, 0, 0},
};

class LabelTest : public ConnectTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, QueriesAndStoresByLabelVariant) {
    const LabelCase& c = GetParam();
    UseCode(c.code);
    Replies().labels = c.replies;
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    const std::size_t before = Unit().FramesReceived().size();

    EXPECT_EQ(doc.ReadUnitLabels(), c.pollId);
    std::vector<int> queries;
    for (std::size_t i = before; i < Unit().FramesReceived().size(); ++i)
        queries.push_back(Unit().FramesReceived()[i].bytes[0]);
    EXPECT_EQ(queries, c.queries);
    // The simulated unit's labels are "SN01".. and "W01"..; labels not received stay empty.
    const auto number = [](int i) {
        return std::string(1, char('0' + i / 10)) + char('0' + i % 10);
    };
    for (int i = 0; i < 12; ++i) {
        const std::string expected = i < c.sensorLabels ? "SN" + number(i + 1) : "";
        EXPECT_EQ(Label(doc.m_aszSensorCode[i]), expected) << "sensor " << i;
    }
    for (int i = 0; i < 24; ++i) {
        const std::string expected = i < c.switchLabels ? "W" + number(i + 1) : "";
        EXPECT_EQ(Label(doc.m_aszSwitchCode[i]), expected) << "switch " << i;
    }
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(unitPort.Opener().LastPort()->PendingBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelTest, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, ANulInALabelShowsAsABlank) {
    Replies().sensorLabels = std::string("A\0C", 3) + "DSN02";
    Replies().switchLabels = std::string("\0\0\0", 3) + "W02";
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    EXPECT_EQ(doc.ReadUnitLabels(), 0xDE);
    EXPECT_EQ(Label(doc.m_aszSensorCode[0]), "A CD");
    EXPECT_EQ(Label(doc.m_aszSensorCode[1]), "SN02");
    EXPECT_EQ(Label(doc.m_aszSwitchCode[0]), "   ");
    EXPECT_EQ(Label(doc.m_aszSwitchCode[1]), "W02");
}

// One byte short: the wait for exactly 83 bytes gives up, then 69 is asked.
TEST_F(ConnectTest, AReplyOneByteShortIsGivenUpWithinItsBound) {
    CQVCOMDoc& doc = OpenDoc();
    ASSERT_EQ(doc.IdentifyUnit(), 1);
    Unit().AddResponder(
        [](unitsim::UnitSimulator&,
           const std::vector<std::uint8_t>& frame) -> std::optional<std::vector<std::uint8_t>> {
            if (frame[0] != 0xDD)
                return std::nullopt;
            std::vector<std::uint8_t> reply = unitsim::MakeFrame(0xDD, Bytes(80, 'x'));
            reply.pop_back();
            return reply;
        });
    // The connect responders come first; take theirs away for DD.
    Replies().labels = unitsim::LabelReplies::Fallback;
    const std::uint64_t start = toolkit.Clock().NowMs();
    EXPECT_EQ(doc.ReadUnitLabels(), 0x6A);
    EXPECT_LE(toolkit.Clock().NowMs() - start, 2500u);
    EXPECT_EQ(Label(doc.m_aszSensorCode[0]), "SN01") << "from the 69 reply";
}

TEST_F(ConnectTest, LabelsOutsideOnlineAreNotAsked) {
    CQVCOMDoc& doc = OpenDoc();
    app.m_nOperatingMode = ModeLogFile;
    EXPECT_EQ(doc.ReadUnitLabels(), 0);
    EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace connecttest
