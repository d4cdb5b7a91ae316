#pragma once

#include <cstdint>

// IDLE-D pressures travel as words of 0.076 mmHg from -760 mmHg (word 0).

// word × 0.076 − 760, worked in double and kept as the document keeps it.
float IdleDPressureFromWord(std::uint16_t word);

// The word of a pressure: (p + 760) ÷ 0.076, truncated. The stored float of a
// word read from the unit lies up to 0.004 of a word below the exact value,
// so 0.01 is added before truncating: a block read and sent back unchanged
// keeps every word, and a typed value keeps the word truncation gives it.
// Pressures beyond the word's range go out as its nearest end rather than
// wrapped round to a pressure the user never set.
std::uint16_t IdleDWordFromPressure(float pressure);
