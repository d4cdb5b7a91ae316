// The axis values of the current map: as the table's headings, and as the
// midpoints between neighbouring values that place the live operating point.
//
// A heading is drawn the same way by the full draw and by the repaint after
// the selection leaves it, so both leave the same pixels.

#include <optional>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapTransfer.h"
#include "mapview/AxisSets.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

std::string CFmapView::HeadingValueText(Heading heading, unsigned value) {
    // Rpm in tens.
    return heading == Heading::Rpm ? platform::Format("%3d", value / 10)
                                   : platform::Format("%5d", value);
}

bool CFmapView::HeadingValue(Heading heading, int k, std::string& text) const {
    const CQVCOMDoc* doc = GetDocument();
    const MapAxes* axes = doc ? TableAxisSet(*doc, m_nMapKind) : nullptr;
    if (!axes || k < 0 || k >= kMapSide)
        return false;
    // An axis set the unit did not give shows dashes, right-aligned as its values.
    if (AxisSetUnread(*doc, *axes)) {
        text = platform::Format(heading == Heading::Rpm ? "%3s" : "%5s",
                                InCurrentLanguage(mapviewtext::kUnreadCell));
        return true;
    }
    text = HeadingValueText(heading, heading == Heading::Rpm ? axes->awRpm[k] : axes->awLoad[k]);
    return true;
}

void CFmapView::DrawHeadingValue(platform::Canvas& dc, Heading heading, int k,
                                 const std::string& text, int xoff, int yoff,
                                 platform::Color background, platform::Color textColor) {
    const TableLayout layout{m_cxCell, m_cyRow};
    const platform::Rect area = Less(layout.HeadingValueArea(heading, k), xoff, yoff);
    const std::optional<platform::Rect> previousClip = dc.SelectClip(area);
    if (previousClip)
        dc.SelectClip(previousClip->Intersect(area));
    const platform::Point at = layout.HeadingText(heading, k);
    DrawCellText(dc, at.x - xoff, at.y - yoff, text, background, textColor);
    dc.SelectClip(previousClip);
}

void CFmapView::RepaintHeading(platform::Canvas& dc, Heading heading, int k, int xoff, int yoff) {
    if (k < 0 || k >= kMapSide)
        return;
    // Drawn in table coordinates, as the full draw draws it.
    const platform::Point origin = dc.WindowOrigin();
    dc.SetWindowOrigin({origin.x + xoff, origin.y + yoff});
    const platform::Rect box = TableLayout{m_cxCell, m_cyRow}.HeadingBox(heading, k);
    const std::optional<platform::Rect> previousClip = dc.SelectClip(box);
    dc.FillRect(box, mapcolour::kWhite);
    DrawScreenGrid(dc);
    if (std::string text; HeadingValue(heading, k, text))
        DrawHeadingValue(dc, heading, k, text, 0, 0, mapcolour::kWhite, mapcolour::kBlack);
    dc.SelectClip(previousClip);
    dc.SetWindowOrigin(origin);
}

void CFmapView::DrawAxisCaptions(platform::Canvas& dc) {
    for (const Heading heading : {Heading::Load, Heading::Rpm}) {
        for (int k = 0; k < kMapSide; ++k) {
            if (std::string text; HeadingValue(heading, k, text))
                DrawHeadingValue(dc, heading, k, text, 0, 0, mapcolour::kWhite, mapcolour::kBlack);
        }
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
