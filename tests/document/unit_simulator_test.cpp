/*
 * Pins down, byte by byte, how UnitSimulator answers requests and data frames and how injected
 * faults spoil those answers. Input goes in through Feed with a time in milliseconds, and what
 * comes back is a list of byte runs, each with its delay; AnswerTo joins the runs for tests that
 * look only at bytes. Two kinds of fault are covered: those injected for the next answer or until
 * cleared, and command faults tied to one command byte. Each test builds its own unit, because
 * received frames, pending faults and stored data stay in it from one input to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using unitsim::Fault;
using unitsim::UnitSimulator;

// Everything the unit answers to one input, joined.
Bytes AnswerTo(UnitSimulator& unit, const Bytes& input, std::uint64_t nowMs = 0) {
    // The delays are dropped here, so the tests about timing call Feed themselves.
    Bytes out;
    for (const auto& timed : unit.Feed(nowMs, input))
        out.insert(out.end(), timed.bytes.begin(), timed.bytes.end());
    return out;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

struct IdentCase {
    const char* name;
    std::uint8_t command;
    Bytes answer;  // written out byte by byte from the frame formats
    friend void PrintTo(const IdentCase& c, std::ostream* os) { *os << c.name; }
};

class UnitIdentificationTest : public ::testing::TestWithParam<IdentCase> {};

TEST_P(UnitIdentificationTest, AnswersInTheUnitsFormat) {
    unitsim::UnitConfig config;
    // The texts are shorter than their fields to show the padding: the engine code is filled to
    // eight bytes with zeros, the unit id to five and the password to eight with blanks.
    config.engineCode = "AB12";
    config.unitId = "V2.1";
    config.unitInfo = 0x5A;
    config.password = "PW";
    UnitSimulator unit(config);
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeRequest(GetParam().command)), GetParam().answer);
}

// Checksums: 0xFF - (sum of the bytes before them mod 256).
INSTANTIATE_TEST_SUITE_P(
    Requests, UnitIdentificationTest,
    ::testing::Values(
        // F3 0A 'A' 'B' '1' '2' 00 00 00 00: sum 0x1E3
        IdentCase{"EngineCode", 0xF3, {0xF3, 0x0A, 'A', 'B', '1', '2', 0, 0, 0, 0, 0x1C}},
        // F4 03 5A: sum 0x151
        IdentCase{"UnitInfo", 0xF4, {0xF4, 0x03, 0x5A, 0xAE}},
        // F5 07 'V' '2' '.' '1' ' ': sum 0x203
        IdentCase{"UnitId", 0xF5, {0xF5, 0x07, 'V', '2', '.', '1', ' ', 0xFC}},
        // AD 0A 'P' 'W' and six blanks: sum 0x21E
        IdentCase{"Password", 0xAD, {0xAD, 0x0A, 'P', 'W', ' ', ' ', ' ', ' ', ' ', ' ', 0xE1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitSimulatorTest, AcknowledgesFramesWithDataAndRecordsThem) {
    UnitSimulator unit;
    // Length 3 is one data byte more than a bare request's 2, so the unit acknowledges instead of
    // replying. The checksum is 0xFF - 0xF9 = 0x06, and the acknowledgement's own is 0xFF - 0xF4 =
    // 0x0B.
    const Bytes frame{0xF6, 0x03, 0x00, 0x06};
    EXPECT_EQ(AnswerTo(unit, frame), (Bytes{0xF2, 0x02, 0x0B}));
    ASSERT_EQ(unit.FramesReceived().size(), 1u);
    EXPECT_EQ(unit.FramesReceived()[0].bytes, frame);
    EXPECT_TRUE(unit.FramesReceived()[0].checksumOk);
}

TEST(UnitSimulatorTest, IgnoresAFrameWithABadChecksumButRecordsIt) {
    UnitSimulator unit;
    // 0x06 would be right here. The unit stays silent, yet the frame is kept with checksumOk
    // false, so a test can still see what was sent.
    EXPECT_TRUE(AnswerTo(unit, {0xF6, 0x03, 0x00, 0x07}).empty());
    ASSERT_EQ(unit.FramesReceived().size(), 1u);
    EXPECT_FALSE(unit.FramesReceived()[0].checksumOk);
}

TEST(UnitSimulatorTest, AnswersABlockFromItsImageAndIgnoresUnknownRequests) {
    UnitSimulator unit;
    unit.SetBlock(0x40, {1, 2, 3});
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeRequest(0x40)), (Bytes{0x40, 0x05, 1, 2, 3, 0xB4}));
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeRequest(0x41)).empty());
}

// Command 0xAD writes when it comes with data and reads when it comes bare, so the second answer
// repeats the eight stored characters.
TEST(UnitSimulatorTest, StoresAWrittenPassword) {
    UnitSimulator unit;
    Bytes data = Text("ABC     ");
    ASSERT_EQ(AnswerTo(unit, unitsim::MakeFrame(0xAD, data)), (Bytes{0xF2, 0x02, 0x0B}));
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeRequest(0xAD)), unitsim::MakeFrame(0xAD, data));
}

TEST(UnitSimulatorTest, AFrameMayArriveInPieces) {
    UnitSimulator unit;
    EXPECT_TRUE(AnswerTo(unit, {0xF4}, 0).empty());
    EXPECT_EQ(AnswerTo(unit, {0x02, 0x09}, 5), (Bytes{0xF4, 0x03, 0x00, 0x08}));
}

// If F6 03 were still held, the F4 and 02 that follow would complete it as a four-byte frame whose
// checksum should be 0x12, and the new request would be lost.
TEST(UnitSimulatorTest, APartialFrameIsDroppedAfterAGap) {
    UnitSimulator unit;
    EXPECT_TRUE(AnswerTo(unit, {0xF6, 0x03}, 0).empty());
    // The next request comes much later and is taken on its own.
    EXPECT_EQ(AnswerTo(unit, {0xF4, 0x02, 0x09}, 1000), (Bytes{0xF4, 0x03, 0x00, 0x08}));
}

struct FaultCase {
    const char* name;
    Fault fault;
    Bytes answer;  // to F4 02 09 with info 0 (F4 03 00 08), or to the frame F6 03 00 06
    bool toFrame;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class UnitFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnitFaultTest, SpoilsTheNextAnswerOnly) {
    UnitSimulator unit;
    unit.InjectOnce(GetParam().fault);
    const Bytes input =
        GetParam().toFrame ? Bytes{0xF6, 0x03, 0x00, 0x06} : Bytes{0xF4, 0x02, 0x09};
    const Bytes good = GetParam().toFrame ? Bytes{0xF2, 0x02, 0x0B} : Bytes{0xF4, 0x03, 0x00, 0x08};
    // The order matters: the first answer uses the injected fault up, so the second must be good.
    EXPECT_EQ(AnswerTo(unit, input), GetParam().answer);
    EXPECT_EQ(AnswerTo(unit, input), good);
}

// WrongLength raises the length byte from 03 to 04 but leaves the checksum 08 as it was. Truncated
// keeps the first two of four bytes. Stray bytes are zeros put before an answer that is otherwise
// whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnitFaultTest,
    ::testing::Values(
        FaultCase{"Silence", Fault::Silence(), {}, false},
        FaultCase{"StrayBytes", Fault::Stray(2), {0x00, 0x00, 0xF4, 0x03, 0x00, 0x08}, false},
        FaultCase{"WrongLength", Fault::WrongLength(), {0xF4, 0x04, 0x00, 0x08}, false},
        FaultCase{"Truncated", Fault::Truncated(), {0xF4, 0x03}, false},
        FaultCase{"OtherAck", Fault::Ack({0xF2, 0x02, 0x0C}), {0xF2, 0x02, 0x0C}, true},
        FaultCase{"AckAfterStray", Fault::Stray(1), {0x00, 0xF2, 0x02, 0x0B}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitSimulatorTest, ABadChecksumChangesOnlyTheLastByte) {
    UnitSimulator unit;
    unit.InjectOnce(Fault::BadChecksum());
    const Bytes answer = AnswerTo(unit, unitsim::MakeRequest(0xF4));
    ASSERT_EQ(answer.size(), 4u);
    EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 3), (Bytes{0xF4, 0x03, 0x00}));
    EXPECT_NE(answer[3], 0x08);
}

TEST(UnitSimulatorTest, ASlowAnswerComesAfterItsDelay) {
    UnitSimulator unit;
    unit.InjectOnce(Fault::Slow(750));
    // Feed returns at once and reports the wait in delayMs, so the test takes no real time.
    const auto answers = unit.Feed(0, unitsim::MakeRequest(0xF4));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].delayMs, 750u);
}

TEST(UnitSimulatorTest, APersistentFaultHoldsUntilCleared) {
    UnitSimulator unit;
    unit.InjectAlways(Fault::Silence());
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeRequest(0xF4)).empty());
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeRequest(0xF4)).empty());
    unit.ClearFaults();
    EXPECT_FALSE(AnswerTo(unit, unitsim::MakeRequest(0xF4)).empty());
    // Requests that met silence are counted too: two under the fault and one after it.
    EXPECT_EQ(unit.CountReceived(0xF4), 3);
}

TEST(UnitSimulatorTest, AcknowledgesAndAnswersAfterTheirOwnDelays) {
    UnitSimulator unit;
    // The first delay is for acknowledgements, the second for replies, and a slow fault adds to
    // it: 25 + 100 = 125. Delays do not queue: the later reply and the acknowledgement keep their
    // plain 25 and 60 although the slow answer is still waiting.
    unit.SetAnswerDelays(60, 25);
    unit.InjectOnce(Fault::Slow(100));
    const auto slow = unit.Feed(0, unitsim::MakeRequest(0xF4));
    const auto reply = unit.Feed(10, unitsim::MakeRequest(0xF4));
    const auto ack = unit.Feed(20, Bytes{0xF6, 0x03, 0x00, 0x06});
    ASSERT_EQ(slow.size(), 1u);
    ASSERT_EQ(reply.size(), 1u);
    ASSERT_EQ(ack.size(), 1u);
    EXPECT_EQ(slow[0].delayMs, 125u);
    EXPECT_EQ(reply[0].delayMs, 25u);
    EXPECT_EQ(ack[0].delayMs, 60u);
    EXPECT_EQ(ack[0].bytes, (Bytes{0xF2, 0x02, 0x0B}));
}

// What the unit answers to F5 02 08, F4 02 09, F5 02 08, F4 02 09 in turn
// (unit id "V1.00", unit info 0) with a fault on F4.
struct CommandFaultCase {
    const char* name;
    unitsim::CommandFault::Kind kind;
    // One entry per request, in order; an empty one means the unit stayed silent.
    std::vector<Bytes> answers;
    bool dead;
    friend void PrintTo(const CommandFaultCase& c, std::ostream* os) { *os << c.name; }
};

class UnitCommandFaultTest : public ::testing::TestWithParam<CommandFaultCase> {};

// F5 07 'V' '1' '.' '0' '0': sum 0x211
const Bytes kUnitIdAnswer{0xF5, 0x07, 'V', '1', '.', '0', '0', 0xEE};

TEST_P(UnitCommandFaultTest, SpoilsTheAnswersItNames) {
    UnitSimulator unit;
    unit.AddCommandFault({GetParam().kind, 0xF4});
    std::vector<Bytes> answers;
    // The F5 after the first F4 shows whether a fault spreads to other commands, and the second F4
    // whether it lasts.
    for (std::uint8_t command : {0xF5, 0xF4, 0xF5, 0xF4})
        answers.push_back(AnswerTo(unit, unitsim::MakeRequest(command)));
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_EQ(unit.Dead(), GetParam().dead);
}

using Kind = unitsim::CommandFault::Kind;

// SilentFrom and DieAt also silence the F5 that follows, but only DieAt leaves the unit dead,
// after half an answer. The other kinds leave F5 alone. BadChecksum turns 0x08 into 0x08 ^ 0x5A =
// 0x52 both times, BadChecksumFirst only once. LengthPlusOne keeps the old checksum, while Longer
// carries a right one for its longer data: 0xFF - 0xFB = 0x04.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnitCommandFaultTest,
    ::testing::Values(
        CommandFaultCase{"SilentFrom", Kind::SilentFrom, {kUnitIdAnswer, {}, {}, {}}, false},
        CommandFaultCase{"SilentOn", Kind::SilentOn, {kUnitIdAnswer, {}, kUnitIdAnswer, {}}, false},
        CommandFaultCase{"BadChecksum",
                         Kind::BadChecksum,
                         {kUnitIdAnswer,
                          {0xF4, 0x03, 0x00, 0x08 ^ 0x5A},
                          kUnitIdAnswer,
                          {0xF4, 0x03, 0x00, 0x08 ^ 0x5A}},
                         false},
        CommandFaultCase{"Short",
                         Kind::Short,
                         {kUnitIdAnswer, {0xF4, 0x03}, kUnitIdAnswer, {0xF4, 0x03}},
                         false},
        CommandFaultCase{"DieAt", Kind::DieAt, {kUnitIdAnswer, {0xF4, 0x03}, {}, {}}, true},
        CommandFaultCase{"BadChecksumFirst",
                         Kind::BadChecksumFirst,
                         {kUnitIdAnswer,
                          {0xF4, 0x03, 0x00, 0x08 ^ 0x5A},
                          kUnitIdAnswer,
                          {0xF4, 0x03, 0x00, 0x08}},
                         false},
        CommandFaultCase{
            "LengthPlusOne",
            Kind::LengthPlusOne,
            {kUnitIdAnswer, {0xF4, 0x04, 0x00, 0x08}, kUnitIdAnswer, {0xF4, 0x04, 0x00, 0x08}},
            false},
        // F4 07 and five data bytes of 0: sum 0xFB.
        CommandFaultCase{"Longer",
                         Kind::Longer,
                         {kUnitIdAnswer,
                          {0xF4, 0x07, 0, 0, 0, 0, 0, 0x04},
                          kUnitIdAnswer,
                          {0xF4, 0x07, 0, 0, 0, 0, 0, 0x04}},
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitSimulatorTest, GarbageFromACommandOnHasNoAnswerInIt) {
    UnitSimulator unit;
    unit.AddCommandFault({Kind::GarbageFrom, 0xF4});
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeRequest(0xF5)), kUnitIdAnswer);
    const Bytes request = unitsim::MakeRequest(0xF4);
    const Bytes frame{0xF6, 0x03, 0x00, 0x06};
    for (const Bytes& input : {request, frame, request}) {
        const Bytes noise = AnswerTo(unit, input);
        const bool isFrame = input == frame;
        // Noise is as long as the answer it replaces: three bytes for an acknowledgement, four for
        // the F4 reply. The F6 frame gets it too, since the fault holds for what comes after F4.
        ASSERT_EQ(noise.size(), isFrame ? 3u : 4u);
        // Nothing in it starts the answer the program waits for.
        const std::uint8_t start = isFrame ? 0xF2 : input[0];
        EXPECT_EQ(std::count(noise.begin(), noise.end(), start), 0);
    }
}

}  // namespace
