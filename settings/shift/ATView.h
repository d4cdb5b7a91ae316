#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "settings/kit/SettingView.h"

class CQVCOMDoc;
class PageCanvas;

// The shift map and lock-up setting view: the six shift lines and the four
// lock-up lines of an automatic transmission, one line per page behind two
// rows of tabs, each as a table of its points' throttle opening and vehicle
// speed beside a graph; a further page graphs all ten lines. The user
// selects a cell, steps it with Page Up / Page Down or types it; every
// change goes to the document at once and, online, the line's whole block
// to the unit. Undo, redo and reset work page by page on the document's
// histories.
//
// Its work is spread over files by subject: ATView.cpp (object, drawing
// cycle, history), ATInput.cpp (mouse, what the keys do, stepping, entry),
// ATPainting.cpp (frame, tabs and page painter), ATPages.cpp (the pages as
// data), ATCells.cpp (hit tests, cursor moves, cell rules) and ATGraph.cpp
// (the lines).
class CATView : public SettingView, private ViewOpenFlag {
public:
    CATView();
    ~CATView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }

    // ---- Pages -----------------------------------------------------------------
    // Copies the ten lines of the document into m_abLines (the graph's copy).
    void CaptureValues();
    // The history step of the current page; a restored page is sent whole online.
    void HistoryStep();
    // The whole block of the page's line: online every change sends it, as one run.
    void PageSends(CQVCOMDoc& doc) override;

    // ---- Painting (ATPainting.cpp) ---------------------------------------------
    // The page frame, the captions of both tab rows and the grey tab outlines.
    void DrawPageFrame(PageCanvas& pc);
    // The title, table and graph of the current page (nothing on the empty page).
    void DrawPage(PageCanvas& pc);

    // ---- Input (ATInput.cpp) ---------------------------------------------------
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    // direction 0 right, 1 left, 2 up, 3 down.
    void MoveSelection(int direction) override;
    // Page Up (up) or Page Down: the step, the page repainted on a window
    // canvas, online the block sent.
    void Step(bool up) override;
    // Entry of the cursor's cell; online an accepted value sends the block.
    void InputCell();
    // 1 when a value was stored.
    int EditCurrentCell();

    // ---- Fields ----------------------------------------------------------------
    platform::Point m_ptScroll;
    int m_nGraphMax = 0;
    int m_nCursor = 1;
    int m_nPage = 0;
    std::array<std::array<std::uint8_t, 8>, 10> m_abLines{};

protected:
    void OnTabKey() override;
    // The page's history takes its step after every key.
    void AfterKey() override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    // The cursor held within the current page's cells.
    void LimitCursor();
};
