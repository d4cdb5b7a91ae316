#pragma once

#include <string>

// An SLT duty word as the setting view and the printed page show it: a
// percentage with two decimals, 1750 being 100 %.
std::string SltDutyText(int raw);
