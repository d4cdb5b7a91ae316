#pragma once

#include <span>

#include "document/blocks/UnitCommands.h"

// The load blocks a unit uses, by its m_aVariant index 33 code, in the order
// they are read and sent: -1 the low-rev load limit and the load fuel cut,
// 0 the load fuel cut and the predicted load, any other code the load fuel
// cut alone. The unit has them only when X0 is not -1.
std::span<const UnitBlock> LoadBlocksOf(int code);
