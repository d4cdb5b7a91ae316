// A run of block reads and sends and a block that fails, for whatever cause:
// the run asks nothing after it, shows no block messages while it goes on,
// and ends with one message that names the block and the cause.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "document/blocks/MapTransfer.h"
#include "document/link/TransferRun.h"
#include "tests/document/blocks/blocks_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char kNotAnswering[] = "ユニットからの応答がありません。接続を確認してください。";
constexpr char kFuelBlock1Failed[] = "失敗。燃料マップデータ読込(0001)";
constexpr char kFuelBlock2Failed[] = "失敗。燃料マップデータ読込(0002)";
constexpr char kFuelBlock3Failed[] = "失敗。燃料マップデータ読込(0003)";
constexpr char kBadChecksum[] =
    "ユニットからの応答が壊れています（チェックサム不一致）。接続を確認してください。";
constexpr char kBadReply[] = "ユニットからの応答が正しくありません。接続を確認してください。";

std::string Said(const char* block, const char* cause) {
    return std::string(block) + "\n" + cause;
}

// Unit model 0: the fuel map in blocks 86 to 89, the ignition map from 81,
// the rev setting block 8B.
constexpr std::uint8_t kFuelBlock1 = 0x86;
constexpr std::uint8_t kFuelBlock2 = 0x87;
constexpr std::uint8_t kFuelBlock3 = 0x88;
constexpr std::uint8_t kFuelBlock4 = 0x89;

class TransferRunTest : public BlocksTest {
public:
    TransferRunTest() {
        // Asked before the unit's blocks.
        unit.AddResponder(
            [this](unitsim::UnitSimulator& u, const Bytes& frame) -> std::optional<Bytes> {
                if (silentFrom && frame[0] == *silentFrom)
                    u.InjectAlways(unitsim::Fault::Silence());
                if (auto it = answers.find(frame[0]); it != answers.end())
                    return it->second;
                return std::nullopt;
            });
        UseUnit(0, 0);
    }

    std::vector<int> Commands() const {
        std::vector<int> commands;
        for (const auto& frame : unit.FramesReceived())
            commands.push_back(frame.bytes[0]);
        return commands;
    }

    // From the first frame with this command on, the unit sends nothing.
    std::optional<std::uint8_t> silentFrom;
    // Commands the unit answers with these bytes instead.
    std::map<std::uint8_t, Bytes> answers;
};

TEST_F(TransferRunTest, ARunAsksNothingAfterASilentBlockAndEndsWithOneMessage) {
    silentFrom = kFuelBlock2;
    {
        const TransferRun run(doc);
        doc.ReadFuelMap();
        EXPECT_TRUE(run.Ended());
        doc.ReadIgnitionMap();
        doc.SendRevSetting();
        EXPECT_TRUE(Messages().empty()) << "nothing is shown while the run goes on";
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{Said(kFuelBlock2Failed, kNotAnswering)});
    // The three attempts at the silent block, and nothing after them.
    EXPECT_EQ(Commands(), (std::vector<int>{kFuelBlock1, kFuelBlock2, kFuelBlock2, kFuelBlock2}));
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
    EXPECT_TRUE(MapUnread(doc, kHistoryIgnition)) << "the map not asked for is not read";
    EXPECT_FALSE(doc.m_run.ended);
}

TEST_F(TransferRunTest, TheMessageIsInEnglishWhereTheProgramIs) {
    platform::SetLanguage(platform::Language::English);
    silentFrom = kFuelBlock1;
    {
        const TransferRun run(doc);
        doc.ReadFuelMap();
    }
    ASSERT_EQ(Messages().size(), 1u);
    const std::string cause = "\nThe unit does not answer. Check the connection.";
    EXPECT_TRUE(Messages()[0].ends_with(cause)) << Messages()[0];
}

// Outside a run each block stands alone: a silent one has its own message,
// and the next block is asked as usual.
// A whole map is a run of its own: a silent block ends it with the one message.
TEST_F(TransferRunTest, AWholeMapIsARunOfItsOwn) {
    silentFrom = kFuelBlock3;
    doc.ReadFuelMap();
    EXPECT_EQ(Messages(), std::vector<std::string>{Said(kFuelBlock3Failed, kNotAnswering)});
    EXPECT_EQ(unit.CountReceived(kFuelBlock4), 0);
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
    unit.ClearFaults();
    silentFrom.reset();
    doc.SendRevSetting();
    EXPECT_EQ(Messages().size(), 1u) << "the next block goes as usual";
    EXPECT_EQ(unit.CountReceived(0x8B), 1);
}

TEST_F(TransferRunTest, ARunInsideAnotherLeavesTheMessageToTheOuterOne) {
    silentFrom = kFuelBlock1;
    {
        const TransferRun outer(doc);
        {
            const TransferRun inner(doc);
            doc.ReadFuelMap();
        }
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(outer.Ended()) << "the outer run asks nothing more either";
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{Said(kFuelBlock1Failed, kNotAnswering)});
}

TEST_F(TransferRunTest, TheNextRunAsksTheUnitAgain) {
    silentFrom = kFuelBlock1;
    {
        const TransferRun run(doc);
        doc.ReadFuelMap();
    }
    ASSERT_EQ(Messages().size(), 1u);
    unit.ClearFaults();
    silentFrom.reset();
    {
        const TransferRun run(doc);
        doc.ReadFuelMap();
        EXPECT_FALSE(run.Ended());
    }
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(MapUnread(doc, kHistoryFuel));
    EXPECT_EQ(std::vector<std::uint16_t>(doc.m_mapFuel.begin(), doc.m_mapFuel.begin() + 400),
              blocks->MapCells(UnitBlock::FuelMap1));
}

// The fuel map's second block answered wrongly, every time.
Bytes Spoilt(void (*spoil)(Bytes& reply)) {
    Bytes reply = unitsim::MakeFrame(kFuelBlock2, Bytes(100, 0x11));
    spoil(reply);
    return reply;
}

struct AnsweredCase {
    const char* name;
    Bytes reply;
    const char* cause;
};

const AnsweredCase kAnswered[] = {
    {"Noise", {0x55, 0x55, 0x55}, kBadReply},
    {"BadChecksum", Spoilt([](Bytes& r) { r.back() ^= 0x5A; }), kBadChecksum},
    {"WrongLength", Spoilt([](Bytes& r) { ++r[1]; }), kBadReply},
    {"HalfReply", Spoilt([](Bytes& r) { r.resize(r.size() / 2); }), kBadReply},
};

class AnsweredFailureTest : public TransferRunTest,
                            public ::testing::WithParamInterface<AnsweredCase> {};

// A block the unit answered wrongly keeps its retries, then ends the run as a silent one does.
TEST_P(AnsweredFailureTest, KeepsItsRetriesThenEndsTheRunWithOneMessage) {
    answers[kFuelBlock2] = GetParam().reply;
    {
        const TransferRun run(doc);
        doc.ReadFuelMap();
        EXPECT_TRUE(run.Ended());
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{Said(kFuelBlock2Failed, GetParam().cause)});
    EXPECT_EQ(unit.CountReceived(kFuelBlock2), 3);
    EXPECT_EQ(unit.CountReceived(kFuelBlock3), 0);
    EXPECT_EQ(unit.CountReceived(kFuelBlock4), 0);
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
}

INSTANTIATE_TEST_SUITE_P(Replies, AnsweredFailureTest, ::testing::ValuesIn(kAnswered),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
