#pragma once

#include "settings/SettingView.h"

// The keys and the mouse of a setting view whose pages show one table each:
// Tab turns the page, Space enters the selection, Page Up / Page Down step
// it, the arrows move it while the page holds cells; a press selects, a
// double click enters the cell under it. After every key the document is
// asked for the next live sample.
class OnePageView : public SettingView {
public:
    using SettingView::SettingView;

    void OnKeyDown(int key, int repeat, unsigned flags) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;

protected:
    // Tab: the next page (or the one page again).
    virtual void OnTabKey() = 0;
    // Page Up (up) or Page Down on the selection.
    virtual void Step(bool up) = 0;
    // Whether the arrows move the selection: the page on show holds cells.
    virtual bool Selectable() const = 0;
    // direction 0 right, 1 left, 2 up, 3 down.
    virtual void MoveSelection(int direction) = 0;
    // A press at a document point: a tab, a cell.
    virtual void PressAt(platform::Point at) = 0;
    // A double click at a document point: the entry of the cell under it.
    virtual void DoubleClickAt(platform::Point at) = 0;
};

// The cell a cursor moves to in a table of two columns (cells row × 2 +
// column) of `cells` cells: direction 0 right, 1 left, 2 up, 3 down; a move
// off the table keeps the cell (held within the table first).
int MoveInTwoColumns(int cell, int cells, int direction);
