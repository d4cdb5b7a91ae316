/*
 * Checks the simulated unit that the block tests talk to, without any document involved. A
 * CatalogueUnit is made for a model, variant and extension state and attached to a UnitSimulator;
 * raw frames are then fed in through AnswerTo, and both the reply and the data held afterwards are
 * examined. The unit's codes decide, through the conditions in the command catalogue, which blocks
 * may be read or written. Attaching has to come before the first frame, since the catalogue blocks
 * answer through the simulator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/blocks/UnitCommands.h"
#include "document/link/EngineRecords.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The simulator returns its output in timed pieces; they are joined in order and their times
// dropped. An empty result means the unit stayed silent.
Bytes AnswerTo(unitsim::UnitSimulator& unit, const Bytes& input) {
    Bytes out;
    for (const auto& timed : unit.Feed(0, input))
        out.insert(out.end(), timed.bytes.begin(), timed.bytes.end());
    return out;
}

// The last byte is 0xFF less the low byte of the sum before it: F2 + 02 = F4, and FF - F4 = 0B.
const Bytes kAck = {0xF2, 0x02, 0x0B};

// Every unit of the EngineRecord table, with and without extension blocks,
// answers each block it reads with its command, its length byte (0x66 for a
// map block) and a good checksum, and keeps what is written back.
TEST(CatalogueUnitTest, EveryUnitAnswersAndKeepsEveryBlockItHas) {
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            for (bool extensions : {false, true}) {
                auto blocks = unitsim::CatalogueUnit::ForModel(model, variant, extensions);
                unitsim::UnitSimulator unit;
                blocks->Attach(unit);
                const UnitCodes codes{blocks->Variants(), blocks->Ext(), model};
                for (const UnitCommandDef& def : UnitCommandCatalogue()) {
                    SCOPED_TRACE(testing::Message()
                                 << model << "/" << variant << " ext " << extensions << " block "
                                 << static_cast<int>(def.block));
                    // Reading and writing have separate conditions, so a block may pass one of
                    // these checks and skip the other.
                    if (def.readWhen.Holds(codes)) {
                        const Bytes reply = AnswerTo(unit, unitsim::MakeRequest(def.command));
                        // Three bytes surround the data: command, length and checksum. This must
                        // stop the test on a mismatch, because the reply is indexed next.
                        ASSERT_EQ(reply.size(), static_cast<std::size_t>(def.dataBytes) + 3);
                        EXPECT_EQ(reply[0], def.command);
                        // The length byte counts itself and the checksum but not the command, so
                        // 100 data bytes give 102, which is 0x66.
                        EXPECT_EQ(reply[1], def.dataBytes + 2);
                        EXPECT_TRUE(unitsim::ChecksumMatches(reply));
                    }
                    // Blocks written cell by cell do not take a frame with their whole data;
                    // ACellWriteChangesItsCellOnly covers that kind of write.
                    if (def.writeWhen.Holds(codes) && def.transfers != kCellWrite) {
                        const Bytes data(static_cast<std::size_t>(def.dataBytes), 0x5A);
                        EXPECT_EQ(AnswerTo(unit, unitsim::MakeFrame(def.command, data)), kAck);
                        const auto held = blocks->Data(def.block);
                        EXPECT_EQ(Bytes(held.begin(), held.end()), data);
                    }
                }
            }
        }
    }
}

TEST(CatalogueUnitTest, AWriteOfAnotherLengthIsNotAcknowledged) {
    auto blocks = unitsim::CatalogueUnit::ForModel(10, 0, false);
    unitsim::UnitSimulator unit;
    blocks->Attach(unit);
    // The bytes are copied out before the write, so the comparison below is against the earlier
    // state.
    const auto before = blocks->Data(UnitBlock::SltDuty);
    const Bytes kept(before.begin(), before.end());
    // This block takes nine data bytes; eight arrive with a valid frame around them, so the length
    // is the only thing wrong.
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeFrame(0x44, Bytes(8, 1))).empty());
    const auto after = blocks->Data(UnitBlock::SltDuty);
    EXPECT_EQ(Bytes(after.begin(), after.end()), kept);
}

// Kerrol item set 100: ten flags read, fourteen written.
TEST(CatalogueUnitTest, TheKerrolBlockOfItemSet100IsReadAsTenAndWrittenAsFourteen) {
    auto blocks = unitsim::CatalogueUnit::ForModel(10, 0, false);  // V23 100
    unitsim::UnitSimulator unit;
    blocks->Attach(unit);
    // Ten bytes is the size of the reply, not of a write, and so gets no acknowledgement.
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeFrame(0xAC, Bytes(10, 1))).empty());
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeFrame(0xAC, Bytes(14, 1))), kAck);
    // The bytes written are all 1, so this proves how many flags come back but not which ten of
    // the fourteen.
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeRequest(0xAC)), unitsim::MakeFrame(0xAC, Bytes(10, 1)));
}

TEST(CatalogueUnitTest, ACellWriteChangesItsCellOnly) {
    auto blocks = unitsim::CatalogueUnit::ForModel(4, 0, false);
    unitsim::UnitSimulator unit;
    blocks->Attach(unit);
    std::vector<std::uint16_t> expected = blocks->MapCells(UnitBlock::InjectionMapHi1);
    // Index 399 is 0x018F, so the cell number needs both of its bytes; a unit that used the low
    // byte alone would change cell 143 instead.
    expected[399] = 0xBEEF;
    // Cell 399 of the injection Hi map: 62 06 8F 01 EF BE.
    EXPECT_EQ(AnswerTo(unit, unitsim::MakeFrame(0x62, Bytes{0x8F, 0x01, 0xEF, 0xBE})), kAck);
    // The whole map is compared, which also catches a change to a neighbouring cell.
    EXPECT_EQ(blocks->MapCells(UnitBlock::InjectionMapHi1), expected);
}

// The map axes of every unit rise as a real unit's: rpm (shown in tens, so
// below 10000 in a three-digit heading) through a usual engine range, load
// inside the 0-10000 display range of the load channel.
TEST(CatalogueUnitTest, EveryUnitsMapAxesRiseThroughAUsualRange) {
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            auto blocks = unitsim::CatalogueUnit::ForModel(model, variant, false);
            // A model and variant for which ForModel gives no unit is passed over.
            if (!blocks)
                continue;
            unitsim::UnitSimulator unit;
            blocks->Attach(unit);
            const UnitCodes codes{blocks->Variants(), blocks->Ext(), model};
            for (const UnitCommandDef& def : UnitCommandCatalogue()) {
                // Only the replies to these three commands are examined as axes.
                if (def.command != 0x8A && def.command != 0x60 && def.command != 0x61)
                    continue;
                if (!def.readWhen.Holds(codes))
                    continue;
                SCOPED_TRACE(testing::Message() << model << "/" << variant << " command "
                                                << static_cast<int>(def.command));
                const Bytes reply = AnswerTo(unit, unitsim::MakeRequest(def.command));
                // 83 bytes are command, length, 80 data bytes and checksum, which makes 40 words:
                // 0 to 19 are load, 20 to 39 rpm.
                ASSERT_EQ(reply.size(), 83u);
                // Words come low byte first after the two leading bytes, so word 39 is bytes 80
                // and 81, just before the checksum.
                const auto word = [&](int i) { return reply[2 + 2 * i] | reply[3 + 2 * i] << 8; };
                // Starts at 1 because each step looks back by one; the last step compares word 19
                // with 18 and word 39 with 38. Equal neighbours fail as well.
                for (int k = 1; k < 20; ++k) {
                    EXPECT_GT(word(k), word(k - 1)) << "load " << k;
                    EXPECT_GT(word(20 + k), word(19 + k)) << "rpm " << k;
                }
                // Words 20 and 39 are the ends of the rpm axis and word 19 is the top of the load
                // axis; since both axes rise, checking the ends bounds what lies between.
                EXPECT_LE(word(20), 1000) << "idle";
                EXPECT_GE(word(39), 6000);
                EXPECT_LT(word(39), 10000);
                EXPECT_GE(word(19), 5000);
                EXPECT_LE(word(19), 10000);
            }
        }
    }
}

// A block the unit does not have is left to the other answers.
TEST(CatalogueUnitTest, BlocksTheUnitHasNotAreNotAnswered) {
    auto blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);  // V30 -1, no 0x40
    unitsim::UnitSimulator unit;
    blocks->Attach(unit);
    EXPECT_TRUE(AnswerTo(unit, unitsim::MakeRequest(0x40)).empty());
}

}  // namespace
