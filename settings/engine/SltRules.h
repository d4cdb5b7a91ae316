#pragma once

#include <string>

#include "document/SltDutyText.h"

struct SetupImages;

// The SLT duty table and its rules: cell 2 × row + column, column 0 the
// throttle opening of the row (percent; falling from row 0 to row 2, row 2
// always 0 %), column 1 its duty (raw 0-1750 for 0-100 %).

inline constexpr int kSltCells = 6;
inline constexpr int kSltRows = 3;
inline constexpr int kSltDutyMax = 1750;

int SltThrottle(const SetupImages& images, int row);
int SltDuty(const SetupImages& images, int row);
void SetSltDuty(SetupImages& images, int row, int raw);

// One Page Up (up) or Page Down step of a cell (Shift: two); a throttle
// step that would reach its neighbour leaves the opening.
void StepSltCell(SetupImages& images, int cell, bool up, bool shift);
// Stores a typed value in a cell: an opening (whole percent, at most 100)
// must lie between its neighbours, a duty percentage must give 0-1750 raw.
// False, with nothing stored, when it does not. Row 2's opening takes 0
// whatever was typed.
bool EnterSltCell(SetupImages& images, int cell, float typed);
