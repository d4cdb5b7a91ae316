#include <numeric>
#include <string>

#include "tests/document/link/link_fixture.h"

namespace {

using unitsim::Fault;

constexpr std::uint8_t kMapBlock = 0x70;

class ReadBlockTest : public LinkTest {
protected:
    ReadBlockTest() {
        std::iota(data.begin(), data.end(), std::uint8_t{100});
        unit.SetBlock(kMapBlock, data);
    }
    int Read() { return doc.ReadBlock(request.data()); }

    std::vector<std::uint8_t> data = std::vector<std::uint8_t>(100);
    std::vector<std::uint8_t> request = unitsim::MakeRequest(kMapBlock);
};

TEST_F(ReadBlockTest, StoresTheHundredBytesAndTheChecksum) {
    ASSERT_EQ(Read(), 1);
    const std::vector<std::uint8_t> reply = unitsim::MakeFrame(kMapBlock, data);
    ASSERT_EQ(reply[1], 0x66);
    EXPECT_EQ(std::vector<std::uint8_t>(doc.m_abBlock, doc.m_abBlock + 101),
              std::vector<std::uint8_t>(reply.begin() + 2, reply.end()));
}

struct FaultCase {
    const char* name;
    Fault fault;
    int result;
    int requests;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class ReadBlockFaultTest : public ReadBlockTest, public ::testing::WithParamInterface<FaultCase> {};

// The echo is searched for in twenty bytes; every failure, a checksum error
// included, is tried three times.
TEST_P(ReadBlockFaultTest, ResultAndAttempts) {
    unit.InjectAlways(GetParam().fault);
    EXPECT_EQ(Read(), GetParam().result);
    EXPECT_EQ(unit.CountReceived(kMapBlock), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadBlockFaultTest,
                         ::testing::Values(FaultCase{"NineteenStrayBytes", Fault::Stray(19), 1, 1},
                                           FaultCase{"TwentyStrayBytes", Fault::Stray(20), 0, 3},
                                           FaultCase{"BadChecksum", Fault::BadChecksum(), 0, 3},
                                           FaultCase{"WrongLength", Fault::WrongLength(), 0, 3},
                                           FaultCase{"HalfReply", Fault::Truncated(), 0, 3},
                                           FaultCase{"Silence", Fault::Silence(), 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadBlockTest, ABadChecksumIsReadAgain) {
    unit.InjectOnce(Fault::BadChecksum());
    EXPECT_EQ(Read(), 1);
    EXPECT_EQ(unit.CountReceived(kMapBlock), 2);
}

// The first attempt goes at once; a retry starts once more than 100 ms have
// passed since the attempt before it began (on the 1 ms clock, 101), so that whatever spoiled that
// one (the reply to a live poll still coming in) has ended and is purged.
TEST_F(ReadBlockTest, RetriesStartAPauseAfterTheAttemptBefore) {
    unit.InjectAlways(Fault::WrongLength());
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(Read(), 0);
    EXPECT_EQ(WriteTimes(start), (std::vector<std::int64_t>{0, 101, 202}));
}

// The first read that brings nothing ends an attempt: a silent line does not answer later.
TEST_F(ReadBlockTest, SilenceCostsOneReadTimeoutPerAttempt) {
    unit.InjectAlways(Fault::Silence());
    const std::uint64_t start = clock.NowMs();
    ASSERT_EQ(Read(), 0);
    EXPECT_EQ(clock.NowMs() - start, 3u * 1000);
    EXPECT_EQ(unit.CountReceived(kMapBlock), 3);
}

TEST_F(ReadBlockTest, WithoutARequestOrAPortFails) {
    EXPECT_EQ(doc.ReadBlock(nullptr), 0);
    doc.m_hPort.reset();
    EXPECT_EQ(Read(), 0);
}

}  // namespace
