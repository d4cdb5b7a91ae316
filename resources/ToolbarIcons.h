#pragma once

#include <vector>

#include "platform/resources.h"

// The picture of every toolbar button, one row per command.
const std::vector<platform::ToolIcon>& ToolbarIcons();
