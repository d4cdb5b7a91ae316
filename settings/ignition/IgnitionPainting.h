#pragma once

// What the ignition page painters share: their title font, the rows of
// their tables, the frame of their graphs and positions between quarter
// cells (positions in quarter cells unless said otherwise).

#include <string>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/IgnitionTexts.h"
#include "resources/LocalText.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"

namespace ignitionpaint {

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

// The bold title centred from cell 4 to cell 42 at row 6.
inline void Title(PageCanvas& pc, const CQVCOMDoc& doc, const LocalText& title) {
    pc.TextCentredIn(TitleFont(doc), 16, 168, kTitleY, InCurrentLanguage(title));
}

// A text at x given in thousandths of a cell (for labels between quarter
// cells) and quarter-cell y.
inline void TextAtMilli(PageCanvas& pc, int xMilli, int yQ, const std::string& text) {
    pc.Dc().TextOut(xMilli * pc.W() / 1000 - pc.Offset().x, pc.Y(yQ), text);
}

// The axes to rightQ and the x caption centred from cell 7 to captionRightQ
// at row 23.
inline void GraphFrame(PageCanvas& pc, int rightQ, int captionRightQ, const LocalText& xCaption) {
    DrawGraphAxes(pc, rightQ);
    pc.TextCentred(28, captionRightQ, 92, InCurrentLanguage(xCaption));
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

// "%3d" and the like of one value.
inline std::string Shown(const char* format, int value) {
    return platform::Format(format, value);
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

}  // namespace ignitionpaint
