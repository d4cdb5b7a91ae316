// The pressure reading timing view: its draw pass and page painter, its
// block, the rules of its cells and the press on its tab.

#include "settings/engine/PRTmView.h"

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "platform/text.h"
#include "resources/EngineSettingTexts.h"
#include "resources/SettingTexts.h"
#include "settings/engine/PressureTimingRules.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr int kTimingVariantSlot = 12;  // m_aVariant index
constexpr int kViewBufSlot = 4;         // m_aViewBufLoaded slot
constexpr platform::Size kScrollCells{45, 30};
constexpr int kAngleLabelQ = 20;  // left of a three-digit angle label, in quarter cells

}  // namespace

CPRTmView::CPRTmView()
    : CurveTableView({.frameName = &enginetext::kPressureFrameName,
                      .heading = &enginetext::kPressureHeading,
                      .scrollCells = kScrollCells,
                      .unreadName = BlockGroupName(UnitBlock::PressureReadTiming)},
                     {kTimingVariantSlot, kTimingCells, 5}),
      ViewOpenFlag(&AppState::m_bPRTmViewOpen, SetFrom::Drawing) {}

CPRTmView::~CPRTmView() {
    LeaveDocument(kViewBufSlot);
}

// The graph draws from these copies while the table reads the document, so the curve moves only
// when the values are captured again. Without a block the last copies stay. The casts lose
// nothing, since a rev is one byte and an angle two.
void CPRTmView::CaptureValues() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return;
    for (int point = 0; point < kTimingPoints; ++point) {
        const auto k = static_cast<std::size_t>(point);
        m_abGraphRev[k] = static_cast<std::uint8_t>(TimingRev(*doc, point));
        m_awGraphAngle[k] = static_cast<std::uint16_t>(TimingAngle(*doc, point));
    }
}

void CPRTmView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawOnePageView(
        dc, {enginetext::kPressureTab, kViewBufSlot, HasBlock(), m_nPage == 0},
        [this] { CaptureValues(); }, [this](PageCanvas& pc) { DrawTimingPage(pc); });
}

// The span views the document's own bytes, so what is written through it changes the document.
std::span<std::uint8_t> CPRTmView::Block(CQVCOMDoc& doc) const {
    return doc.m_abPressureReadTiming;
}

PageHistory& CPRTmView::History(CQVCOMDoc& doc) const {
    return doc.m_pressureReadTimingHistory;
}

void CPRTmView::SendBlock(CQVCOMDoc& doc) const {
    doc.SendPressureReadTiming();
}

void CPRTmView::DrawTimingPage(PageCanvas& pc) {
    // Comes first, so that the table below shows the values an undo, redo or reset has put back.
    // The document is then used without a null test, so the page may be painted only while there
    // is one.
    HistoryStep();
    const CQVCOMDoc& doc = *GetDocument();
    const int w = m_cxCell;
    const int h = m_cyCell;

    // In quarter cells: a heading row from 36 to 42, then five rows of 6 down to 72, split into
    // two columns of 20. CellAt uses the same bounds in pixels, so the two must change together.
    pc.Outline(100, 36, 140, 72);
    pc.Line(120, 36, 120, 72);
    pc.HLines({42, 48, 54, 60, 66}, 100, 140);
    pc.Text(104, 37, InCurrentLanguage(enginetext::kRevColumn));
    pc.Text(126, 37, InCurrentLanguage(enginetext::kAngleColumn));

    pc.Text(48, 92, InCurrentLanguage(enginetext::kRevAxis));
    DrawGraphAxes(pc, 76);
    pc.Text(27, 86, "0");
    pc.Text(50, 86, "50");
    pc.Text(74, 86, InCurrentLanguage(enginetext::kRevAxisEnd));
    // The lines stand 3 cells apart, which is 62.5 raw or 2500 as the table shows it; the fourth
    // marks raw 250, shown as 10000.
    std::vector<int> grid;
    for (int k = 1; k <= 4; ++k)
        grid.push_back(7 * w + 3 * k * w - 1);
    DrawGraphGridAt(pc, grid, kGridCyan);
    pc.TextIn(settingpage::DisplayFont(doc, 3, true), 72, 24,
              InCurrentLanguage(enginetext::kPressureTitle));

    const bool unread = PageUnread();
    // Cells are numbered along the rows, rev before angle: cell 7 is row 3, column 1, and its box
    // spans 120 to 140 by 60 to 66.
    const int selRow = m_nSelCell / 2;
    const int selColumn = m_nSelCell % 2;
    pc.SelectionBox(20 * (5 + selColumn), 6 * (7 + selRow), 20 * (6 + selColumn), 6 * (8 + selRow));
    for (int point = 0; point < kTimingPoints; ++point) {
        const int y = 43 + 6 * point;
        pc.Value(105, y, ValueOrUnread(unread, platform::Format("%5d", TimingRev(doc, point) * 40)),
                 m_nSelCell == 2 * point);
        pc.Value(126, y, ValueOrUnread(unread, platform::Format("%3d", TimingAngle(doc, point))),
                 m_nSelCell == 2 * point + 1);
    }

    // Set before the geometry is built, since the levels and the labels both depend on it.
    m_nGraphScale =
        TimingAngleScale(*std::max_element(m_awGraphAngle.begin(), m_awGraphAngle.end()));
    const GraphGeometry g{{w, h}, m_nGraphScale};
    for (int k = 0; k <= 4; ++k) {
        // Divides first, so the labels are equal whole steps: a scale of 50 gives 0, 10, 20, 30
        // and 40. The top of the axis gets no label.
        const std::string label = platform::Format("%3d", m_nGraphScale / 5 * k);
        // Angles from a settings file can run the axis to 65535: a longer
        // label starts half a cell earlier a digit, ending where three end.
        const int extra = std::max(0, static_cast<int>(label.size()) - 3);
        DrawScaleLabel(pc, kAngleLabelQ - 2 * extra, ScaleLabelY(g, k), label);
    }
    const auto x = [w](int rev) { return static_cast<int>(7 * w + rev * 0.048F * w); };
    Curve curve;
    // Point 0 has the highest rev, so the line starts at the right end, 12.24 cells being 255 ×
    // 0.048, and runs level to it.
    curve.line.push_back({static_cast<int>(7 * w + 12.24F * w), g.Level(m_awGraphAngle[0])});
    for (std::size_t point = 0; point < kTimingPoints; ++point) {
        const platform::Point p{x(m_abGraphRev[point]), g.Level(m_awGraphAngle[point])};
        curve.line.push_back(p);
        curve.points.push_back(p);
    }
    // Carries the slowest point's angle level to the left axis. The line thus has seven vertices,
    // but curve.points keeps just the five that can be selected.
    curve.line.push_back({7 * w, g.Level(m_awGraphAngle[4])});
    const Curve curves[] = {curve};
    DrawCurves(pc, curves);
    DrawCursorMarker(pc, curve.points[static_cast<std::size_t>(selRow)]);
}

// ---- Input ----------------------------------------------------------------------

void CPRTmView::StepCell(CQVCOMDoc& doc, bool up, bool shift) {
    StepTimingCell(doc, m_nSelCell, up, shift);
}

void CPRTmView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (doc && MayInputCell()) {
        const int point = m_nSelCell / 2;
        // The rev is offered as shown, 40 times the raw byte; EnterTimingCell divides by 40 again.
        const int shown =
            m_nSelCell % 2 == 0 ? TimingRev(*doc, point) * 40 : TimingAngle(*doc, point);
        if (const std::optional<TypedValue> typed =
                AskTypedValue(*this, platform::Format("%d", shown))) {
            if (typed->unchanged || EnterTimingCell(*doc, m_nSelCell, typed->x)) {
                Changed();
            } else {
                MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
            }
        }
    }
    Invalidate();
}

int CPRTmView::CellAt(platform::Point point, bool press) const {
    const int w = m_cxCell;
    const int h = m_cyCell;
    // A point exactly on the bound at 30 cells belongs to column 0, because the first test takes
    // it.
    int column = -1;
    if (point.x >= 25 * w && point.x <= 30 * w)
        column = 0;
    else if (point.x >= (press ? 30 * w + 1 : 30 * w) && point.x <= 35 * w)
        column = 1;
    if (column < 0)
        return -1;
    int row = -1;
    if (press) {
        // Rows of 1½ cells from 10½ cells down; on a shared bound the lower row wins.
        for (int r = 0; r < kTimingPoints; ++r) {
            if (point.y >= (7 + r) * 3 * h / 2 && point.y <= (8 + r) * 3 * h / 2)
                row = r;
        }
    } else if (point.y >= 10 * h + h / 2 && point.y <= 39 * h / 2) {
        // With cells 16 high, y 168 gives row 0. The range tested reaches below the table, so y
        // 288 gives row 5, which the check on the return turns into -1.
        row = (point.y - 9 * h) / (h + h / 2) - 1;
    }
    return row >= 0 && row < kTimingPoints ? 2 * row + column : -1;
}

void CPRTmView::PressAt(platform::Point at) {
    // Captured before the base handles the press, so whatever it redraws uses fresh values.
    if (at.y >= 3 * m_cyCell && at.y <= 5 * m_cyCell)
        CaptureValues();
    CurveTableView::PressAt(at);
}
