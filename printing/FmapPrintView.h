#pragma once

#include <cstdint>

#include "mapview/FmapView.h"
#include "platform/print_job.h"
#include "printing/PrintJobList.h"
#include "printing/SettingPages.h"

// The map view with its printing: Print and Print Preview run the print item
// selection of the unit model, then print or preview the chosen pages, one
// job a page (printing/PagePrint.cpp draws them).
class CFmapPrintView : public CFmapView, public PrintSelectionFlags {
public:
    // The pages are laid out for landscape paper: a table is 44 cells wide on
    // a page of 35 lines.
    static constexpr bool kPrintsLandscape = true;

    bool OnCommand(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnPrint(platform::Canvas& dc, platform::PrintInfo& info) override;

    // The selection routine of the document's unit model: fills m_aPrintJob
    // and m_nPrintPageCount (0: nothing to print).
    void SelectPrintItems();
    void OnFilePrint();
    void OnFilePrintPreview();

    // One page's drawing after its font, cell and header (PagePrint.cpp).
    void PrintPageBody(platform::Canvas& dc, const PrintJob& job);

    PrintJobList m_aPrintJob{};
    int m_nPrintPage = 0;
    std::uint8_t m_bPrintPreview = 0;
    AirFlowScale m_airFlowScale;  // m_nAirFlowFreqMax, m_nAirFlowYScale
};
