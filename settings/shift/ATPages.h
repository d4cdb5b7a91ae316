#pragma once

#include <cstdint>
#include <span>

#include "resources/LocalText.h"
#include "settings/kit/TabStrip.h"

class CQVCOMDoc;
class PageHistory;

// The pages of the shift map and lock-up screen as data. Pages 0-5 each
// show one shift line (four points of throttle and speed bytes), pages 6-9
// one lock-up line (three points), page 10 the graph of all ten lines and
// page 11 stands behind an empty tab that is never selected. Each line page
// edits a run of one block image, keeps one history record of the document
// and sends its whole block.

inline constexpr int kATPageCount = 12;
inline constexpr int kATLinePages = 10;  // pages 0-9 show a line
inline constexpr int kATAllPage = 10;
inline constexpr int kATEmptyPage = 11;
inline constexpr int kATShiftPages = 6;

enum class ATBlock { None, ShiftMapUp, ShiftMapDown, LockUpFlex, LockUpFull };

struct ATPageInfo {
    LocalText caption;
    int captionX;  // quarter cells
    ATBlock block;
    int first;   // first byte of the line in the block image
    int bytes;   // of the line: throttle and speed of each point
    int record;  // index into the document's shift histories; -1 none
    const LocalText* title;
    int titleX;  // quarter cells
};

// The row of a page; page must be 0-11.
const ATPageInfo& ATPageAt(int page);

inline bool IsATLinePage(int page) {
    return page >= 0 && page < kATLinePages;
}
inline bool IsATShiftPage(int page) {
    return page >= 0 && page < kATShiftPages;
}
// The cells of a page: 8 on a shift page, 6 on a lock-up page, none elsewhere.
int ATCellCount(int page);

// The bytes of a page's line in the document's block image; empty for
// pages 10 and 11.
std::span<std::uint8_t> ATPageBytes(CQVCOMDoc& doc, int page);
// The history record of a page; null for pages 10 and 11.
PageHistory* ATPageHistory(CQVCOMDoc& doc, int page);
// Sends the whole block of a page's line; nothing for pages 10 and 11.
void SendATBlock(CQVCOMDoc& doc, int page);

// The twelve tabs: the shift lines in row 0, the lock-up lines, "ALL" and
// the empty tab in row 1; tab k stands for page k.
const TabSet& ATTabSet();
