// A line that brings nothing: each attempt of a link call ends at its first
// read that brings no byte, and a call that failed without one byte from the
// unit says so in m_bUnitSilent; a call that heard anything at all does not.

#include <optional>
#include <string>
#include <tuple>

#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

constexpr std::uint8_t kUnitId = 0xF5;  // answered with 5 data bytes: Request(6, 7)
constexpr std::uint8_t kMapBlock = 0x70;
const std::vector<std::uint8_t> kInitFrame{0xF6, 0x03, 0x00, 0x06};
// Bytes that answer nothing: no echo of the commands used here, no F2.
const std::vector<std::uint8_t> kNoise{0x55, 0x55, 0x55};

enum class Call { Transact, ReadBlock, SendFrame };

class SilenceTest : public LinkTest {
public:
    // The cases below arrange the line through these.
    using LinkTest::port;
    using LinkTest::unit;

    SilenceTest() { unit.SetBlock(kMapBlock, std::vector<std::uint8_t>(100, 7)); }

    int Run(Call call, int flag = 0) {
        switch (call) {
            case Call::Transact:
                PlaceRequest(kUnitId);
                return doc.Request(6, 7);
            case Call::ReadBlock:
                return doc.ReadBlock(unitsim::MakeRequest(kMapBlock).data());
            case Call::SendFrame:
                PlaceFrame(kInitFrame);
                return doc.SendFrame(static_cast<int>(kInitFrame.size()), flag);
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
    bool silent;
};

const LineCase kLines[] = {
    {"Answered", [](SilenceTest&) {}, true, false},
    {"Silence", [](SilenceTest& t) { t.unit.InjectAlways(Fault::Silence()); }, false, true},
    {"Noise", [](SilenceTest& t) { t.AnswerWith(kNoise); }, false, false},
    {"BadChecksum", [](SilenceTest& t) { t.unit.InjectAlways(Fault::BadChecksum()); }, false,
     false},
    {"HalfAnswer", [](SilenceTest& t) { t.unit.InjectAlways(Fault::Truncated()); }, false, false},
    {"ReadsFail", [](SilenceTest& t) { t.port->FailReads(true); }, false, true},
    {"WritesFail", [](SilenceTest& t) { t.port->FailWrites(true); }, false, true},
};

class SilenceFlagTest : public SilenceTest,
                        public ::testing::WithParamInterface<std::tuple<Call, LineCase>> {};

TEST_P(SilenceFlagTest, OnlyACallThatHeardNothingFromTheUnitIsSilent) {
    const auto& [call, line] = GetParam();
    line.arrange(*this);
    // The call itself must set the flag, whatever an earlier call left.
    doc.m_bUnitSilent = !line.silent;
    EXPECT_EQ(Run(call) == 1, line.answered);
    EXPECT_EQ(doc.m_bUnitSilent, line.silent);
}

std::string FlagCaseName(const ::testing::TestParamInfo<std::tuple<Call, LineCase>>& info) {
    static const char* const kCalls[] = {"Transact", "ReadBlock", "SendFrame"};
    return std::string(kCalls[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Lines, SilenceFlagTest,
                         ::testing::Combine(::testing::Values(Call::Transact, Call::ReadBlock,
                                                              Call::SendFrame),
                                            ::testing::ValuesIn(kLines)),
                         FlagCaseName);

struct CostCase {
    const char* name;
    Call call;
    int flag;
    std::uint64_t elapsedMs;
};

// Noise arrives at once, so each attempt spends exactly one read time-out:
// ReadBlock 1000 ms and no pacing; SendFrame 16 ms per byte + 16 ms, with
// attempts 101 ms apart (the first one at once with a non-zero flag).
const CostCase kCosts[] = {
    {"ReadBlock", Call::ReadBlock, 0, 3 * 1000},
    {"SendFrameAtOnce", Call::SendFrame, 1, 2 * 101 + 32},
    {"SendFramePaced", Call::SendFrame, 0, 3 * 101 + 32},
};

class NoiseCostTest : public SilenceTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(NoiseCostTest, AnAttemptEndsAtTheFirstReadThatBringsNothing) {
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
