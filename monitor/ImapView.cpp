// The channel list: names, units, the trace legend, the marked channel and
// the values of the shown sample.

#include "monitor/ImapView.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "document/channels/AnalogSensorTypes.h"
#include "monitor/ChannelListRows.h"
#include "monitor/MonitorGraph.h"
#include "monitor/PaneCommandRules.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "resources/MonitorTexts.h"

using namespace channellist;
using platform::Cp932Width;

namespace {

constexpr char kFirstAnalogName[] = "AN1";  // the list of names ends before it
const platform::Color kMarkGrey = platform::Rgb(128, 128, 128);

const PaneCommandRule kCommandRules[] = {
    {cmdid::kTextOut, PaneRule::LogOnly},
    {cmdid::kFuelMapTable, PaneRule::NotWhileMapOpen},
    {platform::cmd::kFilePrintSetup, PaneRule::NotOnline},
    {platform::cmd::kFileNew, PaneRule::NeverHere},
    {cmdid::kFuelSetting, PaneRule::NeverHere},
    {cmdid::kIgnitionSetting, PaneRule::NeverHere},
    {cmdid::kAirFlowSetting, PaneRule::NeverHere},
    {cmdid::kBoostSetting, PaneRule::NeverHere},
    {cmdid::kInitialization, PaneRule::NeverHere},
    {cmdid::kPasswordSetting, PaneRule::NeverHere},
    {cmdid::kSequentialSetting, PaneRule::NeverHere},
    {cmdid::kSensorDisplay, PaneRule::NeverHere},
    {cmdid::kShiftMapSetting, PaneRule::NeverHere},
    {cmdid::kSltDutySetting, PaneRule::NeverHere},
};

// A sensor type that is not found gives an empty name, so the input's row is still drawn and the
// rows below keep their places.
std::string_view SensorName(const CQVCOMDoc& doc, int input) {
    const AnalogSensorType* type = FindAnalogSensorType(doc.m_anAnalogSensor[input]);
    return type ? type->name : std::string_view();
}

std::string_view SensorUnit(const CQVCOMDoc& doc, int input) {
    const AnalogSensorType* type = FindAnalogSensorType(doc.m_anAnalogSensor[input]);
    return type ? type->unit : std::string_view();
}

std::string AnalogRowText(const CQVCOMDoc& doc, int input) {
    return platform::Format(InCurrentLanguage(monitortext::kAnalogRow), input + 1,
                            std::string(SensorName(doc, input)).c_str());
}

// The name the channel is known by with or without the external inputs.
const std::string& ShownName(const CQVCOMDoc& doc, const ChannelDef& channel) {
    return channel.m_astrName[doc.m_wExtInput != 0 ? 0 : 1];
}

bool HasName(const std::string& name) {
    return !name.empty() && name != kBlankChannelName;
}

}  // namespace

CQVCOMDoc* CImapView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Depends on m_sizeCell, so SelectDisplayFont must have run before rows are placed or clicks are
// measured.
int CImapView::RowHeight() const {
    return m_sizeCell.cy + kRowGap;
}

// Besides selecting the font it stores the cell size that all row and column positions are
// computed from. The previous font is returned for a caller that has to restore it.
platform::Font CImapView::SelectDisplayFont(platform::Canvas& canvas) {
    const CQVCOMDoc* doc = GetDocument();
    const platform::Font previous = canvas.SelectFont(DisplayFontAt(doc, DisplayFontHeight(doc)));
    m_sizeCell = CharCell(canvas);
    return previous;
}

// A live update does not repaint the list; new values are drawn over it through OnSampleShown
// instead.
void CImapView::OnUpdate(platform::View*, long hint) {
    if (hint != kLiveHint)
        Invalidate();
}

// Runs on gaining and on losing activation alike, as the flag is not tested before the views are
// updated.
void CImapView::OnActivateView(bool activate, platform::View* activated,
                               platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument())
        doc->UpdateAllViews(nullptr, 0);
    View::OnActivateView(activate, activated, deactivated);
}

bool CImapView::OnUpdateCommand(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    return doc && ApplyPaneRule(kCommandRules, ui, *doc);
}

void CImapView::OnDraw(platform::Canvas& canvas) {
    if (!GetDocument())
        return;
    const platform::Font previous = SelectDisplayFont(canvas);
    // The returned number of the last row sets the scroll height: 40 rows with a 16-pixel cell, so
    // 19 pixels per row, give 41 * 19 + 8 = 787.
    const int rows = DrawChannelList(canvas);
    DrawTraceLegend(canvas);
    canvas.SelectFont(previous);
    // Down to the last row's text and a little more, and across to the end of
    // the units: a pane narrower than that (the list's scroll bar takes room
    // too) scrolls sideways to them instead of cutting them.
    SetScrollSizes({ListWidth(), (rows + 1) * RowHeight() + m_sizeCell.cy / 2});
}

// Widths are counted in columns of half a cell. A longest name of 20, a widest unit of 6 and a
// cell 16 wide give (20 + 11 + 6 + 1) * 8 = 304 pixels, the last column being spare. The 11 must
// match the unit column in DrawChannelList and DrawValues.
int CImapView::ListWidth() const {
    const CQVCOMDoc* doc = GetDocument();
    int longestName = LongestValueName();
    // Both boost units are measured, since DrawValues may switch between them without the list
    // being laid out again.
    int widestUnit = std::max(Cp932Width(InCurrentLanguage(monitortext::kListPressureUnit)),
                              Cp932Width(InCurrentLanguage(monitortext::kListVacuumUnit)));
    for (const ChannelDef& channel : doc->m_aChannel) {
        if (IsListed(channel, doc->m_wExtraItems))
            widestUnit = std::max(widestUnit, Cp932Width(channel.m_strUnit));
    }
    if (doc->m_wExtInput == 1) {
        for (int k = 0; k < kAnalogInputs; ++k) {
            longestName = std::max(longestName, Cp932Width(AnalogRowText(*doc, k)));
            widestUnit = std::max(widestUnit, Cp932Width(SensorUnit(*doc, k)));
        }
    }
    return (longestName + 11 + widestUnit + 1) * m_sizeCell.cx / 2;
}

int CImapView::LongestValueName() const {
    const CQVCOMDoc* doc = GetDocument();
    int longest = 0;
    for (const ChannelDef& channel : doc->m_aChannel) {
        if (IsListed(channel, doc->m_wExtraItems))
            longest = std::max(longest, Cp932Width(channel.m_astrName[3]));
    }
    return longest;
}

int CImapView::DrawChannelList(platform::Canvas& canvas) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int r = RowHeight();

    // The channels listed, in rows from 1, up to the first analog input.
    std::vector<const ChannelDef*> listed;
    // The table's own analog entries are not used for the rows: the loop stops at the first of
    // them, and AnalogRowText builds those rows with the sensor names, when external inputs are
    // present.
    for (const ChannelDef& channel : doc->m_aChannel) {
        if (channel.m_astrName[3] == kFirstAnalogName)
            break;
        if (IsListed(channel, doc->m_wExtraItems))
            listed.push_back(&channel);
    }
    const bool analog = doc->m_wExtInput == 1;
    int longest = 0;
    int row = 0;
    for (const ChannelDef* channel : listed) {
        canvas.TextOut(cx, ++row * r, channel->m_astrName[3]);
        longest = std::max(longest, platform::Cp932Width(channel->m_astrName[3]));
    }
    for (int k = 0; analog && k < kAnalogInputs; ++k) {
        const std::string text = AnalogRowText(*doc, k);
        canvas.TextOut(cx, ++row * r, text);
        longest = std::max(longest, platform::Cp932Width(text));
    }

    // The unit column depends on the longest name, so the units need a second pass. It restarts
    // the row count and walks the same channels in the same order, which keeps each unit beside
    // its name.
    const int unitX = (longest + 11) * cx / 2;
    row = 0;
    for (const ChannelDef* channel : listed)
        canvas.TextOut(unitX, ++row * r, channel->m_strUnit);
    for (int k = 0; analog && k < kAnalogInputs; ++k)
        canvas.TextOut(unitX, ++row * r, SensorUnit(*doc, k));

    const platform::Brush previousBrush = canvas.SelectBrush({false, kMarkGrey});
    // The mark sits in the blank cell left of the names. Rows count from 1, hence the added 1: a
    // count of 0 marks the first row.
    const int marked = doc->CountUsableChannels(doc->m_nScaleCount);
    canvas.Ellipse({2, (marked + 1) * r, cx - 2, (marked + 1) * r + m_sizeCell.cy});
    canvas.SelectBrush(previousBrush);
    return row;
}

void CImapView::DrawTraceLegend(platform::Canvas& canvas) {
    CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int r = RowHeight();
    // Must come before m_anTrace is read below, and is why the document is not const here.
    doc->ResolveDisplayChannels();
    for (int k = 0; k < kTraceCount; ++k) {
        const int channel = doc->m_anTrace[k];
        if (channel < 0 || channel >= kNoTrace)
            continue;
        // Puts the line just under the channel's text: with a count of 0 and a 16-pixel cell the
        // text spans y 19 to 35, and the line is at 2 * 19 - 3 = 35.
        const int y = (doc->CountUsableChannels(channel) + 2) * r - 3;
        const platform::Pen previous =
            canvas.SelectPen({platform::PenStyle::Solid, 2,
                              monitorgraph::kTraceColours[static_cast<std::size_t>(k)]});
        canvas.MoveTo(cx, y);
        canvas.LineTo(8 * cx, y);
        canvas.SelectPen(previous);
    }
}

bool CImapView::OnSampleShown(int sample) {
    DrawSampleValues(sample);
    return true;
}

void CImapView::DrawSampleValues(int sample) {
    if (!GetDocument())
        return;
    // Draws straight on the window, outside OnDraw. The origin is moved by the scroll position so
    // that the list's own coordinates hold here too. Without a canvas the sample is simply not
    // shown.
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
        dc->SetWindowOrigin(ScrollPosition());
        SelectDisplayFont(*dc);
        DrawValues(*dc, sample);
    }
}

void CImapView::DrawValues(platform::Canvas& canvas, int sample) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int r = RowHeight();
    canvas.TextOut(5 * cx, 3, SampleTimeText(doc->m_strSampling, sample));

    const int longest = LongestValueName();
    // Values start 6 half-cell columns left of the units: a longest name of 20 and a cell 16 wide
    // put them at 200 and 248 pixels.
    const int valueX = (longest + 5) * cx / 2;
    const int unitX = (longest + 11) * cx / 2;
    // A channel's value stands on the row of its index, listed or not.
    for (int i = 0; i < kMonitorChannels; ++i) {
        const ChannelDef& channel = doc->m_aChannel[i];
        if (IsListed(channel, doc->m_wExtraItems) && HasName(ShownName(*doc, channel)))
            canvas.TextOut(valueX, (i + 1) * r, doc->m_astrValue[i]);
    }
    // Written again with each sample, over the unit from the channel table, because it follows
    // m_nBoostUnit.
    canvas.TextOut(unitX, BoostUnitRow(doc->m_nUnitModel) * r,
                   InCurrentLanguage(doc->m_nBoostUnit == 0 ? monitortext::kListPressureUnit
                                                            : monitortext::kListVacuumUnit));
    if (doc->m_wExtInput != 1)
        return;
    const int first = AnalogValueRow(doc->m_nUnitModel, doc->m_aChannel, doc->m_wExtraItems);
    for (int k = 0; k < kAnalogInputs; ++k) {
        const std::string& value = doc->m_astrAnalogValue[k];
        canvas.TextOut(valueX, (first + k) * r, value);
        if (doc->m_anAnalogSensor[k] == kBoostSensorType) {
            // For a boost sensor the sign in the value's text picks the unit: "-0.35" gets the
            // vacuum unit, "0.80" the pressure unit.
            const bool vacuum = value.find('-') != std::string::npos;
            canvas.TextOut(unitX, (first + k) * r,
                           InCurrentLanguage(vacuum ? monitortext::kListVacuumUnit
                                                    : monitortext::kListPressureUnit));
        }
    }
}

void CImapView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The canvas is needed only to refresh m_sizeCell, which RowHeight uses below.
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC())
        SelectDisplayFont(*dc);
    // Scrolling is added first: with 19-pixel rows, a click at 45 in a list scrolled by 100 is y =
    // 145, which lies in row 6, counted from 0.
    const int row = RowAt(point.y + ScrollPosition().y, RowHeight());
    if (row < 0)
        return;
    const int channel = ChannelOfRow(doc->m_aChannel, row, doc->m_wExtraItems);
    // A row below the table's last channel marks nothing.
    if (channel < kMonitorChannels && HasName(ShownName(*doc, doc->m_aChannel[channel])))
        doc->m_nScaleCount = channel;
    // Reached even when the clicked channel has no name; the old mark then stays and the views are
    // just redrawn.
    doc->RefreshViews();
    Invalidate();
}

// The wheel does nothing in the list.
bool CImapView::OnMouseWheel(unsigned, int, platform::Point) {
    // Returning true reports the wheel as handled.
    return true;
}
