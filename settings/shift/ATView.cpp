// The shift map view object and its draw pass: history step, page frame,
// tabs and the page painter; the history on show, the graph's copy of the
// lines and the sends of a page's block.

#include "settings/shift/ATView.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "resources/ShiftTexts.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"
#include "settings/shift/ATPages.h"

namespace {

constexpr int kViewBufSlot = 6;  // m_aViewBufLoaded slot of this view
constexpr platform::Size kScrollCells{52, 30};
constexpr int kTableLeftQ = 8;
constexpr int kTableRightQ = 200;

}  // namespace

CATView::CATView()
    : SettingView({.frameName = &shifttext::kFrameName,
                   .heading = &shifttext::kHeading,
                   .scrollCells = kScrollCells,
                   .unreadName = BlockGroupName(UnitBlock::ShiftMapUp)}),
      ViewOpenFlag(&AppState::m_bATViewOpen, SetFrom::Drawing) {}

CATView::~CATView() {
    // This passes the same slot number as CaptureOnce in OnDraw; the two must stay equal, or the
    // view would leave a slot it never used.
    LeaveDocument(kViewBufSlot);
}

void CATView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        // The step comes before any painting: when it restores a page, its callback refreshes
        // m_abLines, so this same pass already draws the restored line.
        HistoryStep();
        doc.m_nSaveKind = 1;
        m_ptScroll = ScrollPosition();
        DrawPageFrame(pc);
        // This must precede DrawPage, which takes the table from the document but plots its curves
        // from m_abLines.
        CaptureOnce(doc, kViewBufSlot, [this] { CaptureValues(); });
        DrawCurrentTab(pc, ATTabSet(), m_nPage, kTableLeftQ, kTableRightQ);
        DrawPage(pc);
    });
}

void CATView::CaptureValues() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    for (int page = 0; page < kATLinePages; ++page) {
        const std::span<const std::uint8_t> bytes = ATPageBytes(*doc, page);
        // A lock-up line fills only six of the eight bytes in its row; DrawPage plots just the
        // length given by ATPageAt, so the last two are never read.
        std::copy(bytes.begin(), bytes.end(), m_abLines[static_cast<std::size_t>(page)].begin());
    }
}

void CATView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PageHistory* history = ATPageHistory(*doc, m_nPage);
    if (!history)
        return;
    // The span points into the document's block image, so the step works on the page's bytes in
    // place. Pages 10 and 11 have no history and returned above.
    RunHistoryStep(*history, {std::as_writable_bytes(ATPageBytes(*doc, m_nPage))}, m_requests,
                   [this] {
                       CaptureValues();
                       SendPageWhole();
                   });
}

void CATView::PageSends(CQVCOMDoc& doc) {
    SendATBlock(doc, m_nPage);
}

bool CATView::PageHistoryOnShow(const PageHistory*& history) const {
    // Without a document the caller's pointer stays as it was; on pages 10 and 11 it becomes null.
    // The result is true in each case.
    if (CQVCOMDoc* doc = GetDocument())
        history = ATPageHistory(*doc, m_nPage);
    return true;
}

void CATView::LimitCursor() {
    const int cells = ATCellCount(m_nPage);
    // With no cells the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. Otherwise a cursor at 7 coming from a shift page becomes 5 on a lock-up page.
    if (cells > 0)
        m_nCursor = std::clamp(m_nCursor, 0, cells - 1);
}
