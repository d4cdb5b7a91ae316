#include "settings/kit/SettingHeading.h"

#include "document/QVCOMDoc.h"
#include "settings/kit/SettingPage.h"

namespace {

constexpr platform::Color kRuleGrey = platform::Rgb(170, 170, 170);

}  // namespace

std::string SettingFrameCaption(std::string_view name, int operatingMode, const CQVCOMDoc& doc) {
    std::string caption(name);
    if (operatingMode == ModeOnline)
        return caption + " - " + doc.m_strEngineCode;
    return caption + " - [" + doc.m_strOpenPath + "]";
}

void DrawSettingHeading(platform::Canvas& dc, const CQVCOMDoc& doc, int operatingMode,
                        platform::Size cell, int scrollX, const SettingHeading& heading) {
    const int w = cell.cx;
    const int h = cell.cy;
    if (operatingMode == ModeSettingFile)
        dc.TextOut(heading.dataFileCell * w, h / 2, doc.m_strDataFile);

    const platform::Font textFont = dc.SelectFont(settingpage::DisplayFont(doc, 3));
    dc.TextOut(w, h / 3, heading.title);
    dc.SelectFont(textFont);

    const int left = w / 2 + scrollX;
    const int right = left + heading.ruleCells * w;
    platform::Pen previous = dc.SelectPen({platform::PenStyle::Solid, 3, kRuleGrey});
    dc.MoveTo(left + 3, 2 * h - 3);
    dc.LineTo(right + 3, 2 * h - 3);
    dc.SelectPen({platform::PenStyle::Solid, 2, settingpage::kBlack});
    dc.MoveTo(left, 2 * h);
    dc.LineTo(right, 2 * h);
    dc.SelectPen(previous);
}
