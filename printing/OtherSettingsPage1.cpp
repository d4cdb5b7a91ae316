// The first other-settings page of layouts 1, 2, 3 and 9: rev, alarms, O2
// feedback, boost, sequential turbo, IDLE-IG and lock-up as small ruled
// tables in two columns.

#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintSettingTexts.h"

namespace {

namespace text = printsettingtext;

// Cells as quarter cells (every position of these pages is a quarter).
constexpr int P(double cells) {
    // Quarters are exact in binary, so the cast loses nothing as long as a position is a multiple
    // of 0.25: 3.25 cells give 13. A finer position would be cut down to the quarter below.
    return static_cast<int>(cells * 4);
}

std::string Text(const LocalText& local) {
    return InCurrentLanguage(local);
}

// The page in quarter cells; layout 9 computes its heights from the row
// pitch r = 3 cy / 2 and the quarter q = cy / 4, each truncated once.
struct Sheet {
    const PrintPage& page;
    bool rowPitch = false;

    // Six quarters make one row of one and a half cells, so whole rows are counted first and the
    // remaining quarters added. With cy = 33 the row is 49 and the quarter 8, so 13 quarters land
    // at 2 * 49 + 8 = 106. Positions six quarters apart thus stay evenly spaced despite the
    // truncation. Without rowPitch the page's own QY decides.
    int Y(int quarters) const {
        if (!rowPitch)
            return page.QY(quarters);
        return quarters / 6 * (3 * page.cy / 2) + quarters % 6 * (page.cy / 4);
    }
    // Takes cells, as all of Sheet's drawing methods do; the conversion to device units happens
    // here and in Line and nowhere else in this struct.
    void TextAt(double x, double y, std::string_view s) const {
        page.TextAt(page.QX(P(x)), Y(P(y)), s);
    }
    void TextAt(double x, double y, const LocalText& s) const { TextAt(x, y, Text(s)); }
    void Line(double x1, double y1, double x2, double y2) const {
        page.Line(page.QX(P(x1)), Y(P(y1)), page.QX(P(x2)), Y(P(y2)));
    }
    void Box(double x1, double y1, double x2, double y2) const {
        Line(x1, y1, x2, y1);
        Line(x2, y1, x2, y2);
        Line(x2, y2, x1, y2);
        Line(x1, y2, x1, y1);
    }
    void Rules(double x1, double x2, std::initializer_list<double> ys) const {
        for (double y : ys)
            Line(x1, y, x2, y);
    }
};

struct LabelLine {
    double y;
    LocalText text;
};
struct WordRow {
    // Height of the value in cells; it need not match a label's, because a value may stand beside
    // two label lines.
    double y;
    // Index of a 16-bit word in m_abRevSetting, not a byte offset; DrawRev doubles it before
    // reading.
    int word;
};

// A rev form: its label lines, its values and the box's extra rules.
struct RevForm {
    std::vector<LabelLine> labels;
    std::vector<WordRow> values;
    // Lower edge of the box in cells; the upper edge is fixed at 3 by DrawRev.
    double bottom;
    std::vector<double> rules;
};

// Apart from the rev limiter, two label lines share one box row and their value sits between them:
// the lines at 4.75 and 6.25 belong to the value at 5.5. Words are listed in printing order, not
// storage order: 3, 1 and 5 are the fuel-cut recovery speeds, 4, 2 and 6 the idle speeds for the
// same three loads.
RevForm ElForm() {
    return {{{3.25, text::kRevLimiter},
             {4.75, text::kFuelCutRecovery},
             {6.25, text::kAcOffFull},
             {7.75, text::kFuelCutRecovery},
             {9.25, text::kElOn},
             {10.75, text::kFuelCutRecovery},
             {12.25, text::kAcOnWide},
             {13.75, text::kIdleSpeed},
             {15.25, text::kAcOffFull},
             {16.75, text::kIdleSpeed},
             {18.25, text::kElOn},
             {19.75, text::kIdleSpeed},
             {21.25, text::kAcOnWide}},
            {{3.25, 0}, {5.5, 3}, {8.5, 1}, {11.5, 5}, {14.5, 4}, {17.5, 2}, {20.5, 6}},
            22.5,
            {4.5, 7.5, 10.5, 13.5, 16.5, 19.5}};
}

// Words 1 and 2 hold the two hysteresis speeds here, while ElForm prints the same words as its E/L
// speeds, so the form must suit the unit model. The first three values have single-line rows,
// hence the closer rules at 4.5, 6 and 7.5; word 7 fills the last row.
RevForm VtecForm() {
    return {{{3.25, text::kRevLimiter},
             {4.75, text::kVtecHysHi},
             {6.25, text::kVtecHysLo},
             {7.75, text::kFuelCutRecovery},
             {9.25, text::kAcOffHalf},
             {10.75, text::kFuelCutRecovery},
             {12.25, text::kAcOnFull},
             {13.75, text::kIdleSpeed},
             {15.25, text::kAcOffFull},
             {16.75, text::kIdleSpeed},
             {18.25, text::kAcOnHalf},
             {20.5, text::kBps}},
            {{3.25, 0}, {4.75, 1}, {6.25, 2}, {8.5, 3}, {11.5, 5}, {14.5, 4}, {17.5, 6}, {20.5, 7}},
            22.5,
            {4.5, 6, 7.5, 10.5, 13.5, 16.5, 19.5}};
}

// Adds the in-gear speeds from words 8 and 9, which makes this the longest form: its box ends at
// 28.5 instead of 22.5, and it reads m_abRevSetting up to byte 19.
RevForm InGearForm() {
    return {{{3.25, text::kRevLimiter},
             {4.75, text::kFuelCutRecovery},
             {6.25, text::kAcInGear},
             {7.75, text::kFuelCutRecovery},
             {9.25, text::kAcOffFull},
             {10.75, text::kFuelCutRecovery},
             {12.25, text::kElOn},
             {13.75, text::kFuelCutRecovery},
             {15.25, text::kAcOnWide},
             {16.75, text::kIdleSpeed},
             {18.25, text::kAcInGear},
             {19.75, text::kIdleSpeed},
             {21.25, text::kAcOffFull},
             {22.75, text::kIdleSpeed},
             {24.25, text::kElOn},
             {25.75, text::kIdleSpeed},
             {27.25, text::kAcOnWide}},
            {{3.25, 0},
             {5.5, 8},
             {8.5, 3},
             {11.5, 1},
             {14.5, 5},
             {17.5, 9},
             {20.5, 4},
             {23.5, 2},
             {26.5, 6}},
            28.5,
            {4.5, 7.5, 10.5, 13.5, 16.5, 19.5, 22.5, 25.5}};
}

// The valve-timing form: the E/L form and the changeover speed below it.
RevForm ValveTimingForm() {
    // Labels and rules are kept and extended, but the values are replaced as a whole: the two-line
    // ones sit half a cell higher than in ElForm (5.5 becomes 5) and word 7 is added at 23. The
    // former bottom edge at 22.5 turns into a rule above the new row.
    RevForm form = ElForm();
    form.labels.push_back({22.75, text::kValveTimingLine1});
    form.labels.push_back({24.25, text::kValveTimingLine2});
    form.values = {{3.25, 0}, {5, 3}, {8, 1}, {11, 5}, {14, 4}, {17, 2}, {20, 6}, {23, 7}};
    form.bottom = 25.5;
    form.rules.push_back(22.5);
    return form;
}

// Only the divider and the values' x vary between layouts; the box always runs from 10 to 23
// across, so rules and labels can use fixed positions.
void DrawRev(const Sheet& sheet, const RevForm& form, double divider, double valueX) {
    sheet.TextAt(1, 3, text::kRevTableHeading);
    sheet.Box(10, 3, 23, form.bottom);
    sheet.Line(divider, 3, divider, form.bottom);
    for (double y : form.rules)
        sheet.Line(10, y, 23, y);
    for (const LabelLine& label : form.labels)
        sheet.TextAt(10.5, label.y, label.text);
    // The words are stored low byte first. Word 3, for example, is read from bytes 6 and 7.
    const std::uint8_t* words = sheet.page.doc.m_abRevSetting.data();
    for (const WordRow& row : form.values)
        sheet.TextAt(valueX, row.y, platform::Format("%4d", WordAt(words, 2 * row.word)));
}

// An alarm table of three rows from (x, y): display flag, a value, a blink
// time; labelX and the values' x as the layout places them.
struct AlarmPlace {
    // The callers fill these nine fields by position and all are doubles, so a changed order still
    // compiles and merely moves the print. All are in cells.
    double headingX;
    double y;
    double boxLeft;
    double boxRight;
    double divider;
    double labelX;
    double flagX;
    double valueX;
    double blinkX;
};

void DrawAlarm(const Sheet& sheet, const AlarmPlace& at, const LocalText& heading,
               const LocalText& valueLabel, int flag, std::string_view value, int blink) {
    // Every height below is relative to y, with rows one and a half cells high, so the whole table
    // takes 4.5 cells and can be moved by changing y alone.
    const double y = at.y;
    sheet.TextAt(at.headingX, y, heading);
    sheet.TextAt(at.headingX, y + 1.5, text::kKnockingAlarmHeading);
    sheet.Box(at.boxLeft, y, at.boxRight, y + 4.5);
    sheet.Line(at.divider, y, at.divider, y + 4.5);
    sheet.Rules(at.boxLeft, at.boxRight, {y + 1.5, y + 3});
    sheet.TextAt(at.labelX, y + 0.25, text::kShowLabel);
    sheet.TextAt(at.labelX, y + 1.75, valueLabel);
    sheet.TextAt(at.labelX, y + 3.25, text::kBlinkLabel);
    sheet.TextAt(at.flagX, y + 0.25, YesNoText(flag));
    sheet.TextAt(at.valueX, y + 1.75, value);
    // The blink time is stored in steps of 20: a byte of 25 prints as 500.
    sheet.TextAt(at.blinkX, y + 3.25, platform::Format("%3d", blink * 20));
}

// Entry 0 of the warning arrays is the injector duty here and entry 2 the knocking level.
// PrintOtherSettings2V2 reads the same record differently: there entry 0 is the A/F voltage and
// entry 1 the duty.
void DrawAlarms(const Sheet& sheet, const AlarmPlace& injector, const AlarmPlace& knocking) {
    const WarningSetting& warning = sheet.page.doc.m_abWarningSetting;
    DrawAlarm(sheet, injector, text::kInjectorDutyHeading, text::kDutyLabel, warning.anFlag[0],
              InjectorDutyText(warning.awValue[0]), warning.abTime[0]);
    DrawAlarm(sheet, knocking, text::kKnockingHeading, text::kLevelLabel, warning.anFlag[2],
              platform::Format("%3d", warning.awValue[2]), warning.abTime[2]);
}

// The coefficient takes two label lines but one value, so no rule is drawn at 6 and the value is
// printed there, between the two.
void DrawO2(const Sheet& sheet) {
    const O2Feedback& o2 = sheet.page.doc.m_abO2Feedback;
    sheet.TextAt(24, 3, text::kO2TableHeading);
    sheet.Box(34, 3, 49, 7.5);
    sheet.Line(44, 3, 44, 7.5);
    sheet.Line(34, 4.5, 49, 4.5);
    sheet.TextAt(34.5, 3.25, text::kO2StopRow);
    sheet.TextAt(34.5, 4.75, text::kO2CoefficientRow);
    sheet.TextAt(34.5, 6.25, text::kO2CoefficientRow2);
    // YesNoText answers a non-zero flag with kNo, which suits a row that asks about stopping:
    // nEnable = 1 prints kNo.
    sheet.TextAt(45, 3.25, YesNoText(o2.nEnable));
    sheet.TextAt(45, 6, MapCoefficientText(o2.wValue));
}

// The boost table of the control kit, its top at y: "on " over the "off"
// of the set byte 2 names, for sets 0-3 only unless anyMark (then any
// value marks the row it counts down to).
void DrawBoostKit(const Sheet& sheet, double y, double dutyX, bool anyMark) {
    // Byte 0 is the use flag, 1 the normal duty, 2 the chosen set, 3 to 6 the pressures and 7 to
    // 10 the duties of the four sets. DrawBoostSequential reads the same bytes but leaves out byte
    // 1.
    const std::array<std::uint8_t, 11>& boost = sheet.page.doc.m_abBoostSetting;
    sheet.TextAt(24, y, text::kBoostTableHeading);
    sheet.Box(34, y, 49, y + 10.5);
    // The column dividers start below the two full-width rows for use and normal duty.
    sheet.Line(37, y + 3, 37, y + 10.5);
    sheet.Line(44, y + 3, 44, y + 10.5);
    sheet.Rules(34, 49, {y + 1.5, y + 3, y + 4.5, y + 6, y + 7.5, y + 9});
    sheet.TextAt(34.5, y + 0.25, text::kBoostKitUse);
    sheet.TextAt(34.5, y + 1.75, text::kNormalDutyLabel);
    sheet.TextAt(38.5, y + 3.25, text::kPressureColumn);
    sheet.TextAt(44.5, y + 3.25, text::kDutyColumn);
    sheet.TextAt(45, y + 0.25, YesNoText(boost[0]));
    sheet.TextAt(45, y + 1.75, platform::Format("%4d", boost[1]));
    for (int i = 0; i < 4; ++i) {
        const double rowY = y + 4.75 + 1.5 * i;
        sheet.TextAt(39, rowY, BoostPressureText(boost[static_cast<std::size_t>(3 + i)]));
        sheet.TextAt(dutyX, rowY, platform::Format("%d", boost[static_cast<std::size_t>(7 + i)]));
        // Each row first gets "off"; the mark of the chosen set must therefore come after the
        // loop, or it would be overprinted.
        sheet.TextAt(35, rowY, text::kOff);
    }
    // Byte 2 counts rows from the first set: a value of 2 puts the mark at y + 7.75, the height of
    // the third row.
    if (boost[2] <= 3 || anyMark)
        sheet.TextAt(35, y + 4.75 + 1.5 * boost[2], text::kSetOn);
}

void DrawBoostSequential(const Sheet& sheet) {
    const std::array<std::uint8_t, 11>& boost = sheet.page.doc.m_abBoostSetting;
    sheet.TextAt(24, 10, text::kBoostTableHeading);
    sheet.Box(34, 10, 49, 19);
    sheet.Line(36.5, 13, 36.5, 19);
    sheet.Line(40, 11.5, 40, 19);
    sheet.Line(44.5, 11.5, 44.5, 19);
    // Full-width rules separate the sets, while the shorter ones at 14.5 and 17.5 start at 36.5
    // and split a set into its primary and secondary row. The left column thus keeps one tall cell
    // per set for the on/off mark.
    sheet.Rules(34, 49, {11.5, 13, 16});
    sheet.Rules(36.5, 49, {14.5, 17.5});
    sheet.TextAt(34.5, 10.25, text::kSequentialUse);
    sheet.TextAt(40.75, 11.75, text::kPressureColumn);
    sheet.TextAt(45.5, 11.75, text::kDutyColumn);
    const LocalText rows[] = {text::kPrimary, text::kSecondary, text::kPrimary, text::kSecondary};
    // Two rows form one set: rows 0 and 1 the first, rows 2 and 3 the second. Row 2, the second
    // set's primary, takes pressure byte 5 and duty byte 9.
    for (int i = 0; i < 4; ++i) {
        const double rowY = 13.25 + 1.5 * i;
        sheet.TextAt(36.75, rowY, rows[i]);
        sheet.TextAt(41, rowY, BoostPressureText(boost[static_cast<std::size_t>(3 + i)]));
        sheet.TextAt(46, rowY, platform::Format("%d", boost[static_cast<std::size_t>(7 + i)]));
    }
    sheet.TextAt(45, 10.25, YesNoText(boost[0]));
    sheet.TextAt(34.5, 14, text::kOff);
    sheet.TextAt(34.5, 17, text::kOff);
    // Only two sets exist here, so a value above 1 leaves both cells at "off".
    if (boost[2] <= 1)
        sheet.TextAt(34.5, boost[2] == 0 ? 14 : 17, text::kSetOn);
}

void DrawSequentialTurbo(const Sheet& sheet) {
    // Three groups of three bytes: the throttle points, then the low and the high changeover
    // speeds. Row i takes bytes i, 3 + i and 6 + i.
    const std::array<std::uint8_t, 9>& sequential = sheet.page.doc.m_abSequential;
    sheet.TextAt(24, 22, text::kSequentialHeading);
    sheet.Box(34, 22, 49, 29.5);
    sheet.Line(39, 22, 39, 29.5);
    // This divider starts one row lower than the one at 39, because the changeover heading spans
    // both speed columns.
    sheet.Line(44, 23.5, 44, 29.5);
    sheet.Line(39, 23.5, 49, 23.5);
    sheet.Rules(34, 49, {25, 26.5, 28});
    sheet.TextAt(34.5, 22.25, text::kThrottleLabel);
    sheet.TextAt(34.5, 23.75, text::kVoltageMv);
    sheet.TextAt(40, 22.25, text::kChangeoverLabel);
    sheet.TextAt(40, 23.75, text::kHysLo);
    sheet.TextAt(45, 23.75, text::kHysHi);
    for (std::size_t i = 0; i < 3; ++i) {
        const double rowY = 25.25 + 1.5 * static_cast<double>(i);
        // A byte covers 5000 mV in 256 steps. Multiplying before dividing keeps the precision: 128
        // gives 2500 and 255 gives 4980, the fraction being dropped.
        sheet.TextAt(35, rowY, platform::Format("%4d", sequential[i] * 5000 / 256));
        // Speeds are stored in steps of 40, so the largest byte prints as 10200 and needs the
        // five-digit field.
        sheet.TextAt(40, rowY, platform::Format("%5d", sequential[3 + i] * 40));
        sheet.TextAt(45, rowY, platform::Format("%5d", sequential[6 + i] * 40));
    }
}

// A one-row table of flags at y: heading, box, divider, label and value.
void DrawFlagRow(const Sheet& sheet, const LocalText& heading, double headingX, double y,
                 double divider, const LocalText& label, double labelX, double valueX,
                 std::string_view value) {
    sheet.TextAt(headingX, y, heading);
    sheet.Box(34, y, 49, y + 1.5);
    sheet.Line(divider, y, divider, y + 1.5);
    sheet.TextAt(labelX, y + 0.25, label);
    sheet.TextAt(valueX, y + 0.25, value);
}

// The wordings differ in spacing between layouts, so the caller passes the pair that suits its
// value position.
std::string OnOff(int flag, const LocalText& on, const LocalText& off) {
    return Text(flag != 0 ? on : off);
}

void DrawTitle(const PrintPage& page) {
    // Placed in whole cells straight on the page, so the row pitch of a Sheet does not affect it;
    // the last argument makes the title 3 units taller than the page font.
    page.Title(20 * page.cx, page.cy, Text(text::kOtherSettings1Title), 3);
}

}  // namespace

// Serves layout 3 with the sequential turbo tables and any other layout passed in with the boost
// control kit.
void PrintOtherSettings1V1(const PrintPage& page, int layout) {
    const Sheet sheet{page};
    const bool sequential = layout == 3;
    DrawTitle(page);
    // Both forms end at 22.5, which leaves the left column free for the alarm tables at 24 and 30
    // whichever is chosen.
    DrawRev(sheet, page.doc.m_nUnitModel == 4 ? VtecForm() : ElForm(), 18, 19);
    DrawAlarms(sheet, {1, 24, 10, 23, 18, 11, 19, 19, 20}, {1, 30, 10, 23, 18, 11, 19, 20, 20});
    DrawO2(sheet);
    if (sequential) {
        DrawBoostSequential(sheet);
        DrawSequentialTurbo(sheet);
    } else {
        DrawBoostKit(sheet, 10, 46, false);
    }
    // The row goes below whatever fills the right column: the sequential turbo table ends at 29.5,
    // the kit's boost table at 20.5.
    DrawFlagRow(sheet, text::kIdleIgHeading, 23.5, sequential ? 31 : 24, 46, text::kIdleIgStop,
                35.5, 46, OnOff(page.doc.m_abIdleIg, text::kOnSpaced, text::kOffSpaced));
}

// Prints no alarms, as layout 2 has them on its second page; the left column holds the rev form
// alone, which gives the long in-gear form its room.
void PrintOtherSettings1V2(const PrintPage& page) {
    const CQVCOMDoc& doc = page.doc;
    const Sheet sheet{page};
    const bool model10 = doc.m_nUnitModel == 10;
    DrawTitle(page);
    if (model10)
        DrawRev(sheet, InGearForm(), 18, 19);
    else
        DrawRev(sheet, doc.m_nUnitModel == 2 && doc.m_nModelVariant == 1 ? VtecForm() : ElForm(),
                18, 19);
    DrawO2(sheet);
    DrawBoostKit(sheet, 10, 46, false);
    // Model 10 moves this row up to 22.5, where it ends at 24 and clears the lock-up table that
    // starts at 25.5.
    DrawFlagRow(sheet, text::kIdleIgHeading, 23.5, model10 ? 22.5 : 24, 46, text::kIdleIgStop, 35.5,
                47, OnOff(doc.m_abIdleIg, text::kOn, text::kOff));
    if (model10) {
        sheet.TextAt(23.5, 25.5, text::kLockUpHeading);
        sheet.Box(34, 25.5, 49, 28.5);
        sheet.Line(46, 25.5, 46, 28.5);
        sheet.Line(34, 27, 49, 27);
        sheet.TextAt(35.5, 25.75, text::kLockUpDisplay);
        sheet.TextAt(35.5, 27.25, text::kFullLockUpMode);
        sheet.TextAt(47, 25.75, OnOff(doc.m_byLockUpDisplay, text::kOn, text::kOff));
        sheet.TextAt(47, 27.25, OnOff(doc.m_byFullLockUpMode, text::kOn, text::kOff));
    }
}

void PrintOtherSettings1V9(const PrintPage& page) {
    const CQVCOMDoc& doc = page.doc;
    // The second member turns on the row pitch, so all heights drawn through this sheet follow
    // layout 9's rounding.
    const Sheet sheet{page, true};
    DrawTitle(page);
    DrawRev(sheet, ValveTimingForm(), 19, 19.5);
    // The O2 table stands in the left column under the rev form, which ends at 25.5. DrawO2 cannot
    // serve here, since its positions are fixed in the right column.
    sheet.TextAt(1, 27, text::kO2TableHeading9);
    sheet.Box(10, 27, 23, 31.5);
    sheet.Line(19, 27, 19, 31.5);
    sheet.Line(10, 28.5, 23, 28.5);
    sheet.TextAt(10.5, 27.25, text::kO2StopRow9);
    sheet.TextAt(10.5, 28.75, text::kO2CoefficientRow9);
    sheet.TextAt(10.5, 30.25, text::kO2CoefficientRow9b);
    sheet.TextAt(19.5, 27.25, YesNoText(doc.m_abO2Feedback.nEnable));
    sheet.TextAt(19.5, 29, MapCoefficientText(doc.m_abO2Feedback.wValue));
    // The right column stacks the alarms at 3 and 9, the boost table from 15 to 25.5 and the
    // IDLE-IG row at 27; changing one height means checking the next.
    DrawAlarms(sheet, {24, 3, 34, 49, 44, 34.5, 45, 45, 45}, {24, 9, 34, 49, 44, 34.5, 45, 45, 45});
    DrawBoostKit(sheet, 15, 45, true);
    DrawFlagRow(sheet, text::kIdleIgHeading9, 24, 27, 44, text::kIdleIgStop, 34.5, 45,
                OnOff(doc.m_abIdleIg, text::kOnWide, text::kOffSpaced));
}
