#pragma once

// What the page painters of the tabbed setting views share: their title
// font, the rows of their tables, the frame of their graphs and its tick
// labels (positions in quarter cells).

#include <cstddef>

#include "document/QVCOMDoc.h"
#include "resources/LocalText.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"

namespace pagepaint {

inline platform::Font TitleFont(const CQVCOMDoc& doc) {
    return settingpage::DisplayFont(doc, 3, true);
}

// Table rows are 1.5 cells high from cell row 10.5; a row's text stands a
// quarter cell lower.
constexpr int RowTop(int k) {
    return 42 + 6 * k;
}
constexpr int RowText(int k) {
    return 43 + 6 * k;
}
inline constexpr int kHeaderText = 37;  // 9.25
inline constexpr int kTickText = 86;    // 21.5
inline constexpr int kTitleY = 24;      // 6

// The axes to rightQ, the x-axis caption centred from 7 to captionRightQ at
// row 23 and the y-axis caption (when there is one) centred from 2 to 10 at row 6.
inline void GraphFrame(PageCanvas& pc, int rightQ, int captionRightQ, const LocalText& xCaption,
                       const LocalText* yCaption = nullptr) {
    DrawGraphAxes(pc, rightQ);
    pc.TextCentred(28, captionRightQ, 92, InCurrentLanguage(xCaption));
    if (yCaption)
        pc.TextCentred(8, 40, kTitleY, InCurrentLanguage(*yCaption));
}

// Tick labels at row 21.5.
struct Tick {
    int xQ;
    const char* text;
};
template <std::size_t N>
void Ticks(PageCanvas& pc, const Tick (&ticks)[N]) {
    for (const Tick& tick : ticks)
        pc.Text(tick.xQ, kTickText, tick.text);
}

// Saves the background mode before the values and puts it back after them.
class BackgroundKeeper {
public:
    explicit BackgroundKeeper(platform::Canvas& dc) : m_dc(dc), m_mode(dc.State().backgroundMode) {}
    ~BackgroundKeeper() { m_dc.SetBackgroundMode(m_mode); }
    BackgroundKeeper(const BackgroundKeeper&) = delete;
    BackgroundKeeper& operator=(const BackgroundKeeper&) = delete;

private:
    platform::Canvas& m_dc;
    platform::BackgroundMode m_mode;
};

}  // namespace pagepaint
