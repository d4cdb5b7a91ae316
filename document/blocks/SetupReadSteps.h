#pragma once

#include <array>
#include <span>

#include "document/blocks/BlockLayout.h"
#include "document/blocks/UnitCommands.h"
#include "resources/LocalText.h"

// One item of a setup read: the block in the positions of the unit's layout,
// when the unit has it, and what the read shows when it fails.
struct ReadStep {
    const BlockLayout* layout;
    Presence when = Presence::Always();
    // A unit without the block holds 0 in its positions.
    bool clearWhenAbsent = false;
    // Shown on any failed request; without one the caller reports.
    const LocalText* failure = nullptr;
    // Values the unit's layout lacks, set to 0 whenever the step runs.
    std::array<BlockRun, 2> clears{};
};

// Runs the steps in order; a failed item keeps its positions and the read goes
// on. Returns the layout of the first item that failed, nullptr when none did.
const BlockLayout* RunReadSteps(CQVCOMDoc& doc, std::span<const ReadStep> steps);
