#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "document/ViewOpenFlag.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The air-flow sensor setting view: page 1 the 32-point axis (5 mV a count,
// or Hz on unit model 6), pages 2-6 the five data sets, each a table or (data
// sets only) a graph of the data over the axis; the data set the unit uses is
// marked in colour. Online the live sensor value and the axis point nearest
// to it are shown in the tables, refreshed after every live sample. Values
// are stepped with Page Up / Page Down or typed (a number, or "*factor");
// each data set has a 30-byte memo that is kept in settings files and never
// sent. Undo, redo and reset work page by page on the document's histories.
//
// Files: AirView.cpp (object, draw pass, live refresh, history on show, the
// data-set command), AirPages.cpp (the painters), AirInput.cpp (mouse and
// keys), AirEdit.cpp (steps, entries, memo, data-set choice, history),
// AirValues.cpp (the value rules).
class CAirView : public SettingView, private ViewOpenFlag {
public:
    CAirView();
    ~CAirView() override;

    void OnInitialUpdate() override;
    void OnDraw(platform::Canvas& dc) override;
    void OnSetFocus() override;
    bool OnCommand(int id) override;
    bool HasCommandHandler(int id) const override;

    // The data set (0-4) the unit uses, -1 when that is not known: the unit
    // did not give its choice, or the choice names no data set.
    int SetInUse();
    // Unit model 0, variant 1: two sensors, on monitor channels 2 and 3.
    bool TwoSensors() const;
    // The live samples of channels 2 and 3.
    std::array<int, 2> LiveChannels() const;

    // ---- Painters (AirPages.cpp); offsets of the page canvas subtracted ---------
    void DrawTabs(PageCanvas& pc);
    void DrawSelectedSetMark(PageCanvas& pc);
    void DrawLiveCaptions(PageCanvas& pc);
    // Current-tab outline, page title and body (with the history step when asked).
    void DrawPage(PageCanvas& pc, bool historyStep = true);
    void DrawPageBody(PageCanvas& pc);
    void DrawTableFrame(PageCanvas& pc);
    void DrawTableValues(PageCanvas& pc);
    void DrawGraphFrame(PageCanvas& pc);
    void DrawGraph(PageCanvas& pc);
    void DrawButton(PageCanvas& pc, bool down);
    void DrawLiveValue(PageCanvas& pc);
    // The table/graph button drawn pressed on a window canvas.
    void DrawButtonDown();
    // The curve through the 32 points of m_awPageBuf (document pixels).
    Curve BuildCurve() const;
    platform::Point GraphPoint(int point) const;
    // The cell rectangle of a point (document pixels).
    platform::Rect CellRect(int point) const;

    // ---- Input (AirInput.cpp) --------------------------------------------------
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    void OnKeyDown(int key, int repeat, unsigned flags) override;
    // The value cell under a document point in table form, -1 none.
    int ValuePointAt(platform::Point at) const;
    void MoveCursor(int key);
    void MoveMarker();
    void SwitchForm();

    // ---- Editing (AirEdit.cpp) -------------------------------------------------
    void Step(bool up);
    void EditCell(int point);
    void EditMemo(int page);
    void OnAirFlowSelect();
    // The history step of the current page; online a restored page is sent.
    void PageHistoryStep();
    // The current page's 33 words in the document.
    std::span<std::uint16_t, 33> PageWords();
    void LoadPageBuffer();
    // SendAirFlowData's part of the data-set choice.
    static constexpr int kSelectionPart = 7;
    // Online only: the page (1-6) or the data-set choice (7) to the unit, as one run.
    void Send(int part);
    // The block of the page on show.
    void PageSends(CQVCOMDoc& doc) override;

    // ---- Fields ----------------------------------------------------------------
    int m_nPage = 1;  // 1 axis, 2-6 data sets 1-5
    int m_bTable = 1;
    int m_bButtonDown = 0;
    std::array<std::uint16_t, 32> m_awPageBuf{};
    int m_nScaleMax = 1000;
    int m_nRedraw = 0;  // 0 none, 1 live repaint running, 2 full repaint due
    int m_nFreqMax = 100;
    int m_nSel = 0;
    int m_nMarked = 0;
    std::uint16_t m_wLivePoint = 0;  // 1-32, 0 none
    int m_bFirstDraw = 1;

protected:
    // A live hint of the document becomes a repaint of the page and the live
    // value on a window canvas, or a full repaint when one is due.
    void OnLiveUpdate() override;
    void OnLaidOut() override;
    void OnActivated(CQVCOMDoc& doc) override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;
    std::vector<const LocalText*> OtherUnreadNames(CQVCOMDoc& doc) override;
    bool UpdateViewCommand(platform::CommandUi& ui, const CQVCOMDoc& doc) override;
};
