#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The IDLE-D setting view: the unit's five IDLE-D points (a boost pressure in
// mmHg and a load each) as a table and a small graph on one page. Points 2-4
// are edited with Page Up / Page Down or typed; point 1 shows only in the
// graph and point 5 stays at -760 mmHg / 0. Every change goes to the
// document at once and, online, to the unit; the document's IDLE-D history
// gives undo, redo and reset. A unit without the block (X1 = -1) shows the
// frame alone and nothing can be changed.
//
// Files: IDLDView.cpp (object, drawing cycle, history on show), IDLDInput.cpp
// (the table under the mouse, the cursor), IDLDEdit.cpp (stepping, entry, history),
// IDLDPage.cpp (the page painter and its graph).
class CIDLDView : public SettingView, private ViewOpenFlag {
public:
    // Cursor cells: row × 2 + column; rows 0-2 are points 2-4, column 0 the
    // pressure and column 1 the load.
    static constexpr int kCells = 6;
    static constexpr int kPoints = 5;

    CIDLDView();
    ~CIDLDView() override;

    // The unit has the IDLE-D block (X1 not -1).
    bool HasBlock() const;
    // The point (0-based) of a cursor cell's row.
    static int PointOfCell(int cell) { return cell / 2 + 1; }

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }

    // ---- Input (IDLDInput.cpp) -----------------------------------------------
    // The cell under a press (document pixels), -1 none.
    int HitTestCell(platform::Point point) const;
    // The cell under a double-click (document pixels), -1 none.
    int DoubleClickCell(platform::Point point) const;
    // direction 0 right, 1 left, 2 up, 3 down; a move off the table keeps the cell.
    void MoveSelection(int direction) override;

protected:
    // Tab and a press on the tab take the points again.
    void OnTabKey() override;
    bool Selectable() const override;
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;

public:
    // ---- Editing (IDLDEdit.cpp) ----------------------------------------------
    // Entry of the cursor's value; online a changed value is sent.
    void InputCell();
    // The block: online every change sends it, as one run.
    void PageSends(CQVCOMDoc& doc) override;
    // Page Up (up) or Page Down on the cursor's value; online the block is
    // sent after every step, also one held at a limit.
    void Step(bool up) override;
    // The view's copy of the five points, from which the graph is drawn.
    void CaptureValues();
    // The history step of the page, at every drawing of it.
    void HistoryStep();

    // ---- Painting (IDLDPage.cpp) ---------------------------------------------
    void DrawPage(PageCanvas& pc);
    // The curve through the five captured points (document pixels).
    Curve BuildCurve() const;

    // ---- Fields --------------------------------------------------------------
    int m_nCursor = 0;
    int m_nPage = 0;
    int m_nLoadScale = 0;
    std::array<float, kPoints> m_afSnap{};
    std::array<std::uint16_t, kPoints> m_awSnap{};
    int m_nTabBand = 4;

protected:
    // (IDLDView.cpp) The document's IDLE-D history, none without the block.
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    bool EditBoostValue(int point);
    bool EditLoadValue(int point);
};
