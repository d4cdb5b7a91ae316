#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "settings/kit/SettingView.h"

class PageHistory;

// A one-page view whose page is a table of points in two columns (cell
// 2 × row + column) beside a graph of them, over one block of the unit: the
// pressure reading timing and SLT duty views. The selection moves over the
// table, is stepped with Page Up / Page Down or typed; each change is
// captured for the graph, takes its history step and, online, sends the
// block at once, also after a step that changed nothing.
class CurveTableView : public SettingView {
public:
    struct Table {
        int variantSlot;  // m_aVariant slot of the block (-1: none)
        int cells;
        std::size_t firstArray;  // bytes of the block's first array (its history keeps two)
    };
    CurveTableView(const Look& look, const Table& table) : SettingView(look), m_table(table) {}

    void OnInput() override { InputCell(); }
    // Entry of the selected cell; then a repaint.
    virtual void InputCell() = 0;

    bool HasBlock() const;
    // The history step of the page, at every drawing of it and after each change.
    void HistoryStep();
    // The block: online every change sends it, as one run.
    void PageSends(CQVCOMDoc& doc) override { SendBlock(doc); }
    // The view's copy of the points, from which the graph is drawn.
    virtual void CaptureValues() = 0;
    // Page Up (up) or Page Down on the selected cell, then the send.
    void Step(bool up) override;
    // direction 0 right, 1 left, 2 up, 3 down.
    void MoveSelection(int direction) override;
    // The cell under a document point (press: the rules of a click, else
    // those of a double click), or -1.
    virtual int CellAt(platform::Point point, bool press) const = 0;

    int m_nSelCell = 0;
    int m_nPage = 0;
    int m_nGraphScale = 0;

protected:
    // The block's bytes, its history, its send and the rule of a step.
    virtual std::span<std::uint8_t> Block(CQVCOMDoc& doc) const = 0;
    virtual PageHistory& History(CQVCOMDoc& doc) const = 0;
    virtual void SendBlock(CQVCOMDoc& doc) const = 0;
    virtual void StepCell(CQVCOMDoc& doc, bool up, bool shift) = 0;
    // Whether the selection is a cell of the table on show.
    bool CellSelected() const;
    // After an accepted change: the capture, the history step and the send.
    void Changed();
    // Whether the selected cell may be typed: a cell of the table whose
    // block the unit gave (MayEditPage).
    bool MayInputCell();

    // The table's page takes the keys and the mouse while the block is present.
    bool Selectable() const override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;
    // Tab: the one page again, its points taken again.
    void OnTabKey() override;
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;

private:
    Table m_table;
};
