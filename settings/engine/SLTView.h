#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "settings/kit/CurveTableView.h"

class PageCanvas;

// The SLT duty setting view: three throttle openings and the SLT duty at
// each, as a table and a graph of duty over opening. The user selects one of
// the six cells with the mouse or the arrow keys, steps it with Page Up /
// Page Down, types it, and undoes, redoes or resets; online every change is
// sent at once. Without an SLT block it shows its heading and frame only.
//
// Its table's selection, steps, history and sends are the base's
// (CurveTableView); SLTView.cpp holds the page, its values and rules.
class CSLTView : public CurveTableView, private ViewOpenFlag {
public:
    CSLTView();
    ~CSLTView() override;

    void OnDraw(platform::Canvas& dc) override;
    void InputCell() override;
    void CaptureValues() override;
    // Over 2 columns × 3 rows.
    int CellAt(platform::Point point, bool press) const override;

    std::array<std::uint8_t, 3> m_abGraphThrottle{};
    std::array<std::uint16_t, 3> m_awGraphDuty{};

protected:
    std::span<std::uint8_t> Block(CQVCOMDoc& doc) const override;
    PageHistory& History(CQVCOMDoc& doc) const override;
    void SendBlock(CQVCOMDoc& doc) const override;
    void StepCell(CQVCOMDoc& doc, bool up, bool shift) override;

private:
    void DrawSltPage(PageCanvas& pc);
};
