// The idle air page: the seven cells with their titles and row labels, the
// cursor's cell, and the values; the cells' rectangles for the mouse.

#include <string>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/IdleTexts.h"
#include "settings/idle/IDLRView.h"
#include "settings/kit/SettingPage.h"

namespace {

// Cells in quarter cells: value i at x 30-36, y 8.5 + 2i to 10 + 2i cells;
// the temperature at x 20-26, y 23.5-25.
struct CellBox {
    int left, top, right, bottom;
};

// Each value row lies 8 quarter cells below the one before: cell 2 has its top at 34 + 16 = 50,
// which is 12.5 cells, and its bottom at 56.
constexpr CellBox BoxOf(int cell) {
    if (cell == CIDLRView::kTempCell)
        return {80, 94, 104, 100};
    return {120, 34 + 8 * cell, 144, 40 + 8 * cell};
}

constexpr int kLabelX = 40;  // x 10 cells
constexpr int kLearnTempOffset = 80;

}  // namespace

// Multiplying before dividing keeps the quarter cells: with a cell height of 16, top 34 gives 136,
// while 34 / 4 first would give 128.
platform::Rect CIDLRView::CellRect(int cell) const {
    const CellBox box = BoxOf(cell);
    return {box.left * m_cxCell / 4, box.top * m_cyCell / 4, box.right * m_cxCell / 4,
            box.bottom * m_cyCell / 4};
}

// Neighbouring value boxes are 2 quarter cells apart, so a point in the gap between them hits
// nothing and gives -1.
int CIDLRView::HitTestCell(platform::Point point) const {
    int hit = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (CellRect(cell).Contains(point))
            hit = cell;
    }
    return hit;
}

// Needs a document, which OnDraw ensures by calling this only when HasValues() is true. The
// selection box is drawn before the values so that the cursor's text lies on top of it.
void CIDLRView::DrawPage(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    for (int cell = 0; cell < kCells; ++cell) {
        const CellBox box = BoxOf(cell);
        pc.Outline(box.left, box.top, box.right, box.bottom);
    }

    const platform::Font titleFont = settingpage::DisplayFont(doc, 3, true);
    pc.TextCentredIn(titleFont, 8, 168, 24, InCurrentLanguage(idletext::kIdleAirTitle));
    pc.TextCentredIn(titleFont, 8, 168, 86, InCurrentLanguage(idletext::kLearnTempTitle));
    for (int row = 0; row < kValueCells; ++row) {
        pc.TextIn(titleFont, kLabelX, BoxOf(row).top + 1,
                  InCurrentLanguage(idletext::kIdleAirRows[static_cast<std::size_t>(row)]));
    }

    // Kept here and put back after the texts, so the caller's canvas leaves with the mode it came
    // with.
    const platform::BackgroundMode background = dc.State().backgroundMode;
    if (m_nCursor >= 0 && m_nCursor < kCells) {
        const CellBox box = BoxOf(m_nCursor);
        pc.SelectionBox(box.left, box.top, box.right, box.bottom);
    }
    CQVCOMDoc& unit = *GetDocument();
    // Asked once per block, not per cell: the six values share one block and so turn to the unread
    // text together.
    const bool valuesUnread = SendsUnread(unit, [&unit] { unit.SendIdleAirInitial(); });
    const bool tempUnread = SendsUnread(unit, [&unit] { unit.SendIdleAirLearnTemp(); });
    for (int cell = 0; cell < kCells; ++cell) {
        const bool unread = cell == kTempCell ? tempUnread : valuesUnread;
        const int value = cell == kTempCell
                              ? doc.m_byIdleAirLearnTemp - kLearnTempOffset
                              : doc.m_awIdleAirInitial[static_cast<std::size_t>(cell)];
        const std::string text = ValueOrUnread(unread, platform::Format("%5d", value));
        const platform::Rect r = CellRect(cell);
        const platform::Size extent = dc.GetTextExtent(text);
        dc.SetTextColor(cell == m_nCursor ? settingpage::kWhite : settingpage::kBlack);
        // CellRect gives document pixels, so the canvas offset is taken off after centring. A box
        // from 300 to 360 with a text 40 wide starts at 330 - 20 = 310, less the offset.
        dc.TextOut((r.left + r.right) / 2 - extent.cx / 2 - pc.Offset().x,
                   (r.top + r.bottom) / 2 - extent.cy / 2 - pc.Offset().y, text);
    }
    dc.SetTextColor(settingpage::kBlack);
    dc.SetBackgroundMode(background);

    // OnIdleAirValuesRead compares later reads with this copy and asks for a redraw only on a
    // difference. Without it the view would be redrawn after each read.
    m_awShown = doc.m_awIdleAirInitial;
    m_byShownTemp = doc.m_byIdleAirLearnTemp;
    m_bShown = true;
}
