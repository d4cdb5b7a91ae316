// Typing one value of the rpm or load axis: the preset, the order the axis
// must keep, the axis set of the current map, and what goes to the unit.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "mapview/MapKinds.h"

namespace maptest {
namespace {

// Each row is one typed value. The name ends up in the test's own name, index picks the axis
// entry, and -1 can mark a refusal because the axis values are unsigned 16-bit numbers.
struct AxisCase {
    const char* name;
    bool rpm;
    int index;
    const char* typed;
    int expected;  // -1: refused as out of order
};

// Set A: rpm 500 + 400 k, load 10 + 10 k.
const AxisCase kAxisCases[] = {
    {"RpmBetween", true, 3, "1750", 1750},
    {"RpmTruncated", true, 3, "2099.9", 2099},
    {"RpmEqualToLower", true, 3, "1300", -1},
    {"RpmEqualToUpper", true, 3, "2100", -1},
    {"RpmFirstNegativeIsZero", true, 0, "-5", 0},
    {"RpmLastAboveRange", true, 19, "1e6", 65535},
    {"LoadFirstNegativeIsZero", false, 0, "-5", 0},
    {"LoadFirstEqualToNext", false, 0, "20", -1},
    {"LoadLastAboveRange", false, 19, "70000", 65535},
    {"LoadLastEqualToLower", false, 19, "190", -1},
    {"LoadBetween", false, 10, "115", 115},
};

class AxisEntryTest : public EntryTest, public ::testing::WithParamInterface<AxisCase> {};

// One body serves both axes: the rpm flag picks the selected heading, the array checked and the
// formula for the old value. For rpm index 3 the neighbours are 1300 and 2100, so 1750 is taken,
// while either neighbour's own value is refused.
TEST_P(AxisEntryTest, TheAxisStaysStrictlyIncreasing) {
    const AxisCase& c = GetParam();
    OpenOn(MapKindFuelTable, ModeOnline);
    SelectCell(c.rpm ? c.index : 0, c.rpm ? 0 : c.index);
    view->m_nSelKind = c.rpm ? 1 : 2;
    // A copy taken before the edit, so that a refusal can be checked against all 21 entries and
    // not just the selected one.
    const MapAxes before = doc->m_axisA;
    TypeIn(kEditDialog, c.typed);
    if (c.expected < 0)
        toolkit.ExpectMessageBox(platform::kIdOk, kOrderText);
    view->EditSelection();

    // A reference into the document, so it shows the axis after the edit. Index 19 takes 65535,
    // which no 16-bit value exceeds, so it is held to its lower neighbour only.
    std::array<std::uint16_t, 21>& axis = c.rpm ? doc->m_axisA.awRpm : doc->m_axisA.awLoad;
    const std::array<std::uint16_t, 21>& old = c.rpm ? before.awRpm : before.awLoad;
    // Index 3 on the rpm axis gives 500 + 1200 = 1700, and the dialog must open with that text.
    const int oldValue = c.rpm ? 500 + 400 * c.index : 10 + 10 * c.index;
    EXPECT_EQ(presets, (std::vector<std::string>{std::to_string(oldValue)}));
    if (c.expected < 0) {
        EXPECT_EQ(axis, old);
        EXPECT_TRUE(log->sent.empty());
        // A refused entry drops the selection; an accepted one keeps it.
        EXPECT_EQ(view->m_bSelectActive, 0);
    } else {
        EXPECT_EQ(axis[c.index], c.expected);
        EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendMapAxes", -1, 0}}));
        EXPECT_EQ(view->m_bSelectActive, 1);
    }
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    // Checked on both paths: a refusal must not leave the poll switched off.
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// GoogleTest builds the test names from these strings, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, AxisEntryTest, ::testing::ValuesIn(kAxisCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, AnAxisEntryRedrawsTheWholeWindow) {
    OpenOn(MapKindFuelTable, ModeSettingFile);
    SelectCell(2, 0);
    view->m_nSelKind = 1;
    TypeIn(kEditDialog, "1400");
    view->EditRpmAxisValue();
    // Cleared between the edit and the idle run, so a heading found afterwards was drawn because
    // of the edit.
    Surface().Clear();
    toolkit.RunUntilIdle();
    EXPECT_EQ(doc->m_axisA.awRpm[2], 1400);
    EXPECT_FALSE(TextsAt(Surface(), RpmHeadingAt(2)).empty());
    // The rpm heading shows tens of rpm: 1400 is drawn as 140.
    EXPECT_EQ(TextsAt(Surface(), RpmHeadingAt(2)).front(), "140");
    EXPECT_TRUE(log->sent.empty()) << "nothing is sent in setting mode";
}

TEST_F(EntryTest, AnUnreadableAxisValueIsRefused) {
    OpenOn(MapKindFuelTable, ModeOnline);
    SelectCell(0, 4);
    view->m_nSelKind = 2;
    const MapAxes before = doc->m_axisA;
    TypeIn(kEditDialog, "abc");
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    view->EditLoadAxisValue();
    EXPECT_EQ(doc->m_axisA.awLoad, before.awLoad);
    EXPECT_EQ(view->m_bSelectActive, 0);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(EntryTest, CancellingAnAxisEntryChangesNothing) {
    OpenOn(MapKindFuelTable, ModeOnline);
    SelectCell(0, 4);
    view->m_nSelKind = 2;
    // 45 would fit between the neighbours 40 and 60, so only the cancelling keeps the entry at 50.
    CancelAfterTyping(kEditDialog, "45");
    view->EditLoadAxisValue();
    EXPECT_EQ(doc->m_axisA.awLoad[4], 50);
    // Unlike a refused value, a cancelled dialog leaves the selection active.
    EXPECT_EQ(view->m_bSelectActive, 1);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(EntryTest, AGraphEditsTheAxisSetOfItsTable) {
    // A unit whose injection maps have their own axes: the injection graph
    // edits set B, as its table does, and set B goes to the unit.
    doc->m_aVariant[24] = 40;
    doc->m_aVariant[0] = 40;
    OpenOn(MapKindJetTimeGraph, ModeOnline);
    SelectCell(5, 0);
    view->m_nSelKind = 1;
    TypeIn(kEditDialog, "3550");
    view->EditSelection();
    EXPECT_EQ(doc->m_axisB.awRpm[5], 3550);
    // 500 + 400 * 5 = 2500 is set A's starting value, so the entry went to set B alone.
    EXPECT_EQ(doc->m_axisA.awRpm[5], 2500);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"SendMapAxesLo"}));
}

TEST_F(EntryTest, AMapWithoutAnAxisSetTakesNoAxisEntry) {
    // Own axes on the unit, and a map that has none of them.
    doc->m_aVariant[24] = 40;
    for (const int kind : {MapKindVvtInTable, MapKindVvtExGraph}) {
        OpenOn(kind, ModeOnline);
        for (const int selKind : {1, 2}) {
            SelectCell(3, 3);
            view->m_nSelKind = selKind;
            view->EditSelection();
        }
    }
    // The records cover all four rounds, two maps with two heading kinds each. No dialog may open
    // at all, so the entry has to end before anything is asked.
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

}  // namespace
}  // namespace maptest
