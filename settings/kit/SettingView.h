#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/view.h"
#include "resources/LocalText.h"
#include "settings/kit/SettingCommands.h"
#include "settings/kit/UnreadSends.h"

class CQVCOMDoc;
class PageCanvas;
class PageHistory;

// The one tab (2 to 8 cells across, in cell row 4) of a one-page screen and
// the frame's top edge beside it, in the canvas's pen.
void DrawSingleTab(PageCanvas& pc);

// The direction an arrow key moves a cursor: 0 right, 1 left, 2 up, 3 down;
// -1 for any other key.
int ArrowDirection(int key);

// The cell a cursor moves to in a table of two columns (cells row × 2 +
// column) of `cells` cells: direction 0 right, 1 left, 2 up, 3 down; a move
// off the table keeps the cell (held within the table first).
int MoveInTwoColumns(int cell, int cells, int direction);

// What every setting view shares: the document and the operating mode, the
// frame title, the display font and character cell, the heading with its
// rule, the scroll area, the document's updates (the live hint is passed to
// OnLiveUpdate alone), the activation, and the Input, Undo, Redo and Reset
// commands with their update rules and the context menu. A view keeps its
// pages, its painting and its input.
//
// Files: SettingView.cpp (document, updates, activation, commands, the draw
// pass), SettingKeys.cpp (the keys), SettingMouse.cpp (the mouse).
class SettingView : public platform::ScrollView {
public:
    struct Look {
        const LocalText* frameName;
        const LocalText* heading;
        platform::Size scrollCells;  // the scroll area in cells
        int ruleCells = 50;          // the heading's rule
        bool input = true;           // the Input command and the context menu
        bool history = true;         // Undo, Redo and Reset
        // The frame's name while the view is activated (null: frameName).
        const LocalText* activeFrameName = nullptr;
        // What the view's blocks are named by where the unit did not give
        // them (the heading's not-read mark).
        const LocalText* unreadName = nullptr;
    };
    explicit SettingView(const Look& look) : m_look(look) {}

    CQVCOMDoc* GetDocument() const;
    int OperatingMode() const;
    bool Online() const;

    void OnUpdate(platform::View* sender, long hint) final;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;
    void OnContextMenu(platform::Point screenPoint) override;
    // The keys every setting view routes alike (SettingKeys.cpp): Tab turns
    // the page, Space enters the selection, Page Up / Page Down lift the send
    // inhibit and step it, the arrows move it while the page holds cells;
    // each asks for a repaint. After every key the document is asked for the
    // next live sample.
    void OnKeyDown(int key, int repeat, unsigned flags) override;
    // The mouse alike (SettingMouse.cpp): a press lifts the send inhibit and
    // goes to PressAt, a double click (the polls paused) lifts it and goes to
    // DoubleClickAt, each at its document point; each asks for a repaint.
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;

    // The value entry of the selection: the Input command (and Space).
    virtual void OnInput() {}

    int m_cxCell = 0;
    int m_cyCell = 0;
    HistoryRequests m_requests;

protected:
    // ---- The keys' work ----------------------------------------------------
    // Tab: the next page (or the one page again).
    virtual void OnTabKey() {}
    // Page Up (up) or Page Down on the selection.
    virtual void Step(bool /*up*/) {}
    // Whether the arrows move the selection: the page on show holds cells.
    virtual bool Selectable() const { return true; }
    // direction 0 right, 1 left, 2 up, 3 down.
    virtual void MoveSelection(int /*direction*/) {}
    // A key the routing does not name.
    virtual void OnOtherKey(int /*key*/, unsigned /*flags*/) {}
    // The end of every key, after the monitor request.
    virtual void AfterKey() {}
    // A press at a document point: a tab, a cell.
    virtual void PressAt(platform::Point /*at*/) {}
    // A double click at a document point: the entry of the cell under it.
    virtual void DoubleClickAt(platform::Point /*at*/) {}

    // A live sample was stored (the document's live hint); views that show
    // live values act on it, the others ignore it.
    virtual void OnLiveUpdate() {}
    // Any other update of the document, after the view was laid out again.
    virtual void OnLaidOut() {}
    // The document's views were updated on the view's activation.
    virtual void OnActivated(CQVCOMDoc& /*doc*/) {}
    // The title of the view's frame, of the view's name.
    virtual std::string FrameTitle(const CQVCOMDoc& doc, const LocalText& name) const;
    // The history of the page on show; none (false) leaves the history
    // commands as they are, as while the unit has no such block. A null
    // history on a present block disables them.
    virtual bool PageHistoryOnShow(const PageHistory*& /*history*/) const { return false; }
    // ---- What the unit did not give (UnreadSends.h) -------------------------
    // The sends of the page on show, whole: what its Undo, Redo and Reset
    // send. While they would write a block the unit did not give, the
    // heading carries the not-read mark and the history commands are
    // refused before the page changes.
    virtual void PageSends(CQVCOMDoc& /*doc*/) {}
    // Whether the page on show holds values the unit did not give.
    bool PageUnread();
    // What else the view shows that the unit did not give, named in the
    // heading's not-read mark beside the page's group.
    virtual std::vector<const LocalText*> OtherUnreadNames(CQVCOMDoc& /*doc*/) { return {}; }
    // Whether an edit whose send is sends may change the document (MayEdit).
    bool MayEditWith(const ViewSends& sends);
    // The same for an edit whose send is the page's.
    bool MayEditPage();
    // Online, the page's sends as one run, whole.
    void SendPageWhole();
    // Online, sends as one run, whole.
    void SendOnline(const ViewSends& sends);
    // The update rule of a command other than undo, redo and reset.
    virtual bool UpdateViewCommand(platform::CommandUi& ui, const CQVCOMDoc& doc);
    // A draw pass: nothing without a document; else the data-shown word, the
    // frame title, the display font, the character cell and the heading with
    // its rule, then the view's drawing on a page canvas at offsets 0, 0, and
    // the previous font again.
    void DrawPass(platform::Canvas& dc, const std::function<void(CQVCOMDoc&, PageCanvas&)>& draw);
    // The draw pass of a view with one page: the frame open at the top, the
    // tab with its caption while the unit has the block, the values captured
    // into the view on its first drawing (the view's m_aViewBufLoaded slot),
    // then the page under its tab when it is shown.
    struct OnePage {
        const LocalText& tab;
        int viewBufSlot;
        bool hasBlock;
        bool shown;
    };
    void DrawOnePageView(platform::Canvas& dc, const OnePage& page,
                         const std::function<void()>& capture,
                         const std::function<void(PageCanvas&)>& drawPage);
    // Runs fn with a page canvas on the window, in the display font and its
    // cell (measured again), offset by the scroll position: drawing outside
    // the draw pass. False when the view has no window or document to draw.
    bool WithWindowPage(const std::function<void(PageCanvas&)>& fn);
    // The view's copy of the values taken on its first drawing since it
    // opened (its m_aViewBufLoaded slot still 0).
    void CaptureOnce(CQVCOMDoc& doc, int viewBufSlot, const std::function<void()>& capture);
    // On the view's closing: the document's save kind 1 (settings), and the
    // view's m_aViewBufLoaded slot cleared (none: -1).
    void LeaveDocument(int viewBufSlot = -1);
    // Whether the unit has the block of an m_aVariant slot (not -1).
    bool HasVariant(int slot) const;
    // A point of the window in document pixels (the scroll position added).
    platform::Point DocumentPoint(platform::Point point) const;

private:
    platform::Font BeginDraw(platform::Canvas& dc, CQVCOMDoc& doc);
    void SetFrameTitle(const LocalText& name);
    // The character cell of the canvas's font into m_cxCell and m_cyCell.
    void MeasureCell(platform::Canvas& dc);

    Look m_look;
};
