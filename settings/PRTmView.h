#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "platform/view.h"
#include "settings/OnePageView.h"

class PageCanvas;

// The pressure reading timing view: five points of rev and angle as a table
// and a graph of angle over rev. The user selects a cell with the mouse or
// the arrow keys, steps it with Page Up / Page Down, types it, and undoes,
// redoes or resets; online every change is sent at once.
class CPRTmView : public OnePageView, private ViewOpenFlag {
public:
    CPRTmView();
    ~CPRTmView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }
    void InputCell();

    bool HasBlock() const;
    void HistoryStep();
    void SendPage();
    void CaptureValues();
    void Step(bool up) override;
    // direction 0 right, 1 left, 2 up, 3 down, over 2 columns × 5 rows.
    void MoveSelection(int direction) override;
    // The cell under a document point (press: the rules of a click, else
    // those of a double click), or -1.
    int CellAt(platform::Point point, bool press) const;

    int m_nSelCell = 0;
    int m_nPage = 0;
    int m_nGraphScale = 0;
    std::array<std::uint8_t, 5> m_abGraphRev{};
    std::array<std::uint16_t, 5> m_awGraphAngle{};

protected:
    void OnTabKey() override;
    bool Selectable() const override;
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;

private:
    void DrawTimingPage(PageCanvas& pc);
};
