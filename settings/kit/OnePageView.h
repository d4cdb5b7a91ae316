#pragma once

#include "settings/kit/SettingView.h"

// The mouse of a setting view whose pages show one table each: a press
// lifts the send inhibit and selects, a double click (the view's polls
// paused) enters the cell under it; each asks for a repaint.
class OnePageView : public SettingView {
public:
    using SettingView::SettingView;

    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;

protected:
    // A press at a document point: a tab, a cell.
    virtual void PressAt(platform::Point at) = 0;
    // A double click at a document point: the entry of the cell under it.
    virtual void DoubleClickAt(platform::Point at) = 0;
};

// The cell a cursor moves to in a table of two columns (cells row × 2 +
// column) of `cells` cells: direction 0 right, 1 left, 2 up, 3 down; a move
// off the table keeps the cell (held within the table first).
int MoveInTwoColumns(int cell, int cells, int direction);
