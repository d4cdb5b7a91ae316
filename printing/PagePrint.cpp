// One printed page: the page font fitted to the printable area, the
// character cell measured on the printer, the header, and the page's
// drawing by its kind and layout.

#include <optional>

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "mapview/MapKinds.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "printing/FmapPrintView.h"
#include "resources/PrintTexts.h"

namespace {

// A map page: the map kind it shows while it is drawn and the layouts it
// accepts, with the title a graph page draws.
struct MapPageLayout {
    int layout;
    LocalText title;
};

struct MapPage {
    // A PrintPageKind, compared with the high byte of the job's code.
    int kind;
    int mapKind;
    std::vector<MapPageLayout> layouts;
};

const std::vector<MapPage>& MapPages() {
    using namespace printtext;
    // Built at the first call and kept until the program ends, so the pointers FindMapPage returns
    // into it stay valid. Table pages carry empty titles because only the graph branch of
    // PrintPageBody draws one.
    static const std::vector<MapPage> kPages = {
        {PageIgnitionGraph,
         MapKindIgnitionGraph,
         {{0, kIgnitionMapTitle}, {3, kIgnitionMapLdTitle}}},
        {PageIgnitionTable, MapKindIgnitionTable, {{0, {}}, {3, {}}}},
        {PageIgnition2Graph,
         MapKindIgnition2Graph,
         {{3, kIgnitionMapTrTitle}, {8, kIgnitionMapRgTitle}}},
        {PageIgnition2Table, MapKindIgnition2Table, {{3, {}}, {8, {}}}},
        {PageVvtInGraph,
         MapKindVvtInGraph,
         {{2, kValveTimingMapTitle}, {5, kIntakeValveTimingMapTitle}}},
        {PageVvtInTable, MapKindVvtInTable, {{2, {}}, {5, {}}}},
        {PageVvtExGraph, MapKindVvtExGraph, {{5, kExhaustValveTimingMapTitle}}},
        {PageVvtExTable, MapKindVvtExTable, {{5, {}}}},
        {PageInjectionGraph,
         MapKindJetTimeGraph,
         {{1, kInjectionMapTitle}, {4, kInjectionMapLoTitle}}},
        {PageInjectionTable, MapKindJetTimeTable, {{1, {}}, {4, {}}}},
        {PageInjectionHiGraph, MapKindJetTimeHiGraph, {{4, kInjectionMapHiTitle}}},
        {PageInjectionHiTable, MapKindJetTimeHiTable, {{4, {}}}},
        {PageFuelGraph, MapKindFuelGraph, {{0, kFuelMapTitle}}},
        {PageFuelTable, MapKindFuelTable, {{0, {}}}},
    };
    return kPages;
}

// Kind and layout must both match: code 3 (kind 0, layout 3) finds the second ignition title.
// mapKind is written only on a match; null sends the caller to the setting pages.
const MapPageLayout* FindMapPage(int kind, int layout, int& mapKind) {
    for (const MapPage& page : MapPages()) {
        if (page.kind != kind)
            continue;
        for (const MapPageLayout& accepted : page.layouts) {
            if (accepted.layout == layout) {
                mapKind = page.mapKind;
                return &accepted;
            }
        }
    }
    return nullptr;
}

// The page header: the settings file in setting mode, else the date as
// MM/DD/YY between four tabs and a line feed, drawn as it stands.
std::string HeaderText(const CQVCOMDoc& doc, int operatingMode) {
    if (operatingMode == ModeSettingFile)
        return doc.m_strDataFile;
    // Read anew for each page, so a job that runs past midnight can carry two dates.
    const platform::CalendarDate today = platform::AppClock().Today();
    const std::string date =
        platform::Format("%02d/%02d/%02d", today.month, today.day, today.year % 100);
    return platform::Format("\t\t\t\t%s\n", date.c_str());
}

}  // namespace

void CFmapPrintView::OnPrint(platform::Canvas& dc, platform::PrintInfo& info) {
    const CQVCOMDoc* doc = GetDocument();
    m_nPrintPage = info.currentPage;
    // Page numbers start at 1. One out of range is still stored in m_nPrintPage, but nothing is
    // drawn and no job is looked up.
    if (!doc || m_nPrintPage < 1 || m_nPrintPage > m_nPrintPageCount)
        return;
    const PrintJob& job = m_aPrintJob[static_cast<std::size_t>(m_nPrintPage - 1)];
    const int extent = job.byHeight != 0 ? info.drawRect.Height() : info.drawRect.Width();
    // An extent of 3500 with no margin and 35 lines gives a height of 100. A job without lines
    // gets 0 instead of a division by zero.
    m_nFontHeight = job.lines > 0 ? (extent - job.margin) / job.lines : 0;
    const platform::Font previous = dc.SelectFont(DisplayFont(m_nFontHeight));
    // The cell must be measured after the page font is selected, since the header and the page
    // body are positioned by it.
    const platform::Size cell = CharCell(dc);
    m_cxCell = cell.cx;
    m_cyRow = cell.cy;
    dc.TextOut(m_cxCell, m_cyRow / 2, HeaderText(*doc, OperatingMode()));
    PrintPageBody(dc, job);
    dc.SelectFont(previous);
}

void CFmapPrintView::PrintPageBody(platform::Canvas& dc, const PrintJob& job) {
    int mapKind = 0;
    if (const MapPageLayout* page = FindMapPage(job.Kind(), job.Layout(), mapKind)) {
        // The view's own map kind is lent to the page while it is drawn and put back afterwards,
        // so printing leaves the shown map unchanged.
        const int shownKind = m_nMapKind;
        m_nMapKind = mapKind;
        if (IsGraphKind(mapKind)) {
            Draw3DAxes(dc);
            dc.TextOut(4 * m_cxCell, 4 * m_cyRow, InCurrentLanguage(page->title));
            DrawKindGraph(dc);
        } else {
            DrawAxisCaptions(dc);
            DrawPrintGrid(dc);
            DrawKindTable(dc);
        }
        m_nMapKind = shownKind;
        return;
    }
    // The current font is still the page font OnPrint selected; Title and TextWithin derive their
    // sizes from this copy. OnPrint has also ruled out a null document before this point.
    const PrintPage page{*GetDocument(), dc, m_cxCell, m_cyRow, m_nFontHeight, dc.CurrentFont()};
    PrintSettingPage(page, job.Kind(), job.Layout(), m_airFlowScale);
}
