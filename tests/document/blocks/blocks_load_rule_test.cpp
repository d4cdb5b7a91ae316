/*
 * Checks which load blocks LoadBlocksOf gives for a code, comparing them as command bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "document/blocks/LoadBlocks.h"

namespace {

struct LoadRuleCase {
    int code;  // m_aVariant index 33
    std::vector<std::uint8_t> commands;
};

TEST(LoadRuleTest, TheIndex33CodeChoosesTheLoadBlocks) {
    const LoadRuleCase cases[] = {
        {-1, {0x31, 0x36}},
        {0, {0x36, 0x30}},
        {1, {0x36}},
        {7, {0x36}},
    };
    for (const LoadRuleCase& c : cases) {
        std::vector<std::uint8_t> commands;
        for (UnitBlock block : LoadBlocksOf(c.code))
            commands.push_back(CommandDef(block).command);
        // Order counts as well as content: 0x36 comes second for code -1 but first for code 0.
        EXPECT_EQ(commands, c.commands) << "code " << c.code;
    }
}

}  // namespace
