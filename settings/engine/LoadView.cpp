// The load view: its draw pass, page history, sends, and what its keys and
// mouse do.

#include "settings/engine/LoadView.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "resources/EngineSettingTexts.h"
#include "resources/SettingTexts.h"
#include "settings/kit/SetSelector.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr int kLayoutSlot = 33;    // m_aVariant index of the load layout
constexpr int kLoadExtension = 0;  // m_aExtVariant index of the load blocks
constexpr int kViewBufSlot = 7;    // m_aViewBufLoaded slot, shared with the rev view
constexpr platform::Size kScrollCells{45, 30};
constexpr TableFrame kFrame{8, 20, 168, 112};

constexpr TabEntry Tab(int column, int left, int right, const LocalText& caption) {
    return {0, column, left, right, caption};
}

// The order of the entries must match kLoadPage and kPredictedLoadPage, because PressAt stores the
// index of the tab it hit straight into m_nPage.
const TabSet kTwoTabs{
    1, 2, {Tab(0, 8, 40, enginetext::kLoadTab), Tab(1, 40, 72, enginetext::kPredictedLoadTab)}};
const TabSet kOneTab{1, 1, {Tab(0, 8, 40, enginetext::kLoadTab)}};

// Top of an item's value cell in quarter cells: four-item pages leave a
// gap between the second and third items.
int CellTop(int item, int count) {
    // Four items start at 36, 52, 76 and 92. Each cell is 7 high, so the second ends at 59 and
    // leaves room for the fuel-cut title that DrawPage puts at 68.
    return 16 * item + (count == 4 && item >= 2 ? 44 : 36);
}

}  // namespace

CLoadView::CLoadView()
    : SettingView({.frameName = &enginetext::kLoadFrameName,
                   .heading = &enginetext::kLoadHeading,
                   .scrollCells = kScrollCells,
                   .unreadName = BlockGroupName(UnitBlock::LoadFuelCut)}),
      ViewOpenFlag(&AppState::m_bLoadViewOpen, SetFrom::Drawing) {}

CLoadView::~CLoadView() {
    LeaveDocument(kViewBufSlot);
}

int CLoadView::LayoutCode() const {
    const CQVCOMDoc* doc = GetDocument();
    // Without a document the code reads as -1, the one-page layout with four items. Callers that
    // touch values therefore test the document or BlockPresent as well.
    return doc ? doc->m_aVariant[kLayoutSlot] : -1;
}

// Here -1 means that the block is absent, unlike the layout code, where -1 is a valid layout. A
// true result also guarantees a document, which DrawPage relies on.
bool CLoadView::BlockPresent() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && doc->m_aExtVariant[kLoadExtension] != -1;
}

const TabSet& CLoadView::Tabs() const {
    return LoadPageCount(LayoutCode()) == 2 ? kTwoTabs : kOneTab;
}

// False means there is no block and leaves the reference untouched. True can still come with a
// null history, when m_nPage is neither of the two known pages.
bool CLoadView::PageHistoryOnShow(const PageHistory*& history) const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !BlockPresent())
        return false;
    history = m_nPage == kLoadPage || m_nPage == kPredictedLoadPage
                  ? &doc->m_loadHistory[static_cast<std::size_t>(m_nPage)]
                  : nullptr;
    return true;
}

void CLoadView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        const TabSet& tabs = Tabs();
        DrawTabCaptions(pc, tabs, m_nPage);
        pc.OpenFrame(kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
        DrawTabOutlines(pc, tabs);
        // Set even when the block is absent and no page gets painted.
        doc.m_aViewBufLoaded[kViewBufSlot] = 1;
        DrawCurrentTab(pc, tabs, m_nPage, kFrame.left, kFrame.right);
        if (BlockPresent())
            DrawPage(pc);
    });
}

// Runs at the start of each page paint as well as after an edit, so a paint can change the
// document's bytes and send them. It works on the document in place, through spans over its
// blocks.
void CLoadView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !BlockPresent())
        return;
    auto restored = [this] { SendPageWhole(); };
    if (m_nPage == kLoadPage) {
        // The low-rev block goes in as two spans, the Rev byte apart from the Limit bytes. Both
        // are covered in every layout, also where the page shows the two points alone.
        RunHistoryStep(doc->m_loadHistory[0],
                       {std::as_writable_bytes(std::span(doc->m_abLowRevLoadLimit).first(1)),
                        std::as_writable_bytes(std::span(doc->m_abLowRevLoadLimit).subspan(1)),
                        PageBytes(doc->m_abLoadFuelCut)},
                       m_requests, restored);
    } else if (m_nPage == kPredictedLoadPage) {
        RunHistoryStep(doc->m_loadHistory[1], {PageBytes(doc->m_abPredictedLoad)}, m_requests,
                       restored);
    }
}

// Sends just the blocks that the layout shows. The layout is tested for page 1 too, since m_nPage
// can still be 1 after the code has changed from 0.
void CLoadView::PageSends(CQVCOMDoc& doc) {
    if (m_nPage == kLoadPage) {
        if (LayoutCode() == -1)
            doc.SendLowRevLoadLimit();
        doc.SendLoadFuelCut();
    } else if (m_nPage == kPredictedLoadPage && LayoutCode() == 0) {
        doc.SendPredictedLoad();
    }
}

// An item is tied to its block by the send that carries it, so Rev and Limit give one answer, as
// do Cut and Return, and the four predicted words. A new item needs its case here and in Ref.
bool CLoadView::ItemUnread(CQVCOMDoc& doc, LoadItem item) const {
    return SendsUnread(doc, [&doc, item] {
        switch (item) {
            case LoadItem::Rev:
            case LoadItem::Limit:
                return doc.SendLowRevLoadLimit();
            case LoadItem::Cut:
            case LoadItem::Return:
                return doc.SendLoadFuelCut();
            case LoadItem::None:
                return;
            default:
                return doc.SendPredictedLoad();
        }
    });
}

// Multiplies before dividing by 4 to keep quarter cells exact: with cells 18 high, a bottom of 59
// quarters gives 265, where dividing first would give 252. The columns 30 to 38 match the 120 to
// 152 quarters of DrawPage's outlines.
platform::Rect CLoadView::CellRect(int item) const {
    const int top = CellTop(item, LoadItemCount(LayoutCode(), m_nPage));
    return {30 * m_cxCell, top * m_cyCell / 4, 38 * m_cxCell, (top + 7) * m_cyCell / 4};
}

int CLoadView::ItemAt(platform::Point point) const {
    const int count = LoadItemCount(LayoutCode(), m_nPage);
    for (int item = 0; item < count; ++item) {
        const platform::Rect cell = CellRect(item);
        if (point.x >= cell.left && point.x <= cell.right && point.y >= cell.top &&
            point.y <= cell.bottom)
            return item;
    }
    return -1;
}

void CLoadView::DrawPage(PageCanvas& pc) {
    // Comes before anything is read, so that a pending undo, redo or reset already shows in this
    // paint.
    HistoryStep();
    CQVCOMDoc& doc = *GetDocument();
    const int layout = LayoutCode();
    const int count = LoadItemCount(layout, m_nPage);
    if (count == 0)
        return;
    // The Tab key changes the page but keeps the selection: item 3 of the predicted page becomes
    // item 1 on a page of two.
    m_nSelItem = std::clamp(m_nSelItem, 0, count - 1);

    const platform::Font title = settingpage::DisplayFont(doc, 3, true);
    if (m_nPage == kLoadPage) {
        if (layout == -1) {
            pc.TextCentredIn(title, 8, 168, 24, InCurrentLanguage(enginetext::kLowRevLoadTitle));
            pc.TextCentredIn(title, 8, 168, 68, InCurrentLanguage(enginetext::kLoadFuelCutTitle));
        } else {
            pc.TextCentredIn(title, 8, 168, 24, InCurrentLanguage(enginetext::kLoadFuelCutTitle));
        }
    }
    for (int item = 0; item < count; ++item) {
        const LoadItem what = LoadItemAt(layout, m_nPage, item);
        const LocalText* label = nullptr;
        switch (what) {
            case LoadItem::Rev:
                label = &enginetext::kLoadRev;
                break;
            case LoadItem::Limit:
                label = &enginetext::kLoadLimit;
                break;
            case LoadItem::Cut:
                label = &enginetext::kFuelCutPoint;
                break;
            case LoadItem::Return:
                label = &enginetext::kFuelReturnPoint;
                break;
            // Page 1 starts at Predicted0, so the row number is also the index of the label. None
            // cannot arrive here, as item stays below count.
            default:
                label = &enginetext::kPredictedLoadItems[static_cast<std::size_t>(item)];
                break;
        }
        pc.TextIn(title, 28, CellTop(item, count) + 2, InCurrentLanguage(*label));
    }
    for (int item = 0; item < count; ++item) {
        const int top = CellTop(item, count);
        pc.Outline(120, top, 152, top + 7);
    }
    const int selTop = CellTop(m_nSelItem, count);
    const platform::Point offset = pc.Offset();
    // pc.Dc() is drawn on directly, so the scroll offset has to be taken off by hand. The extra
    // pixel at left and top keeps the box off those two outline lines.
    settingpage::DrawSelectionBox(
        pc.Dc(), {30 * m_cxCell + 1 - offset.x, selTop * m_cyCell / 4 + 1 - offset.y,
                  38 * m_cxCell - offset.x, (selTop + 7) * m_cyCell / 4 - offset.y});
    // Values are written after the selection box, or the box would lie over the selected one,
    // which is in white.
    for (int item = 0; item < count; ++item) {
        const int top = CellTop(item, count);
        pc.Dc().SetTextColor(item == m_nSelItem ? settingpage::kWhite : settingpage::kBlack);
        const LoadItem what = LoadItemAt(layout, m_nPage, item);
        pc.TextCentred(120, 152, top + 2,
                       ValueOrUnread(ItemUnread(doc, what), LoadItemText(doc, what)));
    }
    pc.Dc().SetTextColor(settingpage::kBlack);
}

// ---- Input ----------------------------------------------------------------------

void CLoadView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // A named local, so it lasts until the function returns and spans the step, the history record
    // and the send.
    PollPause pause(*doc);
    if (!BlockPresent() || !MayEditPage())
        return;
    // A selection beyond the page's items gives None here, which StepLoadItem ignores.
    StepLoadItem(*doc, LayoutCode(), LoadItemAt(LayoutCode(), m_nPage, m_nSelItem), up,
                 platform::CurrentToolkit().IsKeyHeld(platform::key::kShift));
    HistoryStep();
    // The page goes out after every step, also one its bounds kept unchanged.
    SendPageWhole();
}

void CLoadView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    const LoadItem item = LoadItemAt(LayoutCode(), m_nPage, m_nSelItem);
    if (doc && BlockPresent() && item != LoadItem::None && MayEditPage()) {
        if (const std::optional<TypedValue> typed =
                AskTypedValue(*this, LoadItemText(*doc, item))) {
            // An unchanged entry skips the store, because the shown text is rounded: raw 2 shows
            // as 0.00003, and storing that again would give 1. It is still recorded and sent like
            // a change.
            if (typed->unchanged || EnterLoadItem(*doc, item, typed->x)) {
                HistoryStep();
                SendPageWhole();
            } else {
                MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
            }
        }
    }
    // Reached on every path, also after a cancelled or refused entry.
    Invalidate();
}

void CLoadView::MoveSelection(int direction) {
    const int count = LoadItemCount(LayoutCode(), m_nPage);
    if (count == 0)
        return;
    m_nSelItem = std::clamp(m_nSelItem, 0, count - 1);
    // Directions 0 and 3 go forward and the others back. The selection stops at both ends: from
    // item 0 a step back gives -1, which is dropped.
    const int next = m_nSelItem + (direction == 0 || direction == 3 ? 1 : -1);
    if (next >= 0 && next < count)
        m_nSelItem = next;
}

// With one page the result is always 0, which also brings a view left on page 1 back to page 0.
void CLoadView::OnTabKey() {
    // Only the pages the layout's tabs list.
    m_nPage = m_nPage + 1 >= LoadPageCount(LayoutCode()) ? 0 : m_nPage + 1;
}

bool CLoadView::Selectable() const {
    return BlockPresent();
}

void CLoadView::PressAt(platform::Point at) {
    const int tab = HitTab(Tabs(), m_nPage, {m_cxCell, m_cyCell}, at);
    // The page turns before ItemAt runs, so the cells tested below are those of the page now on
    // show.
    if (tab >= 0 && tab != m_nPage) {
        m_nPage = tab;
        m_nSelItem = 0;
    }
    if (BlockPresent()) {
        if (const int item = ItemAt(at); item >= 0)
            m_nSelItem = item;
    }
}

void CLoadView::DoubleClickAt(platform::Point at) {
    if (BlockPresent()) {
        if (const int item = ItemAt(at); item >= 0) {
            m_nSelItem = item;
            InputCell();
        }
    }
}
