// The other settings page of layout 0: rev, boost, warning lamps, O2
// feedback and the hand-controller prohibitions side by side.

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintSettingTexts.h"

namespace {

namespace text = printsettingtext;

// The air-flow meter of this code gives a frequency.
constexpr int kFrequencyMeter = 60;

std::string Text(const LocalText& local) {
    return InCurrentLanguage(local);
}

// A frame in quarter cells with rules across it at the given heights.
void RuledFrame(const PrintPage& page, int qx1, int qy1, int qx2, int qy2, int firstRule,
                int rules) {
    // Rules are six quarter cells apart, the row height of the tables here. A given number of
    // rules makes one more row: 23 to 59 with five rules from 29 gives six rows.
    page.FrameQ(qx1, qy1, qx2, qy2);
    for (int k = 0; k < rules; ++k)
        page.LineQ(qx1, firstRule + 6 * k, qx2, firstRule + 6 * k);
}

void DrawRevSection(const PrintPage& page) {
    // Word index for each printed row, in the order of kRevLabels, which is not the storage order.
    // The labels and this table must be changed together.
    static constexpr int kWords[] = {0, 3, 5, 4, 6, 7};
    page.TextCells(8, 4, Text(text::kRevHeading));
    RuledFrame(page, 6, 23, 74, 59, 29, 5);
    page.LineQ(62, 23, 62, 59);
    for (int i = 0; i < 6; ++i) {
        page.TextQ(8, 24 + 6 * i, Text(text::kRevLabels[i]));
        // The word index is doubled into a byte offset, so the second row, word 3, is read from
        // offset 6.
        page.TextQ(64, 24 + 6 * i,
                   platform::Format("%4d", WordAt(page.doc.m_abRevSetting.data(), 2 * kWords[i])));
    }
}

void DrawBoostSection(const PrintPage& page) {
    const std::array<std::uint8_t, 11>& boost = page.doc.m_abBoostSetting;
    page.TextCells(6, 16, Text(text::kBoostHeading));
    RuledFrame(page, 6, 69, 74, 105, 75, 5);
    // The dividers start at 81 because the two rows above hold one label and one value each, while
    // the four below hold a pressure and a duty side by side.
    for (int qx : {28, 43, 62})
        page.LineQ(qx, 81, qx, 105);
    page.TextQ(12, 70, Text(text::kBoostKitLabel));
    page.TextQ(60, 70, YesNoText(boost[0]));
    page.TextQ(12, 76, Text(text::kNormalDutyLabel));
    page.TextQ(60, 76, platform::Format("%4d", boost[1]));
    // Pressures sit in bytes 3 to 6 and their duties in bytes 7 to 10, the end of the array, so
    // row k pairs 3 + k with 7 + k.
    for (int k = 0; k < 4; ++k) {
        const int qy = 82 + 6 * k;
        page.TextQ(12, qy, Text(text::kSetPressureLabels[k]));
        page.TextQ(30, qy, BoostPressureText(boost[static_cast<std::size_t>(3 + k)]));
        page.TextQ(44, qy, Text(text::kSetDutyLabels[k]));
        page.TextQ(64, qy, platform::Format("%d", boost[static_cast<std::size_t>(7 + k)]));
    }
}

void DrawWarningSection(const PrintPage& page) {
    const WarningSetting& warning = page.doc.m_abWarningSetting;
    const bool frequency = page.doc.m_aVariant[10] == kFrequencyMeter;
    page.TextCells(22, 4, Text(text::kWarningHeading));
    RuledFrame(page, 78, 23, 144, 77, 29, 8);
    page.LineQ(122, 23, 122, 77);
    // Three groups of flag, limit and time, in the order of kWarningLabels. Times are stored in
    // steps of 20, so 50 prints as 1000. The second limit is printed as stored for a frequency
    // meter and times 5 otherwise: 200 becomes 1000.
    const std::string values[] = {
        std::string(YesNoText(warning.anFlag[0])),
        InjectorDutyText(warning.awValue[0]),
        platform::Format("%d", warning.abTime[0] * 20),
        std::string(YesNoText(warning.anFlag[1])),
        platform::Format("%d", frequency ? warning.awValue[1] : warning.awValue[1] * 5),
        platform::Format("%d", warning.abTime[1] * 20),
        std::string(YesNoText(warning.anFlag[2])),
        platform::Format("%d", warning.awValue[2]),
        platform::Format("%d", warning.abTime[2] * 20),
    };
    for (int i = 0; i < 9; ++i) {
        // Row 4 is the limit whose scaling depends on the meter, so its label has to switch on the
        // same condition.
        const LocalText& label =
            i == 4 && frequency ? text::kAirFlowFrequencyLabel : text::kWarningLabels[i];
        page.TextQ(80, 24 + 6 * i, Text(label));
        // The injector duty has a decimal place and takes at least five characters, so it starts
        // two quarter cells further left.
        page.TextQ(i == 1 ? 126 : 128, 24 + 6 * i, values[i]);
    }
}

void DrawO2Section(const PrintPage& page) {
    const O2Feedback& o2 = page.doc.m_abO2Feedback;
    page.TextCells(23, 21, Text(text::kO2Heading));
    page.FrameQ(78, 91, 144, 109);
    page.LineQ(126, 91, 126, 109);
    page.LineQ(78, 97, 144, 97);
    page.TextQ(80, 92, Text(text::kO2Label));
    page.TextQ(128, 92, YesNoText(o2.nEnable));
    // The lower row is twice the usual height and holds a label of two lines. This first line
    // lands about 24 1/3 cells down, the second at 102 quarters, and the value at 100 sits between
    // them.
    page.TextAt(20 * page.cx, 25 * page.cy - page.cy / 6 - page.cy / 2, Text(text::kO2StopLabel));
    page.TextQ(84, 102, Text(text::kO2CoefficientLabel));
    page.TextQ(128, 100, MapCoefficientText(o2.wValue));
}

void DrawKerrolSection(const PrintPage& page) {
    page.TextCells(40, 4, Text(text::kKerrolHeading));
    RuledFrame(page, 150, 23, 200, 83, 29, 9);
    page.LineQ(176, 23, 176, 83);
    for (int i = 0; i < 10; ++i) {
        page.TextQ(152, 24 + 6 * i, Text(text::kKerrolFixedLabels[i]));
        page.TextQ(184, 24 + 6 * i, LockText(page.doc.m_anKerrolLock[static_cast<std::size_t>(i)]));
    }
}

}  // namespace

std::string BoostPressureText(int raw) {
    // One step is 0.05, and each digit is taken separately without floating point. For 27 they are
    // 27 / 20 = 1, 13 % 10 = 3 and 135 % 10 = 5, giving 1.35.
    return platform::Format("%d.%d%d", raw / 20, (raw / 2) % 10, (raw * 5) % 10);
}

std::string InjectorDutyText(int raw) {
    return platform::Format("%3d.%d", raw / 10, raw % 10);
}

std::string MapCoefficientText(int raw) {
    // Both parts express raw / 256, since 125 / 32000 is 1 / 256. For 384 the whole part is 1 and
    // the thousandths are 1500 % 1000 = 500, giving 1.500. The LL constants keep the products from
    // overflowing int.
    return platform::Format("%d.%03d", static_cast<int>(raw * 125LL / 32000),
                            static_cast<int>(raw * 1000LL / 256 % 1000));
}

void PrintOtherSettingsV0(const PrintPage& page) {
    // The sections occupy separate areas and none uses what another has drawn, so their order is
    // free.
    page.Title(18 * page.cx, page.cy, Text(text::kOtherSettingsTitle), 3);
    DrawRevSection(page);
    DrawBoostSection(page);
    DrawWarningSection(page);
    DrawO2Section(page);
    DrawKerrolSection(page);
}
