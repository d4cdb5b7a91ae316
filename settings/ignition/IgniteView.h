#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/ViewOpenFlag.h"
#include "settings/ignition/IgnitionPages.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SetSelector.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The ignition setting view: the unit's ignition setting block as six to
// eight pages behind one or two rows of tabs, and, when the settings carry
// the extension items, the fuel-cut recovery retard on the extended side.
// Each page is a small value table beside a graph of the same values. The
// user selects cells, steps them with Page Up / Page Down or types them;
// every change goes to the document at once and, online, to the unit. Undo,
// redo and reset work page by page on the document's histories.
//
// Its work is spread over files by subject: IgniteView.cpp (object, drawing
// cycle, history on show), IgnitionPages.cpp (the page tables),
// IgniteInput.cpp (mouse, what the keys do, stepping and entry),
// IgnitionCells.cpp (hit tests and cursor moves), IgnitionCellEdit.cpp (the
// rules of a step and an entry),
// IgnitionGraph.cpp (the graphs), IgnitionTimingPages.cpp and
// IgnitionCoilPages.cpp (the page painters).
class CIgniteView : public SettingView, private ViewOpenFlag {
public:
    CIgniteView();
    ~CIgniteView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }

    // ---- Pages -----------------------------------------------------------------
    // The page index on show (of the side on show).
    int& CurrentTab() { return m_bExtSet ? m_nExtPage : m_nPage; }
    int CurrentTab() const { return m_bExtSet ? m_nExtPage : m_nPage; }
    int CurrentSet() const { return m_bExtSet ? kIgnitionExtendedSet : m_nPageSet; }
    IgnitionPage CurrentPage() const { return IgnitionPageAt(CurrentSet(), CurrentTab()); }
    const TabSet& CurrentTabSet() const { return IgnitionTabSet(CurrentSet()); }
    TableFrame Frame() const { return {8, 20, 168, 112}; }
    // The current page's graph points into m_abPageBuf (nothing on the extended side).
    void LoadPageBuffer();
    // The painter of the current page (offsets: the scroll position when
    // painting on a window canvas).
    void DrawCurrentPage(PageCanvas& pc);
    // The history step every painter runs first: a restored page is reloaded
    // and, online, sent with every frame of its record.
    void PageHistoryStep();
    // Every frame of the current page's record (what its history restores).
    void PageSends(CQVCOMDoc& doc) override;
    // The frame of the current page that holds a cell.
    void CellSends(CQVCOMDoc& doc, int cell) const;
    // Online, the frame of the current page that holds the cursor, as one run.
    void SendCursorPart();
    // Whether a step or entry of the cursor's cell may change the document.
    bool MayEditCursor();

    // ---- Input (IgniteInput.cpp) -----------------------------------------------
    // direction 0 right, 1 left, 2 up, 3 down.
    void MoveSelection(int direction) override;
    // Page Up (up) or Page Down: the step, the page redrawn on a window
    // canvas (or the view repainted after a refusal), and online the send,
    // also after a refusal.
    void Step(bool up) override;
    // Entry of the cursor cell; a stored value is sent online and reloaded.
    int InputCell();

    // ---- Graphs (IgnitionGraph.cpp) --------------------------------------------
    // The current page's curve from m_abPageBuf and the stored scale, and
    // the marker of the cursor's point; document pixels.
    struct PageGraph {
        std::optional<Curve> curve;
        std::optional<platform::Point> cursor;
    };
    PageGraph BuildGraph() const;
    // The full scale of the current page from m_abPageBuf into m_anGraphScale
    // (and m_nGraphMin on the throttle correction page).
    void TakeGraphScale();
    // Scale labels, curve, red points and the blue cursor point.
    void DrawGraph(PageCanvas& pc) const;
    // The curve and points as last drawn, retraced in white.
    void EraseGraph(PageCanvas& pc) const;

    // ---- Page painters (IgnitionTimingPages.cpp, IgnitionCoilPages.cpp) --------
    void DrawStartTimingPage(PageCanvas& pc);
    void DrawLowWaterTempPage(PageCanvas& pc);
    void DrawHighWaterTempPage(PageCanvas& pc);
    void DrawColdIdleTargetPage(PageCanvas& pc);
    void DrawThrottleRetardPage(PageCanvas& pc);
    void DrawThrottleCorrectionPage(PageCanvas& pc);
    void DrawIntakeTempPage(PageCanvas& pc);
    void DrawCoilDwellPage(PageCanvas& pc);
    void DrawCoilDwellCorrectionPage(PageCanvas& pc);
    void DrawFuelCutRetardPage(PageCanvas& pc);
    // The cursor held within the current page's cells, stored back.
    void LimitCursor();
    // The byte of a cell of the current page.
    int CellRaw(int cell) const;
    // A cell's text as the page shows it: text, or dashes when not read.
    std::string CellText(int cell, std::string text) const;

    // ---- Fields ----------------------------------------------------------------
    int m_nCursor = 0;
    int m_nPage = 0;
    int m_nExtPage = 0;
    std::array<int, 7> m_anGraphScale{};  // 0: no graph drawn in the slot yet
    PageBuffer m_abPageBuf{};
    int m_nGraphMin = 0;
    int m_nTabBand = kFrontBand;
    int m_nPageSet = 0;
    int m_bExtSet = 0;

protected:
    // (IgniteInput.cpp) A press on the set selector, a tab or a cell; a double
    // click enters the cell under it.
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;
    void OnTabKey() override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;
};
