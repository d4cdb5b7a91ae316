// While a transfer run lives, the link's waits on the unit let the windows
// repaint: however long a silent or short answer makes a call wait, the pump
// runs at least every few tens of milliseconds, and the call's timing and
// result stay what they are without it, even when handling the events takes
// time of its own.

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "document/link/LinkIo.h"
#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

constexpr std::uint8_t kPumpMapBlock = 0x70;
const std::vector<std::uint8_t> kPumpInitFrame{0xF6, 0x03, 0x00, 0x06};

enum class PumpCall { ReadBlock, SendFrame, Transact };

struct PumpCase {
    const char* name;
    PumpCall call;
    Fault fault;
};

const PumpCase kCases[] = {
    {"SilentBlockRead", PumpCall::ReadBlock, Fault::Silence()},
    {"ShortBlockReply", PumpCall::ReadBlock, Fault::Truncated()},
    {"SilentAcknowledge", PumpCall::SendFrame, Fault::Silence()},
    {"LateBlockReply", PumpCall::ReadBlock, Fault::Slow(900)},
};

class WaitPumpTest : public LinkTest, public ::testing::WithParamInterface<PumpCase> {
protected:
    WaitPumpTest() { unit.SetBlock(kPumpMapBlock, std::vector<std::uint8_t>(100, 7)); }
    ~WaitPumpTest() override { unitlink::SetWaitPump(nullptr); }

    int Run() {
        if (GetParam().call == PumpCall::ReadBlock)
            return doc.ReadBlock(unitsim::MakeRequest(kPumpMapBlock).data());
        PlaceFrame(kPumpInitFrame);
        return doc.SendFrame(static_cast<int>(kPumpInitFrame.size()), 0);
    }
    // The call's result and its virtual duration.
    std::tuple<int, std::uint64_t> Timed() {
        const std::uint64_t start = clock.NowMs();
        const int result = Run();
        return {result, clock.NowMs() - start};
    }
};

TEST_P(WaitPumpTest, ThePumpRunsThroughoutAndChangesNothingElse) {
    unit.InjectAlways(GetParam().fault);
    const auto [unpumpedResult, unpumpedMs] = Timed();

    std::vector<std::uint64_t> pumped;
    unitlink::SetWaitPump([this, &pumped] { pumped.push_back(clock.NowMs()); });
    const std::uint64_t start = clock.NowMs();
    const auto [result, elapsedMs] = Timed();

    EXPECT_EQ(result, unpumpedResult);
    EXPECT_EQ(elapsedMs, unpumpedMs);
    ASSERT_FALSE(pumped.empty());
    std::uint64_t longestGap = pumped.front() - start;
    for (std::size_t i = 1; i < pumped.size(); ++i)
        longestGap = std::max(longestGap, pumped[i] - pumped[i - 1]);
    longestGap = std::max(longestGap, start + elapsedMs - pumped.back());
    EXPECT_LE(longestGap, 100u) << "over " << elapsedMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitPumpTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A paced call whose attempts the unit refuses at once: only the pacing spaces them.
struct PacedCase {
    const char* name;
    PumpCall call;
    Fault fault;
};

const PacedCase kPaced[] = {
    {"Transact", PumpCall::Transact, Fault::WrongLength()},
    {"SendFrame", PumpCall::SendFrame, Fault::Ack({0xF2, 0x02, 0x0C})},
};

class PacingTest : public LinkTest, public ::testing::WithParamInterface<PacedCase> {
protected:
    ~PacingTest() override { unitlink::SetWaitPump(nullptr); }
};

// Each attempt starts on the first tick past its 100 ms (101, 202, 303), though
// every round of events costs 7 ms: the events come before the wait's last
// slice, never after it.
TEST_P(PacingTest, AttemptsStartOnTimeThoughTheEventsBetweenTakeTime) {
    unit.SetBlock(kPumpMapBlock, std::vector<std::uint8_t>(4, 7));
    unit.InjectAlways(GetParam().fault);
    int pumps = 0;
    unitlink::SetWaitPump([this, &pumps] {
        ++pumps;
        clock.Advance(7);
    });
    const std::uint64_t start = clock.NowMs();
    if (GetParam().call == PumpCall::Transact) {
        PlaceRequest(kPumpMapBlock);
        doc.Request(5, 6);
    } else {
        PlaceFrame(kPumpInitFrame);
        doc.SendFrame(static_cast<int>(kPumpInitFrame.size()), 0);
    }
    EXPECT_EQ(WriteTimes(start), (std::vector<std::int64_t>{101, 202, 303}));
    EXPECT_GE(pumps, 3) << "the windows were served while the call waited";
}

INSTANTIATE_TEST_SUITE_P(Calls, PacingTest, ::testing::ValuesIn(kPaced),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
