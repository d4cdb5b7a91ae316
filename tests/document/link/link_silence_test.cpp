// Why a link call failed: m_linkFault names the cause, and a call that
// heard nothing from the unit in any attempt's whole window is no answer.
// An attempt waits through its window even when bytes stop coming.

#include <optional>
#include <string>
#include <tuple>

#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

constexpr std::uint8_t kSilenceUnitId = 0xF5;  // answered with 5 data bytes: Request(6, 7)
constexpr std::uint8_t kSilenceMapBlock = 0x70;
const std::vector<std::uint8_t> kSilenceInitFrame{0xF6, 0x03, 0x00, 0x06};
// Bytes that answer nothing: no echo of the commands used here, no F2.
const std::vector<std::uint8_t> kNoise{0x55, 0x55, 0x55};

enum class SilenceCall { Transact, ReadBlock, SendFrame };

class SilenceTest : public LinkTest {
public:
    // The cases below arrange the line through these.
    using LinkTest::port;
    using LinkTest::unit;

    SilenceTest() { unit.SetBlock(kSilenceMapBlock, std::vector<std::uint8_t>(100, 7)); }

    int Run(SilenceCall call, int flag = 0) {
        switch (call) {
            case SilenceCall::Transact:
                PlaceRequest(kSilenceUnitId);
                return doc.Request(6, 7);
            case SilenceCall::ReadBlock:
                return doc.ReadBlock(unitsim::MakeRequest(kSilenceMapBlock).data());
            case SilenceCall::SendFrame:
                PlaceFrame(kSilenceInitFrame);
                return doc.SendFrame(static_cast<int>(kSilenceInitFrame.size()), flag);
        }
        return -1;
    }
    // The unit answers every frame with these bytes alone.
    void AnswerWith(const std::vector<std::uint8_t>& bytes) {
        unit.AddResponder([bytes](unitsim::UnitSimulator&, const std::vector<std::uint8_t>&)
                              -> std::optional<std::vector<std::uint8_t>> { return bytes; });
    }
};

struct LineCase {
    const char* name;
    void (*arrange)(SilenceTest& test);
    bool answered;
    LinkFault fault;
};

const LineCase kLines[] = {
    {"Answered", [](SilenceTest&) {}, true, LinkFault::None},
    {"Silence", [](SilenceTest& t) { t.unit.InjectAlways(Fault::Silence()); }, false,
     LinkFault::NoAnswer},
    {"Noise", [](SilenceTest& t) { t.AnswerWith(kNoise); }, false, LinkFault::BadReply},
    {"HalfAnswer", [](SilenceTest& t) { t.unit.InjectAlways(Fault::Truncated()); }, false,
     LinkFault::BadReply},
    {"ReadsFail", [](SilenceTest& t) { t.port->FailReads(true); }, false, LinkFault::PortFailed},
    {"WritesFail", [](SilenceTest& t) { t.port->FailWrites(true); }, false, LinkFault::PortFailed},
};

class SilenceFlagTest : public SilenceTest,
                        public ::testing::WithParamInterface<std::tuple<SilenceCall, LineCase>> {};

TEST_P(SilenceFlagTest, TheCallNamesWhyItFailed) {
    const auto& [call, line] = GetParam();
    line.arrange(*this);
    // The call itself must set the cause, whatever an earlier call left.
    doc.m_linkFault = line.fault == LinkFault::None ? LinkFault::NoAnswer : LinkFault::None;
    EXPECT_EQ(Run(call) == 1, line.answered);
    EXPECT_EQ(doc.m_linkFault, line.fault);
}

// A sent frame is only acknowledged: a spoilt checksum concerns the replies of requests.
TEST_F(SilenceTest, AWholeReplyWithAWrongChecksumIsNamedSo) {
    unit.InjectAlways(Fault::BadChecksum());
    EXPECT_NE(Run(SilenceCall::Transact), 1);
    EXPECT_EQ(doc.m_linkFault, LinkFault::BadChecksum);
    EXPECT_NE(Run(SilenceCall::ReadBlock), 1);
    EXPECT_EQ(doc.m_linkFault, LinkFault::BadChecksum);
}

std::string FlagCaseName(const ::testing::TestParamInfo<std::tuple<SilenceCall, LineCase>>& info) {
    static const char* const kCalls[] = {"Transact", "ReadBlock", "SendFrame"};
    return std::string(kCalls[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Lines, SilenceFlagTest,
                         ::testing::Combine(::testing::Values(SilenceCall::Transact,
                                                              SilenceCall::ReadBlock,
                                                              SilenceCall::SendFrame),
                                            ::testing::ValuesIn(kLines)),
                         FlagCaseName);

struct CostCase {
    const char* name;
    SilenceCall call;
    int flag;
    std::uint64_t elapsedMs;
};

// Three noise bytes arrive at once, then nothing: each attempt spends the
// rest of its window. ReadBlock: reads of 1000 ms, the window cut at 1 s, no
// pacing; SendFrame: the 17 reads left of its 20, each 16 ms per byte + 16 ms,
// longer than the 100 ms pacing (the first attempt at once with a non-zero
// flag, after 101 ms with 0).
const CostCase kCosts[] = {
    {"ReadBlock", SilenceCall::ReadBlock, 0, 3 * 1000},
    {"SendFrameAtOnce", SilenceCall::SendFrame, 1, 3 * 17 * 32},
    {"SendFramePaced", SilenceCall::SendFrame, 0, 101 + 3 * 17 * 32},
};

class NoiseCostTest : public SilenceTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(NoiseCostTest, AnAttemptWaitsThroughItsWholeWindow) {
    const CostCase& c = GetParam();
    AnswerWith(kNoise);
    const std::uint64_t start = clock.NowMs();
    EXPECT_EQ(Run(c.call, c.flag), 0);
    EXPECT_EQ(clock.NowMs() - start, c.elapsedMs);
    EXPECT_EQ(port->Writes().size(), 3u) << "noise keeps the three attempts";
}

INSTANTIATE_TEST_SUITE_P(Calls, NoiseCostTest, ::testing::ValuesIn(kCosts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
