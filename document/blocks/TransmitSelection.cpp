// The transmit selection: the check list of the unit's variant, then the
// ticked groups, always in the list's fixed order.

#include <algorithm>
#include <iterator>
#include <span>

#include "document/QVCOMDoc.h"
#include "document/blocks/SendGroups.h"
#include "document/blocks/SendSelDlg.h"
#include "document/link/TransferRun.h"
#include "platform/message_box.h"
#include "platform/toolkit.h"

namespace {

// Index into m_aVariant of the code that picks the family, and with it the check list and the page
// lists.
constexpr int kUnitVariant = 24;

// The setting pages a variant's ignition and fuel groups send.
enum class PageSet { Variant0, Variant30, Others };

// Ties a unit variant to its two check lists and its page set. Variants may share lists: 21 and 81
// both use 350 and 464.
struct TransmitFamily {
    int unitVariant;
    int middleTemplate;  // without ExtendedSettings
    int fullTemplate;    // with them
    PageSet pages;
};

// No other unit variant has a selection.
constexpr TransmitFamily kFamilies[] = {
    {0, 273, 471, PageSet::Variant0}, {10, 272, 472, PageSet::Others},
    {20, 271, 468, PageSet::Others},  {21, 350, 464, PageSet::Others},
    {81, 350, 464, PageSet::Others},  {30, 300, 470, PageSet::Variant30},
    {40, 322, 467, PageSet::Others},  {50, 326, 465, PageSet::Others},
    {80, 368, 463, PageSet::Others},  {91, 389, 466, PageSet::Others},
    {100, 399, 469, PageSet::Others},
};

// Variant 30 sends page 0 in four calls in the middle set, the third of them
// the PrimaryInjMinTime word (a block that only units with ExtendedSettings
// have, so it sends nothing there), and in three in the full set.
constexpr PageCall kFuelPages30Middle[] = {{0, 0}, {0, 10}, {0, 16}, {0, 0}, {1, 0}, {2, 0},
                                           {3, 0}, {4, 0},  {5, 0},  {6, 0}, {7, 0}, {7, 6},
                                           {8, 0}, {9, 0},  {10, 0}, {11, 0}};
constexpr PageCall kFuelPages30Full[] = {{0, 0}, {0, 10}, {0, 0}, {1, 0},  {2, 0},
                                         {3, 0}, {4, 0},  {5, 0}, {6, 0},  {7, 0},
                                         {7, 6}, {8, 0},  {9, 0}, {10, 0}, {11, 0}};

// Carries what the group functions need besides the group itself. It holds the document by
// reference and is meant to live only as long as one SelectTransmit call.
struct SelectionRun {
    CQVCOMDoc& doc;
    PageSet pages;
    bool full;  // the full set: ExtendedSettings
};

// The page list follows the family's page set. Send-all instead picks its list by the layout code
// at index 14, so a change to one choice does not reach the other.
void SendIgnitionSystem(const SelectionRun& run) {
    switch (run.pages) {
        case PageSet::Variant0:
            SendIgnitionPages(run.doc, kIgnitionPages0);
            break;
        case PageSet::Variant30:
            SendIgnitionPages(run.doc, kIgnitionPages30);
            break;
        case PageSet::Others:
            SendIgnitionPages(run.doc, kIgnitionPages10);
            break;
    }
    // The page lists all send with a first argument of 0; this one extra call uses 1 and belongs
    // to the full set alone.
    if (run.full)
        run.doc.SendIgnitionSetting(1, 0, 0);
}

void SendFuelSystem(const SelectionRun& run) {
    switch (run.pages) {
        case PageSet::Variant0:
            SendFuelPages(run.doc, kFuelPages0);
            break;
        case PageSet::Variant30:
            // The spans are spelled out because the two arrays differ in length: as bare operands
            // of ?: they would decay to pointers and lose their sizes.
            SendFuelPages(run.doc, run.full ? std::span<const PageCall>(kFuelPages30Full)
                                            : std::span<const PageCall>(kFuelPages30Middle));
            break;
        case PageSet::Others:
            SendFuelPages(run.doc, kFuelPages10);
            break;
    }
    // Follows the pages, as in send-all, and hangs on the same m_byExtSettings value through
    // run.full.
    if (run.full)
        SendFuelExtensions(run.doc);
}

// Makes a plain function from a member function, so that it fits the send pointer of GroupSends
// beside the free functions and the lambdas.
template <void (CQVCOMDoc::*Send)()>
void Call(const SelectionRun& run) {
    (run.doc.*Send)();
}

// The pointer is a plain function pointer, so lambdas in the table must not capture; whatever they
// need has to come through SelectionRun.
struct GroupSends {
    TransmitGroup group;
    void (*send)(const SelectionRun&);
};

using G = TransmitGroup;
using D = CQVCOMDoc;

// Rows are found by group, so their order has no effect on what is sent first; the check list
// decides that. If a group stood here twice, only its first row would be used.
constexpr GroupSends kGroupSends[] = {
    {G::Axes, Call<&D::SendMapAxes>},
    {G::AxesLo, Call<&D::SendMapAxesLo>},
    {G::AxesHi, Call<&D::SendMapAxesHi>},
    {G::IgnitionMap, Call<&D::SendIgnitionMap>},
    {G::IgnitionMap2, Call<&D::SendIgnitionMap2>},
    {G::VvtInMap, Call<&D::SendVvtInMap>},
    {G::VvtExMap, Call<&D::SendVvtExMap>},
    {G::InjectionMap, Call<&D::SendInjectionMap>},
    {G::InjectionMapHi, Call<&D::SendInjectionMapHi>},
    {G::FuelMap, Call<&D::SendFuelMap>},
    {G::AirFlow, [](const SelectionRun& run) { SendAirFlowItems(run.doc); }},
    {G::PressureSensor, Call<&D::SendPressureSensor>},
    {G::Idle, [](const SelectionRun& run) { SendIdleIgGroup(run.doc); }},
    {G::IgnitionSystem, SendIgnitionSystem},
    {G::FuelSystem, SendFuelSystem},
    {G::Rev, Call<&D::SendRevSetting>},
    {G::Boost, Call<&D::SendBoostSetting>},
    {G::Sequential, Call<&D::SendSequential>},
    {G::O2, Call<&D::SendO2Feedback>},
    {G::Warning, Call<&D::SendWarningSetting>},
    {G::Kerrol, Call<&D::SendKerrolSetting>},
    {G::Fan, Call<&D::SendFanSetting>},
    {G::PressureTiming, Call<&D::SendPressureReadTiming>},
    {G::LockUp,
     [](const SelectionRun& run) {
         // Calls the two sends directly, so the test for code 100 in SelectLockUpSettingVariant
         // does not apply. SendBlock still sends nothing when the code is -1.
         run.doc.SendLockUpDisplay();
         run.doc.SendFullLockUpMode();
     }},
    {G::Slt, Call<&D::SendSltDuty>},
    {G::ShiftMap,
     [](const SelectionRun& run) {
         // No test of index 30 is needed here, since each of the four sends makes it through
         // SendBlock.
         run.doc.SendShiftMapUp();
         run.doc.SendShiftMapDown();
         run.doc.SendLockUpFlex();
         run.doc.SendLockUpFull();
     }},
    {G::Load, [](const SelectionRun& run) { SendLoadBlocks(run.doc); }},
    {G::IdleD, Call<&D::SendIdleD>},
    {G::FanTemperatures, Call<&D::SendFanTemperatures>},
};

// A group without a row sends nothing and reports nothing, so a new group in a check list also
// needs a row in kGroupSends.
void SendGroup(const SelectionRun& run, TransmitGroup group) {
    const auto it = std::find_if(std::begin(kGroupSends), std::end(kGroupSends),
                                 [group](const GroupSends& row) { return row.group == group; });
    if (it != std::end(kGroupSends))
        it->send(run);
}

// The ticked groups in the list's order, until the run ends.
void SendTicked(const SelectionRun& run, const SelectionDialogDef& list, const CSendSelDlg& dialog,
                TransferRun& transfer) {
    for (std::size_t i = 0; i < list.boxes.size(); ++i) {
        // Tested before each box, not inside a group: once the run has ended no further group
        // starts, but the calls of the current group are all still made.
        if (transfer.Ended())
            break;
        if (dialog.m_anCheck[i] != 1)
            continue;
        // The box's caption names the step, and it must be set before the sends it describes.
        // Boxes without a tick never reach this and begin no step.
        transfer.BeginStep(InCurrentLanguage(list.boxes[i].caption));
        SendGroup(run, list.boxes[i].group);
    }
}

// The pointer leads into the constant table, so it stays valid after the return. A variant with no
// row, 60 for example, gives nullptr.
const TransmitFamily* FindFamily(int unitVariant) {
    const auto it = std::find_if(
        std::begin(kFamilies), std::end(kFamilies),
        [unitVariant](const TransmitFamily& family) { return family.unitVariant == unitVariant; });
    return it == std::end(kFamilies) ? nullptr : &*it;
}

}  // namespace

// Goes from the variant to the family, its check list, the dialog and then the sends. An unknown
// variant, a missing list or a dialog not closed with OK ends it before any block is sent.
void CQVCOMDoc::SelectTransmit() {
    const TransmitFamily* family = FindFamily(m_aVariant[kUnitVariant]);
    if (family == nullptr)
        return;
    // This one value picks the template and is handed on in SelectionRun, so the list shown and
    // the pages sent cannot disagree.
    const bool full = m_byExtSettings != 0;
    const SelectionDialogDef* list =
        FindSelectionDialog(full ? family->fullTemplate : family->middleTemplate);
    if (list == nullptr)
        return;
    // The dialog refers to the definition instead of copying it, and its ticks are still read
    // during the sends, so both must outlive the transfer.
    CSendSelDlg dialog(*list);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    platform::WaitCursor wait;
    const SelectionRun run{*this, family->pages, full};
    // The first block that fails ends the selection.
    TransferRun transfer(*this);
    // The same walk goes to CountBlocks first and is then run directly. Both passes must see the
    // same ticks and settings, or the count would not match the blocks sent; nothing may change
    // them between the two lines.
    transfer.CountBlocks([&] { SendTicked(run, *list, dialog, transfer); });
    SendTicked(run, *list, dialog, transfer);
}
