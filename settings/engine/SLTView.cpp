// The SLT duty view: its draw pass and page painter, its block and the rules
// of its cells.

#include "settings/engine/SLTView.h"

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "platform/text.h"
#include "resources/EngineSettingTexts.h"
#include "resources/SettingTexts.h"
#include "settings/engine/SltRules.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/ValueEntry.h"

namespace {

constexpr int kSltVariantSlot = 32;  // m_aVariant index
constexpr int kViewBufSlot = 5;      // m_aViewBufLoaded slot
constexpr platform::Size kScrollCells{45, 30};

}  // namespace

CSLTView::CSLTView()
    : CurveTableView({.frameName = &enginetext::kSltFrameName,
                      .heading = &enginetext::kSltHeading,
                      .scrollCells = kScrollCells,
                      .unreadName = BlockGroupName(UnitBlock::SltDuty)},
                     {kSltVariantSlot, kSltCells, 3}),
      ViewOpenFlag(&AppState::m_bSLTViewOpen, SetFrom::Drawing) {}

CSLTView::~CSLTView() {
    LeaveDocument(kViewBufSlot);
}

// Fills the copy the graph is drawn from; the table reads the document itself. Without a block, or
// off page 0, the old copy stays.
void CSLTView::CaptureValues() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock() || m_nPage != 0)
        return;
    for (int row = 0; row < kSltRows; ++row) {
        // The last row's opening is always 0 %.
        m_abGraphThrottle[static_cast<std::size_t>(row)] =
            static_cast<std::uint8_t>(row == kSltRows - 1 ? 0 : SltThrottle(*doc, row));
        m_awGraphDuty[static_cast<std::size_t>(row)] =
            static_cast<std::uint16_t>(SltDuty(*doc, row));
    }
}

void CSLTView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    DrawOnePageView(
        dc, {enginetext::kSltTab, kViewBufSlot, HasBlock(), m_nPage == 0},
        [this] { CaptureValues(); }, [this](PageCanvas& pc) { DrawSltPage(pc); });
}

// Block, History and SendBlock are how the base reaches this view's data. All three must name the
// same SLT block, or the base would record or send something other than what was edited.
std::span<std::uint8_t> CSLTView::Block(CQVCOMDoc& doc) const {
    return doc.m_abSltDuty;
}

PageHistory& CSLTView::History(CQVCOMDoc& doc) const {
    return doc.m_sltDutyHistory;
}

void CSLTView::SendBlock(CQVCOMDoc& doc) const {
    doc.SendSltDuty();
}

void CSLTView::DrawSltPage(PageCanvas& pc) {
    // Runs before any cell is read, so the table shows the block as this step leaves it.
    HistoryStep();
    const CQVCOMDoc& doc = *GetDocument();
    const int w = m_cxCell;
    const int h = m_cyCell;

    pc.Outline(100, 36, 140, 60);
    pc.Line(120, 36, 120, 60);
    pc.HLines({42, 48, 54}, 100, 140);
    pc.Text(103, 37, InCurrentLanguage(enginetext::kOpeningColumn));
    pc.Text(122, 37, InCurrentLanguage(enginetext::kSltDutyColumn));

    pc.Text(40, 92, InCurrentLanguage(enginetext::kThrottleAxis));
    pc.Text(24, 24, InCurrentLanguage(enginetext::kDutyAxis));
    DrawGraphAxes(pc, 76);
    pc.Text(27, 86, "0");
    pc.Text(50, 86, "50");
    pc.Text(74, 86, "100");
    std::vector<int> grid;
    for (int k = 1; k <= 4; ++k)
        grid.push_back(7 * w + 3 * k * w - 1);
    DrawGraphGridAt(pc, grid, kGridCyan);
    pc.TextIn(settingpage::DisplayFont(doc, 3, true), 72, 24,
              InCurrentLanguage(enginetext::kSltTitle));

    const bool unread = PageUnread();
    // Cells are numbered along the rows, opening first and duty second. Cell 3 is row 1, column 1,
    // and its box covers 120 to 140 by 48 to 54 quarter-cells.
    const int selRow = m_nSelCell / 2;
    const int selColumn = m_nSelCell % 2;
    pc.SelectionBox((selColumn + 5) * 20, 6 * (selRow + 7), (selColumn + 6) * 20, 6 * (selRow + 8));
    for (int row = 0; row < kSltRows; ++row) {
        const int y = 43 + 6 * row;
        pc.Value(103, y, ValueOrUnread(unread, platform::Format("%5d", SltThrottle(doc, row))),
                 m_nSelCell == 2 * row);
        pc.Value(126, y, ValueOrUnread(unread, SltDutyText(SltDuty(doc, row))),
                 m_nSelCell == 2 * row + 1);
    }

    // The scale is fixed, not fitted to the largest duty, so the labels can be plain steps of 20.
    m_nGraphScale = kSltDutyMax;
    const GraphGeometry g{{w, h}, m_nGraphScale};
    DrawScaleLabels(pc, g, 20, [](int k) { return platform::Format("%3d", 20 * k); });
    const auto x = [w](int throttle) { return static_cast<int>(7 * w + throttle * 0.12F * w); };
    Curve curve;
    // Starts at 19.24 cells, just right of where 100 % lies, at the duty of row 0, so the first
    // value runs on flat up to the edge.
    curve.line.push_back(
        {static_cast<int>(12.24F * static_cast<float>(w) + 7 * w), g.Level(m_awGraphDuty[0])});
    for (std::size_t row = 0; row < kSltRows; ++row) {
        const platform::Point point{x(m_abGraphThrottle[row]), g.Level(m_awGraphDuty[row])};
        curve.line.push_back(point);
        curve.points.push_back(point);
    }
    // Row 2 is captured with opening 0, so its point already lies on the axis at 7 cells and the
    // line ends there.
    curve.line.push_back({7 * w, g.Level(m_awGraphDuty[2])});
    const Curve curves[] = {curve};
    DrawCurves(pc, curves);
    // The opening and the duty of a row share one point, so moving between the two columns leaves
    // the marker in place. The index relies on m_nSelCell being within 0 to 5.
    DrawCursorMarker(pc, curve.points[static_cast<std::size_t>(selRow)]);
}

// ---- Input ----------------------------------------------------------------------

void CSLTView::StepCell(CQVCOMDoc& doc, bool up, bool shift) {
    StepSltCell(doc, m_nSelCell, up, shift);
}

void CSLTView::InputCell() {
    CQVCOMDoc* doc = GetDocument();
    if (doc && MayInputCell()) {
        const int row = m_nSelCell / 2;
        const bool duty = m_nSelCell % 2 == 1;
        bool accepted = false;
        // This cell opens no dialog: 0 goes through the usual entry rule and, once accepted,
        // counts as a change.
        if (!duty && row == kSltRows - 1) {
            // The last row's opening is 0 %, typed or not.
            accepted = EnterSltCell(*doc, m_nSelCell, 0);
        } else {
            const std::string shown = duty ? SltDutyText(SltDuty(*doc, row))
                                           : platform::Format("%d", SltThrottle(*doc, row));
            if (const std::optional<TypedValue> typed = AskTypedValue(*this, shown)) {
                // An unchanged entry is accepted without being stored, so the cell is not rebuilt
                // from its displayed text. EnterSltCell runs only for a new value, and its refusal
                // brings up the message.
                accepted = typed->unchanged || EnterSltCell(*doc, m_nSelCell, typed->x);
                if (!accepted)
                    MessageBox(InCurrentLanguage(settingtext::kInvalidEntry));
            }
        }
        // Only an accepted entry is reported to the base; the repaint below happens in every case.
        if (accepted)
            Changed();
    }
    Invalidate();
}

int CSLTView::CellAt(platform::Point point, bool press) const {
    const int w = m_cxCell;
    const int h = m_cyCell;
    int column = -1;
    // The border at 30 cells falls in both ranges and goes to the opening column, which is tested
    // first.
    if (point.x >= 25 * w && point.x <= 30 * w)
        column = 0;
    else if (point.x >= 30 * w && point.x <= 35 * w)
        column = 1;
    if (column < 0)
        return -1;
    int row = -1;
    if (press) {
        // On a shared border the lower row wins.
        const int bounds[] = {10 * h + h / 2, 12 * h, 13 * h + h / 2, 15 * h};
        // There is no break, so the last match stands. With cells 20 pixels high the bounds are
        // 210, 240, 270 and 300, and 240 matches rows 0 and 1 and ends as row 1.
        for (int r = 0; r < kSltRows; ++r) {
            if (point.y >= bounds[r] && point.y <= bounds[r + 1])
                row = r;
        }
    } else if (point.y >= 10 * h + h / 2 && point.y <= 15 * h) {
        // Here a border goes to the upper row: with the same cells 240 gives 59 / 30 - 1 = row 0
        // and 241 gives row 1. The top edge, 210, gives -1, which the return rejects.
        row = (point.y - 9 * h - 1) / (h + h / 2) - 1;
    }
    const int cell = 2 * row + column;
    return row >= 0 && cell < kSltCells ? cell : -1;
}
