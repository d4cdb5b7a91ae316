/*
 * Builds the frame title and draws the top of a setting screen: file path, title, double rule and
 * the marks of unread groups. DrawSettingHeading returns the title's right end, which
 * DrawUnreadMarks needs as the left limit of its room. Both put back the fonts, pens and colours
 * they select, so the caller's drawing state carries on.
 */
#include "settings/kit/SettingHeading.h"

#include <algorithm>

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr platform::Color kRuleGrey = platform::Rgb(170, 170, 170);
constexpr platform::Color kUnreadMark = platform::Rgb(255, 0, 0);
// The smallest character height the marks are drawn at.
constexpr int kSmallestMarkHeight = 6;

}  // namespace

std::string SettingFrameCaption(std::string_view name, int operatingMode, const CQVCOMDoc& doc) {
    std::string caption(name);
    if (operatingMode == ModeOnline)
        return caption + " - " + doc.m_strEngineCode;
    return caption + " - [" + doc.m_strOpenPath + "]";
}

int DrawSettingHeading(platform::Canvas& dc, const CQVCOMDoc& doc, int operatingMode,
                       platform::Size cell, int scrollX, const SettingHeading& heading) {
    const int w = cell.cx;
    const int h = cell.cy;
    if (operatingMode == ModeSettingFile)
        dc.TextOut(heading.dataFileCell * w, h / 2, doc.m_strDataFile);

    const platform::Font textFont = dc.SelectFont(settingpage::DisplayFont(doc, 3));
    dc.TextOut(w, h / 3, heading.title);
    // Measured while the heading font is still selected; after the next line the text font would
    // give another width.
    const int titleRight = w + dc.GetTextExtent(heading.title).cx;
    dc.SelectFont(textFont);

    // Adding the scroll offset to both ends moves the rule along with the view. With w = 16,
    // scrollX = 100 and 40 cells it runs from 108 to 748.
    const int left = w / 2 + scrollX;
    const int right = left + heading.ruleCells * w;
    platform::Pen previous = dc.SelectPen({platform::PenStyle::Solid, 3, kRuleGrey});
    dc.MoveTo(left + 3, 2 * h - 3);
    dc.LineTo(right + 3, 2 * h - 3);
    dc.SelectPen({platform::PenStyle::Solid, 2, settingpage::kBlack});
    dc.MoveTo(left, 2 * h);
    dc.LineTo(right, 2 * h);
    dc.SelectPen(previous);
    return titleRight;
}

void DrawUnreadMarks(platform::Canvas& dc, const CQVCOMDoc& doc, platform::Size cell,
                     const UnreadMarkRoom& room, const std::vector<std::string>& names) {
    if (names.empty())
        return;
    const char* form = InCurrentLanguage(mapviewtext::kUnreadMapMark);
    std::string marks;
    for (const std::string& name : names)
        marks += (marks.empty() ? "" : "  ") + platform::Format(form, name.c_str());

    // With a title end of 200, a cell width of 16, a rule end of 648 and a visible edge of 500,
    // the marks get the room from 216 to 492.
    const int right = std::min(room.ruleRight, room.visibleRight - cell.cx / 2);
    const int left = room.titleRight + cell.cx;
    int height = DisplayFontHeight(&doc);
    const platform::Font previousFont = dc.SelectFont(DisplayFontAt(&doc, height));
    // Each pass selects a font one unit lower and measures again. The loop ends at the smallest
    // height even if the marks are still too wide.
    while (height > kSmallestMarkHeight && dc.GetTextExtent(marks).cx > right - left)
        dc.SelectFont(DisplayFontAt(&doc, --height));
    const platform::Color previousColour = dc.SetTextColor(kUnreadMark);
    // Marks that fit end at the right limit. Those still too wide start at the left limit and run
    // past the right one, so they don't cover the title.
    dc.TextOut(std::max(left, right - dc.GetTextExtent(marks).cx), cell.cy / 2, marks);
    dc.SetTextColor(previousColour);
    dc.SelectFont(previousFont);
}
