#pragma once

#include <array>
#include <cstdint>

#include "document/ViewOpenFlag.h"
#include "platform/view.h"
#include "settings/kit/SettingView.h"

struct TabSet;
class PageCanvas;

// The rev setting view: page 0 lists the rev items of the unit's rev layout,
// page 1 the target idle rev increase by water temperature as a table and a
// graph. The user selects a row with the mouse or the arrow keys, steps it
// with Page Up / Page Down, types it, and undoes, redoes or resets the page;
// online every change is sent at once. Without a rev block (rev layout -1)
// it shows its heading and frame and takes no edit.
class CRevView : public SettingView, private ViewOpenFlag {
public:
    static constexpr int kRevPage = 0;
    static constexpr int kWaterTempPage = 1;

    CRevView();
    ~CRevView() override;

    void OnDraw(platform::Canvas& dc) override;
    void OnInput() override { InputCell(); }
    void InputCell();

    // m_aVariant[17]; -1 without a rev block.
    int RevVariant() const;
    // The history step of the page on show (see CLoadView::HistoryStep).
    void HistoryStep();
    // The block of the page on show: online every change sends it, as one run.
    void PageSends(CQVCOMDoc& doc) override;
    // The graph's copy of the water values.
    void CaptureValues();
    // The row under a document point (press: the mouse rules of a click,
    // else those of a double click), or -1.
    int RowAt(platform::Point point, bool press) const;
    // The water graph's full scale for the captured values.
    int GraphScaleOfCopy() const;

    int m_nSelItem = 0;
    int m_nPage = kRevPage;
    int m_nGraphScale = 0;
    std::array<std::uint16_t, 6> m_awGraphValue{};

protected:
    // Tab and a press on a tab turn between the two pages, the values taken again.
    void OnTabKey() override;
    void PressAt(platform::Point at) override;
    void DoubleClickAt(platform::Point at) override;
    bool PageHistoryOnShow(const PageHistory*& history) const override;
    // Page Up (up) or Page Down on the selected row, then the send.
    void Step(bool up) override;
    bool Selectable() const override;
    void MoveSelection(int direction) override;

private:
    void DrawRevItemsPage(PageCanvas& pc);
    void DrawWaterTempPage(PageCanvas& pc);
    bool HasBlock() const { return RevVariant() != -1; }
};
