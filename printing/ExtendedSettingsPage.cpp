// The extended settings page: seven panels of the unit's extension blocks,
// each at its origin in quarter cells.

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintPanelTexts.h"

namespace {

namespace text = printpaneltext;

// Positions in a panel are quarter-cell offsets from its origin.
struct Panel {
    // A reference: a panel lives no longer than the drawing function that makes it.
    const PrintPage& page;
    int x;
    int y;

    void Text(int dx, int dy, std::string_view s) const { page.TextQ(x + dx, y + dy, s); }
    void Text(int dx, int dy, const LocalText& s) const { Text(dx, dy, InCurrentLanguage(s)); }
    void Box(int dx1, int dy1, int dx2, int dy2) const {
        page.BoxQ(x + dx1, y + dy1, x + dx2, y + dy2);
    }
    void HLine(int dx1, int dx2, int dy) const { page.LineQ(x + dx1, y + dy, x + dx2, y + dy); }
    void VLine(int dx, int dy1, int dy2) const { page.LineQ(x + dx, y + dy1, x + dx, y + dy2); }
    // A value in its box (from a quarter cell above the value's row to five
    // below it), two quarter cells in, and its unit one quarter cell beside.
    void Value(int dx1, int dx2, int dy, std::string_view value,
               const LocalText* unit = nullptr) const {
        Box(dx1, dy - 1, dx2, dy + 5);
        Text(dx1 + 2, dy, value);
        if (unit)
            Text(dx2 + 1, dy, *unit);
    }
};

// Padded to five characters, so that short numbers end at the same place in their boxes; a longer
// one is not cut.
std::string Raw(long long value) {
    return platform::Format("%5lld", value);
}

// The block behind the table holds three voltage bytes first and then three coefficient words. The
// primary injector part at the foot is drawn only for some units.
void DrawFuelExtensionPanel(const PrintPage& page, int x, int y) {
    const CQVCOMDoc& doc = page.doc;
    const Panel p{page, x, y};
    p.Text(0, 0, text::kFuelExtTitle);
    p.Text(8, 6, text::kDecelHeading);
    p.Text(20, 13, text::kVoltageColumn);
    p.Text(34, 13, text::kCoefficientColumn);
    p.Box(16, 12, 52, 36);
    p.VLine(32, 12, 36);
    // The box from 12 to 36 gives four rows of six quarter cells: the headings and three value
    // rows, whose text starts one quarter cell below its rule.
    for (int dy : {18, 24, 30})
        p.HLine(16, 52, dy);
    for (int i = 0; i < 3; ++i) {
        const auto voltage = doc.m_abDecelReduction[static_cast<std::size_t>(i)];
        p.Text(18, 19 + 6 * i, DecelVoltageText(voltage));
        // The words start at bytes 3, 5 and 7, behind the three voltages.
        p.Text(33, 19 + 6 * i,
               DecelCoefficientText(WordAt(doc.m_abDecelReduction.data(), 3 + 2 * i)));
    }
    p.Text(8, 42, text::kRecoveryHeading);
    p.Text(12, 49, text::kRecoveryLabel);
    // One count is four microseconds: 250 prints as 1000. The LL also gives the argument the type
    // that %lld needs.
    p.Value(24, 40, 55, platform::Format("%lld", doc.m_wFuelCutRecovery * 4LL),
            &text::kMicroseconds);
    // Both codes must agree, or heading, label and value are all left out.
    if (doc.m_aVariant[15] == 30 && doc.m_aExtVariant[6] != -1) {
        p.Text(8, 66, text::kPrimaryInjHeading);
        p.Text(12, 73, text::kPrimaryInjLabel);
        p.Value(24, 40, 79, platform::Format("%3lld", doc.m_wPrimaryInjMinTime * 4LL),
                &text::kMicroseconds);
    }
}

void DrawIgnitionExtensionPanel(const PrintPage& page, int x, int y) {
    const Panel p{page, x, y};
    p.Text(0, 0, text::kIgnitionExtTitle);
    p.Text(8, 6, text::kRetardHeading);
    p.Text(12, 13, text::kMaxRetardLabel);
    p.Text(12, 22, text::kRetardTdcLabel);
    p.Value(48, 64, 13, Raw(page.doc.m_abIgnitionExt[0]), &text::kDegrees);
    p.Value(48, 64, 22, Raw(page.doc.m_abIgnitionExt[1]), &text::kTdc);
}

void DrawIdleIgPanel(const PrintPage& page, int x, int y) {
    const Panel p{page, x, y};
    p.Text(0, 0, text::kIdleIgTitle);
    p.Text(8, 6, text::kIdleIgHeading);
    p.Text(12, 13, text::kIdleIgLabel);
    p.Value(48, 64, 13, Raw(page.doc.m_byIdleIgnitionTiming));
}

// Variant code 33 chooses the layout: -1 puts the low-speed limit above the fuel cut, any other
// value moves the fuel cut to the top, and 0 alone adds the predicted loads below.
void DrawLoadPanel(const PrintPage& page, int x, int y) {
    const CQVCOMDoc& doc = page.doc;
    const Panel p{page, x, y};
    const int layout = doc.m_aVariant[33];
    const std::string cutPoint = Raw(WordAt(doc.m_abLoadFuelCut.data(), 0));
    const std::string recoveryPoint = Raw(WordAt(doc.m_abLoadFuelCut.data(), 2));
    p.Text(0, 0, text::kLoadTitle);
    if (layout == -1) {
        p.Text(8, 6, text::kLowRevHeading);
        p.Text(12, 13, text::kEngineSpeedLabel);
        // The speed byte counts in steps of 40 rpm: 50 prints as 2000. The load limit is the word
        // right behind it, at byte 1.
        p.Value(44, 60, 13, Raw(doc.m_abLowRevLoadLimit[0] * 40LL), &text::kRpm);
        p.Text(12, 22, text::kLoadLimitLabel);
        p.Value(44, 60, 22, Raw(WordAt(doc.m_abLowRevLoadLimit.data(), 1)));
        p.Text(8, 30, text::kFuelCutHeading);
        p.Text(12, 37, text::kFuelCutLabel);
        p.Value(44, 60, 37, cutPoint, &text::kRpm);
        p.Text(12, 46, text::kRecoveryPointLabel);
        p.Value(44, 60, 46, recoveryPoint, &text::kRpm);
    } else {
        p.Text(8, 6, text::kFuelCutHeading);
        p.Text(12, 13, text::kFuelCutLabelWide);
        p.Value(44, 60, 13, cutPoint, &text::kRpm);
        p.Text(12, 22, text::kRecoveryPointLabel);
        p.Value(44, 60, 22, recoveryPoint, &text::kRpm);
    }
    // Four words at bytes 0, 2, 4 and 6. The last box ends 93 quarter cells below the origin, at
    // 107 on the page, just above the fan panel at 113.
    if (layout == 0) {
        p.Text(8, 54, text::kPredictedHeading);
        for (int k = 0; k < 4; ++k) {
            p.Text(12, 61 + 9 * k, text::kPredictedLabels[k]);
            p.Value(48, 68, 61 + 9 * k,
                    PredictedLoadText(WordAt(doc.m_abPredictedLoad.data(), 2 * k)));
        }
    }
}

void DrawWaterTempRevPanel(const PrintPage& page, int x, int y) {
    const Panel p{page, x, y};
    p.Text(0, 0, text::kWaterTempRevTitle);
    p.Text(8, 6, text::kWaterTempRevHeading);
    p.Text(12, 13, text::kWaterTempRevSubheading);
    p.Text(16, 19, text::kTemperatureColumn);
    p.Text(30, 19, text::kRevUpColumn);
    p.Box(12, 18, 52, 60);
    p.VLine(28, 18, 60);
    // Six rules cut the height from 18 to 60 into a heading row and six value rows.
    for (int dy = 24; dy <= 54; dy += 6)
        p.HLine(12, 52, dy);
    for (int r = 0; r < 6; ++r) {
        p.Text(18, 25 + 6 * r, text::kWaterTemperatures[r]);
        p.Text(34, 25 + 6 * r, Raw(WordAt(page.doc.m_abWaterTempRev.data(), 2 * r)));
    }
}

void DrawFanPanel(const PrintPage& page, int x, int y) {
    const Panel p{page, x, y};
    p.Text(0, 0, text::kFanTitle);
    for (int k = 0; k < 4; ++k) {
        const int dy = 7 + 9 * k;
        p.Text(12, dy, text::kFanLabels[k]);
        p.Value(44, 60, dy,
                FanTemperatureText(page.doc.m_abFanTemperatures[static_cast<std::size_t>(k)]),
                &text::kCelsius);
    }
}

void DrawIdleDPanel(const PrintPage& page, int x, int y) {
    const IdleD& idleD = page.doc.m_IdleD;
    const Panel p{page, x, y};
    p.Text(0, 0, text::kIdleDTitle);
    p.Text(12, 6, text::kIdleDHeading);
    p.Text(14, 13, text::kBoostColumn);
    p.Text(38, 13, text::kLoadColumn);
    p.Box(12, 12, 52, 42);
    p.VLine(32, 12, 42);
    for (int dy = 18; dy <= 36; dy += 6)
        p.HLine(12, 52, dy);
    // Elements 1 to 4 are printed, element 0 is not. The cast drops any fraction of the pressure,
    // so 12.9 would print as 12.
    for (std::size_t i = 1; i <= 4; ++i) {
        const int dy = 19 + 6 * static_cast<int>(i - 1);
        p.Text(16, dy, Raw(static_cast<long long>(idleD.afPressure[i])));
        p.Text(36, dy, Raw(idleD.awValue[i]));
    }
}

}  // namespace

// 1024 counts are 5000 millivolts, and the rest is truncated: 255 gives 1275000 / 1024 = 1245,
// printed as "1.245".
std::string DecelVoltageText(int raw) {
    const long long m = raw * 5000LL / 1024;
    return platform::Format("%1d.%03d", static_cast<int>(m / 1000), static_cast<int>(m % 1000));
}

// 256 counts are a coefficient of one, worked out in thousandths: 384 gives 1500, printed as
// 1.500.
std::string DecelCoefficientText(int raw) {
    const long long m = raw * 1000LL / 256;
    return platform::Format("%3d.%03d", static_cast<int>(m / 1000), static_cast<int>(m % 1000));
}

// A fraction of 65536 with five decimals: 32768 prints as 0.50000.
std::string PredictedLoadText(int word) {
    return platform::Format("%1.05f", word / 65536.0);
}

// The byte is the temperature plus 80, so 175 prints as 95 and a byte below 80 as a negative
// number. 255 is kept for "not set" and must be tested before the subtraction.
std::string FanTemperatureText(int raw) {
    return raw == 255 ? InCurrentLanguage(text::kNotSet) : Raw(raw - 80);
}

// The panels stand in three columns at 4, 84 and 164 quarter cells. Their heights are fixed, so a
// panel that grows must be checked against the origin of the one below it.
void PrintExtendedSettings(const PrintPage& page) {
    page.Title(22 * page.cx, page.cy, InCurrentLanguage(text::kPageTitle), 3);
    const BlockVariants& codes = page.doc.m_aVariant;
    DrawFuelExtensionPanel(page, 4, 14);
    DrawIgnitionExtensionPanel(page, 4, 104);
    DrawIdleIgPanel(page, 4, 137);
    DrawLoadPanel(page, 84, 14);
    if (codes[21] != 30)
        DrawFanPanel(page, 84, 113);
    DrawWaterTempRevPanel(page, 164, 14);
    // The same code value that gives the load panel its low-speed part.
    if (codes[33] == -1)
        DrawIdleDPanel(page, 164, 80);
}
