#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/ViewOpenFlag.h"
#include "document/blocks/FuelBlockFields.h"
#include "settings/fuel/FuelPages.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SetSelector.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The fuel setting view: the unit's fuel-setting block as up to twelve pages
// behind one or two rows of tabs, and, when the settings carry the extension
// items, two extended pages behind the set selector. The user selects cells,
// steps them with Page Up / Page Down or types them; every change goes to
// the document at once and, online, to the unit. Undo, redo and reset work
// page by page on the document's histories.
//
// Its work is spread over files by subject: FuelView.cpp (object, drawing
// cycle, history on show), FuelPages.cpp (the page tables), FuelInput.cpp
// and FuelCells.cpp (mouse, what the keys do, hit tests, cursor moves),
// FuelEdit.cpp (stepping and entry), FuelCurves.cpp (graph curves and their erasing),
// FuelInjectorPages.cpp, FuelCorrectionPages.cpp, FuelTimePages.cpp and
// FuelExtraPages.cpp (the page painters).
class CFuelView : public SettingView, private ViewOpenFlag {
public:
    CFuelView();
    ~CFuelView() override;

    void OnInitialUpdate() override;
    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { EditCurrentValue(); }

    // ---- Pages -----------------------------------------------------------------
    // The tab index on show (in the set on show).
    int& CurrentTab() { return m_bExtSet ? m_nExtPage : m_nPage; }
    int CurrentTab() const { return m_bExtSet ? m_nExtPage : m_nPage; }
    // The set on show: m_nPageSet or kExtendedSet.
    int CurrentSet() const;
    FuelPage CurrentPage() const;
    const TabSet& CurrentTabSet() const { return FuelTabSet(CurrentSet()); }
    TableFrame Frame() const;
    // Copies the current page's plotted values into the snapshot.
    void SnapshotPage();
    // The page painter of the current page (offsets: the scroll position when
    // painting on a window canvas).
    void DrawCurrentPage(PageCanvas& pc);
    // The history step of the current page; online a restored page is sent whole.
    void FuelHistoryStep();
    // Every frame of the current page.
    void PageSends(CQVCOMDoc& doc) override;
    // The frame of the current page that holds a cell.
    void CellSends(CQVCOMDoc& doc, int cell) const;
    // Whether a cell's value lies in a block the unit did not give.
    bool CellUnread(int cell) const;
    // A cell's value as the page shows it (dashes when not read).
    std::string CellText(FuelConversion conversion, int cell) const;
    // Online, the frame of the current page that holds the cursor, as one run.
    void SendCursorPart();
    // Whether a step or entry at the cursor may change the document: every
    // frame holding a value it would change may be sent.
    bool MayEditSelection();

    // ---- Input (FuelInput.cpp, FuelCells.cpp) ----------------------------------
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    void OnMouseMove(unsigned flags, platform::Point point) override;
    // A press (press true) or a drag move at a document point on the current page.
    void PressCell(platform::Point point, bool press);
    // The cell under a double-click, -1 none, -2: edit the cursor cell where it is.
    int DoubleClickCell(platform::Point point) const;
    // direction 0 right, 1 left, 2 up, 3 down; 4 anchors the range at the cursor.
    void MoveSelection(int direction) override;

    // ---- Editing (FuelEdit.cpp) ------------------------------------------------
    // Page Up (up) or Page Down on the cursor (or the range); repaints the page
    // on a window canvas and, online, sends it even when the step was refused.
    void Step(bool up) override;
    // Entry of the cursor cell; online an accepted value is sent.
    void EditCurrentValue();

    // ---- Curves (FuelCurves.cpp) -----------------------------------------------
    // The current page's curves as the snapshot and the page's scale slot
    // give them, and the cursor's marker points; document pixels.
    struct PageGraph {
        std::vector<Curve> curves;
        std::vector<platform::Point> cursor;
    };
    PageGraph BuildGraph() const;
    // The curves drawn, then the cursor's markers.
    void DrawGraph(PageCanvas& pc) const;
    // The old curves retraced in white, before the snapshot is retaken.
    void EraseCurve(PageCanvas& pc);
    // The slot of m_anGraphMax of a page; -1 for a page without a graph.
    static int GraphSlot(FuelPage page);
    GraphGeometry Geometry(int slot) const;

    // ---- Page painters (FuelInjectorPages.cpp ... FuelExtraPages.cpp) ----------
    void DrawInjectorPage(PageCanvas& pc);
    void DrawInjectorPage30(PageCanvas& pc);
    void DrawStartInjectionPage(PageCanvas& pc);
    void DrawLowWaterTempPage(PageCanvas& pc);
    void DrawHighWaterTempPage(PageCanvas& pc);
    void DrawHighIntakeTempPage(PageCanvas& pc);
    void DrawIntakeTempPage(PageCanvas& pc);
    void DrawThrottlePage(PageCanvas& pc);
    void DrawDeadTimePage(PageCanvas& pc);
    void DrawAccelEnrichmentPage(PageCanvas& pc);
    void DrawAccelCorrectionPage(PageCanvas& pc);
    void DrawFuelTempCorrectionPage(PageCanvas& pc);
    void DrawMopHighWaterTempPage(PageCanvas& pc);
    void DrawDecelReductionPage(PageCanvas& pc);
    void DrawFuelCutRecoveryPage(PageCanvas& pc);
    // The cell rectangle of the primary/secondary injector page (document pixels).
    platform::Rect CellRectInjector30(int cell) const;
    // Whether a cell is highlighted: the cursor, or inside the range.
    bool InRange(int cell) const;
    // The raw value of a cell of the current page (0 for a cell it lacks).
    int CellRaw(int cell) const;
    // The cursor held within the current page's cells.
    void LimitCursor();
    // Raises the high water temperatures below 60 °C to 60 °C.
    void RaiseHighWaterTemps();

    // ---- Fields ----------------------------------------------------------------
    platform::Point m_ptScroll;
    std::array<int, 7> m_anGraphMax{};  // 0: no graph drawn in the slot yet
    std::array<int, 5> m_anIntakeTicks{};
    int m_nCursor = 0;
    int m_nSelFirst = 0;
    int m_nSelLast = 0;
    int m_bDragging = 0;
    int m_nDragGroup = 0;
    int m_nPage = 0;
    int m_nExtPage = 0;
    int m_bExtSet = 0;
    std::array<std::uint8_t, 7> m_abSnapA{};
    std::array<std::uint8_t, 7> m_abSnapB{};
    std::array<std::uint16_t, 7> m_awSnapA{};
    std::array<std::uint16_t, 7> m_awSnapB{};
    int m_nPageSet = 0;
    int m_nTabBand = kFrontBand;

protected:
    void OnTabKey() override;
    void OnOtherKey(int key, unsigned flags) override;
    // The page's history takes its step after every key.
    void AfterKey() override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;
};
