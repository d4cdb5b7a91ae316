// The selection routines of every unit model: the rows of their dialogs in
// page order, the dialog that shows them, and the selection itself.

#include "printing/PrintSelection.h"

#include <algorithm>
#include <map>
#include <span>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "printing/PrintSelDlg.h"
#include "resources/ControlIds.h"
#include "resources/PrintSelectIds.h"

namespace {

// Table A.
const PageRow kRowsA[] = {
    {1013, false, 0, PageFuelGraph, 0},         {1014, false, 1, PageFuelTable, 0},
    {1015, false, 6, PageIgnitionGraph, 0},     {1018, false, 7, PageIgnitionTable, 0},
    {1021, false, 19, PageAirFlowAxis, 0},      {1022, false, 21, PageAirFlow1Graph, 0},
    {1023, false, 20, PageAirFlow1Table, 0},    {1024, false, 23, PageAirFlow2Graph, 0},
    {1016, false, 22, PageAirFlow2Table, 0},    {1017, false, 25, PageAirFlow3Graph, 0},
    {1025, false, 24, PageAirFlow3Table, 0},    {1026, false, 27, PageAirFlow4Graph, 0},
    {1027, false, 26, PageAirFlow4Table, 0},    {1029, false, 29, PageAirFlow5Graph, 0},
    {1030, false, 28, PageAirFlow5Table, 0},    {1019, false, 12, PageFuelSettings1, 0, 1, 10, 45},
    {1032, false, 15, PageIgnitionSettings, 0}, {1033, false, 17, PageOtherSettings1, 0},
};

// Table B.
const PageRow kRowsB[] = {
    {1013, false, 0, PageFuelGraph, 0},
    {1014, false, 1, PageFuelTable, 0},
    {1015, false, 2, PageInjectionGraph, 1},
    {1018, false, 3, PageInjectionTable, 1},
    {1022, false, 6, PageIgnitionGraph, 0},
    {1023, false, 7, PageIgnitionTable, 0},
    {1024, false, 12, PageFuelSettings1, 1, 1, 10, 45},
    {1016, false, 13, PageFuelSettings2, 1},
    {1017, false, 15, PageIgnitionSettings, 1},
    {1025, false, 17, PageOtherSettings1, 1, 0, 0, 50},
    {1019, false, 18, PageOtherSettings2, 1},
};

// Table C.
const PageRow kRowsC[] = {
    {1013, false, 0, PageFuelGraph, 0},
    {1014, false, 1, PageFuelTable, 0},
    {1015, false, 2, PageInjectionGraph, 4},
    {1018, false, 3, PageInjectionTable, 1},
    {1026, false, 4, PageInjectionHiGraph, 4},
    {1027, false, 5, PageInjectionHiTable, 4},
    {1022, false, 6, PageIgnitionGraph, 0},
    {1023, false, 7, PageIgnitionTable, 0},
    {1024, false, 12, PageFuelSettings1, 1, 1, 10, 45},
    {1016, false, 13, PageFuelSettings2, 1},
    {1017, false, 15, PageIgnitionSettings, 1},
    {1025, false, 17, PageOtherSettings1, 1, 0, 0, 50},
    {1019, false, 18, PageOtherSettings2, 1},
};

// Table D.
const PageRow kRowsD[] = {
    {1013, false, 0, PageFuelGraph, 0},       {1014, false, 1, PageFuelTable, 0},
    {1015, false, 2, PageInjectionGraph, 1},  {1018, false, 3, PageInjectionTable, 1},
    {1022, false, 6, PageIgnitionGraph, 3},   {1023, false, 7, PageIgnitionTable, 0},
    {1026, false, 10, PageIgnition2Graph, 3}, {1027, false, 11, PageIgnition2Table, 3},
    {1024, false, 12, PageFuelSettings1, 3},  {1016, false, 13, PageFuelSettings2, 3, 1, 0, 40},
    {1017, false, 15, PageFuelSettings3, 3},  {1020, false, 16, PageIgnitionSettings, 3, 1, 0, 40},
    {1025, false, 17, PageOtherSettings1, 3}, {1019, false, 18, PageOtherSettings2, 1},
};

// Table E.
const PageRow kRowsE[] = {
    {1013, false, 0, PageFuelGraph, 0},
    {1014, false, 1, PageFuelTable, 0},
    {1015, false, 2, PageVvtInGraph, 2},
    {1018, false, 3, PageVvtInTable, 2},
    {1022, false, 6, PageIgnitionGraph, 0},
    {1023, false, 7, PageIgnitionTable, 0},
    {1024, false, 12, PageFuelSettings1, 2, 1, 10, 45},
    {1025, false, 13, PageFuelSettings2, 2},
    {1016, false, 15, PageIgnitionSettings, 2},
    {1017, false, 17, PageOtherSettings1, 2},
    {1019, false, 18, PageOtherSettings2, 2},
    {1026, false, 19, PageAirFlowAxis, 0},
    {1029, false, 21, PageAirFlow1Graph, 0},
    {1028, false, 20, PageAirFlow1Table, 0},
    {1031, false, 23, PageAirFlow2Graph, 0},
    {1030, false, 22, PageAirFlow2Table, 0},
    {1033, false, 25, PageAirFlow3Graph, 0},
    {1032, false, 24, PageAirFlow3Table, 0},
    {1035, false, 27, PageAirFlow4Graph, 0},
    {1034, false, 26, PageAirFlow4Table, 0},
    {1037, false, 29, PageAirFlow5Graph, 0},
    {1036, false, 28, PageAirFlow5Table, 0},
};

// Table F.
const PageRow kRowsF[] = {
    {1013, false, 0, PageFuelGraph, 0},
    {1014, false, 1, PageFuelTable, 0},
    {1021, false, 2, PageInjectionGraph, 1},
    {1038, false, 3, PageInjectionTable, 1},
    {1015, false, 30, PageVvtInGraph, 2},
    {1018, false, 31, PageVvtInTable, 2},
    {1022, false, 6, PageIgnitionGraph, 0},
    {1023, false, 7, PageIgnitionTable, 0},
    {1039, false, 8, PageIgnition2Graph, 8},
    {1040, false, 9, PageIgnition2Table, 3},
    {1024, false, 12, PageFuelSettings1, 2, 1, 10, 45},
    {1025, false, 13, PageFuelSettings2, 2},
    {1016, false, 15, PageIgnitionSettings, 2},
    {1017, false, 17, PageOtherSettings1, 2},
    {1019, false, 18, PageOtherSettings2, 2},
    {1026, false, 19, PageAirFlowAxis, 0},
    {1029, false, 21, PageAirFlow1Graph, 0},
    {1028, false, 20, PageAirFlow1Table, 0},
    {1031, false, 23, PageAirFlow2Graph, 0},
    {1030, false, 22, PageAirFlow2Table, 0},
    {1033, false, 25, PageAirFlow3Graph, 0},
    {1032, false, 24, PageAirFlow3Table, 0},
    {1035, false, 27, PageAirFlow4Graph, 0},
    {1034, false, 26, PageAirFlow4Table, 0},
    {1037, false, 29, PageAirFlow5Graph, 0},
    {1036, false, 28, PageAirFlow5Table, 0},
};

// Table G.
const PageRow kRowsG[] = {
    {1013, false, 0, PageFuelGraph, 0},
    {1014, false, 1, PageFuelTable, 0},
    {1015, false, 2, PageInjectionGraph, 1},
    {1018, false, 3, PageInjectionTable, 1},
    {1019, false, 30, PageVvtInGraph, 5},
    {1020, false, 31, PageVvtInTable, 2},
    {1021, false, 32, PageVvtExGraph, 5},
    {1022, false, 33, PageVvtExTable, 5},
    {1023, false, 6, PageIgnitionGraph, 0},
    {1024, false, 7, PageIgnitionTable, 0},
    {1016, false, 12, PageFuelSettings1, 1, 1, 10, 45},
    {1017, false, 13, PageFuelSettings2, 1},
    {1025, false, 15, PageIgnitionSettings, 2},
    {1026, false, 17, PageOtherSettings1, 2},
    {1027, false, 18, PageOtherSettings2, 2, 0, 0, 50},
    {1028, false, 19, PageAirFlowAxis, 0},
    {1030, false, 21, PageAirFlow1Table, 0},
    {1031, false, 20, PageAirFlow1Graph, 0},
    {1032, false, 23, PageAirFlow2Table, 0},
    {1033, false, 22, PageAirFlow2Graph, 0},
    {1034, false, 25, PageAirFlow3Table, 0},
    {1035, false, 24, PageAirFlow3Graph, 0},
    {1036, false, 27, PageAirFlow4Table, 0},
    {1037, false, 26, PageAirFlow4Graph, 0},
    {1038, false, 29, PageAirFlow5Table, 0},
    {1039, false, 28, PageAirFlow5Graph, 0},
};

// Table H.
const PageRow kRowsH[] = {
    {1201, true, 0, PageFuelGraph, 0},
    {1202, true, 1, PageFuelTable, 0},
    {1203, true, 2, PageVvtInGraph, 2},
    {1204, true, 3, PageVvtInTable, 2},
    {1205, true, 4, PageIgnitionGraph, 0},
    {1206, true, 5, PageIgnitionTable, 0},
    {1207, true, 6, PageFuelSettings1, 2, 1, 10, 45},
    {1208, true, 7, PageFuelSettings2, 2},
    {1209, true, 8, PageIgnitionSettings, 2},
    {1213, true, 9, PageSltDuty, 0},
    {1224, true, 10, PageShiftMap, 0},
    {1225, true, 11, PageLockUp, 0},
    {1212, true, 12, PageAirFlowAxis, 0},
    {1215, true, 13, PageAirFlow1Graph, 0},
    {1214, true, 14, PageAirFlow1Table, 0},
    {1217, true, 15, PageAirFlow2Graph, 0},
    {1216, true, 16, PageAirFlow2Table, 0},
    {1219, true, 17, PageAirFlow3Graph, 0},
    {1218, true, 18, PageAirFlow3Table, 0},
    {1221, true, 19, PageAirFlow4Graph, 0},
    {1220, true, 20, PageAirFlow4Table, 0},
    {1223, true, 21, PageAirFlow5Graph, 0},
    {1222, true, 22, PageAirFlow5Table, 0},
    {1210, true, 23, PageOtherSettings1, 2},
    {1211, true, 24, PageOtherSettings2, 2},
};

// The newer dialogs add the extended settings page before the first page
// of other settings.
const PageRow kExtendedSettingsRow{
    ctlid::printsel::kExtendedSettings, false, 14, PageExtendedSettings, 0, 1, 0, 40};

// Copies a constant table into a vector of its own, so that a caller can change layouts, drop rows
// or insert one without touching the table that other unit models also use.
std::vector<PageRow> Rows(std::span<const PageRow> rows) {
    return {rows.begin(), rows.end()};
}

// Takes the rows by value and returns the changed copy, so the caller's list stays as it was;
// BuildRoutines relies on this to store the same rows unextended for the older dialog.
std::vector<PageRow> WithExtendedSettings(std::vector<PageRow> rows) {
    const auto other = std::find_if(rows.begin(), rows.end(), [](const PageRow& row) {
        return row.kind == PageOtherSettings1;
    });
    // Rows become jobs in list order, so the place of insertion is the place in the printout. In
    // table B the new page falls between the ignition settings and box 1025. Without a first
    // other-settings row, find_if would give end() and the page would go last. The new row uses S
    // 14 in table H too, where the other rows use T flags.
    rows.insert(other, kExtendedSettingsRow);
    return rows;
}

// Unit model 6 prints its air-flow, ignition-setting and other-setting pages
// in layout 6.
std::vector<PageRow> Model6Rows() {
    // Works on a copy, because unit model 0 prints the same table A with its layouts unchanged.
    std::vector<PageRow> rows = Rows(kRowsA);
    for (PageRow& row : rows) {
        // The range test holds only while the air-flow kinds are numbered without a gap from the
        // axis to the table of set 5. PrintSettingPage depends on the same numbering.
        const bool airFlow = row.kind >= PageAirFlowAxis && row.kind <= PageAirFlow5Table;
        // The fuel and ignition map rows and the fuel settings keep layout 0. PrintSettingPage
        // must accept layout 6 for each kind changed here, or the page would be left with its
        // header alone.
        if (airFlow || row.kind == PageIgnitionSettings || row.kind == PageOtherSettings1)
            row.layout = 6;
    }
    return rows;
}

// Unit model 9 prints its first other-settings page in layout 9.
std::vector<PageRow> Model9Rows() {
    // Differs from the rows of unit models 1 and 7 in this one layout; the boxes, flags and the
    // row's font fitting (50 lines) stay those of table B.
    std::vector<PageRow> rows = Rows(kRowsB);
    for (PageRow& row : rows) {
        if (row.kind == PageOtherSettings1)
            row.layout = 9;
    }
    return rows;
}

// Table F less boxes 1039 and 1040, which leaves 24 of its 26 rows in their order. It serves unit
// model 2 for variants other than 0, and is the base of Model8AltRows, so a change here reaches
// both.
std::vector<PageRow> WithoutIgnition2Rows() {
    std::vector<PageRow> rows;
    for (const PageRow& row : kRowsF) {
        if (row.kind != PageIgnition2Graph && row.kind != PageIgnition2Table)
            rows.push_back(row);
    }
    return rows;
}

// The same pages as WithoutIgnition2Rows under the box ids of another dialog. Only the box is
// translated: flag, kind and layout stay, so a tick is kept in the same S flag whichever of the
// dialogs set it.
std::vector<PageRow> Model8AltRows() {
    std::vector<PageRow> rows = WithoutIgnition2Rows();
    for (PageRow& row : rows)
        row.box = printsel::Model8AltBoxId(row.box);
    return rows;
}

// The routines by unit model and variant; variant -1 stands for any.
struct RoutineKey {
    int unitModel;
    int modelVariant;
    bool newer;
    // std::map needs an ordering of its keys; the defaulted comparison goes through model, variant
    // and newer in that order, so two keys are the same only when all three agree.
    auto operator<=>(const RoutineKey&) const = default;
};

// Both constants are ordinary key values, not wildcards: the map compares them exactly. VariantKey
// must therefore turn a unit's variant into the very value that BuildRoutines registered for its
// model.
constexpr int kAnyVariant = -1;
constexpr int kOtherVariant = -2;  // any but 0

// Registers 13 model and variant combinations, each in a newer and an older form, which makes 26
// entries. Assignment through operator[] means that a combination listed twice would silently keep
// its last rows.
std::map<RoutineKey, SelectRoutine> BuildRoutines() {
    std::map<RoutineKey, SelectRoutine> routines;
    // The newer template's id comes before the older one; swapping them would pair the extended
    // row with a dialog meant for the shorter list. The rows' box ids have to belong to the
    // controls of both templates.
    const auto both = [&routines](int model, int variant, int newerId, int olderId,
                                  const std::vector<PageRow>& rows) {
        routines[{model, variant, true}] = {newerId, WithExtendedSettings(rows)};
        routines[{model, variant, false}] = {olderId, rows};
    };
    both(0, kAnyVariant, 484, 263, Rows(kRowsA));
    both(6, kAnyVariant, 479, 348, Model6Rows());
    both(1, kAnyVariant, 485, 264, Rows(kRowsB));
    both(7, kAnyVariant, 485, 264, Rows(kRowsB));
    // Shares templates 485 and 264 with unit models 1 and 7, but needs its own rows for layout 9.
    // A new box in either template therefore concerns all three models.
    both(9, kAnyVariant, 485, 264, Model9Rows());
    both(4, kAnyVariant, 480, 317, Rows(kRowsC));
    both(3, kAnyVariant, 483, 301, Rows(kRowsD));
    both(2, 0, 481, 148, Rows(kRowsE));
    // Reached through VariantKey, which gives kOtherVariant for unit model 2 alone.
    both(2, kOtherVariant, 477, 351, WithoutIgnition2Rows());
    both(8, 0, 475, 370, Rows(kRowsF));
    both(8, 1, 476, 406, Model8AltRows());
    both(5, kAnyVariant, 478, 324, Rows(kRowsG));
    both(10, kAnyVariant, 482, 401, Rows(kRowsH));
    return routines;
}

// Which variants of a unit model choose different routines.
int VariantKey(int unitModel, int modelVariant) {
    // Variant 0 has its own entry and the rest share one: variant 3 becomes -2 and finds template
    // 477 or 351.
    if (unitModel == 2)
        return modelVariant == 0 ? 0 : kOtherVariant;
    // Passed on unchanged, and only 0 and 1 are registered, so a unit model 8 with variant 2 gets
    // no routine.
    if (unitModel == 8)
        return modelVariant;
    return kAnyVariant;
}

}  // namespace

// The table is built on the first call and is constant from then on, so the returned pointer stays
// valid until the program ends and the caller must not delete it. Unit model 7 with any variant in
// the newer set looks up {7, -1, true} and gets template 485. An unregistered model such as 11
// gives null, which callers have to check before SelectPrintPages.
const SelectRoutine* FindSelectRoutine(int unitModel, int modelVariant, bool newer) {
    static const std::map<RoutineKey, SelectRoutine> kRoutines = BuildRoutines();
    const auto found = kRoutines.find({unitModel, VariantKey(unitModel, modelVariant), newer});
    return found == kRoutines.end() ? nullptr : &found->second;
}

// Returns a reference into the caller's flags, so an assignment through it changes the stored
// selection. The tables use S numbers up to 33 and T numbers up to 24, so the two arrays need at
// least 34 and 25 elements.
int& RowFlag(PrintSelectionFlags& flags, const PageRow& row) {
    const auto index = static_cast<std::size_t>(row.flag);
    return row.unitModel10Flag ? flags.m_aPrintSel10.at(index) : flags.m_aPrintSel.at(index);
}

// Works in two passes over the same rows, one before the dialog and one after it. The result 0
// means either a cancelled dialog or an OK with no box ticked; the caller cannot tell them apart
// by it.
int SelectPrintPages(const SelectRoutine& routine, PrintSelectionFlags& flags, PrintJobList& jobs) {
    CPrintSelDlg dialog(routine.templateId);
    // The entries must exist before DoModal, since DoDataExchange visits only the ids present in
    // the map; a box without an entry would be neither set nor read.
    for (const PageRow& row : routine.rows)
        dialog.m_bCheck[row.box] = RowFlag(flags, row);
    // Leaves before the second loop, the only place that writes flags and jobs.
    if (dialog.DoModal() != platform::kIdOk)
        return 0;
    int count = 0;
    for (const PageRow& row : routine.rows) {
        int& flag = RowFlag(flags, row);
        // Stored ahead of the tests below, so that an unticked box clears its flag and a tick
        // beyond the job limit is still remembered for the next time.
        flag = dialog.m_bCheck[row.box];
        // Only the value 1 counts as ticked. Once kMaxPrintJobs jobs are listed, the loop goes on
        // for the sake of the flags and adds no more pages.
        if (flag != 1 || count >= kMaxPrintJobs)
            continue;
        // Packs kind and layout into one number: kind 17 with layout 6 gives 17 × 256 + 6 = 4358.
        // The two can be separated again only while the layout stays within 0 to 255. Elements
        // from count onwards keep their former contents, so readers must stop at the returned
        // number.
        jobs[static_cast<std::size_t>(count++)] = {row.kind * 256 + row.layout, row.byHeight,
                                                   row.margin, row.lines};
    }
    return count;
}
