// The fan, fan temperature, lock-up and Kerrol dialogs. Slots: the bytes of
// the fan image and of the fan temperature image; lock-up 0 the monitor
// display and 1 the full lock-up mode; Kerrol the 14 lock flags.

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogRows.h"

namespace setupdlg {
namespace {

using C = Conversion;

// Only the unit text shown beside a field; how the stored byte becomes a temperature is set by the
// field's conversion.
constexpr LocalText kCelsius{"℃"};

// Each field's slot picks its byte of the fan image, and order runs one ahead of it, from 1 to 3.
// The first label takes two lines, and the step to the next row is 22 there against 20 after it.
Dialog FanSetDialog() {
    using namespace ctlid::fanset;
    constexpr LocalText kFan1Label{"ＦＡＮ１ ＯＮ水温"};
    return {resid::kFanSetDialog,
            {"ファン設定"},
            false,
            {195, 100},
            At(35, 78, 50, 14),
            At(95, 78, 50, 14),
            {},
            {{.id = kFan1AcOn,
              .label = {"ＦＡＮ１ ＯＮ水温\n（A/C ＯＮ時）"},
              .labelLeft = 10,
              .rect = At(100, 12, 40, 12),
              .unit = kCelsius,
              .slot = 0,
              .conversion = C::Temperature,
              .order = 1},
             {.id = kFan1,
              .label = kFan1Label,
              .labelLeft = 10,
              .rect = At(100, 34, 40, 12),
              .unit = kCelsius,
              .slot = 1,
              .conversion = C::Temperature,
              .order = 2},
             {.id = kFan2,
              .label = {"ＦＡＮ２ ＯＮ水温"},
              .labelLeft = 10,
              .rect = At(100, 54, 40, 12),
              .unit = kCelsius,
              .slot = 2,
              .conversion = C::Temperature,
              .order = 3}}};
}

// Unlike the fan dialog, these fields use the OptionalTemperature conversion, and their labels
// have control ids of their own, so a label can be addressed apart from its edit.
Dialog FanTempDialog() {
    using namespace ctlid::fantemp;
    struct Row {
        int id;
        int labelId;
        LocalText label;
    };
    // The position in this array is also the byte in the fan temperature image, so reordering the
    // rows would attach the labels to other bytes.
    const Row rows[] = {{kWaterOn, kWaterOnLabel, {"FAN ON 水温"}},
                        {kWaterOff, kWaterOffLabel, {"FAN OFF 水温"}},
                        {kIntakeOn, kIntakeOnLabel, {"FAN ON 吸気温"}},
                        {kIntakeOff, kIntakeOffLabel, {"FAN OFF 吸気温"}}};
    // The field list starts empty and the loop below fills it; the size and the button positions
    // already allow for four rows.
    Dialog dialog{resid::kFanTempDialog, {"ＦＡＮ設定"},     false, {185, 112},
                  At(30, 90, 50, 14),    At(90, 90, 50, 14), {},    {}};
    // One index sets slot, height and order together. For k = 2, the intake ON temperature, that
    // gives slot 2, top 10 + 20 * 2 = 50 and order 3. The bound 4 has to match the number of rows.
    for (int k = 0; k < 4; ++k) {
        const Row& row = rows[k];
        dialog.fields.push_back({.id = row.id,
                                 .label = row.label,
                                 .labelLeft = 10,
                                 .rect = At(90, 10 + 20 * k, 40, 12),
                                 .unit = kCelsius,
                                 .labelId = row.labelId,
                                 .slot = k,
                                 .conversion = C::OptionalTemperature,
                                 .order = 1 + k});
    }
    return dialog;
}

// Both captions are worded in the negative: a ticked box means the lock-up monitor is not shown,
// or the full lock-up mode is not set. Keep that sense when reading slots 0 and 1.
Dialog LockUpSetDialog() {
    using namespace ctlid::lockup;
    return {resid::kLockUpSetDialog,
            {"ロックアップ設定"},
            false,
            {190, 66},
            At(40, 44, 50, 14),
            At(100, 44, 50, 14),
            {},
            {{.id = kNoMonitor,
              .control = Control::Check,
              .label = {"ロックアップモニタ表示しない"},
              .rect = At(12, 10, 170, 10),
              .slot = 0,
              .conversion = C::Check},
             {.id = kNoFullLockUp,
              .control = Control::Check,
              .label = {"フルロックアップモードを設定しない"},
              .rect = At(12, 26, 170, 10),
              .slot = 1,
              .conversion = C::Check}}};
}

// Placeholder captions in two columns; the map view names and places the
// boxes when the dialog runs, measuring the first, which is only as wide as
// a box with the space before its text.
Dialog KerrolLockDialog() {
    constexpr int kBoxOnly = 18;
    // The loop below indexes this array up to ctlid::kerrol::kItems, so it needs at least that
    // many entries; raising kItems alone would read past its end.
    constexpr LocalText kPlaceholders[] = {{""},         {"Check 01"}, {"Check 02"}, {"Check 03"},
                                           {"Check 04"}, {"Check 05"}, {"Check 06"}, {"Check 07"},
                                           {"Check 08"}, {"Check 09"}, {"Check 10"}, {"Check 11"},
                                           {"Check 12"}, {"Check 13"}};
    Dialog dialog{resid::kKerrolLockDialog, {"QV KERROL SETTING"}, false, {170, 130},
                  At(30, 108, 50, 14),      At(90, 108, 50, 14),   {},    {}};
    for (int i = 0; i < ctlid::kerrol::kItems; ++i) {
        // Seven boxes fill a column before the next begins. Item 9 lands in column 1, row 2: left
        // 10 + 80 = 90, top 10 + 28 = 38, id 1277 + 9 = 1286. The last row ends at 94 + 10 = 104,
        // just above the buttons at 108, and a fifteenth item would start a third column at 170,
        // the full width of the dialog.
        const int column = i / 7;
        const int top = 10 + 14 * (i % 7);
        dialog.fields.push_back({.id = ctlid::kerrol::kFirstItem + i,
                                 .control = Control::Check,
                                 .label = kPlaceholders[i],
                                 .rect = At(10 + 80 * column, top, i == 0 ? kBoxOnly : 60, 10),
                                 .slot = i,
                                 .conversion = C::CheckOne});
    }
    return dialog;
}

using ItemNames = std::array<const char*, 14>;

// An index in names is the item number, and the meaning of a number depends on the variant: item 2
// is "Air Flow" for variant 0 but "VVT Map" for 11.
struct KerrolTable {
    int variant;
    ItemNames names;
};

// These tables live as long as the program, which KerrolItemLabels relies on when it hands out
// views into them. The trailing spaces in variant 20 are part of its strings and reach the caller
// unchanged.
const KerrolTable kKerrolTables[] = {
    {0,
     {"Ign Map", "Inj Map", "Air Flow", "Injector", "Boost", "Acceler", "Ign/Inj", "Cranking",
      "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {10,
     {"Ign Map", "Inj Map", "PIM Volt", "Injector", "Boost", "Acceler", "Ign/Inj", "Cranking",
      "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {11,
     {"Ign Map", "Inj Map", "VVT Map", "PIM Volt", "Injector", "Boost", "Acceler", "Ig/Ij/VT",
      "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {20,
     {"Ign Map ", "Inj Map ", "VVT Map ", "Air Flow", "Injector", "Boost   ", "Acceler ",
      "Ig/Ij/VT", "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {30,
     {"IGL Map", "IGT Map", "Inj Map", "PIM Volt", "Injector", "Boost", "Acceler", "IGL/T,Fi",
      "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {50,
     {"Ign Map", "Inj Map", "VVTin Map", "VVTex Map", "Air Flow", "Injector", "Acceler", "Ig/Ij/VT",
      "Wtr Temp", "Rev/Idle", "", "", "", ""}},
    {100,
     {"Ign Map", "Inj Map", "VVT Map", "Air Flow", "Injector", "Boost", "Acceler", "Ig/Ij/VT",
      "Wtr Temp", "Rev/Idle", "Shift Up", "Shift Down", "Full L/U", "Flex L/U"}},
};

}  // namespace

std::vector<Dialog> FanDialogTables() {
    return {FanSetDialog(), FanTempDialog(), LockUpSetDialog(), KerrolLockDialog()};
}

// Returns a view, not a copy; the caller must not free or alter the strings. For a known variant
// it is always 14 long, so its size does not tell how many items the variant names.
std::span<const char* const> KerrolItemLabels(int variant) {
    // The loop variable has to be a reference: with a copy, the returned span would point into a
    // local that is gone after the return.
    for (const KerrolTable& table : kKerrolTables) {
        if (table.variant == variant)
            return table.names;
    }
    // Variants match exactly, with no fallback to a nearby one: 21 gets an empty span even though
    // 20 exists. A caller has to check the size before indexing.
    return {};
}

}  // namespace setupdlg
