/*
 * Ties each page of the shift map screen to its tab, its bytes in the document, its history and
 * the sender of its block. The page number indexes one table, and the functions here look up the
 * rest from it. Several pages share a block, each owning a slice of it. Pages without a line get
 * empty results instead of a lookup.
 */
#include "settings/shift/ATPages.h"

#include "document/QVCOMDoc.h"
#include "resources/ShiftTexts.h"

namespace {

using B = ATBlock;
using namespace shifttext;

// The up block holds 1→2, 2→3, 3→4 and the down block 2→1, 3→2, 4→3, so
// the down pages (4→3, 3→2, 2→1) read their block from the end. The
// document keeps its histories in the order 1→2, 2→3, 3→4, 2→1, 3→2, 4→3,
// L/U Hi, L/U Lo, F/L Hi, F/L Lo.
constexpr ATPageInfo kPages[kATPageCount] = {
    {kTab12, 14, B::ShiftMapUp, 0, 8, 0, &kShiftTitle, 64},
    {kTab23, 46, B::ShiftMapUp, 8, 8, 1, &kShiftTitle, 64},
    {kTab34, 78, B::ShiftMapUp, 16, 8, 2, &kShiftTitle, 64},
    {kTab43, 110, B::ShiftMapDown, 16, 8, 5, &kShiftTitle, 64},
    {kTab32, 140, B::ShiftMapDown, 8, 8, 4, &kShiftTitle, 64},
    {kTab21, 174, B::ShiftMapDown, 0, 8, 3, &kShiftTitle, 64},
    {kTabFlexHi, 16, B::LockUpFlex, 0, 6, 8, &kFlexTitle, 60},
    {kTabFlexLo, 44, B::LockUpFlex, 6, 6, 9, &kFlexTitle, 60},
    {kTabFullHi, 80, B::LockUpFull, 0, 6, 6, &kFullTitle, 64},
    {kTabFullLo, 112, B::LockUpFull, 6, 6, 7, &kFullTitle, 64},
    {kTabAll, 140, B::None, 0, 0, -1, &kAllTitle, 64},
    {kTabEmpty, 172, B::None, 0, 0, -1, nullptr, 0},
};

// The span views the document's own bytes, so writing through it changes the document, and it must
// not outlive the document.
std::span<std::uint8_t> BlockImage(CQVCOMDoc& doc, ATBlock block) {
    switch (block) {
        case B::ShiftMapUp:
            return doc.m_abShiftMapUp;
        case B::ShiftMapDown:
            return doc.m_abShiftMapDown;
        case B::LockUpFlex:
            return doc.m_abLockUpFlex;
        case B::LockUpFull:
            return doc.m_abLockUpFull;
        case B::None:
            break;
    }
    return {};
}

// Neighbouring tabs share an edge: column 0 spans 8 to 40 and column 1 spans 40 to 72 quarter
// cells.
constexpr TabSet MakeTabSet() {
    TabSet set;
    set.rows = 2;
    set.count = kATPageCount;
    for (int page = 0; page < kATPageCount; ++page) {
        const int column = page % kATShiftPages;
        set.tabs[static_cast<std::size_t>(page)] = {page / kATShiftPages, column, 8 + 32 * column,
                                                    40 + 32 * column, kPages[page].caption};
    }
    return set;
}

constexpr TabSet kTabs = MakeTabSet();

}  // namespace

// The page is not checked; it must be from 0 to kATPageCount - 1.
const ATPageInfo& ATPageAt(int page) {
    return kPages[page];
}

// Each byte is a cell, so a slice of 8 bytes holds 4 points and one of 6 bytes holds 3.
int ATCellCount(int page) {
    return IsATLinePage(page) ? kPages[page].bytes : 0;
}

std::span<std::uint8_t> ATPageBytes(CQVCOMDoc& doc, int page) {
    if (!IsATLinePage(page))
        return {};
    // The slice must fit its block, as subspan does not check. Page 3, the 4→3 line, takes bytes
    // 16 to 23 of the down block.
    const ATPageInfo& info = kPages[page];
    return BlockImage(doc, info.block)
        .subspan(static_cast<std::size_t>(info.first), static_cast<std::size_t>(info.bytes));
}

PageHistory* ATPageHistory(CQVCOMDoc& doc, int page) {
    // Pages without a line have record -1, which would turn into a huge index in the cast below.
    if (!IsATLinePage(page))
        return nullptr;
    return &doc.m_shiftHistory[static_cast<std::size_t>(kPages[page].record)];
}

void SendATBlock(CQVCOMDoc& doc, int page) {
    if (!IsATLinePage(page))
        return;
    // The sender is chosen by block, so pages 0, 1 and 2 all lead to the same one.
    switch (kPages[page].block) {
        case B::ShiftMapUp:
            return doc.SendShiftMapUp();
        case B::ShiftMapDown:
            return doc.SendShiftMapDown();
        case B::LockUpFlex:
            return doc.SendLockUpFlex();
        case B::LockUpFull:
            return doc.SendLockUpFull();
        case B::None:
            return;
    }
}

// The same constant set on every call, so the reference stays valid for the whole run.
const TabSet& ATTabSet() {
    return kTabs;
}
