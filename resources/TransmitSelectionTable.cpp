/*
 * Holds the table of check lists from which the user picks the groups of blocks to transmit. Each
 * box constant ties a control id and a caption to a TransmitGroup, and BuildSelectionDialogs
 * strings them together into a middle and a full list for each unit variant. SelectionDialogs
 * builds the table on its first call and shares it from then on; FindSelectionDialog looks up one
 * list by template id. Control ids are reused between lists for different groups, so a box has a
 * meaning only within its own list.
 */
#include "resources/TransmitSelectionTable.h"

#include <algorithm>

namespace {

using G = TransmitGroup;

// The boxes as the templates caption them; the English texts are those of
// the templates that have an English form, spelt exactly as those show them.
constexpr SelectionBox kAxes{1087, {"負荷軸，回転軸", "LOAD AXIS, RPM AXIS"}, G::Axes};
// The Lo and Hi axes appear in template 322 and its full set 467 alone, beside the plain axes box.
constexpr SelectionBox kAxesLo{
    1088, {"負荷軸，回転軸 Lo", "LOAD AXIS, RPM AXIS (Lo-V/T)"}, G::AxesLo};
constexpr SelectionBox kAxesHi{
    1089, {"負荷軸，回転軸 Hi", "LOAD AXIS, RPM AXIS (Hi-V/T)"}, G::AxesHi};
constexpr SelectionBox kIgnitionMap{1013, {"点火マップ", "IGNITION MAP"}, G::IgnitionMap};
// Same control and group as kIgnitionMap; only the Japanese caption differs, to set it apart from
// the (Sc) map in template 300.
constexpr SelectionBox kIgnitionMapLd{1013, {"点火マップ (Ld)", "IGNITION MAP"}, G::IgnitionMap};
constexpr SelectionBox kIgnitionMapSc{
    1025, {"点火マップ (Sc)", "IGNITION MAP (Sc)"}, G::IgnitionMap2};
// The second ignition map again, but at 1026 rather than 1025, because template 368 uses 1025 for
// the injection map.
constexpr SelectionBox kIgnitionMapR{1026, {"点火マップ(R)"}, G::IgnitionMap2};
// Control 1014 stands for intake valve timing in some lists and for the injection map in others.
// Code that handles a checked box must go by the group, not by the control id.
constexpr SelectionBox kVvtMap{1014, {"ＶＴマップ", "VT MAP"}, G::VvtInMap};
constexpr SelectionBox kVvtInMap{1014, {"inＶＴマップ"}, G::VvtInMap};
constexpr SelectionBox kVvtExMap{1025, {"exＶＴマップ"}, G::VvtExMap};
// One caption for three boxes of the same group at different controls. The injection map sits at
// 1014 unless valve timing has taken it; then it moves to 1025, or to 1026 in template 326, where
// kVvtExMap holds 1025.
constexpr LocalText kInjectionMapText{"燃料噴射時間マップ", "FUEL JET TIME MAP"};
constexpr SelectionBox kInjectionMap{1014, kInjectionMapText, G::InjectionMap};
constexpr SelectionBox kInjectionMapAt1025{1025, kInjectionMapText, G::InjectionMap};
constexpr SelectionBox kInjectionMapAt1026{1026, kInjectionMapText, G::InjectionMap};
constexpr SelectionBox kInjectionMapLo{
    1014, {"燃料噴射時間マップ Lo-V/T", "FUEL JET TIME MAP (LO)"}, G::InjectionMap};
constexpr SelectionBox kInjectionMapHi{
    1064, {"燃料噴射時間マップ Hi-V/T", "FUEL JET TIME MAP (HI)"}, G::InjectionMapHi};
constexpr SelectionBox kFuelMap{1015, {"燃料マップ", "FUEL MAP"}, G::FuelMap};
// The fuel map group goes by three captions, depending on the variant; control and group stay the
// same, so what is sent does not depend on the wording.
constexpr SelectionBox kFuelCorrectionMap{
    1015, {"燃料補正マップ", "FUEL CORRECTION MAP"}, G::FuelMap};
constexpr SelectionBox kFuelCoefficientMap{1015, {"燃料補正係数マップ"}, G::FuelMap};
constexpr SelectionBox kAirFlow{1024, {"エアフロ", "AIR FLOW"}, G::AirFlow};
// Shares control 1024 with the air flow box. No list holds both, which keeps the ids within a
// dialog unique.
constexpr SelectionBox kPressureSensor{1024, {"圧力センサ", "PRESSURE SENSOR"}, G::PressureSensor};
constexpr SelectionBox kPressureSensorVoltage{
    1024, {"圧力センサ電圧", "PRESSURE SENSOR"}, G::PressureSensor};
constexpr SelectionBox kIdle{1016, {"アイドル", "IDLE"}, G::Idle};
constexpr SelectionBox kIgnitionSystem{1017, {"点火系", "IGNITION SYSTEM"}, G::IgnitionSystem};
constexpr SelectionBox kFuelSystem{1018, {"燃料系", "FUEL SYSTEM"}, G::FuelSystem};
constexpr SelectionBox kRev{1019, {"回転系", "RPM SYSTEM"}, G::Rev};
// The three forms of this box differ in their English caption alone. Template 300 uses this one
// and 322 the next, so folding them into one would change what those dialogs show.
constexpr SelectionBox kRevAsRev{1019, {"回転系", "REV SYSTEM"}, G::Rev};
constexpr SelectionBox kRevMisspelt{1019, {"回転系", "RPM SYSYEM"}, G::Rev};
constexpr SelectionBox kBoost{1020, {"ブースト", "BOOST"}, G::Boost};
constexpr SelectionBox kSequential{1027, {"シーケンシャル", "SEQUENTIAL"}, G::Sequential};
constexpr SelectionBox kO2{1021, {"Ｏ２", "O2"}, G::O2};
constexpr SelectionBox kWarning{1022, {"ワーニング", "WARNING"}, G::Warning};
constexpr SelectionBox kKerrol{1023, {"ケロル", "KERROL"}, G::Kerrol};
// Used by template 300 and its full set. It sends Fan, whereas kFanTemperatures further down has
// the same caption but sends FanTemperatures.
constexpr SelectionBox kFan{1026, {"ファン", "FAN"}, G::Fan};
constexpr SelectionBox kPressureTiming{
    1025, {"圧力読み込みタイミング", "PRESSURE READ TIMING"}, G::PressureTiming};

// Template 399 and its full set number these groups from 1189 on.
constexpr SelectionBox kIgnitionMap1189{1189, {"点火マップ"}, G::IgnitionMap};
// These boxes carry no English caption because neither template 399 nor its full set has an
// English form.
constexpr SelectionBox kVvtMap1190{1190, {"ＶＴマップ"}, G::VvtInMap};
constexpr SelectionBox kFuelMap1191{1191, {"燃料マップ"}, G::FuelMap};
constexpr SelectionBox kAirFlow1192{1192, {"エアフロ"}, G::AirFlow};
constexpr SelectionBox kIdle1193{1193, {"アイドル"}, G::Idle};
constexpr SelectionBox kIgnitionSystem1194{1194, {"点火系"}, G::IgnitionSystem};
constexpr SelectionBox kFuelSystem1195{1195, {"燃料系"}, G::FuelSystem};
constexpr SelectionBox kRev1196{1196, {"回転系"}, G::Rev};
constexpr SelectionBox kBoost1197{1197, {"ブースト"}, G::Boost};
constexpr SelectionBox kO21198{1198, {"Ｏ２"}, G::O2};
constexpr SelectionBox kWarning1199{1199, {"ワーニング"}, G::Warning};
constexpr SelectionBox kKerrol1200{1200, {"ケロル"}, G::Kerrol};
// This box and the next two occur in the lists of template 399 alone.
constexpr SelectionBox kLockUp{1201, {"ロックアップ"}, G::LockUp};
constexpr SelectionBox kSlt{1203, {"ＳＬＴ"}, G::Slt};
constexpr SelectionBox kShiftMap{1204, {"シフトマップ＆ロックアップ"}, G::ShiftMap};

// The extension groups of the full sets, always last.
constexpr SelectionBox kLoad{1270, {"負荷系"}, G::Load};
constexpr SelectionBox kIdleD{1271, {"ＩＤＬＥ－Ｄ"}, G::IdleD};
constexpr SelectionBox kFanTemperatures{1273, {"ファン"}, G::FanTemperatures};

constexpr LocalText kSelectionCaption{"送信選択", "TRANSMIT SELECTION"};
// Template 300 has a caption of its own and no English one.
constexpr LocalText kSelectTransmitCaption{"選択送信"};

// One unit variant, from which two dialogs are made: the middle set as listed and the full set
// derived from it. Only the middle set can have an English form or a caption of its own.
struct VariantDialogs {
    int middleTemplate;
    LocalText middleCaption;
    bool middleHasEnglish;
    int fullTemplate;
    std::vector<SelectionBox> boxes;  // of the middle set
    bool fullHasFanTemperatures;
};

std::vector<SelectionDialogDef> BuildSelectionDialogs() {
    // Add a variant as one row here; its full set follows by itself. Within a row the control ids
    // must differ, which needs checking for 1014, 1025 and 1026, since several boxes share those
    // numbers.
    const VariantDialogs variants[] = {
        {273,
         kSelectionCaption,
         true,
         471,
         {kAxes, kIgnitionMap, kFuelMap, kAirFlow, kIgnitionSystem, kFuelSystem, kRev, kBoost, kO2,
          kWarning, kKerrol},
         true},
        {272,
         kSelectionCaption,
         true,
         472,
         {kAxes, kIgnitionMap, kInjectionMap, kFuelMap, kPressureSensor, kIdle, kIgnitionSystem,
          kFuelSystem, kRev, kBoost, kO2, kWarning, kKerrol},
         true},
        {271,
         kSelectionCaption,
         true,
         468,
         {kAxes, kIgnitionMap, kVvtMap, kFuelMap, kAirFlow, kIdle, kIgnitionSystem, kFuelSystem,
          kRev, kBoost, kO2, kWarning, kKerrol},
         true},
        {350,
         kSelectionCaption,
         false,
         464,
         {kAxes, kIgnitionMap, kVvtMap, kFuelCoefficientMap, kAirFlow, kIdle, kIgnitionSystem,
          kFuelSystem, kRev, kBoost, kO2, kWarning, kKerrol, kInjectionMapAt1025},
         true},
        {300,
         kSelectTransmitCaption,
         true,
         470,
         {kAxes, kIgnitionMapLd, kIgnitionMapSc, kInjectionMap, kFuelCorrectionMap,
          kPressureSensorVoltage, kIdle, kIgnitionSystem, kFuelSystem, kRevAsRev, kBoost,
          kSequential, kO2, kWarning, kKerrol, kFan},
         false},
        {322,
         kSelectionCaption,
         true,
         467,
         {kAxes, kAxesLo, kAxesHi, kIgnitionMap, kInjectionMapLo, kInjectionMapHi, kFuelMap,
          kPressureSensor, kIdle, kIgnitionSystem, kFuelSystem, kRevMisspelt, kBoost, kO2, kWarning,
          kKerrol},
         true},
        {326,
         kSelectionCaption,
         false,
         465,
         {kAxes, kIgnitionMap, kVvtInMap, kVvtExMap, kFuelCoefficientMap, kAirFlow, kIdle,
          kIgnitionSystem, kFuelSystem, kRev, kO2, kWarning, kKerrol, kInjectionMapAt1026},
         true},
        {368,
         kSelectionCaption,
         false,
         463,
         {kAxes, kIgnitionMap, kIgnitionMapR, kVvtMap, kFuelCoefficientMap, kAirFlow, kIdle,
          kIgnitionSystem, kFuelSystem, kRev, kBoost, kO2, kWarning, kKerrol, kInjectionMapAt1025},
         true},
        {389,
         kSelectionCaption,
         true,
         466,
         {kAxes, kIgnitionMap, kInjectionMap, kFuelMap, kPressureSensor, kIdle, kIgnitionSystem,
          kFuelSystem, kRev, kBoost, kO2, kWarning, kKerrol, kPressureTiming},
         true},
        {399,
         kSelectionCaption,
         false,
         469,
         {kAxes, kIgnitionMap1189, kVvtMap1190, kFuelMap1191, kAirFlow1192, kIdle1193,
          kIgnitionSystem1194, kFuelSystem1195, kRev1196, kBoost1197, kO21198, kWarning1199,
          kKerrol1200, kLockUp, kSlt, kShiftMap},
         true},
    };
    std::vector<SelectionDialogDef> dialogs;
    for (const VariantDialogs& v : variants) {
        // Copies the boxes, as the full set starts from the same list. Template 300's caption has
        // no English text, so its English form shows the Japanese title.
        dialogs.push_back({v.middleTemplate, v.middleCaption, v.middleHasEnglish, v.boxes});
        // The full sets have Japanese templates only.
        SelectionDialogDef full{v.fullTemplate, kSelectionCaption, false, v.boxes};
        full.boxes.push_back(kLoad);
        full.boxes.push_back(kIdleD);
        // Template 300 goes without this box, having kFan among its own. Its full set 470 thus has
        // 16 + 2 = 18 boxes, while 471 has 11 + 3 = 14.
        if (v.fullHasFanTemperatures)
            full.boxes.push_back(kFanTemperatures);
        dialogs.push_back(std::move(full));
    }
    return dialogs;
}

}  // namespace

// The static is built once, on the first call, and is const, so references and pointers into it
// stay valid until the program shuts down.
const std::vector<SelectionDialogDef>& SelectionDialogs() {
    static const std::vector<SelectionDialogDef> dialogs = BuildSelectionDialogs();
    return dialogs;
}

// The table is not sorted by template id, hence the linear search. The pointer returned refers to
// the shared table, so the caller must not delete it.
const SelectionDialogDef* FindSelectionDialog(int templateId) {
    const auto& dialogs = SelectionDialogs();
    const auto it = std::find_if(dialogs.begin(), dialogs.end(), [templateId](const auto& d) {
        return d.templateId == templateId;
    });
    return it == dialogs.end() ? nullptr : &*it;
}
