#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "platform/view.h"
#include "settings/OnePageView.h"

class PageCanvas;

// The SLT duty setting view: three throttle openings and the SLT duty at
// each, as a table and a graph of duty over opening. The user selects one of
// the six cells with the mouse or the arrow keys, steps it with Page Up /
// Page Down, types it, and undoes, redoes or resets; online every change is
// sent at once. Without an SLT block it shows its heading and frame only.
class CSLTView : public OnePageView, private ViewOpenFlag {
public:
    CSLTView();
    ~CSLTView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }
    void InputCell();

    bool HasBlock() const;
    void HistoryStep();
    void SendPage();
    void CaptureValues();
    // Page Up (up) or Page Down on the selected cell, then the send.
    void Step(bool up) override;
    // direction 0 right, 1 left, 2 up, 3 down, over 2 columns × 3 rows.
    void MoveSelection(int direction) override;
    // The cell under a document point (press: the rules of a click, else
    // those of a double click), or -1.
    int CellAt(platform::Point point, bool press) const;

    int m_nSelCell = 0;
    int m_nPage = 0;
    int m_nGraphScale = 0;
    std::array<std::uint8_t, 3> m_abGraphThrottle{};
    std::array<std::uint16_t, 3> m_awGraphDuty{};

protected:
    void OnTabKey() override;
    bool Selectable() const override;
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    void DrawSltPage(PageCanvas& pc);
};
