#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "print_fixture.h"

namespace printtest {

// Pages printed at a fixed cell: the printable height (or width, for a
// job fitted to the width) holds exactly the job's lines of kCell pixels,
// and on the recording printer "あ" is kCell × kCell, so one cell is kCell
// wide and high.
inline constexpr int kCell = 48;

// A quarter cell position in pixels, as the pages compute it.
inline int Q(int quarters) {
    return quarters * kCell / 4;
}

class PageTest : public PrintTest {
protected:
    // Prints one job on a page of lines × kCell pixels high (or wide).
    PrintedPage PrintOne(int kind, int layout, int lines = 35, int byHeight = 1) {
        toolkit.SetPrintableArea(byHeight != 0 ? platform::Size{60 * kCell, lines * kCell}
                                               : platform::Size{lines * kCell, 60 * kCell});
        view->m_aPrintJob[0] = {kind * 256 + layout, byHeight, 0, lines};
        view->m_nPrintPageCount = 1;
        toolkit.ExpectPrintDialog([](platform::PrintInfo&) { return true; });
        EXPECT_TRUE(platform::PrintView(*view));
        return toolkit.PrintRuns().back().pages.at(0);
    }
};

// The last text drawn with its top-left at the point.
inline std::optional<std::string> TextAt(const PrintedPage& page, platform::Point at) {
    std::optional<std::string> found;
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Text && call.points.front() == at)
            found = call.text;
    }
    return found;
}

inline const DrawCall* FindText(const PrintedPage& page, const std::string& text) {
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Text && call.text == text)
            return &call;
    }
    return nullptr;
}

// The texts that a vertical rule runs through: a text measures
// Cp932Width × |h| / 2 by |h| on the recording printer.
inline std::vector<std::string> TextsCrossingRules(const PrintedPage& page) {
    std::vector<std::string> crossing;
    for (const DrawCall& text : page.calls) {
        if (text.kind != DrawKind::Text)
            continue;
        const int h = std::abs(text.state.font.height);
        const platform::Point at = text.points.front();
        const int right = at.x + platform::Cp932Width(text.text) * h / 2;
        for (const DrawCall& line : page.calls) {
            if (line.kind != DrawKind::Line || line.points[0].x != line.points[1].x)
                continue;
            const int x = line.points[0].x;
            const int top = std::min(line.points[0].y, line.points[1].y);
            const int bottom = std::max(line.points[0].y, line.points[1].y);
            if (x > at.x && x < right && top < at.y + h && bottom > at.y)
                crossing.push_back(text.text);
        }
    }
    return crossing;
}

}  // namespace printtest
