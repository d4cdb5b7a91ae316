#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"
#include "settings/kit/SettingView.h"

class PageCanvas;

// The sequential turbo setting view: for three throttle voltages the low
// and high switch-over revs, as a 3 × 3 table and a graph of voltage over
// rev. The user selects a cell with the mouse or the arrow keys, steps it
// by one byte with Page Up / Page Down or types it; online the block is
// sent after every step and after every entry dialog (OK or Cancel). It
// keeps no history and asks for no monitor sample after keys.
class Cseqset : public SettingView, private ViewOpenFlag {
public:
    Cseqset();

    void OnDraw(platform::Canvas& dc) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    void OnKeyDown(int key, int repeat, unsigned flags) override;
    void InputCell();

    // The cell under a document point, or -1.
    int CellAt(platform::Point point) const;
    // The block: online every change sends it, as one run.
    void PageSends(CQVCOMDoc& doc) override;

    int m_nSelCell = 0;

protected:
    std::string FrameTitle(const CQVCOMDoc& doc, const LocalText& name) const override;

private:
    void DrawFrame(PageCanvas& pc);
    void DrawCells(PageCanvas& pc);
    void DrawCurves(PageCanvas& pc);
};
