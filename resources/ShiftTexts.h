#pragma once

#include "resources/LocalText.h"

// What the shift map and lock-up screen shows: its title and heading, the
// tab captions, the page titles and the captions of its table and graph.
namespace shifttext {

inline constexpr LocalText kFrameName{"SHIFT Setting"};
inline constexpr LocalText kHeading{"ＳＨＩＦＴ ＳＥＴＴＩＮＧ"};

// Tab captions: the shift lines, then the lock-up lines and the page of all lines.
inline constexpr LocalText kTab12{"1→2"};
inline constexpr LocalText kTab23{"2→3"};
inline constexpr LocalText kTab34{"3→4"};
inline constexpr LocalText kTab43{"4→3"};
inline constexpr LocalText kTab32{"3→2"};
inline constexpr LocalText kTab21{"2→1"};
inline constexpr LocalText kTabFlexHi{"F/L Hi"};
inline constexpr LocalText kTabFlexLo{"F/L Lo"};
inline constexpr LocalText kTabFullHi{"L/U Hi"};
inline constexpr LocalText kTabFullLo{"L/U Lo"};
inline constexpr LocalText kTabAll{"ALL"};
inline constexpr LocalText kTabEmpty{""};

// Page titles.
inline constexpr LocalText kShiftTitle{"ＳＨＩＦＴ ＭＡＰ ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kFlexTitle{"ＦＬＥＸ ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kFullTitle{"   ＬＯＣＫ ＵＰ ＳＥＴＴＩＮＧ"};
inline constexpr LocalText kAllTitle{"ＳＨＩＦＴ ＭＡＰ ＆ ＬＯＣＫ ＵＰ"};

// Table column headers and graph axis captions.
inline constexpr LocalText kSpeedColumn{"車速(km)"};
inline constexpr LocalText kThrottleColumn{"開度(％)"};
inline constexpr LocalText kThrottleAxis{"開度"};
inline constexpr LocalText kSpeedAxis{"車速"};

}  // namespace shifttext
