// The axis values of the current map: as the table's headings, and as the
// midpoints between neighbouring values that place the live operating point.

#include "document/QVCOMDoc.h"
#include "mapview/AxisSets.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"

void CFmapView::DrawAxisCaptions(platform::Canvas& dc) {
    const CQVCOMDoc* doc = GetDocument();
    const MapAxes* axes = doc ? TableAxisSet(*doc, m_nMapKind) : nullptr;
    if (!axes)
        return;
    const TableLayout layout{m_cxCell, m_cyRow};
    for (int k = 0; k < kMapSide; ++k) {
        const platform::Point load = layout.LoadHeadingText(k);
        dc.TextOut(load.x, load.y, platform::Format("%5d", axes->awLoad[k]));
        // Shown in tens of rpm.
        const platform::Point rpm = layout.RpmHeadingText(k);
        dc.TextOut(rpm.x, rpm.y, platform::Format("%3d", axes->awRpm[k] / 10));
    }
}

void CFmapView::DrawAxisLabels() {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // A graph's cross follows the axis set its labels show.
    const MapAxes& axes =
        IsGraphKind(m_nMapKind) ? GraphAxisSet(*doc, m_nMapKind) : TraceAxisSet(*doc, m_nMapKind);
    for (std::size_t i = 0; i < m_awRpmMid.size(); ++i) {
        m_awRpmMid[i] = static_cast<std::uint16_t>((axes.awRpm[i] + axes.awRpm[i + 1]) / 2);
        m_awLoadMid[i] = static_cast<std::uint16_t>((axes.awLoad[i] + axes.awLoad[i + 1]) / 2);
    }
}
