// The 44 monitor-scale forms, row by row: label, channel, MAX and MIN box
// ids and the preset lists where a row does not take its label's common
// lists. Q and S forms are their P and R forms with the extra rows added
// before the AN rows, as the forms themselves are built.

#include "resources/ScaleForms.h"

#include <algorithm>
#include <array>

#include "resources/ControlIds.h"

namespace scaleform {

namespace {

// Builds the fixed table of monitor-scale forms and finds one by unit model and by whether it has
// the analog and extra rows. Row makes a table row and fills any side left empty from the label's
// common presets; Join, Replacing and WithExtra derive longer or altered tables from copies.
// BuildForms pairs the tables with dialog ids, captions and sizes, and ScaleForms keeps the
// result. The constants are initialised in the order they stand, so a list or row must be defined
// above the tables that use it. kCommon must stay empty, as Row recognises it by that.
const PresetList kCommon;  // the side takes its label's common list

// A channel row; a side given as kCommon takes the common list of the label.
ScaleRow Row(LocalText label, int channel, int maxId, int minId,
             const PresetList& maxPresets = kCommon, const PresetList& minPresets = kCommon) {
    // The lookup goes by the Japanese text even for rows that also carry an English label, so
    // rewording label.ja can change or lose a row's presets, while rewording the English cannot.
    // The row tables are namespace-scope constants, so this call runs during static
    // initialisation.
    const CommonPresets* common = FindCommonPresets(label.ja);
    // Starts with the lists as passed, so a side with a list of its own is already final here and
    // the two tests below change only the empty sides.
    ScaleRow row{label, channel, maxId, minId, maxPresets, minPresets};
    // The two sides are decided separately. In kRows234 the channel 5 row passes kCommon and
    // kInjectorMin, so its maximums come from the common lists while its minimums stay 0.0 to
    // 30.0. For a label without common lists the pointer is null, and a side passed empty then
    // stays empty.
    if (common && maxPresets.empty())
        row.maxPresets = common->maxPresets;
    // The reverse mix works too: channel 13 of kRows236 passes kOpeningMax120 and kCommon, so only
    // its minimums are filled in here.
    if (common && minPresets.empty())
        row.minPresets = common->minPresets;
    return row;
}

// A channel row labelled otherwise than the common lists it takes.
ScaleRow RowWithListsOf(LocalText label, const char* listLabel, int channel, int maxId, int minId) {
    // Row searches under the label it is given, so it gets listLabel first. Channel 14 of kRows419
    // shows the half-width "ﾉｯｸﾚﾍﾞﾙ" but takes the lists kept under the full-width "ノックレベル". Both
    // sides use the common lists, as there is no way to pass own ones here.
    ScaleRow row = Row({listLabel}, channel, maxId, minId);
    // Has to come after the call to Row, when the lists are already in the row; the label no
    // longer affects them from here on.
    row.label = label;
    return row;
}

// Index 0 is AN 1. AnalogRows uses one index for the label, the channel and the id pair, so this
// order must agree with the order of the id tables passed to it.
constexpr std::array<LocalText, kAnalogInputs> kAnalogLabels = {{{"アナログ１", "Analog 1"},
                                                                 {"アナログ２", "Analog 2"},
                                                                 {"アナログ３", "Analog 3"},
                                                                 {"アナログ４", "Analog 4"}}};

// AN rows 1-4 with their MAX and MIN ids.
std::vector<ScaleRow> AnalogRows(std::array<std::array<int, 2>, kAnalogInputs> ids) {
    // Built without Row, so no common lists are searched for these labels and both preset lists of
    // an AN row stay empty.
    std::vector<ScaleRow> rows;
    // With kAnalogIds, n = 2 gives the label "Analog 3", channel kAnalogRow + 2, MAX box 1029 and
    // MIN box 1042.
    for (int n = 0; n < kAnalogInputs; ++n)
        rows.push_back({kAnalogLabels[n], kAnalogRow + n, ids[n][0], ids[n][1], {}, {}});
    return rows;
}

// Each pair is MAX then MIN, for AN 1 to AN 4. The ids are the ones the channel rows on 1002 to
// 1054 leave free, which is why they follow no pattern: 1018, for instance, lies between channel
// 5's 1017 and channel 6's 1019 in kRows236. A channel row added to a table that uses this must
// avoid them. Unit model 3 cannot share it unchanged and passes its own pairs, as do models 8 to
// 10.
const std::array<std::array<int, 2>, kAnalogInputs> kAnalogIds = {
    {{1005, 1008}, {1006, 1018}, {1029, 1042}, {1043, 1044}}};

// Works on its own copy of the first table, so a named table passed in keeps its contents and can
// serve several forms. The tables use it to put the AN rows last, and WithExtra counts on that
// order when it looks for the place of the extra rows.
std::vector<ScaleRow> Join(std::vector<ScaleRow> rows, const std::vector<ScaleRow>& more) {
    // Since rows is a separate object, more can never be the vector that grows here, even if a
    // caller passed the same table twice; the source iterators stay valid when rows reallocates.
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The form's rows with the extra rows added before the first AN row; the
// extra rows' labels are statics with their own ids.
std::vector<ScaleRow> WithExtra(std::vector<ScaleRow> rows, std::vector<ScaleRow> extra) {
    // The label ids are set on the by-value copy, so shared rows such as kO2Row20 stay as they
    // were defined. The first extra row gets kExtraLabel and a later one kSecondExtraLabel, so the
    // order in the list decides which static a row owns. There are ids for two rows only; a third
    // would share the second's.
    for (std::size_t k = 0; k < extra.size(); ++k)
        extra[k].labelId = k == 0 ? ctlid::scale::kExtraLabel : ctlid::scale::kSecondExtraLabel;
    // In a table without AN rows the search gives rows.end(), and the insert below then simply
    // appends. The same function therefore serves forms with and without the analog group.
    const auto firstAnalog =
        std::find_if(rows.begin(), rows.end(), [](const ScaleRow& row) { return row.IsAnalog(); });
    // kRows360 has 20 channel rows and 4 AN rows, so one extra row lands at index 20 and the AN
    // rows move to 21 to 24. For kRows358, with no AN rows, it becomes the 21st and last row. The
    // insert may invalidate firstAnalog, which is not used again.
    rows.insert(firstAnalog, extra.begin(), extra.end());
    return rows;
}

// The rows with the row of the same channel replaced.
std::vector<ScaleRow> Replacing(std::vector<ScaleRow> rows, const std::vector<ScaleRow>& changed) {
    // Rows are matched by channel and replaced whole, ids and presets included, while their place
    // in the table stays the same. kRows286 uses this to move channel 20 from boxes 1045 and 1046
    // to 1056 and 1057 before Join adds the AN rows that use 1045 and 1046.
    for (const ScaleRow& row : changed) {
        for (ScaleRow& old : rows) {
            // A changed row whose channel is not in the table matches nothing and is dropped, not
            // appended. There is no early exit, so if a channel stood twice, both rows would be
            // replaced.
            if (old.channel == row.channel)
                old = row;
        }
    }
    return rows;
}

// This list and the next two hold the same numbers and differ only in how the text is written, for
// example "0.50" against "0.5". Which one a table takes goes with its unit model, so merging them
// would change the text of the presets for some forms.
const PresetList kBoostMaxTwoDecimals = {"-200", "-100", "0.00", "0.50", "1.00", "1.50", "2.00"};
const PresetList kBoostMaxMixed = {"-200", "-100", "0.00", "0.50", "1.00", "1.50", "2.0"};
const PresetList kBoostMaxOneDecimal = {"-200", "-100", "0.0", "0.5", "1.0", "1.5", "2.0"};
// Goes with each of the three maximum lists above: a row that passes one of them also passes this
// one.
const PresetList kBoostMin = {"-760", "-700", "-400", "-200", "0.00", "0.50"};
// Used with kSpeedMin for channel 15 of unit models 0 and 6. The speed rows of the other models
// take the common lists, so a change here does not reach them.
const PresetList kSpeedMax = {"0", "20", "50", "100", "150", "200", "250", "300"};
const PresetList kSpeedMin = {"0", "20", "50", "100"};
// Serves the battery rows of unit models 0 and 6, on channel 16, together with kBatteryMin.
const PresetList kBatteryMax = {"5.0", "8.0", "10.0", "12.0", "16.0", "20.0"};
const PresetList kBatteryMin = {"0", "1.0", "2.0", "5.0", "10.0"};
// Used for the maximums only, in the AN tables kRows240, kRows311 and kRows360; their battery
// minimums stay on the common list.
const PresetList kBatteryMaxWith16 = {"10.0", "15.0", "16.0", "20.0"};
const PresetList kBatteryMinOneDecimal = {"0.0", "5.0", "10.0"};
const PresetList kFuelMin = {"0.00", "0.50", "1.00"};
const PresetList kFuelMinTripleZero = {"000", "0.50", "1.00"};
// Holds the same entries as kIscvMin but belongs to the INJ pulse width rows, so the two can be
// changed independently.
const PresetList kInjectorMin = {"0.0", "5.0", "10.0", "20.0", "30.0"};
const PresetList kDutyMinTwoDecimals = {"0.00", "10.0", "20.0", "30.0", "40.0", "50.0"};
// Starts with "0" where kInjectorMin has "0.0"; the rest is the same. It serves the boost duty
// rows of the AN tables that are written out in full. kRows286 and kRows394 are derived from their
// plain tables and keep the common minimums.
const PresetList kBoostDutyMin = {"0", "5.0", "10.0", "20.0", "30.0"};
// The same steps as kOpeningMinOneDecimal except that zero is written "0". Only AN tables use this
// one, for the ISCV opening.
const PresetList kOpeningMin = {"0", "10.0", "20.0", "30.0", "40.0", "50.0"};
const PresetList kO2Max = {"1.0", "2.0", "3.0", "4.0", "5.0"};
const PresetList kO2MinOneDecimal = {"0.0", "0.5", "1.0", "1.5", "2.0"};
const PresetList kO2MinWhole = {"0", "0.5", "1.0", "1.5", "2.0"};
const PresetList kAbsolutePressureMin = {"0.0", "0.10", "0.20", "0.50", "1.00", "1.50", "2.00"};
// Replaces the common engine load maximums in kRows226, kRows335 and kRows365 only, always
// together with kLoadMin.
const PresetList kLoadMax = {"20", "2000", "5000", "10000", "20000", "40000", "60000", "65535"};
const PresetList kLoadMin = {"0", "1000", "2000", "5000", "10000", "20000", "200"};
const PresetList kAirFlowMax = {"1000", "2000", "3000", "4000", "5000"};
// For valve timing maximums, in spite of the likeness to kTimingMinFromZero, which holds ignition
// timing minimums for kRows286.
const PresetList kTimingMaxFromZero = {"0", "20", "40", "60"};
// Shared by two kinds of row: the ＡＡＣ開度 rows, and the intake air temperature maximums in kRows236
// and kRows344. An edit meant for one also changes the other.
const PresetList kOpeningMax120 = {"20", "40", "60", "80", "100", "120"};
const PresetList kOpeningMin50 = {"0", "10", "20", "30", "40", "50"};
const PresetList kKnockMax = {"30", "50", "80", "100", "120", "150", "200"};
const PresetList kKnockMin = {"0", "10", "20", "30", "50"};
// Differs from kO2Max in its last entry only, "5.12" instead of "5.0". It serves O2 sensor 1 in
// kRows236 and kRows344.
const PresetList kO2MaxTo512 = {"1.0", "2.0", "3.0", "4.0", "5.12"};
// Whole numbers up to "5120", against the decimal entries of the O2 lists. Used with kThrottleMin
// on channel 19 of kRows236 and kRows344; the other throttle rows take their common lists.
const PresetList kThrottleMax = {"1000", "2000", "3000", "4000", "5000", "5120"};
const PresetList kThrottleMin = {"0", "500", "1000", "1500", "2000", "2500"};
// Given to the ISCV rows of kRows284 and kRows343. Other tables with an ISCV row take the common
// maximums.
const PresetList kIscvMax = {"5.0", "10.0", "20.0", "40.0", "50.0", "100.0"};
const PresetList kIscvMin = {"0.0", "5.0", "10.0", "20.0", "30.0"};
const PresetList kOpeningMinOneDecimal = {"0.0", "10.0", "20.0", "30.0", "40.0", "50.0"};
// Used by one row only, the ＡＡＣ開度 row that kRows439 puts in place of the ISCV row.
const PresetList kOpeningMaxOneDecimal = {"10.0", "20.0", "40.0", "60.0", "80.0", "100.0"};

// Shared by most forms with extra rows whose channels end at 19. Its boxes 1440 and 1441 follow on
// from the 1400 + 2i pattern (i = 20) and are also free in the tables on 1002 to 1054, so one row
// suits both numberings. WithExtra sets the label id on a copy, never here.
const ScaleRow kO2Row20 = Row({"O2 F/B係数"}, 20, 1440, 1441);

// ---- Unit model 0 ----------------------------------------------------------

const std::vector<ScaleRow> kRows234 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"エンジン負荷"}, 1, 1007, 1009),
    Row({"エアフロ１電圧"}, 2, 1010, 1011),
    Row({"エアフロ２電圧"}, 3, 1012, 1013),
    Row({"エアフロ使用率"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017, kCommon, kInjectorMin),
    Row({"INJ開弁率"}, 6, 1019, 1020),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxTwoDecimals, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"水温"}, 12, 1030, 1031),
    Row({"吸気温"}, 13, 1032, 1033),
    Row({"ノックレベル"}, 14, 1034, 1035),
    Row({"車速"}, 15, 1053, 1054, kSpeedMax, kSpeedMin),
    Row({"バッテリ電圧"}, 16, 1036, 1037, kBatteryMax, kBatteryMin),
    Row({"Ｏ２センサ１電圧"}, 17, 1038, 1039),
    Row({"Ｏ２センサ２電圧"}, 18, 1040, 1041, kO2Max, kO2MinOneDecimal),
    Row({"スロットル電圧"}, 19, 1049, 1050),
};

// Labelled at run time; the labels here are unit model 0's channel names.
const std::vector<ScaleRow> kRows419 = {
    Row({"エンジン回転数"}, 0, 1400, 1401),
    Row({"エンジン負荷"}, 1, 1402, 1403),
    Row({"エアフロ１電圧"}, 2, 1404, 1405),
    Row({"エアフロ２電圧"}, 3, 1406, 1407),
    Row({"エアフロ使用率"}, 4, 1408, 1409),
    Row({"INJ開弁時間"}, 5, 1410, 1411, kCommon, kInjectorMin),
    Row({"INJ開弁率"}, 6, 1412, 1413),
    Row({"燃料補正量"}, 7, 1414, 1415, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1416, 1417),
    Row({"点火通電角度"}, 9, 1418, 1419),
    Row({"ブースト"}, 10, 1420, 1421, kBoostMaxTwoDecimals, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1422, 1423),
    Row({"水温"}, 12, 1424, 1425),
    Row({"吸気温"}, 13, 1426, 1427),
    RowWithListsOf({"ﾉｯｸﾚﾍﾞﾙ"}, "ノックレベル", 14, 1428, 1429),
    Row({"車速"}, 15, 1430, 1431, kSpeedMax, kSpeedMin),
    Row({"ﾊﾞｯﾃﾘｰ電圧"}, 16, 1432, 1433, kBatteryMax, kBatteryMin),
    RowWithListsOf({"Ｏ２ｾﾝｻｰ１電圧"}, "Ｏ２センサ１電圧", 17, 1434, 1435),
    Row({"Ｏ２ｾﾝｻｰ２電圧"}, 18, 1436, 1437, kO2Max, kO2MinOneDecimal),
    RowWithListsOf({"スロットル"}, "スロットル電圧", 19, 1438, 1439),
    RowWithListsOf({"Ｏ２ Ｆ/Ｂ係数"}, "O2 F/B係数", 20, 1440, 1441),
    Row({"ＡＡＣ開度"}, 21, 1442, 1443, kOpeningMax120, kOpeningMin50),
};

// Has the same channels and box ids as kRows234, but many preset lists differ, so the rows are
// written out again instead of derived. Channel 5, for example, takes the common minimums here and
// kInjectorMin there. A changed box id has to be changed in both tables.
const std::vector<ScaleRow> kRows236 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"エンジン負荷"}, 1, 1007, 1009),
        Row({"エアフロ１電圧"}, 2, 1010, 1011),
        Row({"エアフロ２電圧"}, 3, 1012, 1013),
        Row({"エアフロ使用率"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"水温"}, 12, 1030, 1031),
        Row({"吸気温"}, 13, 1032, 1033, kOpeningMax120, kCommon),
        Row({"ノックレベル"}, 14, 1034, 1035, kKnockMax, kKnockMin),
        Row({"車速"}, 15, 1053, 1054, kSpeedMax, kSpeedMin),
        Row({"バッテリ電圧"}, 16, 1036, 1037, kBatteryMax, kBatteryMin),
        Row({"Ｏ２センサ１電圧"}, 17, 1038, 1039, kO2MaxTo512, kO2MinWhole),
        Row({"Ｏ２センサ２電圧"}, 18, 1040, 1041),
        Row({"スロットル電圧"}, 19, 1049, 1050, kThrottleMax, kThrottleMin),
    },
    AnalogRows(kAnalogIds));

// Two extra rows for dialog 456, on the same boxes as the last two rows of kRows419. The O2 row
// must stay first, because WithExtra gives kExtraLabel to the first row and kSecondExtraLabel to
// the next. With kRows236 the form has 20 + 2 + 4 = 26 rows.
const std::vector<ScaleRow> kExtraRows456 = {
    kO2Row20,
    Row({"ＡＡＣ開度"}, 21, 1442, 1443, kOpeningMax120, kOpeningMin50),
};

// ---- Unit model 1 ----------------------------------------------------------

const std::vector<ScaleRow> kRows238 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"絶対吸入圧力"}, 1, 1007, 1009),
    Row({"圧力センサ電圧"}, 2, 1010, 1011),
    Row({"スロットル１電圧"}, 3, 1012, 1013),
    Row({"スロットル２電圧"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017),
    Row({"INJ開弁率"}, 6, 1019, 1020, kCommon, kDutyMinTwoDecimals),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMinTripleZero),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxOneDecimal, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"ＲＳＣＶ開度"}, 12, 1030, 1031, kCommon, kOpeningMinOneDecimal),
    Row({"水温"}, 13, 1032, 1033),
    Row({"インマニ吸気温"}, 14, 1034, 1035),
    Row({"サクション吸気温"}, 15, 1053, 1054),
    Row({"ノックレベル"}, 16, 1036, 1037),
    Row({"車速"}, 17, 1038, 1039),
    Row({"バッテリ電圧"}, 18, 1040, 1041),
    Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
};

// Channels and boxes are those of kRows238, with other presets: channel 1 has its own minimums
// here, and channel 6 takes the common minimums where kRows238 passes kDutyMinTwoDecimals.
const std::vector<ScaleRow> kRows240 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"絶対吸入圧力"}, 1, 1007, 1009, kCommon, kAbsolutePressureMin),
        Row({"圧力センサ電圧"}, 2, 1010, 1011),
        Row({"スロットル１電圧"}, 3, 1012, 1013),
        Row({"スロットル２電圧"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"ＲＳＣＶ開度"}, 12, 1030, 1031),
        Row({"水温"}, 13, 1032, 1033),
        Row({"インマニ吸気温"}, 14, 1034, 1035),
        Row({"サクション吸気温"}, 15, 1053, 1054),
        Row({"ノックレベル"}, 16, 1036, 1037),
        Row({"車速"}, 17, 1038, 1039),
        Row({"バッテリ電圧"}, 18, 1040, 1041, kBatteryMaxWith16, kCommon),
        Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
    },
    AnalogRows(kAnalogIds));

// ---- Unit model 2 ----------------------------------------------------------

const std::vector<ScaleRow> kRows163 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"エンジン負荷"}, 1, 1007, 1009),
    Row({"エアフロ電圧"}, 2, 1010, 1011),
    Row({"スロットル１電圧"}, 3, 1012, 1013),
    Row({"スロットル２電圧"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017),
    Row({"INJ開弁率"}, 6, 1019, 1020),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxMixed, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"ＩＳＣＶ開度"}, 12, 1030, 1031),
    Row({"水温"}, 13, 1032, 1033),
    Row({"吸気温"}, 14, 1034, 1035),
    Row({"バルブタイミング"}, 15, 1053, 1054),
    Row({"ノックレベル"}, 16, 1036, 1037),
    Row({"車速"}, 17, 1038, 1039),
    Row({"バッテリ電圧"}, 18, 1040, 1041, kCommon, kBatteryMinOneDecimal),
    Row({"Ｏ２センサ電圧"}, 19, 1049, 1050, kCommon, kO2MinOneDecimal),
};

// Channels and boxes are those of kRows163. Load, air flow and valve timing pass lists of their
// own here but take the common ones there, while fuel correction and boost are the other way
// round.
const std::vector<ScaleRow> kRows226 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"エンジン負荷"}, 1, 1007, 1009, kLoadMax, kLoadMin),
        Row({"エアフロ電圧"}, 2, 1010, 1011, kAirFlowMax, kCommon),
        Row({"スロットル１電圧"}, 3, 1012, 1013),
        Row({"スロットル２電圧"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"ＩＳＣＶ開度"}, 12, 1030, 1031, kCommon, kOpeningMin),
        Row({"水温"}, 13, 1032, 1033),
        Row({"吸気温"}, 14, 1034, 1035),
        Row({"バルブタイミング"}, 15, 1053, 1054, kTimingMaxFromZero, kCommon),
        Row({"ノックレベル"}, 16, 1036, 1037),
        Row({"車速"}, 17, 1038, 1039),
        Row({"バッテリ電圧"}, 18, 1040, 1041),
        Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
    },
    AnalogRows(kAnalogIds));

// ---- Unit model 3 (Japanese and English templates for P and R) --------------

const PresetList kTimingMinFromZero = {"0", "5", "10", "15", "20"};

// The English texts have no part in choosing presets, since Row searches by the Japanese label.
// Channels 20 and 21 are taken by fuel temperature and the metering pump, so the O2 feedback row
// of this unit model is on channel 22. kRows286 starts from a copy of this table, so an edit here
// reaches dialogs 284, 286, 435 and 455.
const std::vector<ScaleRow> kRows284 = {
    Row({"エンジン回転数", "Engine RPM"}, 0, 1002, 1004),
    Row({"絶対吸入圧力", "Abs Intake Pressure"}, 1, 1007, 1009),
    Row({"圧力センサ電圧", "Press Sensor Voltage"}, 2, 1010, 1011),
    Row({"スロットル電圧", "Throttle Voltage"}, 3, 1012, 1013),
    Row({"INJ開弁時間 (Pr)", "INJ Pulsewidth (Pr)"}, 4, 1014, 1015),
    Row({"INJ開弁時間 (Sc)", "INJ Pulsewidth (Sc)"}, 5, 1016, 1017),
    Row({"INJ開弁率 (Pr)", "INJ Duty Cycle (Pr)"}, 6, 1019, 1020),
    Row({"燃料補正量", "Fuel Correction Amount"}, 7, 1021, 1022, kCommon, kFuelMinTripleZero),
    Row({"点火時期 (Ld)", "Ignition Timing (Ld)"}, 8, 1023, 1024),
    Row({"点火時期 (Tr)", "Ignition Timing (Tr)"}, 9, 1025, 1026),
    Row({"ブースト圧", "Boost Pressure"}, 10, 1027, 1028),
    Row({"ブースト開弁率 (TP)", "Boost Duty Cycle (TP)"}, 11, 1051, 1052),
    Row({"ブースト開弁率 (WG)", "Boost Duty Cycle (WG)"}, 12, 1030, 1031),
    Row({"ＩＳＣＶ開度", "ISCV Position"}, 13, 1032, 1033, kIscvMax, kIscvMin),
    Row({"水温", "Water Temp"}, 14, 1034, 1035, {"0", "20", "40", "60", "80", "100", "120"},
        kCommon),
    Row({"吸気温", "Intake Air Temp"}, 15, 1053, 1054),
    Row({"ノックレベル", "Knock Level"}, 16, 1036, 1037),
    Row({"車速", "Vehicle Speed"}, 17, 1038, 1039),
    Row({"バッテリ電圧", "Battery Voltage"}, 18, 1040, 1041),
    Row({"Ｏ２センサ電圧", "O2 Sensor Voltage"}, 19, 1049, 1050),
    Row({"燃料温度", "Fuel Temp"}, 20, 1045, 1046),
    Row({"メタリングＯ／Ｐ", "Metering Oil Pump Position"}, 21, 1047, 1048),
};

// As 284 but for the timing minimums and the ids of channels 20 and 21,
// whose 284 ids belong to AN fields here.
const std::vector<ScaleRow> kRows286 =
    Join(Replacing(kRows284,
                   {
                       Row({"点火時期 (Ld)", "Ignition Timing (Ld)"}, 8, 1023, 1024, kCommon,
                           kTimingMinFromZero),
                       Row({"点火時期 (Tr)", "Ignition Timing (Tr)"}, 9, 1025, 1026, kCommon,
                           kTimingMinFromZero),
                       Row({"燃料温度", "Fuel Temp"}, 20, 1056, 1057),
                       Row({"メタリングＯ／Ｐ", "Metering Oil Pump Position"}, 21, 1058, 1059),
                   }),
         AnalogRows({{{1018, 1042}, {1029, 1043}, {1044, 1045}, {1046, 1047}}}));

// Uses the same boxes as kO2Row20 but channel 22, the next one after the last channel of kRows284.
// Passing kO2Row20 to this model's forms would give a second row for channel 20.
const ScaleRow kO2Row22 = Row({"O2 F/B係数"}, 22, 1440, 1441);

// ---- Unit model 4 (Japanese and English templates for P and R) --------------

const std::vector<ScaleRow> kRows309 = {
    Row({"エンジン回転数", "Engine RPM"}, 0, 1002, 1004),
    Row({"絶対吸入圧力", "Abs Intake Pressure"}, 1, 1007, 1009),
    Row({"圧力センサ電圧", "Press Sensor Voltage"}, 2, 1010, 1011),
    Row({"スロットル電圧", "Throttle Voltage"}, 3, 1012, 1013),
    Row({"INJ開弁時間", "INJ Pulsewidth"}, 5, 1016, 1017),
    Row({"INJ開弁率", "INJ Duty Cycle"}, 6, 1019, 1020, kCommon, kDutyMinTwoDecimals),
    Row({"燃料補正量", "Fuel Correction"}, 7, 1021, 1022, kCommon, kFuelMinTripleZero),
    Row({"点火時期", "Ignition Timing"}, 8, 1023, 1024),
    Row({"点火通電角度", "Charging Angle"}, 9, 1025, 1026),
    Row({"ブースト", "Boost Pressure"}, 10, 1027, 1028, kBoostMaxOneDecimal, kBoostMin),
    Row({"ブースト開弁率", "Boost Duty Cycle"}, 11, 1051, 1052),
    Row({"ＥＡＣＶ開度", "EACV Position"}, 12, 1030, 1031),
    Row({"水温", "Water Temp"}, 13, 1032, 1033),
    Row({"インマニ吸気温", "In-Mani Air Temp"}, 14, 1034, 1035),
    Row({"ノックレベル", "Knock Level"}, 16, 1036, 1037),
    Row({"車速", "Vehicle Speed"}, 17, 1038, 1039),
    Row({"バッテリ電圧", "Battery Voltage"}, 18, 1040, 1041),
    Row({"Ｏ２センサ電圧", "O2 Sensor Voltage"}, 19, 1049, 1050),
};

// Channels 4 and 15 have no row, and their boxes 1014, 1015, 1053 and 1054 are left out as well.
// The index of a row is therefore not its channel: the row at index 4 is channel 5. Code that
// needs the channel must read it from the row.
const std::vector<ScaleRow> kRows311 = Join(
    {
        Row({"エンジン回転数", "Engine RPM"}, 0, 1002, 1004),
        Row({"絶対吸入圧力", "Abs Intake Pressure"}, 1, 1007, 1009, kCommon, kAbsolutePressureMin),
        Row({"圧力センサ電圧", "Press Sensor Voltage"}, 2, 1010, 1011),
        Row({"スロットル電圧", "Throttle Voltage"}, 3, 1012, 1013),
        Row({"INJ開弁時間", "INJ Pulsewidth"}, 5, 1016, 1017),
        Row({"INJ開弁率", "INJ Duty Cycle"}, 6, 1019, 1020),
        Row({"燃料補正量", "Fuel Correction"}, 7, 1021, 1022),
        Row({"点火時期", "Ignition Timing"}, 8, 1023, 1024),
        Row({"点火通電角度", "Charging Angle"}, 9, 1025, 1026),
        Row({"ブースト", "Boost Pressure"}, 10, 1027, 1028),
        Row({"ブースト開弁率", "Boost Duty Cycle"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"ＲＳＣＶ開度", "EACV Position"}, 12, 1030, 1031),
        Row({"水温", "Water Temp"}, 13, 1032, 1033),
        Row({"インマニ吸気温", "In-Mani Air Temp"}, 14, 1034, 1035),
        Row({"ノックレベル", "Knock Level"}, 16, 1036, 1037),
        Row({"車速", "Vehicle Speed"}, 17, 1038, 1039),
        Row({"バッテリ電圧", "Battery Voltage"}, 18, 1040, 1041, kBatteryMaxWith16, kCommon),
        Row({"Ｏ２センサ電圧", "O2 Sensor Voltage"}, 19, 1049, 1050),
    },
    AnalogRows(kAnalogIds));

// ---- Unit model 5 ----------------------------------------------------------

const std::vector<ScaleRow> kRows333 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"エンジン負荷"}, 1, 1007, 1009),
    Row({"エアフロ電圧"}, 2, 1010, 1011),
    Row({"スロットル電圧"}, 3, 1012, 1013),
    Row({"アクセル電圧"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017),
    Row({"INJ開弁率"}, 6, 1019, 1020),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxMixed, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"水温"}, 12, 1030, 1031),
    Row({"吸気温"}, 13, 1032, 1033),
    Row({"inバルブタイミング"}, 14, 1034, 1035),
    Row({"exバルブタイミング"}, 15, 1053, 1054),
    Row({"ノックレベル"}, 16, 1036, 1037),
    Row({"車速"}, 17, 1038, 1039),
    Row({"バッテリ電圧"}, 18, 1040, 1041, kCommon, kBatteryMinOneDecimal),
    Row({"Ｏ２センサ電圧"}, 19, 1049, 1050, kCommon, kO2MinOneDecimal),
};

// Channels and boxes are those of kRows333. Both valve timing rows, channels 14 and 15, take
// kTimingMaxFromZero here, where kRows333 leaves them on their common lists.
const std::vector<ScaleRow> kRows335 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"エンジン負荷"}, 1, 1007, 1009, kLoadMax, kLoadMin),
        Row({"エアフロ電圧"}, 2, 1010, 1011, kAirFlowMax, kCommon),
        Row({"スロットル電圧"}, 3, 1012, 1013),
        Row({"アクセル電圧"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"水温"}, 12, 1030, 1031),
        Row({"吸気温"}, 13, 1032, 1033),
        Row({"inバルブタイミング"}, 14, 1034, 1035, kTimingMaxFromZero, kCommon),
        Row({"exバルブタイミング"}, 15, 1053, 1054, kTimingMaxFromZero, kCommon),
        Row({"ノックレベル"}, 16, 1036, 1037),
        Row({"車速"}, 17, 1038, 1039),
        Row({"バッテリ電圧"}, 18, 1040, 1041),
        Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
    },
    AnalogRows(kAnalogIds));

// Used with both kRows333 and kRows335, so dialogs 421 and 441 get the same two rows. Unlike the
// second row of kExtraRows456, channel 21 takes the common lists of its own label.
const std::vector<ScaleRow> kExtraRows5 = {kO2Row20, Row({"ISC開度"}, 21, 1442, 1443)};

// ---- Unit model 6 ----------------------------------------------------------

const std::vector<ScaleRow> kRows343 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"エンジン負荷"}, 1, 1007, 1009),
    Row({"カルマン周波数"}, 2, 1010, 1011),
    Row({"大気圧"}, 3, 1012, 1013, kCommon, {"-510", "-400", "-200", "0", ""}),
    Row({"エアフロ使用率"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017, kCommon, kInjectorMin),
    Row({"INJ開弁率"}, 6, 1019, 1020),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxTwoDecimals, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"水温"}, 12, 1030, 1031),
    Row({"吸気温"}, 13, 1032, 1033),
    Row({"ノックレベル"}, 14, 1034, 1035),
    Row({"車速"}, 15, 1053, 1054, kSpeedMax, kSpeedMin),
    Row({"バッテリ電圧"}, 16, 1036, 1037, kBatteryMax, kBatteryMin),
    Row({"Ｏ２センサ１電圧"}, 17, 1038, 1039),
    Row({"ＩＳＣＶ開度"}, 18, 1040, 1041, kIscvMax, kIscvMin),
    Row({"スロットル電圧"}, 19, 1049, 1050),
};

// Channels and boxes are those of kRows343. The label of channel 18 is written with ASCII letters
// here and with full-width ones there; as Row searches by label text, these are two different
// keys, and this row relies on the common lists while the one in kRows343 passes its own.
const std::vector<ScaleRow> kRows344 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"エンジン負荷"}, 1, 1007, 1009),
        Row({"カルマン周波数"}, 2, 1010, 1011),
        Row({"大気圧"}, 3, 1012, 1013, {"-200", "-100", "0", "", "", "", ""}, kCommon),
        Row({"エアフロ使用率"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"水温"}, 12, 1030, 1031),
        Row({"吸気温"}, 13, 1032, 1033, kOpeningMax120, kCommon),
        Row({"ノックレベル"}, 14, 1034, 1035, kKnockMax, kKnockMin),
        Row({"車速"}, 15, 1053, 1054, kSpeedMax, kSpeedMin),
        Row({"バッテリ電圧"}, 16, 1036, 1037, kBatteryMax, kBatteryMin),
        Row({"Ｏ２センサ１電圧"}, 17, 1038, 1039, kO2MaxTo512, kO2MinWhole),
        Row({"ISCV開度"}, 18, 1040, 1041),
        Row({"スロットル電圧"}, 19, 1049, 1050, kThrottleMax, kThrottleMin),
    },
    AnalogRows(kAnalogIds));

// ---- Unit model 7 ----------------------------------------------------------

const std::vector<ScaleRow> kRows358 = {
    Row({"エンジン回転数"}, 0, 1002, 1004),
    Row({"絶対吸入圧力"}, 1, 1007, 1009),
    Row({"圧力センサ電圧"}, 2, 1010, 1011),
    Row({"スロットル１電圧"}, 3, 1012, 1013),
    Row({"スロットル２電圧"}, 4, 1014, 1015),
    Row({"INJ開弁時間"}, 5, 1016, 1017),
    Row({"INJ開弁率"}, 6, 1019, 1020, kCommon, kDutyMinTwoDecimals),
    Row({"燃料補正量"}, 7, 1021, 1022, kCommon, kFuelMinTripleZero),
    Row({"点火時期"}, 8, 1023, 1024),
    Row({"点火通電角度"}, 9, 1025, 1026),
    Row({"ブースト"}, 10, 1027, 1028, kBoostMaxOneDecimal, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1051, 1052),
    Row({"ＩＳＣＶ開度"}, 12, 1030, 1031),
    Row({"水温"}, 13, 1032, 1033),
    Row({"インマニ吸気温"}, 14, 1034, 1035),
    Row({"大気圧"}, 15, 1053, 1054),
    Row({"ノックレベル"}, 16, 1036, 1037),
    Row({"車速"}, 17, 1038, 1039),
    Row({"バッテリ電圧"}, 18, 1040, 1041),
    Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
};

// Channels and boxes are those of kRows358. The absolute pressure and ISCV minimums are passed
// here, while kRows358 leaves both to the common lists.
const std::vector<ScaleRow> kRows360 = Join(
    {
        Row({"エンジン回転数"}, 0, 1002, 1004),
        Row({"絶対吸入圧力"}, 1, 1007, 1009, kCommon, kAbsolutePressureMin),
        Row({"圧力センサ電圧"}, 2, 1010, 1011),
        Row({"スロットル１電圧"}, 3, 1012, 1013),
        Row({"スロットル２電圧"}, 4, 1014, 1015),
        Row({"INJ開弁時間"}, 5, 1016, 1017),
        Row({"INJ開弁率"}, 6, 1019, 1020),
        Row({"燃料補正量"}, 7, 1021, 1022),
        Row({"点火時期"}, 8, 1023, 1024),
        Row({"点火通電角度"}, 9, 1025, 1026),
        Row({"ブースト"}, 10, 1027, 1028),
        Row({"ブースト開弁率"}, 11, 1051, 1052, kCommon, kBoostDutyMin),
        Row({"ＩＳＣＶ開度"}, 12, 1030, 1031, kCommon, kOpeningMin),
        Row({"水温"}, 13, 1032, 1033),
        Row({"インマニ吸気温"}, 14, 1034, 1035),
        Row({"大気圧"}, 15, 1053, 1054),
        Row({"ノックレベル"}, 16, 1036, 1037),
        Row({"車速"}, 17, 1038, 1039),
        Row({"バッテリ電圧"}, 18, 1040, 1041, kBatteryMaxWith16, kCommon),
        Row({"Ｏ２センサ電圧"}, 19, 1049, 1050),
    },
    AnalogRows(kAnalogIds));

// ---- Unit model 8: channel i on ids 1400 + 2i and 1401 + 2i ------------------

const std::array<std::array<int, 2>, kAnalogInputs> kAnalogIds8And9 = {
    {{1128, 1132}, {1129, 1133}, {1130, 1134}, {1131, 1135}}};

// Channel numbers belong to one unit model and must not be carried over from another. There is no
// second throttle row here, so INJ pulse width is channel 4 where kRows163 has it on channel 5,
// and the channels after it are shifted likewise. Twenty rows use up 1400 to 1439, which leaves
// 1440 and 1441 for kO2Row20 in dialog 427.
const std::vector<ScaleRow> kRows367 = {
    Row({"エンジン回転数"}, 0, 1400, 1401),
    Row({"エンジン負荷"}, 1, 1402, 1403),
    Row({"エアフロ電圧"}, 2, 1404, 1405),
    Row({"スロットル１電圧"}, 3, 1406, 1407),
    Row({"INJ開弁時間"}, 4, 1408, 1409),
    Row({"INJ開弁率"}, 5, 1410, 1411),
    Row({"燃料補正量"}, 6, 1412, 1413, kCommon, kFuelMin),
    Row({"点火時期"}, 7, 1414, 1415),
    Row({"点火通電角度"}, 8, 1416, 1417),
    Row({"ブースト"}, 9, 1418, 1419, kBoostMaxMixed, kBoostMin),
    Row({"ブースト開弁率"}, 10, 1420, 1421),
    Row({"ＩＳＣＶ開度"}, 11, 1422, 1423),
    Row({"水温"}, 12, 1424, 1425),
    Row({"吸気温"}, 13, 1426, 1427),
    Row({"バルブタイミング"}, 14, 1428, 1429),
    Row({"ノックレベル"}, 15, 1430, 1431),
    Row({"車速"}, 16, 1432, 1433),
    Row({"バッテリ電圧"}, 17, 1434, 1435, kCommon, kBatteryMinOneDecimal),
    Row({"Ｏ２センサ１電圧"}, 18, 1436, 1437),
    Row({"Ｏ２センサ２電圧"}, 19, 1438, 1439, kO2Max, {"0.0", "0.5", "1.0", "1.5", "2.0", ""}),
};

// Channels and boxes are those of kRows367, and the AN boxes 1128 to 1135 lie well outside their
// range. Dialog 447 adds its O2 row on boxes 1448 and 1449 and not on those of kO2Row20, so
// BuildForms writes that row out in place.
const std::vector<ScaleRow> kRows365 = Join(
    {
        Row({"エンジン回転数"}, 0, 1400, 1401),
        Row({"エンジン負荷"}, 1, 1402, 1403, kLoadMax, kLoadMin),
        Row({"エアフロ電圧"}, 2, 1404, 1405, kAirFlowMax, kCommon),
        Row({"スロットル１電圧"}, 3, 1406, 1407),
        Row({"INJ開弁時間"}, 4, 1408, 1409),
        Row({"INJ開弁率"}, 5, 1410, 1411),
        Row({"燃料補正量"}, 6, 1412, 1413),
        Row({"点火時期"}, 7, 1414, 1415),
        Row({"点火通電角度"}, 8, 1416, 1417),
        Row({"ブースト"}, 9, 1418, 1419),
        Row({"ブースト開弁率"}, 10, 1420, 1421, kCommon, kBoostDutyMin),
        Row({"ＩＳＣＶ開度"}, 11, 1422, 1423, kCommon, kOpeningMin),
        Row({"水温"}, 12, 1424, 1425),
        Row({"吸気温"}, 13, 1426, 1427),
        Row({"バルブタイミング"}, 14, 1428, 1429, kTimingMaxFromZero, kCommon),
        Row({"ノックレベル"}, 15, 1430, 1431),
        Row({"車速"}, 16, 1432, 1433),
        Row({"バッテリ電圧"}, 17, 1434, 1435),
        Row({"Ｏ２センサ１電圧"}, 18, 1436, 1437, kCommon, kO2MinWhole),
        Row({"Ｏ２センサ２電圧"}, 19, 1438, 1439, kO2Max, kCommon),
    },
    AnalogRows(kAnalogIds8And9));

// ---- Unit model 9: no row for the blank channel 4 ----------------------------

const std::vector<ScaleRow> kRows372 = {
    Row({"エンジン回転数"}, 0, 1400, 1401),
    Row({"絶対吸入圧力"}, 1, 1402, 1403),
    Row({"圧力センサ電圧"}, 2, 1404, 1405),
    Row({"スロットル電圧"}, 3, 1406, 1407),
    Row({"INJ開弁時間"}, 5, 1410, 1411),
    Row({"INJ開弁率"}, 6, 1412, 1413, kCommon, kDutyMinTwoDecimals),
    Row({"燃料補正量"}, 7, 1414, 1415, kCommon, kFuelMinTripleZero),
    Row({"点火時期"}, 8, 1416, 1417),
    Row({"点火通電角度"}, 9, 1418, 1419),
    Row({"ブースト"}, 10, 1420, 1421, kBoostMaxOneDecimal, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1422, 1423),
    Row({"ＩＳＣＶ開度"}, 12, 1424, 1425),
    Row({"水温"}, 13, 1426, 1427),
    Row({"吸気温"}, 14, 1428, 1429),
    Row({"ノックレベル"}, 15, 1430, 1431),
    Row({"車速"}, 16, 1432, 1433),
    Row({"バッテリ電圧"}, 17, 1434, 1435),
    Row({"Ｏ２センサ１"}, 18, 1436, 1437, kO2Max, kO2MinWhole),
    Row({"Ｏ２センサ２"}, 19, 1438, 1439, kO2Max, kO2MinWhole),
};

// Puts another label and other presets on channel 12 and keeps its boxes 1424 and 1425. Only
// dialog 439 uses this table; dialog 458 adds its extra row to kRows373 and so keeps the ISCV row.
const std::vector<ScaleRow> kRows439 = Replacing(
    kRows372, {Row({"ＡＡＣ開度"}, 12, 1424, 1425, kOpeningMaxOneDecimal, kOpeningMinOneDecimal)});

// Boxes follow the channel and not the row index, so 1408 and 1409 stay unused and channel 5 is on
// 1410 and 1411. That makes 19 channel rows and 4 AN rows.
const std::vector<ScaleRow> kRows373 = Join(
    {
        Row({"エンジン回転数"}, 0, 1400, 1401),
        Row({"絶対吸入圧力"}, 1, 1402, 1403),
        Row({"圧力センサ電圧"}, 2, 1404, 1405),
        Row({"スロットル電圧"}, 3, 1406, 1407),
        Row({"INJ開弁時間"}, 5, 1410, 1411),
        Row({"INJ開弁率"}, 6, 1412, 1413),
        Row({"燃料補正量"}, 7, 1414, 1415),
        Row({"点火時期"}, 8, 1416, 1417),
        Row({"点火通電角度"}, 9, 1418, 1419),
        Row({"ブースト"}, 10, 1420, 1421),
        Row({"ブースト開弁率"}, 11, 1422, 1423, kCommon, kBoostDutyMin),
        Row({"ＩＳＣＶ開度"}, 12, 1424, 1425, kCommon, kOpeningMin),
        Row({"水温"}, 13, 1426, 1427),
        Row({"吸気温"}, 14, 1428, 1429),
        Row({"ノックレベル"}, 15, 1430, 1431),
        Row({"車速"}, 16, 1432, 1433),
        Row({"バッテリ電圧"}, 17, 1434, 1435),
        Row({"Ｏ２センサ１"}, 18, 1436, 1437, kO2Max, kO2MinWhole),
        Row({"Ｏ２センサ２"}, 19, 1438, 1439, kO2Max, kO2MinWhole),
    },
    AnalogRows(kAnalogIds8And9));

// ---- Unit model 10: the automatic-transmission channels 21-25 ----------------

const std::vector<ScaleRow> kRows392 = {
    Row({"エンジン回転数"}, 0, 1400, 1401),
    Row({"エンジン負荷"}, 1, 1402, 1403),
    Row({"エアフロ電圧"}, 2, 1404, 1405),
    Row({"スロットル１電圧"}, 3, 1406, 1407),
    Row({"スロットル２電圧"}, 4, 1408, 1409),
    Row({"INJ開弁時間"}, 5, 1410, 1411),
    Row({"INJ開弁率"}, 6, 1412, 1413),
    Row({"燃料補正量"}, 7, 1414, 1415, kCommon, kFuelMin),
    Row({"点火時期"}, 8, 1416, 1417),
    Row({"点火通電角度"}, 9, 1418, 1419),
    Row({"ブースト"}, 10, 1420, 1421, kBoostMaxMixed, kBoostMin),
    Row({"ブースト開弁率"}, 11, 1422, 1423),
    Row({"ＩＳＣＶ開度"}, 12, 1424, 1425),
    Row({"水温"}, 13, 1426, 1427),
    Row({"吸気温"}, 14, 1428, 1429),
    Row({"バルブタイミング"}, 15, 1430, 1431),
    Row({"ノックレベル"}, 16, 1432, 1433),
    Row({"車速"}, 17, 1434, 1435),
    Row({"バッテリ電圧"}, 18, 1436, 1437, kCommon, kBatteryMinOneDecimal),
    Row({"Ｏ２センサ電圧"}, 19, 1438, 1439, kCommon, kO2MinOneDecimal),
    Row({"スロットル開度"}, 20, 1440, 1441),
    Row({"ギアポジション"}, 21, 1442, 1443),
    Row({"ＳＬＴ　ＤＵＴＹ"}, 22, 1444, 1445),
    Row({"ﾛｯｸｱｯﾌﾟｽﾘｯﾌﾟ率"}, 23, 1446, 1447),
    Row({"ﾛｯｸｱｯﾌﾟSOL電流"}, 24, 1448, 1449),
    Row({"ＡＴＦ温度"}, 25, 1450, 1451),
};

// Differs from kRows392 only in the INJ pulse width maximums, which run up to 255.0, and in the
// four AN rows on boxes of their own. All other presets follow kRows392, so a change there shows
// up here too. The result has 26 + 4 = 30 rows.
const std::vector<ScaleRow> kRows394 = Join(
    Replacing(kRows392,
              {Row({"INJ開弁時間"}, 5, 1410, 1411,
                   {"5.0", "10.0", "20.0", "40.0", "50.0", "100.0", "200.0", "255.0"}, kCommon)}),
    AnalogRows({{{1140, 1141}, {1142, 1143}, {1144, 1145}, {1146, 1147}}}));

// Channels 20 to 25 are in use on this unit model, so the O2 feedback row takes channel 26, with
// the boxes that 1400 + 2i gives for it: 1452 and 1453.
const ScaleRow kO2Row26 = Row({"O2 F/B係数"}, 26, 1452, 1453);

// ---- The table -----------------------------------------------------------

constexpr LocalText kCaption{"モニタースケールセット"};
// Lacks the long-vowel mark of kCaption. Dialogs 392 and 394 carry it, while 433 and 453 of the
// same unit model have the longer spelling.
constexpr LocalText kShortCaption{"モニタスケールセット"};
// Only the four forms that also give an English size have an English caption: 284, 309 and 286 use
// this one, and 311 the next.
constexpr LocalText kEnglishCaption{"モニタースケールセット", "Monitor Scale Setting"};
constexpr LocalText kEnglishLowerCaption{"モニタースケールセット", "Monitor Scale setting"};

// englishSize stands last so that forms with Japanese text only can omit it. leftRows is given by
// hand and not worked out from rows: dialog 392 has 13 for 26 rows, dialog 433 has 14 for 27.
// Whoever adds or removes a row has to look at leftRows and size as well.
ScaleForm Form(const char* launcher, int model, bool analog, bool extra, int templateId,
               LocalText caption, platform::Size size, int leftRows, std::vector<ScaleRow> rows,
               platform::Size englishSize = {}) {
    // The values go in by position, and englishSize comes straight after size here, unlike in the
    // parameter list. The two have the same type, so a swap would compile without complaint.
    ScaleForm form{launcher, model,       analog,   extra, templateId,     caption,
                   size,     englishSize, leftRows, false, std::move(rows)};
    return form;
}

// Lists 11 unit models four times: plain, with extra rows, with analog rows, and with both. Each
// combination of model and the two flags occurs once, which FindScaleForm depends on, as it
// returns the first match. Every form holds its own copy of its rows, so later changes to a form
// leave the shared tables alone.
std::vector<ScaleForm> BuildForms() {
    // Short names keep the two flag columns of the table readable. The first flag is analog and
    // the second extra, so "G, P" means AN rows without extra rows.
    constexpr bool P = false;  // without the group
    constexpr bool G = true;   // with it
    std::vector<ScaleForm> forms = {
        Form("EditScale10", 10, P, P, 392, kShortCaption, {326, 267}, 13, kRows392),
        Form("EditScale8", 8, P, P, 367, kCaption, {329, 231}, 10, kRows367),
        Form("EditScale9", 9, P, P, 372, kCaption, {331, 233}, 9, kRows372),
        Form("EditScale7", 7, P, P, 358, kCaption, {331, 233}, 10, kRows358),
        Form("EditScale2", 2, P, P, 163, kCaption, {335, 227}, 10, kRows163),
        Form("EditScale1", 1, P, P, 238, kCaption, {335, 235}, 10, kRows238),
        Form("EditScale0", 0, P, P, 234, kCaption, {337, 231}, 10, kRows234),
        Form("EditScale6", 6, P, P, 343, kCaption, {337, 231}, 10, kRows343),
        Form("EditScale3", 3, P, P, 284, kEnglishCaption, {339, 253}, 11, kRows284, {378, 222}),
        Form("EditScale4", 4, P, P, 309, kEnglishCaption, {358, 231}, 9, kRows309, {343, 191}),
        Form("EditScale5", 5, P, P, 333, kCaption, {339, 245}, 10, kRows333),
        Form("EditScale10Extra", 10, P, G, 433, kCaption, {346, 281}, 14,
             WithExtra(kRows392, {kO2Row26})),
        Form("EditScale8Extra", 8, P, G, 427, kCaption, {331, 249}, 11,
             WithExtra(kRows367, {kO2Row20})),
        Form("EditScale9Extra", 9, P, G, 439, kCaption, {331, 231}, 10,
             WithExtra(kRows439, {kO2Row20})),
        Form("EditScale7Extra", 7, P, G, 425, kCaption, {334, 245}, 11,
             WithExtra(kRows358, {kO2Row20})),
        Form("EditScale2Extra", 2, P, G, 431, kCaption, {330, 245}, 11,
             WithExtra(kRows163, {kO2Row20})),
        Form("EditScale1Extra", 1, P, G, 437, kCaption, {339, 239}, 11,
             WithExtra(kRows238, {kO2Row20})),
        Form("EditScale0Extra", 0, P, G, 419, kCaption, {330, 247}, 11, kRows419),
        Form("EditScale6Extra", 6, P, G, 423, kCaption, {338, 243}, 11,
             WithExtra(kRows343, {kO2Row20})),
        Form("EditScale3Extra", 3, P, G, 435, kCaption, {346, 255}, 12,
             WithExtra(kRows284, {kO2Row22})),
        Form("EditScale4Extra", 4, P, G, 429, kCaption, {343, 237}, 10,
             WithExtra(kRows309, {kO2Row20})),
        Form("EditScale5Extra", 5, P, G, 421, kCaption, {339, 245}, 11,
             WithExtra(kRows333, kExtraRows5)),
        Form("EditScale10Analog", 10, G, P, 394, kShortCaption, {334, 299}, 15, kRows394),
        Form("EditScale8Analog", 8, G, P, 365, kCaption, {329, 267}, 12, kRows365),
        Form("EditScale9Analog", 9, G, P, 373, kCaption, {329, 267}, 12, kRows373),
        Form("EditScale7Analog", 7, G, P, 360, kCaption, {321, 251}, 12, kRows360),
        Form("EditScale2Analog", 2, G, P, 226, kCaption, {335, 273}, 12, kRows226),
        Form("EditScale1Analog", 1, G, P, 240, kCaption, {331, 257}, 12, kRows240),
        Form("EditScale0Analog", 0, G, P, 236, kCaption, {325, 249}, 12, kRows236),
        Form("EditScale6Analog", 6, G, P, 344, kCaption, {351, 261}, 12, kRows344),
        Form("EditScale3Analog", 3, G, P, 286, kEnglishCaption, {342, 279}, 13, kRows286,
             {383, 239}),
        Form("EditScale4Analog", 4, G, P, 311, kEnglishLowerCaption, {330, 245}, 11, kRows311,
             {349, 231}),
        Form("EditScale5Analog", 5, G, P, 335, kCaption, {335, 283}, 12, kRows335),
        Form("EditScale10AnalogExtra", 10, G, G, 453, kCaption, {327, 313}, 16,
             WithExtra(kRows394, {kO2Row26})),
        Form("EditScale8AnalogExtra", 8, G, G, 447, kCaption, {331, 273}, 13,
             WithExtra(kRows365, {Row({"O2 F/B係数"}, 20, 1448, 1449)})),
        Form("EditScale9AnalogExtra", 9, G, G, 458, kCaption, {331, 255}, 12,
             WithExtra(kRows373, {kO2Row20})),
        Form("EditScale7AnalogExtra", 7, G, G, 445, kCaption, {327, 267}, 13,
             WithExtra(kRows360, {kO2Row20})),
        Form("EditScale2AnalogExtra", 2, G, G, 451, kCaption, {327, 267}, 13,
             WithExtra(kRows226, {kO2Row20})),
        Form("EditScale1AnalogExtra", 1, G, G, 460, kCaption, {323, 259}, 13,
             WithExtra(kRows240, {kO2Row20})),
        Form("EditScale0AnalogExtra", 0, G, G, 456, kCaption, {326, 265}, 13,
             WithExtra(kRows236, kExtraRows456)),
        Form("EditScale6AnalogExtra", 6, G, G, 443, kCaption, {335, 269}, 13,
             WithExtra(kRows344, {kO2Row20})),
        Form("EditScale3AnalogExtra", 3, G, G, 455, kCaption, {343, 301}, 14,
             WithExtra(kRows286, {kO2Row22})),
        Form("EditScale4AnalogExtra", 4, G, G, 449, kCaption, {327, 253}, 12,
             WithExtra(kRows311, {kO2Row20})),
        Form("EditScale5AnalogExtra", 5, G, G, 441, kCaption, {329, 269}, 13,
             WithExtra(kRows335, kExtraRows5)),
    };
    // Dialog 419 takes its labels from the channel table, in statics of its own.
    for (ScaleForm& form : forms) {
        // The template id picks out the single form built from kRows419, the one for unit model 0
        // with extra rows and no AN rows.
        if (form.templateId != 419)
            continue;
        // This form does not pass through WithExtra, so none of its rows has kExtraLabel or
        // kSecondExtraLabel, not even the last two.
        form.labelsFromChannels = true;
        // Label ids run on from kFirstChannelLabel in row order: row 0 gets the first and row 21,
        // the last, gets kFirstChannelLabel + 21. In kRows419 the row index equals the channel, so
        // the label statics are in channel order too. Reordering its rows or leaving one out would
        // break that match.
        for (std::size_t i = 0; i < form.rows.size(); ++i)
            form.rows[i].labelId = ctlid::scale::kFirstChannelLabel + static_cast<int>(i);
    }
    return forms;
}

}  // namespace

// Hands out a reference to the one shared table, which callers can read but not change.
const std::vector<ScaleForm>& ScaleForms() {
    // Built on the first call, and only once even if several threads make that call together.
    // BuildForms copies from the tables above, so the first call must not come from another file's
    // static initialisation, which might run before these tables are filled.
    static const std::vector<ScaleForm> forms = BuildForms();
    return forms;
}

// Returns a pointer into the table held by ScaleForms, so it stays valid while the program runs
// and the caller must not delete it. Model 6 with analog true and extra false gives
// EditScale6Analog, dialog 344.
const ScaleForm* FindScaleForm(int model, bool analog, bool extra) {
    for (const ScaleForm& form : ScaleForms()) {
        // All three values must agree; there is no fallback to, say, the plain form of the same
        // model.
        if (form.model == model && form.analog == analog && form.extra == extra)
            return &form;
    }
    // Reached only for a model outside 0 to 10, since each of those has all four forms. Callers
    // with an unchecked model number must test for null.
    return nullptr;
}

}  // namespace scaleform
