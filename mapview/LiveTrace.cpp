// The live cell trace online: after each live sample the map view writes the
// live values into its panel and marks the cell of the current map in which
// the engine runs (a red box in a table, a red cross in a graph); with the
// Ghost Map Trace on, a table keeps every visited cell marked, green where
// the knock value was above the warning level. A repaint redraws the marks;
// with the trace off it shows a recorded knock in the live cell's text only.

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "document/channels/ChannelKinds.h"
#include "mapview/FmapView.h"
#include "mapview/LiveCell.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "mapview/TraceState.h"
#include "platform/number.h"
#include "resources/MapViewTexts.h"

namespace {

constexpr std::size_t kPanelColumns = 4;
constexpr std::size_t kRpmChannel = 0;
constexpr std::size_t kLoadChannel = 1;

// The knock value's channel in the unit model's channel order.
std::size_t KnockChannel(int unitModel) {
    return unitModel == 0 || unitModel == 6 ? 14 : 16;
}

// The sample word whose low byte a repaint reads as the recorded knock level.
constexpr std::size_t kKnockWord = 10;

int KnockWarningLevel(const CQVCOMDoc& doc) {
    return doc.m_abWarningSetting.awValue[2];
}

}  // namespace

// The trace's mark of the live cell for the latest sample: knocked when its
// knock value is above the warning level.
int CFmapView::LiveMark() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return kTraceVisited;
    const int knock =
        platform::ParseTypedInteger(doc->m_astrValue[KnockChannel(doc->m_nUnitModel)]).value_or(0);
    return knock > KnockWarningLevel(*doc) ? kTraceKnocked : kTraceVisited;
}

bool CFmapView::RecordedKnock() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || doc->m_bSampling != 1)
        return false;
    const auto latest = static_cast<std::size_t>(doc->m_nLiveCount > 0 ? doc->m_nLiveCount - 1 : 0);
    return (doc->m_awSample[kKnockWord][latest] & 0xFF) > KnockWarningLevel(*doc);
}

int CFmapView::CellMark(int col, int row) const {
    if (OperatingMode() != ModeOnline || !IsMapCell(col, row))
        return 0;
    if (!TraceOn())
        return col == m_nLiveCol && row == m_nLiveRow ? kTraceVisited : 0;
    const std::uint16_t hit = m_awTraceHits[static_cast<std::size_t>(col * kMapSide + row)];
    return hit == kTraceKnocked ? kTraceKnocked : hit != 0 ? kTraceVisited : 0;
}

// The selected cells as the selection painter shows them: map cells only,
// the anchor alone or the block between anchor and corner.
bool CFmapView::IsSelectedCell(int col, int row) const {
    if (m_nSelKind != 0)
        return false;
    if (m_bBlock == 0)
        return col == m_nCellCol && row == m_nCellRow;
    return col >= std::min(m_nCellCol, m_nBlockCol) && col <= std::max(m_nCellCol, m_nBlockCol) &&
           row >= std::min(m_nCellRow, m_nBlockRow) && row <= std::max(m_nCellRow, m_nBlockRow);
}

void CFmapView::DrawSensorOverlay() {
    CQVCOMDoc* doc = GetDocument();
    std::unique_ptr<platform::WindowCanvas> dc = doc ? GetDC() : nullptr;
    if (!dc)
        return;
    const platform::Font previous = SelectDisplayFont(*dc);
    if (IsTableKind(m_nMapKind) && doc->m_nUnitModel >= 0)
        DrawLivePanelValues(*dc);
    // The axis set may have changed since the last sample.
    DrawAxisLabels();
    if (m_bTracePaused != 1)
        DrawTraceMarker(*dc);
    dc->SelectFont(previous);
}

void CFmapView::DrawLivePanelValues(platform::Canvas& dc) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_cxCell;
    const int cy = m_cyRow;
    const platform::Point scroll = ScrollPosition();
    for (std::size_t p = 0; p < m_aLivePanel.size(); ++p) {
        std::size_t j = 0;
        while (j < doc->m_aChannel.size() && doc->m_aChannel[j].m_nPanel != static_cast<int>(p))
            ++j;
        if (j == doc->m_aChannel.size())
            continue;
        const std::size_t k = p % kPanelColumns;
        int x = cx / 2 + cx - scroll.x;
        for (std::size_t m = 0; m <= 2 * k; ++m)
            x += cx * m_anLivePanelWidth[m] / 2;
        const int y = static_cast<int>(p / kPanelColumns) * (cy + cy / 3) + cy / 4 + 2 * cy +
                      cy / 2 - scroll.y;
        dc.TextOut(x, y, doc->m_astrValue[j]);
        const ChannelDef& channel = doc->m_aChannel[j];
        const std::string unit =
            channelkind::IsBoost(channel.m_nKind)
                ? InCurrentLanguage(doc->m_nBoostUnit != 0 ? mapviewtext::kLiveVacuumUnit
                                                           : mapviewtext::kLivePressureUnit)
                : channel.m_strUnit;
        dc.TextOut(x + cx * m_aLivePanel[p].valueChars / 2, y, unit);
    }
}

void CFmapView::DrawTraceMarker(platform::Canvas& dc) {
    CQVCOMDoc* doc = GetDocument();
    // The sample the monitor has just stored.
    if (doc->m_nSampleIndex < 0 ||
        static_cast<std::size_t>(doc->m_nSampleIndex) >= doc->m_awSample[kRpmChannel].size())
        return;
    const auto sample = static_cast<std::size_t>(doc->m_nSampleIndex);
    m_nLiveCol = LiveIndex(m_awRpmMid, doc->m_awSample[kRpmChannel][sample]);
    m_nLiveRow = LiveIndex(m_awLoadMid, doc->m_awSample[kLoadChannel][sample]);
    const platform::Point scroll = ScrollPosition();

    if (IsTableKind(m_nMapKind)) {
        if (TraceOn()) {
            const int mark = LiveMark();
            const CellMarkColours colours =
                MarkColours(mark, IsSelectedCell(m_nLiveCol, m_nLiveRow));
            FillCellRect(dc, scroll.x, scroll.y, m_nLiveCol, m_nLiveRow, colours.box, colours.text);
            m_awTraceHits[static_cast<std::size_t>(m_nLiveCol * kMapSide + m_nLiveRow)] =
                static_cast<std::uint16_t>(mark);
            return;
        }
        if (m_nLiveCol != m_nMarkCol || m_nLiveRow != m_nMarkRow) {
            FillCellRect(dc, scroll.x, scroll.y, m_nMarkCol, m_nMarkRow, mapcolour::kWhite,
                         mapcolour::kBlack);
            DrawTable(dc, scroll.x, scroll.y);
        }
        const CellMarkColours colours =
            MarkColours(kTraceVisited, IsSelectedCell(m_nLiveCol, m_nLiveRow));
        FillCellRect(dc, scroll.x, scroll.y, m_nLiveCol, m_nLiveRow, colours.box, colours.text);
    } else if (IsGraphKind(m_nMapKind)) {
        // The trail is the tables'; a graph shows no cross while it runs.
        if (TraceOn())
            return;
        const platform::Pen green = SolidPen(1, mapcolour::kCross);
        const platform::Pen plain = dc.SelectPen(green);
        dc.SelectPen(m_nMarkCol == m_nCellCol ? green : plain);
        DrawGraphColumn(dc, m_nMarkCol, false, scroll.x, scroll.y);
        dc.SelectPen(m_nMarkCol != m_nCellCol && m_nMarkRow == m_nCellRow ? green : plain);
        DrawGraphRow(dc, m_nMarkRow, false, scroll.x, scroll.y);

        const auto crossPen = [](bool onSelectedLine) {
            return SolidPen(1, onSelectedLine ? mapcolour::kLiveSelected : mapcolour::kLive);
        };
        dc.SelectPen(crossPen(m_nLiveCol == m_nCellCol));
        DrawGraphColumn(dc, m_nLiveCol, false, scroll.x, scroll.y);
        dc.SelectPen(crossPen(m_nLiveRow == m_nCellRow));
        DrawGraphRow(dc, m_nLiveRow, false, scroll.x, scroll.y);
        dc.SelectPen(plain);
    }
    m_nMarkCol = m_nLiveCol;
    m_nMarkRow = m_nLiveRow;
}

void CFmapView::DrawMarkedCell(platform::Canvas& dc) {
    if (!IsTableKind(m_nMapKind))
        return;
    if (!TraceOn()) {
        DrawLiveCellRepaint(dc);
        return;
    }
    for (int col = 0; col < kMapSide; ++col) {
        for (int row = 0; row < kMapSide; ++row) {
            if (const int mark = CellMark(col, row); mark != 0) {
                const CellMarkColours colours = MarkColours(mark, IsSelectedCell(col, row));
                FillCellRect(dc, 0, 0, col, row, colours.box, colours.text);
            }
        }
    }
}

void CFmapView::DrawLiveCellRepaint(platform::Canvas& dc) {
    // Outside the online mode there is no live cell to show.
    if (OperatingMode() != ModeOnline)
        return;
    const TableLayout layout{m_cxCell, m_cyRow};
    const bool selected = IsSelectedCell(m_nLiveCol, m_nLiveRow);
    const platform::Color box = selected ? mapcolour::kLiveSelected : mapcolour::kLive;
    const platform::Rect inside = layout.CellInside(m_nLiveCol, m_nLiveRow);
    FrameCellRect(dc, inside.left, inside.top, inside.right, inside.bottom, 1, box);
    // The text is the marked cell's, which the next live sample moves to the
    // live cell; a recorded knock colours only its background.
    std::string text;
    CellValueText(m_nMarkCol, m_nMarkRow, text);
    if (text.empty())
        return;
    const platform::Color background = selected          ? box
                                       : RecordedKnock() ? mapcolour::kKnock
                                                         : mapcolour::kLive;
    const platform::Point at = layout.CellText(m_nMarkCol, m_nMarkRow, false);
    DrawCellText(dc, at.x, at.y, text, background, mapcolour::kWhite);
}

void CFmapView::OnGhostMapTrace(int) {
    std::unique_ptr<platform::WindowCanvas> dc = GetDocument() ? GetDC() : nullptr;
    if (!dc || !m_pApp)
        return;
    const platform::Font previous = SelectDisplayFont(*dc);
    const platform::Point scroll = ScrollPosition();
    const bool on = !TraceOn();
    m_pApp->m_bMapTrace = on ? 1 : 0;
    dc->TextOut(28 * m_cxCell - scroll.x, m_cyRow / 2 - scroll.y,
                TraceStateText(on, m_bTracePaused == 1));
    if (!on) {
        // The trail ends; the marker starts again from the selected cell.
        m_awTraceHits.fill(0);
        m_nMarkCol = m_nCellCol;
        m_nMarkRow = m_nCellRow;
        Invalidate();
    }
    dc->SelectFont(previous);
}

void CFmapView::OnUpdateGhostMapTrace(platform::CommandUi& ui) {
    ui.Enable(OperatingMode() != ModeSettingFile && m_bTracePaused != 1);
}

void CFmapView::ToggleTracePause() {
    m_bTracePaused = m_bTracePaused == 1 ? 0 : 1;
}
