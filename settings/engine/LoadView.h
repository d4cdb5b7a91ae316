#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"
#include "settings/engine/LoadItems.h"
#include "settings/kit/SettingView.h"

struct TabSet;
class PageCanvas;

// The load setting view: the low-rev load limit and the load fuel-cut and
// fuel-return points on page 0, the four predicted-load coefficients on
// page 1 (only where the load layout offers it). The user selects an item
// with the mouse or the arrow keys, steps it with Page Up / Page Down,
// types it, and undoes, redoes or resets the page; online every change is
// sent at once.
class CLoadView : public SettingView, private ViewOpenFlag {
public:
    CLoadView();
    ~CLoadView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }
    void InputCell();

    // m_aVariant[33]: -1, 0 or 1.
    int LayoutCode() const;
    const TabSet& Tabs() const;
    // The history step of the page on show: set-up, a pending undo, redo or
    // reset (then the page is sent), and the record of a change.
    void HistoryStep();
    // The page's blocks: online every change sends them whole.
    void PageSends(CQVCOMDoc& doc) override;
    // Whether an item's value lies in a block the unit did not give.
    bool ItemUnread(CQVCOMDoc& doc, LoadItem item) const;
    // The value cell of an item of the page on show, in document pixels.
    platform::Rect CellRect(int item) const;
    // The item whose value cell holds a document point, or -1.
    int ItemAt(platform::Point point) const;

    int m_nSelItem = 0;
    int m_nPage = kLoadPage;

protected:
    // Page Up (up) or Page Down on the selected item, then the send.
    void Step(bool up) override;
    // The arrows move through the page's items while the block is present.
    bool Selectable() const override;
    void MoveSelection(int direction) override;
    // Tab: the next page the layout's tabs list.
    void OnTabKey() override;
    // A press on a tab turns to its page (its first item selected).
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    void DrawPage(PageCanvas& pc);
    bool BlockPresent() const;
};
