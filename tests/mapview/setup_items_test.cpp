// The Kerrol, O2 feedback, boost, IDLE-IG, pressure sensor, fan and lock-up
// commands: their dialogs, run-time layouts, conversions and refusals.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless_dialog.h"
#include "resources/CommandIds.h"
#include "tests/mapview/setup_fixture.h"

namespace setuptest {
namespace {

using namespace cmdid;
using platform::Rect;

// The pixel size of a control of a template as the headless backend realises it.
platform::Size TemplateSize(int templateId, int id) {
    // Looks the control up by its id in the dialog template, so the layout tests follow the
    // template's sizes and hold no pixel sizes of their own.
    for (const platform::ControlTemplate& control :
         platform::Resources().Dialog(templateId)->controls) {
        if (control.id != id)
            continue;
        using P = platform::headless::HeadlessDialogPeer;
        // Both corners are converted and then subtracted, so any rounding falls on the corners. A
        // width converted by itself could differ by a pixel from the realised control.
        const platform::Point a = P::DialogUnitsToPixels({control.rect.left, control.rect.top});
        const platform::Point b = P::DialogUnitsToPixels({control.rect.right, control.rect.bottom});
        return {b.x - a.x, b.y - a.y};
    }
    // The failure doesn't stop the test; the empty size lets the caller go on, and its rectangle
    // checks then fail as well.
    ADD_FAILURE() << "no control " << id;
    return {};
}

// Rect holds edges and not a size, so the right and bottom edges are the corner plus the size.
Rect At(int left, int top, platform::Size size) {
    return {left, top, left + size.cx, top + size.cy};
}

// Needs a dialog to have run already, so it is called after Run.
const platform::headless::DialogRun& LastRun(const platform::headless::HeadlessToolkit& toolkit) {
    return toolkit.DialogRuns().back();
}

// ---- Kerrol -------------------------------------------------------------------------

struct KerrolCase {
    // The number of names is also the number of boxes that must be visible; the remaining ones of
    // the 14 must be hidden.
    const char* name;
    int variant;
    std::vector<std::string> names;
    // Kept by hand beside the names, and it must change with them: "Shift Down" makes it 10 in the
    // second case.
    int widestChars;  // CP932 bytes of the longest name
};

// The first case names 10 boxes and so covers the hidden ones; the second names all 14.
const KerrolCase kKerrolCases[] = {
    {"Variant0",
     0,
     {"Ign Map", "Inj Map", "Air Flow", "Injector", "Boost", "Acceler", "Ign/Inj", "Cranking",
      "Wtr Temp", "Rev/Idle"},
     8},
    {"Variant100",
     100,
     {"Ign Map", "Inj Map", "VVT Map", "Air Flow", "Injector", "Boost", "Acceler", "Ig/Ij/VT",
      "Wtr Temp", "Rev/Idle", "Shift Up", "Shift Down", "Full L/U", "Flex L/U"},
     10},
};

// SetupTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class KerrolTest : public SetupTest, public ::testing::WithParamInterface<KerrolCase> {};

// The headless backend measures 6 pixels a byte and 13 high; each column is
// as wide as the first check box of the template and the widest name.
TEST_P(KerrolTest, TheBoxesAreNamedAndLaidOutInTwoColumns) {
    const KerrolCase& c = GetParam();
    // Codes are set before Open, which builds the simulated unit from them.
    doc.m_aVariant[23] = c.variant;
    Open(ModeSettingFile);
    // Cancel is enough here, as only the layout is looked at.
    Expect(489, {{}, {}, platform::kIdCancel});
    Run(kKerrolSetting);

    const auto& controls = LastRun(toolkit).controls;
    const int n = static_cast<int>(c.names.size());
    // For 8 characters this is 48 pixels plus the template's box width, for 10 characters 60 plus
    // that width.
    const int column = c.widestChars * 6 + TemplateSize(489, 1277).cx;
    // Ten names split into 5 and 5, fourteen into 7 and 7. Both counts are even, so the two
    // columns end on the same row.
    const int half = n / 2;
    for (int i = 0; i < 14; ++i) {
        const auto& box = controls.at(1277 + i);
        if (i >= n) {
            EXPECT_FALSE(box.visible) << i;
            continue;
        }
        EXPECT_TRUE(box.visible) << i;
        EXPECT_EQ(box.text, c.names[static_cast<std::size_t>(i)]);
        // The left column starts at 30 and ends at 30 + column, which leaves a gap of 20 pixels
        // before the right one.
        const int left = i < half ? 30 : column + 50;
        // Rows are 28 pixels apart, a 13 pixel box and a gap of 15, and the count starts again at
        // the top for the right column. The fifth row is at 20 + 4 × 28 = 132.
        const int top = 20 + (i < half ? i : i - half) * (13 + 15);
        EXPECT_EQ(box.rect, (Rect{left, top, left + column, top + 13})) << i;
    }
    // The last named box is at the bottom right, so its edges fix both the dialog's width and the
    // place of the buttons.
    const Rect last = controls.at(1277 + n - 1).rect;
    const Rect ok = controls.at(platform::kIdOk).rect;
    const int bw = ok.Width();
    const int bh = ok.Height();
    // The dialog leaves 30 pixels right of the second column, but never gets narrower than the two
    // buttons with 40 pixels of space.
    const int width = std::max(2 * bw + 40, last.right + 30);
    // The buttons sit 5 pixels to either side of the middle, 20 below the last row.
    EXPECT_EQ(ok,
              (Rect{width / 2 - bw - 5, last.bottom + 20, width / 2 - 5, last.bottom + 20 + bh}));
    EXPECT_EQ(controls.at(platform::kIdCancel).rect,
              (Rect{width / 2 + 5, last.bottom + 20, width / 2 + 5 + bw, last.bottom + 20 + bh}));
    EXPECT_EQ(controls.at(platform::kIdCancel).text, "ｷｬﾝｾﾙ");
    // The height is the 20 pixels above the buttons, their own height and 15 below them.
    EXPECT_EQ(clientSize, (platform::Size{width, last.bottom + bh + 35}));
}

INSTANTIATE_TEST_SUITE_P(Variants, KerrolTest, ::testing::ValuesIn(kKerrolCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, KerrolFlagsAreStoredAsOneAndZeroAndUnnamedItemsStayAlone) {
    doc.m_aVariant[23] = 0;
    // The variant names ten items, so the last four hold 5 to 8 as markers that would show any
    // write to them. Item 0 holds 2 to show what happens to a flag that is neither 0 nor 1.
    doc.m_anKerrolLock = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 5, 6, 7, 8};
    Open(ModeOnline);
    // Box 1277 + i belongs to item i: this ticks item 1 and clears item 2.
    Expect(489, {{}, {{1278, 1}, {1279, 0}}});
    Run(kKerrolSetting);
    EXPECT_EQ(shown.at(1277).check, 1) << "a flag of 2 shows ticked";
    // Item 0 goes from 2 to 1 though nobody touched its box, because OK stores the state of the
    // boxes and not the old flags.
    EXPECT_EQ(doc.m_anKerrolLock, (std::array<int, 14>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 6, 7, 8}));
    EXPECT_EQ(WritesOf(0xAC), 1);
}

TEST_F(SetupTest, KerrolCancelChangesAndSendsNothing) {
    doc.m_aVariant[23] = 100;
    // The 2 would turn into 1 if Cancel stored the boxes, even without the tick on item 1.
    doc.m_anKerrolLock = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const auto before = doc.m_anKerrolLock;
    Open(ModeOnline);
    Expect(489, {{}, {{1278, 1}}, platform::kIdCancel});
    Run(kKerrolSetting);
    EXPECT_EQ(doc.m_anKerrolLock, before);
    EXPECT_EQ(Writes(), 0);
    // Cancelling must leave polling allowed too, or the view would stay without data after the
    // dialog.
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

// ---- O2 feedback and boost ---------------------------------------------------------------

TEST_F(SetupTest, O2CoefficientShowsThousandthsAndStoresSteps) {
    // 256 steps stand for a coefficient of 1.000.
    doc.m_abO2Feedback = {0, 256};
    Open(ModeSettingFile);
    Expect(138, {{{1004, "1.171"}}, {{1013, 1}}});
    Run(kO2Feedback);
    EXPECT_EQ(shown.at(1004).text, "1.000");
    // (1171 + 1) × 256 / 1000 = 300.03, cut to 300.
    EXPECT_EQ(doc.m_abO2Feedback.wValue, 300);
    EXPECT_EQ(doc.m_abO2Feedback.nEnable, 0xFF);
}

TEST_F(SetupTest, BoostPressuresAndAChoiceThatIsNone) {
    doc.m_aVariant[18] = 0;
    // Byte 2 is the chosen row. 7 is beyond the four rows 0 to 3, so no radio is ticked, and OK
    // without a choice must keep the 7.
    doc.m_abBoostSetting = {0, 50, 7, 20, 20, 20, 20, 40, 40, 40, 40};
    Open(ModeSettingFile);
    // The edit ids don't follow the bytes: 1004, 1007, 1011 and 1009 are bytes 3 to 6, and 1005 is
    // byte 7. "2.5" is read as 250 hundredths, and (250 + 1) / 5 gives 50; "60" is stored as it
    // is.
    Expect(141, {{{1004, "1.00"}, {1007, "0.07"}, {1011, "2.5"}, {1009, "12.75"}, {1005, "60"}}});
    Run(kBoostSetting);
    EXPECT_EQ(shown.at(1004).text, "1.00");
    for (const int radio : {1029, 1030, 1031, 1032})
        EXPECT_EQ(shown.at(radio).check, 0) << radio;
    EXPECT_EQ(doc.m_abBoostSetting,
              (std::array<std::uint8_t, 11>{0, 50, 7, 20, 1, 50, 255, 60, 40, 40, 40}));
}

TEST_F(SetupTest, BoostChosenRowIsStored) {
    doc.m_aVariant[18] = 0;
    Open(ModeSettingFile);
    // The user's click moves the choice from row 1 to row 3.
    Expect(141, {{}, {{1029, 0}, {1031, 1}}});
    Run(kBoostSetting);
    // The stored row counts from zero, so the third radio gives 2.
    EXPECT_EQ(doc.m_abBoostSetting[2], 2);
}

TEST_F(SetupTest, BoostControlKeepsByteOneAndStoresSettingTwoAsTwo) {
    doc.m_aVariant[18] = 30;
    // This layout keeps its choice as an even number, so the 1 in byte 2 matches neither radio.
    // The 99 in byte 1 is a marker that must survive.
    doc.m_abBoostSetting = {0, 99, 1, 20, 20, 20, 20, 40, 40, 40, 40};
    Open(ModeSettingFile);
    // The ids mean other bytes than in dialog 141: here 1009 is byte 10 and 1010 is byte 5, where
    // "1.50" gives (150 + 1) / 5 = 30. The second radio, index 1, is stored as 2.
    Expect(298, {{{1010, "1.50"}, {1009, "70"}}, {{1030, 1}}});
    Run(kBoostSetting);
    EXPECT_EQ(shown.at(1029).check, 0);
    EXPECT_EQ(shown.at(1030).check, 0);
    EXPECT_EQ(doc.m_abBoostSetting,
              (std::array<std::uint8_t, 11>{0, 99, 2, 20, 20, 30, 20, 40, 40, 40, 70}));
}

// ---- IDLE-IG --------------------------------------------------------------------------

TEST_F(SetupTest, IdleIgWithoutTimingShowsOnlyTheCheckBoxAndButtons) {
    doc.m_aVariant[13] = 10;
    // With -1 here the timing edit and its label are hidden; the 12 set below is a marker for the
    // timing that must stay.
    doc.m_aExtVariant[2] = -1;
    doc.m_byIdleIgnitionTiming = 12;
    Open(ModeOnline);
    Expect(214, {{}, {{1013, 1}}});
    Run(kIdleIgSetting);

    const auto& controls = LastRun(toolkit).controls;
    const platform::Size check = TemplateSize(214, 1013);
    const platform::Size ok = TemplateSize(214, platform::kIdOk);
    const platform::Size cancel = TemplateSize(214, platform::kIdCancel);
    // Centres the check box beside the button column, whose height is both buttons and three gaps
    // of 8 pixels, hence the 24.
    const int top = (cancel.cy + ok.cy - check.cy + 24) / 2;
    EXPECT_EQ(controls.at(1013).rect, At(25, top, check));
    EXPECT_FALSE(controls.at(1235).visible);
    EXPECT_FALSE(controls.at(1236).visible);
    // The buttons start 35 pixels right of the check box, which itself starts at 25.
    const int x0 = check.cx + 25 + 35;
    EXPECT_EQ(controls.at(platform::kIdOk).rect, At(x0, 8, ok));
    EXPECT_EQ(controls.at(platform::kIdCancel).rect, At(x0, ok.cy + 16, cancel));
    // The height is set by the taller side: the check box with 15 pixels below it, or the button
    // column with its last gap of 8.
    EXPECT_EQ(clientSize, (platform::Size{x0 + cancel.cx + 10,
                                          std::max(top + check.cy + 15, ok.cy + cancel.cy + 24)}));
    EXPECT_EQ(doc.m_abIdleIg, 0xFF);
    EXPECT_EQ(doc.m_byIdleIgnitionTiming, 12);
    EXPECT_EQ(WritesOf(0xBE), 1);
    // A hidden timing isn't sent either, so the unit gets just the frame of the check box.
    EXPECT_EQ(WritesOf(0x34), 0);
}

TEST_F(SetupTest, IdleIgWithTimingLaysTheTimingBesideItsLabel) {
    doc.m_aVariant[13] = 10;
    doc.m_aExtVariant[2] = 10;
    doc.m_byIdleIgnitionTiming = 12;
    Open(ModeOnline);
    // 255 is the highest timing a byte can hold; the next test types one more.
    Expect(214, {{{1235, "255"}}});
    Run(kIdleIgSetting);

    const auto& controls = LastRun(toolkit).controls;
    const platform::Size check = TemplateSize(214, 1013);
    const platform::Size label = TemplateSize(214, 1236);
    const platform::Size edit = TemplateSize(214, 1235);
    EXPECT_EQ(shown.at(1235).text, "12");
    EXPECT_EQ(controls.at(1013).rect, At(25, 15, check));
    // The label is 15 pixels below the check box, which starts at 15 itself.
    EXPECT_EQ(controls.at(1236).rect, At(25, check.cy + 30, label));
    // The edit starts 25 pixels right of the label and is centred on its height. Twice the label's
    // top is added before the single division, so top and offset are halved together.
    EXPECT_EQ(controls.at(1235).rect,
              At(label.cx + 50, (2 * (check.cy + 30) + label.cy - edit.cy) / 2, edit));
    EXPECT_EQ(controls.at(platform::kIdOk).rect.left, label.cx + 50 + edit.cx + 35);
    EXPECT_EQ(doc.m_byIdleIgnitionTiming, 255);
    // The check box and the timing go out as two frames, and both are sent although the box was
    // left unticked.
    EXPECT_EQ(WritesOf(0xBE), 1);
    EXPECT_EQ(WritesOf(0x34), 1);
}

TEST_F(SetupTest, IdleIgTimingAboveAByteStoresAndSendsNothing) {
    doc.m_aVariant[13] = 10;
    doc.m_aExtVariant[2] = 10;
    doc.m_byIdleIgnitionTiming = 12;
    Open(ModeOnline);
    // The box is ticked as well, so a store that began before the timing was checked would show in
    // m_abIdleIg.
    Expect(214, {{{1235, "256"}}, {{1013, 1}}});
    Run(kIdleIgSetting);
    EXPECT_EQ(Messages(), std::vector<std::string>{kInvalid});
    EXPECT_EQ(doc.m_abIdleIg, 0);
    EXPECT_EQ(doc.m_byIdleIgnitionTiming, 12);
    EXPECT_EQ(Writes(), 0);
}

// ---- Pressure sensor --------------------------------------------------------------------

TEST_F(SetupTest, PressureSensorRefusesAnInvalidFourthWordWithTheExclamationIcon) {
    doc.m_aVariant[11] = 10;
    doc.m_abPressureSensor.bySelect = 1;
    doc.m_abPressureSensor.awTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Open(ModeOnline);
    // Words 0-3 are edits 1004, 1005, 1007, 1008.
    Expect(262, {{{1004, "100"}, {1005, "200"}, {1007, "300"}, {1008, "x"}}, {{1033, 1}}});
    Run(kPressureSensor);
    ASSERT_EQ(Messages(), std::vector<std::string>{kInvalid});
    // The style is a set of bits, so the icon is tested by masking and not by comparing the whole
    // value.
    EXPECT_NE(toolkit.MessageBoxes().front().style & platform::mb::kIconExclamation, 0u);
    EXPECT_EQ(doc.m_abPressureSensor.bySelect, 1);
    EXPECT_EQ(doc.m_abPressureSensor.awTable,
              (std::array<std::uint16_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Writes(), 0);
}

TEST_F(SetupTest, PressureSensorWithoutAChoiceStoresNone) {
    doc.m_aVariant[11] = 10;
    doc.m_abPressureSensor.bySelect = 1;
    Open(ModeSettingFile);
    // Clearing 1031, the radio shown for a selection of 1, leaves none ticked. That is accepted
    // and stored as 0xFF, while the edits 1012 and 1013 still go to words 8 and 9.
    Expect(262, {{{1012, "500"}, {1013, "600"}}, {{1031, 0}}});
    Run(kPressureSensor);
    EXPECT_EQ(shown.at(1031).check, 1);
    EXPECT_EQ(doc.m_abPressureSensor.bySelect, 0xFF);
    EXPECT_EQ(doc.m_abPressureSensor.awTable[8], 500);
    EXPECT_EQ(doc.m_abPressureSensor.awTable[9], 600);
}

// ---- Fan --------------------------------------------------------------------------------

struct FanCase {
    // A row whose stored bytes equal kFanBefore is taken as refused, so no accepted row may result
    // in {1, 2, 3}.
    const char* name;
    const char* t0;
    const char* t1;
    const char* t2;
    std::array<std::uint8_t, 3> stored;  // {1, 2, 3}: refused
};

const std::array<std::uint8_t, 3> kFanBefore = {1, 2, 3};

// The rise is checked on the raw bytes, which are °C + 80 held at 255. 30, 40, 200 become 110,
// 120, 255 and still rise, but 200 and 201 both become 255, so that row is refused although the
// typed numbers rise.
const FanCase kFanCases[] = {
    {"Rising", "90", "95", "100", {170, 175, 180}},
    {"EqualRefused", "95", "95", "100", kFanBefore},
    {"HotHeldAt255", "30", "40", "200", {110, 120, 255}},
    {"TwoHeldRefused", "30", "200", "201", kFanBefore},
    {"BelowZeroRefused", "-100", "40", "50", kFanBefore},
    {"NoNumberRefused", "90", "", "100", kFanBefore},
};

class FanTest : public SetupTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanTest, ThreeTemperaturesMustRise) {
    const FanCase& c = GetParam();
    doc.m_aVariant[21] = 30;
    doc.m_abFanSetting = kFanBefore;
    Open(ModeOnline);
    Expect(297, {{{1004, c.t0}, {1005, c.t1}, {1007, c.t2}}});
    Run(kFanSetting);
    EXPECT_EQ(doc.m_abFanSetting, c.stored);
    const bool refused = c.stored == kFanBefore;
    // A refusal shows one message and sends nothing; an accepted set is silent and sends one 0x7F
    // frame.
    EXPECT_EQ(Messages().size(), refused ? 1u : 0u);
    EXPECT_EQ(WritesOf(0x7F), refused ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, FanTest, ::testing::ValuesIn(kFanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTest, TheFanCommandLeavesPollingAndSamplingAsTheyWere) {
    doc.m_aVariant[21] = 30;
    doc.m_abFanSetting = {170, 175, 180};
    Open(ModeSettingFile);
    // Set after Open, which allows polling at its end and would overwrite this 0.
    doc.m_bPollAllowed = 0;
    doc.m_bSampling = 1;
    Expect(297, {});
    Run(kFanSetting);
    EXPECT_EQ(shown.at(1004).text, "90");
    // Taken while the dialog was open, so a command that paused polling or sampling and restored
    // it afterwards would fail here even though the later checks pass.
    EXPECT_EQ(pollDuringDialog, 0);
    EXPECT_EQ(samplingDuringDialog, 1);
    EXPECT_EQ(doc.m_bPollAllowed, 0);
    EXPECT_EQ(doc.m_bSampling, 1);
}

// The arrays hold the water pair in the first two bytes and the intake pair in the last two. The
// refusal has its own flag here, next to the expected bytes.
struct FanTempCase {
    const char* name;
    std::array<std::uint8_t, 4> before;
    const char* on;
    const char* off;
    std::array<std::uint8_t, 4> after;
    bool refused;
};

// On must be above off: 98 and 93 become 178 and 173. An accepted dialog also sets the intake pair
// to 0xFF, while a refusal keeps its 100 and 90. Two empty texts mean an unused pair, but an empty
// on beside a filled off is refused, even though its 255 would be above 173.
const FanTempCase kFanTempCases[] = {
    {"OnAboveOff", {170, 165, 100, 90}, "98", "93", {178, 173, 0xFF, 0xFF}, false},
    {"OnBelowOff", {170, 165, 100, 90}, "93", "98", {170, 165, 100, 90}, true},
    {"EmptyOnIsNotUsed", {170, 165, 100, 90}, "", "93", {170, 165, 100, 90}, true},
    {"UnusedPairStaysUnused", {0xFF, 0xFF, 100, 90}, "", "", {0xFF, 0xFF, 0xFF, 0xFF}, false},
};

class FanTempTest : public SetupTest, public ::testing::WithParamInterface<FanTempCase> {};

TEST_P(FanTempTest, TheWaterPairAndTheIntakePairOfferedAsNotUsed) {
    const FanTempCase& c = GetParam();
    doc.m_aExtVariant[10] = 10;
    doc.m_abFanTemperatures = c.before;
    Open(ModeSettingFile);
    Expect(415, {{{1004, c.on}, {1005, c.off}}});
    Run(kFanSetting);
    for (const int id : {1007, 1008, 1243, 1244})
        EXPECT_FALSE(shown.at(id).enabled) << id;
    // The edit is empty although the document still holds 100, which would show as 20.
    EXPECT_EQ(shown.at(1007).text, "");
    // A first byte of 0xFF marks the water pair as unused, and its controls then open disabled.
    const bool waterUsed = c.before[0] != 0xFF;
    for (const int id : {1004, 1005, 1241, 1242})
        EXPECT_EQ(shown.at(id).enabled, waterUsed) << id;
    EXPECT_EQ(doc.m_abFanTemperatures, c.after);
    EXPECT_EQ(Messages().size(), c.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairs, FanTempTest, ::testing::ValuesIn(kFanTempCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The intake edits open empty and disabled, so storing them on Cancel, or clearing the pair before
// the dialog, would lose 100 and 90.
TEST_F(SetupTest, CancellingTheFanTemperaturesLeavesTheIntakePair) {
    doc.m_aExtVariant[10] = 10;
    doc.m_abFanTemperatures = {170, 165, 100, 90};
    Open(ModeSettingFile);
    Expect(415, {{}, {}, platform::kIdCancel});
    Run(kFanSetting);
    EXPECT_EQ(doc.m_abFanTemperatures, (std::array<std::uint8_t, 4>{170, 165, 100, 90}));
}

// ---- Lock-up -------------------------------------------------------------------------------

TEST_F(SetupTest, LockUpTicksForNonZeroAndStoresFF) {
    doc.m_aVariant[31] = 100;
    // Both flags start at 1, which is ticked but isn't the value a ticked box stores. Pressing OK
    // without a change therefore turns them into 0xFF, and the two go out in separate frames.
    doc.m_byLockUpDisplay = 1;
    doc.m_byFullLockUpMode = 1;
    Open(ModeOnline);
    Expect(398, {});
    Run(kLockUpSetting);
    EXPECT_EQ(shown.at(1188).check, 1);
    EXPECT_EQ(shown.at(1189).check, 1);
    EXPECT_EQ(doc.m_byLockUpDisplay, 0xFF);
    EXPECT_EQ(doc.m_byFullLockUpMode, 0xFF);
    EXPECT_EQ(WritesOf(0x4E), 1);
    EXPECT_EQ(WritesOf(0x4F), 1);
}

}  // namespace
}  // namespace setuptest
