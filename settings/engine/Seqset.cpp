// The sequential setting view: drawing of the table and graph, steps,
// entries, keys and mouse.

#include "settings/engine/Seqset.h"

#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "resources/EngineSettingTexts.h"
#include "resources/SettingTexts.h"
#include "settings/engine/SequentialRules.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr int kViewBufSlot = 2;  // m_aViewBufLoaded slot
constexpr platform::Size kScrollCells{50, 30};
constexpr platform::Color kGridLilacLine = platform::Rgb(200, 200, 250);
constexpr platform::Color kSelectionMarker = platform::Rgb(0, 100, 250);

// Gives the document's own block, not a copy, so the step and entry rules change the document in
// place.
SequentialBlock& Block(CQVCOMDoc& doc) {
    return doc.m_abSequential;
}

}  // namespace

Cseqset::Cseqset()
    : SettingView({.frameName = &enginetext::kSequentialTitle,
                   .heading = &enginetext::kSequentialTitle,
                   .scrollCells = kScrollCells,
                   .input = false,
                   .history = false,
                   .unreadName = BlockGroupName(UnitBlock::Sequential)}),
      ViewOpenFlag(&AppState::m_bSeqsetOpen, SetFrom::Construction) {}

std::string Cseqset::FrameTitle(const CQVCOMDoc&, const LocalText&) const {
    return InCurrentLanguage(enginetext::kSequentialTitle);
}

void Cseqset::OnDraw(platform::Canvas& dc) {
    DrawPass(dc, [this](CQVCOMDoc& doc, PageCanvas& pc) {
        doc.m_nSaveKind = 1;
        // Marks the slot without taking a copy: this view's table and curves both read the
        // document on each draw, so an edit needs only a repaint to show.
        doc.m_aViewBufLoaded[kViewBufSlot] = 1;
        // The frame comes first, since the cells are filled inside its lines.
        DrawFrame(pc);
        DrawCells(pc);
        DrawCurves(pc);
    });
}

void Cseqset::DrawFrame(PageCanvas& pc) {
    const int w = m_cxCell;
    const int h = m_cyCell;
    pc.Outline(124, 32, 196, 72);
    pc.Line(148, 32, 148, 72);
    pc.Line(172, 40, 172, 72);
    pc.Line(148, 40, 196, 40);
    pc.HLines({48, 56, 64}, 124, 196);
    pc.Text(128, 35, InCurrentLanguage(enginetext::kThrottleCaption));
    pc.Text(154, 34, InCurrentLanguage(enginetext::kSwitchRevCaption));
    pc.Text(128, 42, InCurrentLanguage(enginetext::kVoltsColumn));
    pc.Text(152, 42, InCurrentLanguage(enginetext::kHysLoColumn));
    pc.Text(176, 42, InCurrentLanguage(enginetext::kHysHiColumn));
    pc.Text(48, 92, InCurrentLanguage(enginetext::kSequentialRevAxis));
    pc.Text(16, 24, InCurrentLanguage(enginetext::kSequentialVoltAxis));
    platform::Canvas& dc = pc.Dc();
    const platform::Point offset = pc.Offset();
    // The rev labels 0-100 (×100 rpm) stand 39/12 cells apart.
    const char* revLabels[] = {"0", "20", "40", "60", "80", "100"};
    for (int k = 0; k < 6; ++k) {
        // Labels keep step with the grid lines of DrawCurves, which stand at 7 cells plus the same
        // 39/12 per step. The first three start a quarter of a cell left of their line, the others
        // half a cell.
        const int x = 39 * k * w / 12 + (k <= 2 ? 27 : 26) * w / 4;
        dc.TextOut(x - offset.x, 86 * h / 4 - offset.y, revLabels[k]);
    }
    const char* voltLabels[] = {"5", "4", "3", "2", "1"};
    // Five labels 13/5 cells apart from 8 cells down, matching the height of 13 cells that the
    // curves use between 8 and 21.
    for (int i = 0; i < 5; ++i)
        dc.TextOut(6 * w - offset.x, 8 * h + i * (13 * h / 5) - offset.y, voltLabels[i]);
}

void Cseqset::DrawCells(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    platform::Canvas& dc = pc.Dc();
    const platform::Point offset = pc.Offset();
    const int w = m_cxCell;
    const int h = m_cyCell;
    constexpr int kTextX[] = {130, 154, 178};  // 65/2, 77/2 and 89/2 cells
    const bool unread = PageUnread();
    // Cells are numbered down the columns: 0 to 2 are the voltages, 3 to 5 and 6 to 8 the two rev
    // columns. Cell 5 is column 1, row 2.
    for (int cell = 0; cell < kSequentialCells; ++cell) {
        const int column = cell / 3;
        const int row = cell % 3;
        const bool selected = cell == m_nSelCell;
        const platform::Color colour = selected ? settingpage::kBlue : settingpage::kWhite;
        const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 2, colour});
        const platform::Brush brush = dc.SelectBrush({false, colour});
        // Unselected cells are filled too, in white, inset from the table's lines. The fill
        // precedes the value, which would otherwise be painted over.
        dc.Rectangle({(31 + 6 * column) * w + 2 - offset.x, (12 + 2 * row) * h + 2 - offset.y,
                      (37 + 6 * column) * w - offset.x, (14 + 2 * row) * h - offset.y});
        // The former pen and brush go back before the next cell selects its own.
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
        dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
        pc.Value(kTextX[column], 2 * (25 + 4 * row),
                 ValueOrUnread(unread, SequentialText(doc.m_abSequential, cell)), selected);
    }
}

void Cseqset::DrawCurves(PageCanvas& pc) {
    const CQVCOMDoc& doc = *GetDocument();
    const SequentialBlock& b = doc.m_abSequential;
    const int w = m_cxCell;
    const int h = m_cyCell;
    DrawGraphAxes(pc, 104);
    std::vector<int> grid;
    for (int k = 1; k <= 5; ++k)
        grid.push_back(39 * k * w / 12 + 7 * w);
    DrawGraphGridAt(pc, grid, kGridLilacLine);
    // One raw step is 65/1000 of a cell, so 50 raw steps make 3.25 cells, the distance between two
    // grid lines, labelled 20 apart. The products are formed before the division, because dividing
    // first in whole numbers would lose the small steps.
    const auto x = [w](int rev) { return rev * w * 65 / 1000 + 7 * w; };
    // Height grows upwards from 21 cells: 0 lies at 21, 128 at 14½ and 256 would reach 8, the top
    // of the graph.
    const auto y = [h](int volts) { return 21 * h - volts * h * 13 / 256; };
    // Builds the curve of one rev column, first being its top cell, 3 or 6. Both curves take their
    // heights from the same cells 0 to 2, so changing one voltage moves a point on each.
    const auto curveOf = [&](int first) {
        Curve curve;
        // From the top of the graph the line drops straight down at the rev of row 0 to the first
        // point.
        curve.line.push_back({x(b[static_cast<std::size_t>(first)]), 8 * h});
        for (std::size_t row = 0; row < 3; ++row) {
            const platform::Point point{x(b[first + row]), y(b[row])};
            curve.line.push_back(point);
            curve.points.push_back(point);
        }
        // Below the last point it drops straight to the bottom at the rev of row 2.
        curve.line.push_back({x(b[static_cast<std::size_t>(first) + 2]), 21 * h});
        return curve;
    };
    // The order matters to the marker loop below, which takes curve 0 as column 1 and curve 1 as
    // column 2.
    const Curve curves[] = {curveOf(3), curveOf(6)};
    ::DrawCurves(pc, curves);
    // The selection's points: both of a voltage's row, else the cell's own.
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, kSelectionMarker});
    const platform::Brush brush = dc.SelectBrush({false, kSelectionMarker});
    const int row = m_nSelCell % 3;
    const int column = m_nSelCell / 3;
    for (int curve = 0; curve < 2; ++curve) {
        // Cell 7 is column 2, row 1, so only the second point of curve 1 is marked; cell 1, a
        // voltage, marks the second point of both curves.
        if (column != 0 && column != curve + 1)
            continue;
        const platform::Point p = pc.At(curves[curve].points[static_cast<std::size_t>(row)]);
        dc.Ellipse({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
    }
    // Restores what was selected before the markers, so later drawing on this canvas does not take
    // their colour.
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

void Cseqset::PageSends(CQVCOMDoc& doc) {
    doc.SendSequential();
}

void Cseqset::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || m_nSelCell < 0 || m_nSelCell >= kSequentialCells || !MayEditPage())
        return;
    bool confirmed = false;
    // Both Cancel and a text without a number come back without a value; confirmed is what tells
    // them apart for the check that follows.
    const std::optional<TypedValue> typed = AskTypedValue(
        *this, platform::Format("%4d", SequentialShown(Block(*doc), m_nSelCell)), confirmed);
    if (confirmed && !typed)
        return;  // a text without a number: neither stored nor sent
    // An unchanged entry skips the store but is still sent. A refused one ends here after the
    // message, with nothing sent.
    if (typed && !typed->unchanged && !EnterSequentialCell(Block(*doc), m_nSelCell, typed->x)) {
        MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
        return;
    }
    // After OK, and after Cancel too, the block goes to the unit.
    SendPageWhole();
    Invalidate();
}

int Cseqset::CellAt(platform::Point point) const {
    const int w = m_cxCell;
    const int h = m_cyCell;
    int column = -1;
    // Counting down lets the smaller index win on a shared border: x at 37 cells matches column 1
    // and then column 0, and ends as 0. The rows work the same way.
    for (int c = 2; c >= 0; --c) {
        if (point.x >= (31 + 6 * c) * w && point.x <= (37 + 6 * c) * w)
            column = c;
    }
    int row = -1;
    for (int r = 2; r >= 0; --r) {
        if (point.y >= (12 + 2 * r) * h && point.y <= (14 + 2 * r) * h)
            row = r;
    }
    return column >= 0 && row >= 0 ? 3 * column + row : -1;
}

// As cells run down the columns, Left and Right move by 3 and Up and Down by 1. Keys that edit
// return from inside the switch, keys that move fall through to the repaint check, and an unknown
// key does nothing.
void Cseqset::OnKeyDown(int key, int, unsigned) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const int cell = m_nSelCell;
    switch (key) {
        case platform::key::kSpace:
            InputCell();
            return;
        case platform::key::kPrior:
        case platform::key::kNext:
            if (!MayEditPage())
                return;
            StepSequentialCell(Block(*doc), m_nSelCell, key == platform::key::kPrior);
            // Sent after every step, also one that changed nothing.
            SendPageWhole();
            Invalidate();
            return;
        case platform::key::kLeft:
            if (cell >= 3)
                m_nSelCell = cell - 3;
            break;
        case platform::key::kRight:
            if (cell < 6)
                m_nSelCell = cell + 3;
            break;
        case platform::key::kUp:
            // Stops at the top of a column; without this check Up from cell 3 would jump to cell
            // 2, the bottom of the column to its left.
            if (cell % 3 != 0)
                m_nSelCell = cell - 1;
            break;
        case platform::key::kDown:
            if (cell % 3 != 2)
                m_nSelCell = cell + 1;
            break;
        default:
            return;
    }
    // A move blocked at an edge leaves the cell as it was and costs no repaint.
    if (m_nSelCell != cell)
        Invalidate();
}

void Cseqset::OnLButtonDown(unsigned, platform::Point point) {
    // CellAt works in document coordinates, so the window point is converted first or a scrolled
    // view would hit the wrong cell.
    if (const int cell = CellAt(DocumentPoint(point)); cell >= 0) {
        m_nSelCell = cell;
        Invalidate();
    }
}

void Cseqset::OnLButtonDblClk(unsigned, platform::Point point) {
    if (const int cell = CellAt(DocumentPoint(point)); cell >= 0) {
        m_nSelCell = cell;
        InputCell();
        // InputCell returns without a repaint when editing is not allowed or the entry is refused,
        // so this one makes sure the new selection shows.
        Invalidate();
    }
}
