#pragma once

#include <functional>

#include "platform/view.h"
#include "resources/LocalText.h"
#include "settings/SettingCommands.h"

class CQVCOMDoc;
class PageCanvas;
class PageHistory;

// The one tab (2 to 8 cells across, in cell row 4) of a one-page screen and
// the frame's top edge beside it, in the canvas's pen.
void DrawSingleTab(PageCanvas& pc);

// What the load, pressure reading timing, rev, SLT duty and sequential
// setting views share: the frame title, the display font and character
// cell, the heading with its rule, the scroll area, the Input, Undo, Redo
// and Reset commands with their update rules, and the context menu.
class EngineSettingView : public platform::ScrollView {
public:
    struct Look {
        const LocalText* frameName;
        const LocalText* heading;
        int scrollCells;    // width of the scroll area in cells (30 cells high)
        bool editCommands;  // Input, Undo, Redo, Reset and the context menu
    };
    explicit EngineSettingView(Look look) : m_look(look) {}

    CQVCOMDoc* GetDocument() const;
    int OperatingMode() const;
    bool Online() const;

    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;
    void OnContextMenu(platform::Point screenPoint) override;

    // The value entry of the selection, then a repaint.
    virtual void InputCell() = 0;

    int m_cxCell = 0;
    int m_cyCell = 0;
    HistoryRequests m_requests;

protected:
    // The title of the view's frame.
    virtual std::string FrameTitle(const CQVCOMDoc& doc) const;
    // The history of the page on show; none (false) leaves the history
    // commands as they are, as while the unit has no such block. A null
    // history on a present block disables them.
    virtual bool PageHistoryOnShow(const PageHistory*& history) const = 0;
    // The start of every draw pass: the data-shown word, the frame title,
    // the display font (the previous font is returned), the character cell
    // and the heading with its rule.
    platform::Font BeginDraw(platform::Canvas& dc, CQVCOMDoc& doc);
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
    // Runs fn with a window canvas in the display font, offset by the scroll
    // position, for drawing outside the draw pass.
    void WithWindowCanvas(const std::function<void(platform::Canvas&)>& fn);

private:
    void SetFrameTitle();

    Look m_look;
};
