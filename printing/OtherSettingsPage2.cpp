// The second page of other settings: the hand-controller prohibitions with
// the alarms (layout 2) or the pressure sensor data (layout 1).

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintSettingTexts.h"

namespace {

namespace text = printsettingtext;

// Value of m_aVariant[23] for which KerrolItemName gives empty names.
constexpr int kNoKerrolItems = -1;
// Value of m_aVariant[23] that selects the second name table and, in layout 2, 14 rows instead of
// 10.
constexpr int kKerrolItemSet100 = 100;
constexpr int kOneFlagModel = 8;  // one display flag for all alarms

std::string Text(const LocalText& local) {
    return InCurrentLanguage(local);
}

// A frame in quarter cells with rules across it every one and a half cells.
void RuledFrame(const PrintPage& page, int qx1, int qy1, int qx2, int qy2) {
    page.FrameQ(qx1, qy1, qx2, qy2);
    // Stops short of the lower edge, which the frame has already drawn: from 20 to 80 the rules
    // run from 26 to 74, making ten rows.
    for (int qy = qy1 + 6; qy < qy2; qy += 6)
        page.LineQ(qx1, qy, qx2, qy);
}

// The prohibitions of the hand controller's items, named by names(i).
template <class Names>
void DrawKerrolSection(const PrintPage& page, int rows, Names names) {
    // TextCells takes whole cells, while the frame and the rows below count quarters; 5 cells and
    // 20 quarters are the same height.
    page.TextCells(1, 5, Text(text::kKerrolSettingHeading));
    RuledFrame(page, 44, 20, 84, 20 + 6 * rows);
    page.LineQ(64, 20, 64, 20 + 6 * rows);
    // Item i pairs names(i) with lock i, so rows must not exceed the lock array or the table
    // behind names.
    for (int i = 0; i < rows; ++i) {
        page.TextQ(46, 21 + 6 * i, names(i));
        page.TextQ(70, 21 + 6 * i, LockText(page.doc.m_anKerrolLock[static_cast<std::size_t>(i)]));
    }
}

std::string ShowText(int flag) {
    // A non-zero flag makes YesNoText return kNo; zero gets the alarm tables' own wording kShowYes
    // instead of the common kYes.
    return flag != 0 ? std::string(YesNoText(flag)) : Text(text::kShowYes);
}

// An alarm table of rows at (34, y) to (44, ...), values at x 40.
void DrawAlarm(const PrintPage& page, int y, const LocalText& heading1, const LocalText& heading2,
               const std::vector<std::pair<int, std::pair<LocalText, std::string>>>& rows) {
    page.TextCells(24, y, Text(heading1));
    page.TextCells(24, y + 1, Text(heading2));
    const int qy = 4 * y;
    // The frame grows with the rows, six quarters each: five rows from cell 5 end at quarter 50,
    // clear of the next table at 56.
    const int bottom = qy + 6 * static_cast<int>(rows.size());
    RuledFrame(page, 136, qy, 176, bottom);
    page.LineQ(156, qy, 156, bottom);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rowY = qy + 1 + 6 * static_cast<int>(i);
        // The first member of a row is its label's x in quarter cells, so single labels can be
        // indented; the values all start at 160.
        page.TextQ(rows[i].first, rowY, Text(rows[i].second.first));
        page.TextQ(160, rowY, rows[i].second.second);
    }
}

void DrawTitle(const PrintPage& page) {
    page.Title(20 * page.cx, page.cy, Text(text::kOtherSettings2Title), 3);
}

}  // namespace

// Returns before touching the name table when there are no items; otherwise index must lie within
// the chosen table, as it is not checked.
std::string KerrolItemName(const CQVCOMDoc& doc, int index) {
    const int itemSet = doc.m_aVariant[23];
    if (itemSet == kNoKerrolItems)
        return {};
    return Text(text::kKerrolNames[itemSet == kKerrolItemSet100 ? 1 : 0][index]);
}

void PrintOtherSettings2V2(const PrintPage& page) {
    const CQVCOMDoc& doc = page.doc;
    const WarningSetting& warning = doc.m_abWarningSetting;
    DrawTitle(page);
    // Without named items the section still prints ten rows, with blank names beside their lock
    // states.
    const int rows = doc.m_aVariant[23] == kKerrolItemSet100 ? 14 : 10;
    DrawKerrolSection(page, rows, [&doc](int i) { return KerrolItemName(doc, i); });
    DrawAlarm(page, 5, text::kInjectorAlarmHeading, text::kAlarmHeading,
              {{138, {text::kShowLabel, ShowText(warning.anFlag[0])}},
               {140, {text::kAfVoltageLabel, platform::Format("%4d", warning.awValue[0] * 5)}},
               {138, {text::kBlinkLabel, platform::Format("%3d", warning.abTime[0] * 20)}},
               {138, {text::kInjectorDutyLabel, InjectorDutyText(warning.awValue[1])}},
               {138, {text::kBlinkLabel, platform::Format("%3d", warning.abTime[1] * 20)}}});
    // The one-flag model shows or hides knocking with flag 0 as well, which leaves its flag 2 free
    // for the regular row further down.
    const int knockingFlag =
        doc.m_nUnitModel == kOneFlagModel ? warning.anFlag[0] : warning.anFlag[2];
    DrawAlarm(page, 14, text::kKnockingHeading, text::kKnockingAlarmHeading,
              {{138, {text::kShowLabel, ShowText(knockingFlag)}},
               {140, {text::kLevelLabel, platform::Format("%3d", warning.awValue[2])}},
               {138, {text::kBlinkLabel, platform::Format("%3d", warning.abTime[2] * 20)}}});
    // Here flag 2 is an on/off state of its own, printed only for variant 0 of the one-flag model.
    if (doc.m_nUnitModel == kOneFlagModel && doc.m_nModelVariant == 0) {
        page.TextCells(24, 20, Text(text::kRegularHeading));
        page.FrameQ(136, 80, 176, 86);
        page.LineQ(168, 80, 168, 86);
        // Centred between cells 34 and 42, the same edges as quarters 136 and 168 of the frame and
        // divider.
        page.TextCentredH(34 * page.cx, 42 * page.cx, page.QY(81), Text(text::kRegularLabel));
        page.TextCentredH(42 * page.cx, 44 * page.cx, page.QY(81),
                          Text(warning.anFlag[2] != 0 ? text::kOn : text::kOff));
    }
}

void PrintOtherSettings2V1(const PrintPage& page) {
    const CQVCOMDoc& doc = page.doc;
    DrawTitle(page);
    const bool model3 = doc.m_nUnitModel == 3;
    // Always ten items, and the names depend on the unit model alone; m_aVariant[23] is not
    // consulted in this layout.
    DrawKerrolSection(page, 10, [model3](int i) {
        return Text(model3 ? text::kKerrolModel3Names[i] : text::kKerrolNames[0][i]);
    });
    const PressureSensor& sensor = doc.m_abPressureSensor;
    page.TextCells(22, 5, Text(text::kPressureSensorHeading));
    // Six rows: the column headings and the five sensors.
    RuledFrame(page, 124, 20, 176, 56);
    page.LineQ(136, 20, 136, 56);
    page.LineQ(156, 20, 156, 56);
    page.TextQ(126, 21, Text(text::kSelectColumn));
    page.TextQ(138, 21, Text(text::kSlopeColumn));
    page.TextQ(158, 21, Text(text::kOffsetColumn));
    // The table holds slope and offset in turn, so sensor 3 has its slope in entry 6 and its
    // offset in entry 7.
    for (int j = 0; j < 5; ++j) {
        const int qy = 27 + 6 * j;
        page.TextQ(126, qy, Text(text::kUnselectedMark));
        page.TextQ(140, qy,
                   platform::Format("%5d", sensor.awTable[static_cast<std::size_t>(2 * j)]));
        page.TextQ(160, qy,
                   platform::Format("%5d", sensor.awTable[static_cast<std::size_t>(2 * j + 1)]));
    }
    // The selected mark goes over the unselected one already drawn in that row, so it has to
    // follow the loop. A value above 4 matches no row and leaves all five unselected.
    if (sensor.bySelect <= 4)
        page.TextQ(126, 27 + 6 * sensor.bySelect, Text(text::kSelectedMark));
}
