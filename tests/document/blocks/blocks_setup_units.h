/*
 * Supplies the unit kinds and the fixture on which the table-driven setup block tests run. A
 * UnitKind travels from EveryUnitKind, or filtered through UnitKindsWhere, into a parameterised
 * test, where SetupBlocksTest sets up the matching unit before the test body starts. The test then
 * drives the document and checks the traffic through Requests, or the filled image through
 * ExpectImage, which takes its expected bytes from what the simulated unit holds at that moment.
 */
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "document/link/EngineRecords.h"
#include "tests/document/blocks/blocks_fixture.h"
#include "tests/document/blocks/blocks_setup_reference.h"

// Every unit of the EngineRecord table, with and without the extension
// blocks: the cases of the table-driven setup block tests.
struct UnitKind {
    int model;
    int variant;
    bool extensions;
    // The result of FindEngineRecord is dereferenced unchecked, so the model and variant must be a
    // pair the table has.
    int Code(int index) const {
        return (*FindEngineRecord(model, variant))[static_cast<std::size_t>(index)];
    }
    friend void PrintTo(const UnitKind& u, std::ostream* os) {
        *os << "model" << u.model << "_" << u.variant << (u.extensions ? "_ext" : "");
    }
};

// Eleven models, two variants and two extension states give 44 kinds, with the extension flag
// changing fastest.
inline std::vector<UnitKind> EveryUnitKind() {
    std::vector<UnitKind> kinds;
    for (int model = 0; model <= 10; ++model)
        for (int variant = 0; variant <= 1; ++variant)
            for (bool ext : {false, true})
                kinds.push_back({model, variant, ext});
    return kinds;
}

template <class Predicate>
std::vector<UnitKind> UnitKindsWhere(Predicate keep) {
    std::vector<UnitKind> kinds;
    for (const UnitKind& kind : EveryUnitKind())
        if (keep(kind))
            kinds.push_back(kind);
    return kinds;
}

// GoogleTest needs unique names of letters, digits and underscores; model 3, variant 1 with
// extensions becomes Model3_1_Ext.
inline std::string UnitKindName(const ::testing::TestParamInfo<UnitKind>& info) {
    return "Model" + std::to_string(info.param.model) + "_" + std::to_string(info.param.variant) +
           (info.param.extensions ? "_Ext" : "");
}

// BlocksTest on one kind of unit.
class SetupBlocksTest : public BlocksTest, public ::testing::WithParamInterface<UnitKind> {
protected:
    void SetUp() override { UseUnit(GetParam().model, GetParam().variant, GetParam().extensions); }

    // Commands of the requests the program wrote, in order.
    std::vector<std::uint8_t> Requests() const {
        // A request has no data, just command, length and checksum, so a size of three bytes tells
        // it from a write.
        std::vector<std::uint8_t> commands;
        for (const auto& frame : unit.FramesReceived())
            if (frame.bytes.size() == 3)
                commands.push_back(frame.bytes[0]);
        return commands;
    }

    static std::vector<std::uint8_t> CommandsOf(const std::vector<setupref::BlockRef>& blocks) {
        std::vector<std::uint8_t> commands;
        for (const auto& ref : blocks)
            commands.push_back(CommandDef(ref.block).command);
        return commands;
    }

    // The image a read filled, from a sentinel: each block's data at its
    // positions, the cleared positions 0, every other position untouched.
    void ExpectImage(std::span<const std::uint8_t> image, const setupref::LayoutRead& read,
                     std::uint8_t sentinel) {
        std::vector<int> expected(image.size(), sentinel);
        // Cleared positions are set before the block data, so a position listed in both would
        // expect the data.
        for (int p : read.cleared)
            expected[static_cast<std::size_t>(p)] = 0;
        for (const auto& ref : read.blocks) {
            // Read from the unit now, not when the document read it: a test must not change the
            // unit's data between the read and this check.
            const std::vector<std::uint8_t> data = Held(ref.block);
            // The loop below indexes positions by the data's size, so the sizes must agree first.
            // A failed ASSERT leaves this function only; the calling test goes on.
            ASSERT_EQ(data.size(), ref.positions.size()) << "block " << static_cast<int>(ref.block);
            for (std::size_t i = 0; i < data.size(); ++i)
                expected[static_cast<std::size_t>(ref.positions[i])] = data[i];
        }
        EXPECT_EQ(std::vector<int>(image.begin(), image.end()), expected);
    }
};
