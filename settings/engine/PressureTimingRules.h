#pragma once

struct SetupImages;

// The five points of the pressure reading timing curve and their rules:
// cell 2i is the rev of point i (1 raw = 40 rpm; strictly falling from point
// 0, the highest speed, to point 4), cell 2i + 1 its angle (0-250).

inline constexpr int kTimingPoints = 5;
inline constexpr int kTimingCells = 10;
inline constexpr int kTimingAngleMax = 250;

int TimingRev(const SetupImages& images, int point);
int TimingAngle(const SetupImages& images, int point);

// One Page Up (up) or Page Down step of a cell (Shift: two); a rev step that
// would reach a neighbouring point leaves the rev.
void StepTimingCell(SetupImages& images, int cell, bool up, bool shift);
// Stores a typed value (rpm for a rev cell): false, with nothing stored,
// when it lies outside the cell's range or between the wrong neighbours.
bool EnterTimingCell(SetupImages& images, int cell, float typed);
// The full scale of the angle axis: the first step of the graph scales not
// below 12/10 of the largest angle (the last step beyond them).
int TimingAngleScale(int largestAngle);
