#pragma once

#include <array>
#include <cstdint>

#include "document/ViewEvents.h"
#include "document/ViewOpenFlag.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The idle air learning view: the unit's six idle air initial values (rows
// 1-2 in use, rows 3-6 never: 0xFFFF) and the learning start water
// temperature, as seven cells on one page. A value is typed into the value
// dialog, or all of them at once into the idle learning dialog on a
// double-click; online the changes go to the unit. While the view is open
// the monitor's timer reads both blocks again after every poll
// (CQVCOMDoc::ReadIdleAirWhileViewOpen), and the view redraws when what it
// shows has changed. A unit without the values (X9 = -1) shows the frame
// alone and nothing can be changed.
//
// Files: IDLRView.cpp (object, draw pass, history commands), IDLRPage.cpp (the
// page painter and the cells), IDLRInput.cpp (cells under the mouse, cursor),
// IDLREdit.cpp (single entry and the learning dialog).
class CIDLRView : public SettingView, public ViewEvents, private ViewOpenFlag {
public:
    // Cells 0-5: the six values; 6: the learning start temperature.
    static constexpr int kValueCells = 6;
    static constexpr int kTempCell = 6;
    static constexpr int kCells = 7;
    static constexpr std::uint16_t kNotInUse = 0xFFFF;

    CIDLRView();
    ~CIDLRView() override;

    // The unit has the idle air values (X9 not -1).
    bool HasValues() const;
    // Whether a value row is in use by its label (rows not in use are "----------").
    static bool RowLabelledInUse(int row);
    // Rows 3-6 are not in use: their values are set to 0xFFFF.
    void ClearUnusedRows();

    void OnDraw(platform::Canvas& dc) override;
    bool OnCommand(int id) override;
    void OnInput() override { InputCell(); }
    // The timers read the values again: a redraw when what is shown changed.
    void OnIdleAirValuesRead() override;

    // ---- Input (IDLRInput.cpp) -----------------------------------------------
    // Right and down forwards, left and up backwards; a move off cells 0-6
    // keeps the cell.
    void MoveSelection(int direction) override;
    void Step(bool up) override;

protected:
    bool Selectable() const override;
    void OnTabKey() override;
    void PressAt(platform::Point at) override;
    // A double click on a cell opens the learning dialog.
    void DoubleClickAt(platform::Point at) override;

public:
    // ---- Editing (IDLREdit.cpp) ----------------------------------------------
    // Entry of the cursor's cell; online the changed block is sent.
    void InputCell();
    // The idle learning dialog with every value; online its values are stored and sent.
    void EditLearnValues();
    // Both blocks of the page, as the learning dialog sends them.
    void PageSends(CQVCOMDoc& doc) override;

    // ---- Painting (IDLRPage.cpp) ---------------------------------------------
    void DrawPage(PageCanvas& pc);
    // A cell's rectangle in document pixels.
    platform::Rect CellRect(int cell) const;
    // The last cell whose rectangle holds the document point, -1 none.
    int HitTestCell(platform::Point point) const;

    // ---- Fields --------------------------------------------------------------
    int m_nCursor = 0;
    int m_nPage = 0;
    int m_nTabBand = 4;

protected:
    // (IDLRView.cpp) No history: undo, redo and reset stay disabled.
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    bool EditIdleAirValue(int row);
    bool EditLearnTemp();

    // What the last drawing showed: values of the rows in use and the temperature.
    std::array<std::uint16_t, kValueCells> m_awShown{};
    std::uint8_t m_byShownTemp = 0;
    bool m_bShown = false;
};
