// The IDLE-D view object and its draw pass: tab, page frame, the first
// capture of the points and the page; the history on show.

#include "settings/idle/IDLDView.h"

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "resources/IdleTexts.h"
#include "settings/idle/IDLPageFrame.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr int kViewBufSlot = 8;  // m_aViewBufLoaded slot of the IDLE-D view
constexpr int kIdleDExt = 1;     // m_aExtVariant index of the IDLE-D block
constexpr int kLoadLimit = 15000;

}  // namespace

CIDLDView::CIDLDView()
    : SettingView({.frameName = &idletext::kIdleDFrameName,
                   .heading = &idletext::kIdleDHeading,
                   .scrollCells = idleframe::kScrollCells,
                   .ruleCells = idleframe::kRuleCells,
                   .unreadName = BlockGroupName(UnitBlock::IdleD)}),
      ViewOpenFlag(&AppState::m_bIDLDViewOpen, SetFrom::Drawing),
      m_nLoadScale(GraphScale(kLoadLimit)) {}

CIDLDView::~CIDLDView() {
    LeaveDocument(kViewBufSlot);
}

bool CIDLDView::HasBlock() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aExtVariant[kIdleDExt] != -1;
}

bool CIDLDView::PageHistoryOnShow(const PageHistory*& history) const {
    // Without the block there is no history: nothing to undo, redo or reset.
    if (const CQVCOMDoc* doc = GetDocument(); doc && HasBlock())
        history = &doc->m_idleDHistory;
    return true;
}

void CIDLDView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        doc.m_nSaveKind = 1;
        idleframe::DrawPageFrame(pc, idleframe::SingleTab(idletext::kIdleDTab));
        CaptureOnce(doc, kViewBufSlot, [this] { CaptureValues(); });
        if (HasBlock())
            DrawPage(pc);
    });
}
