// The idle air view object and its draw pass: tab, page frame and the page;
// undo, redo and reset, which it has none of; the redraw after the timers'
// reads.

#include "settings/idle/IDLRView.h"

#include <string_view>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "resources/CommandIds.h"
#include "resources/IdleTexts.h"
#include "settings/idle/IDLPageFrame.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr int kViewBufSlot = 9;  // m_aViewBufLoaded slot of the idle air view
constexpr int kIdleAirExt = 9;   // m_aExtVariant index of the idle air initial values

}  // namespace

CIDLRView::CIDLRView()
    : SettingView({.frameName = &idletext::kIdleAirFrameName,
                   .heading = &idletext::kIdleAirHeading,
                   .scrollCells = idleframe::kScrollCells,
                   .ruleCells = idleframe::kRuleCells,
                   .unreadName = BlockGroupName(UnitBlock::IdleAirInitial)}),
      ViewOpenFlag(&AppState::m_bIDLRViewOpen, SetFrom::Drawing) {}

CIDLRView::~CIDLRView() {
    LeaveDocument(kViewBufSlot);
}

bool CIDLRView::HasValues() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aExtVariant[kIdleAirExt] != -1;
}

bool CIDLRView::RowLabelledInUse(int row) {
    return row >= 0 && row < kValueCells &&
           InCurrentLanguage(idletext::kIdleAirRows[static_cast<std::size_t>(row)]) !=
               std::string_view(InCurrentLanguage(idletext::kRowNotInUse));
}

void CIDLRView::ClearUnusedRows() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    for (int row = 0; row < kValueCells; ++row) {
        if (!RowLabelledInUse(row))
            doc->m_awIdleAirInitial[static_cast<std::size_t>(row)] = kNotInUse;
    }
}

void CIDLRView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        doc.m_nSaveKind = 1;
        idleframe::DrawPageFrame(pc, idleframe::SingleTab(idletext::kIdleAirTab));
        // The values are read again after every poll, not captured.
        doc.m_aViewBufLoaded[kViewBufSlot] = 1;
        ClearUnusedRows();
        if (HasValues())
            DrawPage(pc);
    });
}

void CIDLRView::OnIdleAirValuesRead() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasValues())
        return;
    bool changed = !m_bShown || doc->m_byIdleAirLearnTemp != m_byShownTemp;
    for (int row = 0; row < kValueCells; ++row) {
        const auto k = static_cast<std::size_t>(row);
        if (RowLabelledInUse(row) && doc->m_awIdleAirInitial[k] != m_awShown[k])
            changed = true;
    }
    if (changed)
        Invalidate();
}

// ---- Commands ------------------------------------------------------------------

bool CIDLRView::OnCommand(int id) {
    // The view keeps no history: undo, redo and reset do nothing.
    if (id == cmdid::kUndo || id == cmdid::kRedo || id == cmdid::kReset)
        return true;
    return SettingView::OnCommand(id);
}

bool CIDLRView::PageHistoryOnShow(const PageHistory*& history) const {
    history = nullptr;
    return true;
}
