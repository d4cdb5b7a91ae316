#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "settings/kit/CurveTableView.h"

class PageCanvas;

// The pressure reading timing view: five points of rev and angle as a table
// and a graph of angle over rev. The user selects a cell with the mouse or
// the arrow keys, steps it with Page Up / Page Down, types it, and undoes,
// redoes or resets; online every change is sent at once.
//
// Its table's selection, steps, history and sends are the base's
// (CurveTableView); PRTmView.cpp holds the page, its values and rules.
class CPRTmView : public CurveTableView, private ViewOpenFlag {
public:
    CPRTmView();
    ~CPRTmView() override;

    void OnDraw(platform::Canvas& dc) override;
    void InputCell() override;
    void CaptureValues() override;
    // Over 2 columns × 5 rows.
    int CellAt(platform::Point point, bool press) const override;

    std::array<std::uint8_t, 5> m_abGraphRev{};
    std::array<std::uint16_t, 5> m_awGraphAngle{};

protected:
    std::span<std::uint8_t> Block(CQVCOMDoc& doc) const override;
    PageHistory& History(CQVCOMDoc& doc) const override;
    void SendBlock(CQVCOMDoc& doc) const override;
    void StepCell(CQVCOMDoc& doc, bool up, bool shift) override;
    // A press on the tab row also takes the values again.
    void PressAt(platform::Point at) override;

private:
    void DrawTimingPage(PageCanvas& pc);
};
