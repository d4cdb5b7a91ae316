// The transmit selection through the QV transmission command: for every unit
// variant, its middle and its full check list, each group ticked alone sends
// exactly its blocks; nothing ticked sends nothing.

#include <string>
#include <vector>

#include "tests/document/blocks/transmit_fixture.h"
#include "tests/document/blocks/transmit_selection_reference.h"

namespace transmittest {
namespace {

// A unit of a variant code; 81 shares the lists of 21.
struct UnitOfVariant {
    // The code the unit reports in m_aVariant[24]. For the unit of code 81 it differs from
    // variant->code, which stays 21, so the tests take the code from here when they ask for the
    // reference frames.
    int code;
    int model;
    int modelVariant;
    // Not owned: it points into the list selref::Variants() gives, which therefore has to outlive
    // every test case built from it.
    const selref::Variant* variant;
};

// Takes each reference variant once and adds the one unit that has no record of its own. The loop
// variable has to stay a reference, since its address is kept in the result.
std::vector<UnitOfVariant> UnitsOfEveryVariant() {
    std::vector<UnitOfVariant> units;
    for (const selref::Variant& v : selref::Variants()) {
        units.push_back({v.code, v.model, v.modelVariant, &v});
        // Model 8, variant 1 reports 81 but has the check lists of 21, so it borrows that record
        // and is tested as a further unit.
        if (v.code == 21)
            units.push_back({81, 8, 1, &v});
    }
    return units;
}

// One ticked box in one list of one unit. The same box id can turn up in both lists of a unit, so
// full is part of what tells two cases apart.
struct GroupCase {
    UnitOfVariant unit;
    // Chooses the full list instead of the middle one, and also goes to Prepare, where it gives
    // the file ExtendedSettings.
    bool full;
    selref::Box box;
    friend void PrintTo(const GroupCase& c, std::ostream* os) {
        *os << "variant " << c.unit.code << (c.full ? " full " : " middle ") << c.box.id;
    }
};

// Pairs every unit with each box of its middle list and then of its full list. The box is copied
// into the case, so a case does not depend on how long the vector from FullBoxes lives.
std::vector<GroupCase> EveryGroup() {
    std::vector<GroupCase> cases;
    for (const UnitOfVariant& unit : UnitsOfEveryVariant()) {
        for (const selref::Box& box : unit.variant->boxes)
            cases.push_back({unit, false, box});
        for (const selref::Box& box : selref::FullBoxes(*unit.variant))
            cases.push_back({unit, true, box});
    }
    return cases;
}

// Builds names such as Variant21_Full_1017. GoogleTest wants parameter names that are unique and
// hold only letters, digits and underscores, hence code, list and box id together.
std::string GroupCaseName(const ::testing::TestParamInfo<GroupCase>& info) {
    const GroupCase& c = info.param;
    return "Variant" + std::to_string(c.unit.code) + (c.full ? "_Full_" : "_Middle_") +
           std::to_string(c.box.id);
}

// The dialog script is tied to this template number, so a command that opens the other list of the
// unit does not match the script.
int TemplateOf(const UnitOfVariant& unit, bool full) {
    return full ? unit.variant->fullTemplate : unit.variant->middleTemplate;
}

// TransmitTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class SelectionGroupTest : public TransmitTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(SelectionGroupTest, TheTickedGroupSendsExactlyItsBlocks) {
    const GroupCase& c = GetParam();
    CQVCOMDoc& doc = Prepare(c.unit.model, c.unit.modelVariant, c.full);
    // Checks that the prepared document really stands for the variant of the case before frames
    // are worked out for that code.
    ASSERT_EQ(doc.m_aVariant[24], c.unit.code);
    // Worked out before the command runs, so nothing the command changes in the document can find
    // its way into the expectation.
    const sendref::Frames expected = selref::GroupFrames(doc, c.box.group, c.unit.code, c.full);
    // Without this a group with no reference frames would pass by sending nothing.
    ASSERT_FALSE(expected.empty());
    ExpectSelection(TemplateOf(c.unit, c.full), {c.box.id});
    doc.OnCommand(cmdid::kQvTransmit);

    const std::vector<Bytes> frames = FramesAfterTheChecks();
    // Has to stop the test on a mismatch, because the loop below indexes expected by the positions
    // of frames.
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(unitsim::HexLine(frames[i]), unitsim::HexLine(expected[i])) << "frame " << i;
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc.m_hPort, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Groups, SelectionGroupTest, ::testing::ValuesIn(EveryGroup()),
                         GroupCaseName);

struct ListCase {
    UnitOfVariant unit;
    bool full;
    friend void PrintTo(const ListCase& c, std::ostream* os) {
        *os << "variant " << c.unit.code << (c.full ? " full" : " middle");
    }
};

// Two cases for each unit, the middle list without ExtendedSettings and the full list with them.
std::vector<ListCase> EveryList() {
    std::vector<ListCase> cases;
    for (const UnitOfVariant& unit : UnitsOfEveryVariant())
        for (bool full : {false, true})
            cases.push_back({unit, full});
    return cases;
}

std::string ListCaseName(const ::testing::TestParamInfo<ListCase>& info) {
    return "Variant" + std::to_string(info.param.unit.code) +
           (info.param.full ? "_Full" : "_Middle");
}

class SelectionListTest : public TransmitTest, public ::testing::WithParamInterface<ListCase> {};

// The list of the variant and set comes up with every box unticked; OK
// with none ticked sends nothing and says nothing.
TEST_P(SelectionListTest, NothingTickedSendsNothing) {
    const ListCase& c = GetParam();
    CQVCOMDoc& doc = Prepare(c.unit.model, c.unit.modelVariant, c.full);
    const std::vector<selref::Box> boxes =
        c.full ? selref::FullBoxes(*c.unit.variant) : c.unit.variant->boxes;
    // Filled by the dialog script while the command runs, since the boxes can be read only as long
    // as the dialog is up. The comparison waits until the command has returned.
    std::vector<int> checksAtStart;
    ExpectTransmitChoice(kSelectRadio);
    unitPort.ExpectPortDialog();
    // The three dialogs are scripted one by one here, because this script has to read the boxes
    // before it presses OK.
    toolkit.ExpectDialog(TemplateOf(c.unit, c.full), [&](platform::Dialog& dialog) {
        for (const selref::Box& box : boxes)
            checksAtStart.push_back(dialog.GetCheck(box.id));
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    doc.OnCommand(cmdid::kQvTransmit);

    // Also shows that the script ran: had the list not come up, the vector would be empty and
    // would not match one zero for each box.
    EXPECT_EQ(checksAtStart, std::vector<int>(boxes.size(), 0));
    EXPECT_TRUE(FramesAfterTheChecks().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
}

// Ticking every box sends the groups in the list's order.
TEST_P(SelectionListTest, EveryGroupTickedGoesOutInListOrder) {
    const ListCase& c = GetParam();
    CQVCOMDoc& doc = Prepare(c.unit.model, c.unit.modelVariant, c.full);
    const std::vector<selref::Box> boxes =
        c.full ? selref::FullBoxes(*c.unit.variant) : c.unit.variant->boxes;
    std::vector<int> ids;
    sendref::Frames expected;
    // Ticked in the reverse order: the order sent is the list's own.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        ids.push_back(it->id);
    // The expectation follows the list from top to bottom while the ids were collected from the
    // bottom up, so sending in the order of ticking would fail as soon as two groups differ.
    for (const selref::Box& box : boxes)
        sendref::Append(expected, selref::GroupFrames(doc, box.group, c.unit.code, c.full));
    ExpectSelection(TemplateOf(c.unit, c.full), ids);
    doc.OnCommand(cmdid::kQvTransmit);

    const std::vector<Bytes> frames = FramesAfterTheChecks();
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], expected[i]) << "frame " << i;
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, SelectionListTest, ::testing::ValuesIn(EveryList()), ListCaseName);

// ---- Edge cases --------------------------------------------------------------------

class SelectionTest : public TransmitTest {};

TEST_F(SelectionTest, IgnitionSystemAloneSendsNoFuelExtension) {
    // The file has ExtendedSettings on purpose. Without them the 0x38 and 0x37 frames would be
    // missing whatever is ticked, and their absence would prove nothing about the selection.
    CQVCOMDoc& doc = Prepare(2, 0, true);
    ExpectSelection(468, {1017});
    doc.OnCommand(cmdid::kQvTransmit);
    const std::vector<Bytes> frames = FramesAfterTheChecks();
    // back() on an empty vector is undefined, so the test must end here if nothing was sent.
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back()[0], 0x35) << "the ignition extension ends the group";
    for (const Bytes& frame : frames) {
        EXPECT_NE(frame[0], 0x38);
        EXPECT_NE(frame[0], 0x37);
    }
}

// The middle list of variant 30 calls the PrimaryInjMinTime word, which a
// file without ExtendedSettings does not have: nothing goes for it and no
// error is shown.
TEST_F(SelectionTest, Variant30MiddleFuelSystemShowsNoFalseLinkError) {
    CQVCOMDoc& doc = Prepare(3, 0, false);
    ExpectSelection(300, {1018});
    doc.OnCommand(cmdid::kQvTransmit);
    const std::vector<Bytes> frames = FramesAfterTheChecks();
    EXPECT_TRUE(Messages().empty());
    // 0x39 is the command of the PrimaryInjMinTime word. The loop also accepts an empty list of
    // frames; what matters is that this one is not among them.
    for (const Bytes& frame : frames)
        EXPECT_NE(frame[0], 0x39);
}

TEST_F(SelectionTest, CancelledListSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    ExpectTransmitChoice(kSelectRadio);
    unitPort.ExpectPortDialog();
    toolkit.ExpectDialog(273, [](platform::Dialog& dialog) {
        // A box is ticked before the cancel, so the test shows that the ticks are dropped and not
        // merely that nothing was chosen.
        dialog.SetCheck(1087, 1);
        return platform::kIdCancel;
    });
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_TRUE(FramesAfterTheChecks().empty());
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
    // Polling has to be allowed again after a cancelled command, just as the port has to be
    // closed.
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

TEST_F(SelectionTest, AUnitVariantWithoutAListSendsNothing) {
    CQVCOMDoc& doc = Prepare(0, 0, false);
    // Overwritten after Prepare, which sets the code itself. No list belongs to 60, so only the
    // choice and the port dialog are scripted and the command has to end quietly after them.
    doc.m_aVariant[24] = 60;
    ExpectTransmitChoice(kSelectRadio);
    unitPort.ExpectPortDialog();
    doc.OnCommand(cmdid::kQvTransmit);
    EXPECT_TRUE(FramesAfterTheChecks().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(unitPort.Opener().OpenPorts(), 0);
}

}  // namespace
}  // namespace transmittest
