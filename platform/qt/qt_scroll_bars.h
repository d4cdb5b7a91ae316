#pragma once

namespace platform::qt {

// Gives the scroll bars a thumb darker than its groove. Qt's own look (the
// one it takes without a desktop theme) draws the thumb lighter than the
// groove, so a thumb that fills nearly all of the bar, as a view a little
// wider than its window has, reads as the sliver of groove beside it: a
// view at its start looked scrolled to its end. Other looks are left alone.
void UseClearScrollBars();

}  // namespace platform::qt
