// The rev view: its draw pass, the two page painters, page histories, sends,
// and what its keys and mouse do.

#include "settings/engine/RevView.h"

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/EngineSettingTexts.h"
#include "resources/SettingTexts.h"
#include "settings/engine/RevItems.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingHistory.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr int kRevVariantSlot = 17;  // m_aVariant index
constexpr int kViewBufSlot = 7;      // m_aViewBufLoaded slot, shared with the load view
constexpr platform::Size kScrollCells{45, 30};
constexpr int kFrameLeft = 8, kFrameTop = 20, kFrameRight = 168, kFrameBottom = 112;

const TabSet kTabs{1,
                   2,
                   {TabEntry{0, 0, 8, 32, enginetext::kRevTab},
                    TabEntry{0, 1, 32, 56, enginetext::kWaterTempTab}}};

// Quarter-cell top of item i's value box on page 0.
int ItemTop(int item) {
    // Boxes are 7 high and 8 apart, so item 0 spans 36 to 43, item 1 starts at 44, and a gap of
    // one quarter-cell stays between them.
    return 36 + 8 * item;
}

}  // namespace

CRevView::CRevView()
    : SettingView({.frameName = &enginetext::kRevFrameName,
                   .heading = &enginetext::kRevHeading,
                   .scrollCells = kScrollCells,
                   .unreadName = BlockGroupName(UnitBlock::RevSetting)}),
      ViewOpenFlag(&AppState::m_bRevViewOpen, SetFrom::Drawing) {}

CRevView::~CRevView() {
    LeaveDocument(kViewBufSlot);
}

// Having no document also gives -1, so HasBlock covers both a missing document and a layout
// without a block.
int CRevView::RevVariant() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc ? doc->m_aVariant[kRevVariantSlot] : -1;
}

// A true result can still leave history null, when m_nPage is neither of the two pages.
bool CRevView::PageHistoryOnShow(const PageHistory*& history) const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return false;
    history = m_nPage == kRevPage         ? &doc->m_revHistory
              : m_nPage == kWaterTempPage ? &doc->m_waterTempRevHistory
                                          : nullptr;
    return true;
}

// Copies all six water rows whichever page is on show. The graph is drawn from this copy while the
// table reads the document, so every edit of the water values has to be followed by a capture or
// the two disagree. Without a block the old copy stays.
void CRevView::CaptureValues() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return;
    for (int row = 0; row < kWaterTempRows; ++row)
        m_awGraphValue[static_cast<std::size_t>(row)] =
            static_cast<std::uint16_t>(WaterTempRev(*doc, row));
}

int CRevView::GraphScaleOfCopy() const {
    return GraphScale(*std::max_element(m_awGraphValue.begin(), m_awGraphValue.end()));
}

void CRevView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        pc.OpenFrame(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom);
        if (HasBlock()) {
            DrawTabOutlines(pc, kTabs);
            DrawTabCaptions(pc, kTabs, m_nPage);
        }
        // Comes before the painters because the water graph and its scale are worked out from the
        // captured copy, not from the document.
        CaptureOnce(doc, kViewBufSlot, [this] { CaptureValues(); });
        if (HasBlock()) {
            DrawCurrentTab(pc, kTabs, m_nPage, kFrameLeft, kFrameRight);
            if (m_nPage == kRevPage)
                DrawRevItemsPage(pc);
            else if (m_nPage == kWaterTempPage)
                DrawWaterTempPage(pc);
        }
    });
}

// Runs at the start of each page painter and again after each accepted edit. It hands the live
// bytes of the page on show, the requests and the callback to RunHistoryStep; the callback
// refreshes the graph copy before it sends the page, since a restore changes the document behind
// that copy.
void CRevView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return;
    auto restored = [this] {
        CaptureValues();
        SendPageWhole();
    };
    if (m_nPage == kRevPage) {
        RunHistoryStep(doc->m_revHistory, {PageBytes(doc->m_abRevSetting)}, m_requests, restored);
    } else if (m_nPage == kWaterTempPage) {
        // Zeroed before the bytes are handed over, so the history is not given a stray value in
        // rows 1 and 2.
        ClearFixedWaterRows(*doc);
        RunHistoryStep(doc->m_waterTempRevHistory, {PageBytes(doc->m_abWaterTempRev)}, m_requests,
                       restored);
    }
}

// Chooses the block by the page on show, so an edit must be sent before the page is turned.
void CRevView::PageSends(CQVCOMDoc& doc) {
    if (m_nPage == kRevPage)
        doc.SendRevSetting();
    else if (m_nPage == kWaterTempPage)
        doc.SendWaterTempRev();
}

void CRevView::DrawRevItemsPage(PageCanvas& pc) {
    // Done before any value is read, so a restored page shows in this same pass.
    HistoryStep();
    const CQVCOMDoc& doc = *GetDocument();
    const enginetext::RevItemRow* items = FindRevItems(RevVariant());
    if (!items || items->count == 0)
        return;
    const int count = items->count;
    // The selection is shared with the water page and is not reset when the page turns. Row 5
    // selected there becomes item 3 in a layout of four items, which keeps the index below inside
    // the table.
    if (m_nSelItem >= count)
        m_nSelItem = count - 1;

    const platform::Font bold = settingpage::DisplayFont(doc, 3, true);
    pc.TextCentredIn(bold, 8, 168, 24, InCurrentLanguage(enginetext::kRevTitle));
    for (int item = 0; item < count; ++item) {
        pc.TextIn(bold, 28, 38 + 8 * item,
                  InCurrentLanguage(items->items[static_cast<std::size_t>(item)].name));
        pc.Outline(120, ItemTop(item), 152, ItemTop(item) + 7);
    }
    const platform::Point offset = pc.Offset();
    const int sel = ItemTop(m_nSelItem);
    // Drawn straight on the canvas in pixels, so the offset is taken off by hand. Cells 30 to 38
    // are the quarter-cells 120 to 152 of the outline, and the extra pixel at the left and top
    // keeps the fill off the outline there.
    settingpage::DrawSelectionBox(pc.Dc(),
                                  {30 * m_cxCell + 1 - offset.x, sel * m_cyCell / 4 + 1 - offset.y,
                                   38 * m_cxCell - offset.x, (sel + 7) * m_cyCell / 4 - offset.y});
    // The values come after the selection box because the box would otherwise cover the selected
    // one, which is written in white on top of it.
    for (int item = 0; item < count; ++item) {
        const int word = items->items[static_cast<std::size_t>(item)].word;
        pc.Dc().SetTextColor(item == m_nSelItem ? settingpage::kWhite : settingpage::kBlack);
        pc.TextCentred(120, 152, ItemTop(item) + 2,
                       ValueOrUnread(PageUnread(), platform::Format("%d", RevWord(doc, word))));
    }
    pc.Dc().SetTextColor(settingpage::kBlack);
}

void CRevView::DrawWaterTempPage(PageCanvas& pc) {
    HistoryStep();
    CQVCOMDoc& doc = *GetDocument();
    const int w = m_cxCell;
    const int h = m_cyCell;

    pc.Outline(100, 36, 144, 78);
    pc.Line(120, 36, 120, 78);
    // Lines at 42, 48 and so on to 72 quarter-cells: the first closes the heading and the others
    // part the six rows.
    for (int k = 7; k <= 12; ++k)
        pc.Line(100, 6 * k, 144, 6 * k);
    pc.TextCentred(100, 120, 37, InCurrentLanguage(enginetext::kTempColumn));
    pc.TextCentred(120, 144, 37, InCurrentLanguage(enginetext::kRevUpColumn));

    pc.Text(40, 92, InCurrentLanguage(enginetext::kTempAxis));
    pc.Text(24, 24, InCurrentLanguage(enginetext::kRevValueAxis));
    DrawGraphAxes(pc, 84);
    // The labels of -20 to 120 °C, two cells apart, " 0 " centred a little right of 9 cells.
    constexpr std::array<std::array<int, 2>, 8> kLabelSpans = {
        {{28, 28}, {36, 35}, {44, 44}, {52, 52}, {60, 60}, {68, 68}, {76, 76}, {84, 84}}};
    for (std::size_t k = 0; k < kLabelSpans.size(); ++k)
        pc.TextCentred(kLabelSpans[k][0], kLabelSpans[k][1], 86,
                       InCurrentLanguage(enginetext::kTempAxisLabels[k]));
    std::vector<int> grid;
    // One line for each 20 °C. The first stands at about 9 cells, which is 0 °C, and the seventh
    // at about 21 cells, which is 120 °C.
    for (int k = 1; k <= 7; ++k)
        grid.push_back(static_cast<int>(7 * w + k * 2.004F * static_cast<float>(w)) - 1);
    DrawGraphGridAt(pc, grid, kGridCyan);
    pc.TextCentredIn(settingpage::DisplayFont(doc, 3, true), 16, 168, 24,
                     InCurrentLanguage(enginetext::kWaterTempTitle));

    // Row r covers 6 * (r + 7) to 6 * (r + 8) quarter-cells: row 0 is 42 to 48 and row 5 is 72 to
    // 78, the last line of the outline.
    pc.SelectionBox(120, 6 * (m_nSelItem + 7), 144, 6 * (m_nSelItem + 8));
    for (int row = 0; row < kWaterTempRows; ++row) {
        const int y = 43 + 6 * row;
        pc.TextCentred(
            100, 120, y,
            platform::Format("%3d", kWaterTempCodes[static_cast<std::size_t>(row)] - 20));
        // HistoryStep clears these rows before its step and not after it, so they are cleared once
        // more before they are shown.
        if (IsFixedWaterRow(row))
            SetWaterTempRev(doc, row, 0);
        pc.Dc().SetTextColor(row == m_nSelItem ? settingpage::kWhite : settingpage::kBlack);
        pc.TextCentred(
            120, 144, y,
            ValueOrUnread(PageUnread(), platform::Format("%5d", WaterTempRev(doc, row))));
        // Back to black inside the loop, because the next row starts with its temperature, which
        // is never drawn as selected.
        pc.Dc().SetTextColor(settingpage::kBlack);
    }

    // Taken from the captured copy, so the scale and the curve always belong to the same values. A
    // full scale of 1000 gives labels 200 apart.
    m_nGraphScale = GraphScaleOfCopy();
    const GraphGeometry g{{w, h}, m_nGraphScale};
    DrawScaleLabels(pc, g, 16,
                    [&](int k) { return platform::Format("%5d", m_nGraphScale / 5 * k); });
    // A tenth of a cell per degree from the axis at 7 cells: code 130, which is 110 °C, lies at 20
    // cells and code 10, which is -10 °C, at 8 cells.
    const auto x = [w](int code) { return static_cast<int>(7 * w + code * 0.1F * w); };
    Curve curve;
    // The rows run from hot to cold, so the line is built from right to left. It starts beyond the
    // 110 °C point at the same level, which draws the first value as flat above that temperature.
    curve.line.push_back(
        {static_cast<int>(21.256F * static_cast<float>(w)), g.Level(m_awGraphValue[0])});
    for (int row = 0; row < kWaterTempRows; ++row) {
        const platform::Point point{x(kWaterTempCodes[static_cast<std::size_t>(row)]),
                                    g.Level(m_awGraphValue[static_cast<std::size_t>(row)])};
        curve.line.push_back(point);
        // Only the six rows go into points, not the two line ends, so a row number is also the
        // index of its point.
        curve.points.push_back(point);
    }
    // The last value runs on flat from -10 °C to the left axis.
    curve.line.push_back({7 * w, g.Level(m_awGraphValue[5])});
    const Curve curves[] = {curve};
    DrawCurves(pc, curves);
    // The selection may come from page 0, where a layout of more than six items allows a larger
    // index than the curve has points.
    if (m_nSelItem >= 0 && m_nSelItem < kWaterTempRows)
        DrawCursorMarker(pc, curve.points[static_cast<std::size_t>(m_nSelItem)]);
}

// ---- Input ----------------------------------------------------------------------

void CRevView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Held until the method returns, so the change, the history step and the send all happen
    // during the pause.
    PollPause pause(*doc);
    if (!HasBlock() || !MayEditPage())
        return;
    // Step is told only the direction, so the size of the step is taken from the keyboard state
    // here.
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    if (m_nPage == kRevPage) {
        const enginetext::RevItemRow* items = FindRevItems(RevVariant());
        if (items && m_nSelItem >= 0 && m_nSelItem < items->count) {
            const int word = items->items[static_cast<std::size_t>(m_nSelItem)].word;
            // Near the limit the step is cut short: 13980 with Shift gives 14030, held at 14000.
            SetRevWord(*doc, word, SteppedRev(RevWord(*doc, word), up, shift, kRevItemMax));
        }
    } else if (m_nPage == kWaterTempPage && m_nSelItem >= 0 && m_nSelItem < kWaterTempRows) {
        ClearFixedWaterRows(*doc);
        // The row is checked although MoveSelection and RowAt pass over rows 1 and 2, because a
        // selection carried over from page 0 can be 1 or 2.
        if (!IsFixedWaterRow(m_nSelItem))
            SetWaterTempRev(
                *doc, m_nSelItem,
                SteppedRev(WaterTempRev(*doc, m_nSelItem), up, shift, kWaterTempRevMax));
    }
    // Reached also when the step changed nothing, such as Page Down at 0. The copy is refreshed
    // first, then the history sees the new bytes, then the page is sent.
    CaptureValues();
    HistoryStep();
    SendPageWhole();
}

void CRevView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock() || !MayEditPage()) {
        Invalidate();
        return;
    }
    bool accepted = false;
    // Gives the value to store or none. An entry left unchanged returns the old value as it is,
    // without rounding, so 1234 stays 1234, whereas a newly typed 1234 becomes 1230. Leaving the
    // dialog without a value gives none silently; a value out of range gives none after a message.
    const auto ask = [&](int value, int max) -> std::optional<int> {
        const std::optional<TypedValue> typed = AskTypedValue(*this, platform::Format("%d", value));
        if (!typed)
            return std::nullopt;
        if (typed->unchanged)
            return value;
        const std::optional<int> rev = TypedRev(typed->x, max);
        if (!rev)
            MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return rev;
    };
    if (m_nPage == kRevPage) {
        const enginetext::RevItemRow* items = FindRevItems(RevVariant());
        if (items && m_nSelItem >= 0 && m_nSelItem < items->count) {
            const int word = items->items[static_cast<std::size_t>(m_nSelItem)].word;
            if (const std::optional<int> rev = ask(RevWord(*doc, word), kRevItemMax)) {
                SetRevWord(*doc, word, *rev);
                accepted = true;
            }
        }
    } else if (m_nPage == kWaterTempPage && m_nSelItem >= 0 && m_nSelItem < kWaterTempRows) {
        // No dialog for a fixed row: 0 is stored and the entry counts as accepted, so it is
        // recorded and sent like any other.
        if (IsFixedWaterRow(m_nSelItem)) {
            SetWaterTempRev(*doc, m_nSelItem, 0);
            accepted = true;
        } else if (const std::optional<int> rev =
                       ask(WaterTempRev(*doc, m_nSelItem), kWaterTempRevMax)) {
            SetWaterTempRev(*doc, m_nSelItem, *rev);
            accepted = true;
        }
    }
    // A refused or abandoned entry skips all three, so nothing is recorded or sent for it.
    if (accepted) {
        CaptureValues();
        HistoryStep();
        SendPageWhole();
    }
    Invalidate();
}

// Directions 0 and 3 go to the next row and the others to the previous one. A move past either end
// leaves the selection where it is.
void CRevView::MoveSelection(int direction) {
    const bool forward = direction == 0 || direction == 3;
    int next = 0;
    if (m_nPage == kRevPage) {
        const int count = RevItemCount(RevVariant());
        if (count == 0)
            return;
        // Brought into the range of this page first, as the selection may come from the other page
        // or from a longer layout.
        m_nSelItem = std::clamp(m_nSelItem, 0, count - 1);
        next = m_nSelItem + (forward ? 1 : -1);
        if (next >= count)
            return;
    } else {
        // A selection of 1 or 2 brought over from page 0 still finds its way out: forward from 2
        // goes to 3, back from 1 goes to 0.
        m_nSelItem = std::clamp(m_nSelItem, 0, kWaterTempRows - 1);
        // Rows 1 and 2 are passed over: they always hold 0.
        if (forward)
            next = m_nSelItem == 0 ? 3 : m_nSelItem + 1;
        else
            next = m_nSelItem == 3 ? 0 : m_nSelItem - 1;
        if (next >= kWaterTempRows)
            return;
    }
    if (next >= 0)
        m_nSelItem = next;
}

int CRevView::RowAt(platform::Point point, bool press) const {
    const int w = m_cxCell;
    const int h = m_cyCell;
    const int x = point.x;
    const int y = point.y;
    if (m_nPage == kRevPage) {
        if (x < 30 * w || x > 38 * w)
            return -1;
        const int count = RevItemCount(RevVariant());
        for (int item = 0; item < count; ++item) {
            // Both edges count, but the gap between boxes hits nothing. With cells 20 pixels high
            // item 0 takes 180 to 215 and item 1 starts at 220, so 217 gives -1.
            if (y >= ItemTop(item) * h / 4 && y <= (ItemTop(item) + 7) * h / 4)
                return item;
        }
        return -1;
    }
    if (m_nPage != kWaterTempPage || x < 30 * w || x > 36 * w)
        return -1;
    if (press) {
        // Half-cell bands from 10½ cells down; rows 1 and 2 take no press.
        constexpr std::array<std::array<int, 3>, 4> kBands = {
            {{0, 21, 24}, {3, 30, 33}, {4, 33, 36}, {5, 36, 39}}};
        // The first matching band wins, so a press exactly on the border at 16½ cells selects row
        // 3, not row 4.
        for (const auto& band : kBands) {
            if (y >= band[1] * h / 2 && y <= band[2] * h / 2)
                return band[0];
        }
        return -1;
    }
    if (y < 10 * h + h / 2 || y > 39 * h / 2)
        return -1;
    // With cells 20 pixels high, 211 gives 30 / 30 - 1 = row 0, and the border at 240 still gives
    // row 0 while 241 gives row 1. The top edge itself, 210, works out as -1 and is rejected
    // below.
    const int row = (y - 9 * h - 1) / (h + h / 2) - 1;
    return row >= 0 && row < kWaterTempRows && !IsFixedWaterRow(row) ? row : -1;
}

// m_nSelItem is kept across the turn; the page painter and the input methods check it against
// their own row count.
void CRevView::OnTabKey() {
    m_nPage = m_nPage == kRevPage ? kWaterTempPage : kRevPage;
    CaptureValues();
}

bool CRevView::Selectable() const {
    return HasBlock();
}

// The tab is handled before the row, so RowAt already judges by the new page. Tabs lie between 4
// and 5 cells and the rows start at 9 cells or lower, so one press cannot do both.
void CRevView::PressAt(platform::Point at) {
    if (at.y >= 4 * m_cyCell && at.y <= 5 * m_cyCell) {
        if (HasBlock()) {
            // The same spans as in kTabs, there in quarter-cells: 8 to 32 and 32 to 56. The shared
            // border belongs to the second tab.
            if (at.x >= 2 * m_cxCell && at.x < 8 * m_cxCell)
                m_nPage = kRevPage;
            else if (at.x >= 8 * m_cxCell && at.x < 14 * m_cxCell)
                m_nPage = kWaterTempPage;
        }
        CaptureValues();
    }
    if (HasBlock()) {
        if (const int row = RowAt(at, true); row >= 0)
            m_nSelItem = row;
    }
}

void CRevView::DoubleClickAt(platform::Point at) {
    if (HasBlock()) {
        // Uses the double-click rules of RowAt, whose row borders differ slightly from those of a
        // press.
        if (const int row = RowAt(at, false); row >= 0) {
            m_nSelItem = row;
            InputCell();
        }
    }
}
