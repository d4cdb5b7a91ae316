/*
 * Names the sensor and switch codes in two steps. A code row gives the name outright where its
 * kind is kFixedName; a row of another kind has an empty name, and the override with the same code
 * holds its names by engine code. The two kinds of table must stay in step: the six sensor and
 * eleven switch codes that are not fixed each have an override. The tables are compile-time
 * constants handed out as spans, so callers share one read-only copy.
 */
#include "resources/SensorCodeTable.h"

#include <iterator>

namespace sensorcodes {

namespace {

// Blanks pad a code to four characters and count as part of it: " AFL" and "AFL " are two rows
// with different names, as are "  PA" and " PA ". The rows are not sorted throughout (O2S1 follows
// WTRT), so a binary search could miss codes. A kind other than kFixedName is not the number of
// name groups: AIRT has kind 2 but three groups.
constexpr CodeName kSensorCodes[] = {
    {"****", "予備", kFixedName},
    {"ACPR", "ｴｱｺﾝ冷媒圧ｾﾝｻ", kFixedName},
    {"AF-1", "ｴｱﾌﾛｾﾝｻ1", kFixedName},
    {"AF-2", "ｴｱﾌﾛｾﾝｻ2", kFixedName},
    {" AFL", "ｴｱﾌﾛｾﾝｻ1", kFixedName},
    {"AFL ", "ｴｱﾌﾛｾﾝｻ", kFixedName},
    {"AIMT", "", 3},
    {"AIRT", "", 2},
    {"ALTF", "A.Cｼﾞｪﾈﾚｰﾀ発電量検出", kFixedName},
    {"ARFL", "ｴｱﾌﾛｾﾝｻ", kFixedName},
    {"ATFT", "ATF温度ｾﾝｻ", kFixedName},
    {"BOST", "", 2},
    {"BST1", "圧力ｾﾝｻ", kFixedName},
    {"BST2", "ｵﾌﾟｼｮﾝ圧力ｾﾝｻ", kFixedName},
    {" CCO", "排気温ｾﾝｻｰ", kFixedName},
    {"CCO ", "排気温ｾﾝｻｰ", kFixedName},
    {" ELD", "電流消費量検出", kFixedName},
    {"EXTM", "排気温度ｾﾝｻ", kFixedName},
    {"FUEL", "燃料ｾﾝｻ", kFixedName},
    {" MAP", "圧力ｾﾝｻ", kFixedName},
    {"MDP ", "ﾏﾆﾎｰﾙﾄﾞﾃﾞｨﾌｧﾚﾝｼｬﾙﾌﾟﾚｯｼｬｾﾝｻ", kFixedName},
    {"O2-1", "", 2},
    {"O2-2", "O2ｾﾝｻ2", kFixedName},
    {" O2S", "O2ｾﾝｻ", kFixedName},
    {"O2S ", "O2ｾﾝｻ", kFixedName},
    {"  PA", "ｴｱﾌﾛ内圧力ｾﾝｻ", kFixedName},
    {" PA ", "大気圧ｾﾝｻ", kFixedName},
    {" PIM", "圧力ｾﾝｻ", kFixedName},
    {" PRS", "純正圧力ｾﾝｻ", kFixedName},
    {"PRS ", "純正圧力ｾﾝｻ", kFixedName},
    {" THE", "吸気温ｾﾝｻ2", kFixedName},
    {"THR ", "ｽﾛｯﾄﾙｾﾝｻ", kFixedName},
    {"THRM", "ﾓｰﾀｰｽﾛｯﾄﾙ", kFixedName},
    {"THRO", "ｽﾛｯﾄﾙｾﾝｻ", kFixedName},
    {"VMOP", "ﾒﾀﾘﾝｸﾞｵｲﾙﾎﾟﾝﾌﾟﾎﾟｼﾞｼｮﾝｾﾝｻ", kFixedName},
    {" VPA", "ｱｸｾﾙﾎﾟｼﾞｼｮﾝｾﾝｻ", kFixedName},
    {" VTA", "ｽﾛｯﾄﾙﾎﾟｼﾞｼｮﾝｾﾝｻ", kFixedName},
    {"VTA1", "", 2},
    {"VTA2", "", 2},
    {" VTH", "ｽﾛｯﾄﾙｽｲｯﾁ", kFixedName},
    {"WTRT", "水温ｾﾝｻ", kFixedName},
    {"O2S1", "O2ｾﾝｻ１", kFixedName},
    {"O2S2", "O2ｾﾝｻ２", kFixedName},
};
// A row added or dropped stops the build until this number is changed too. It counts rows only, so
// a duplicate or misspelt code passes.
static_assert(std::size(kSensorCodes) == 43);

// Only some fixed switch names are known to us; the others stay empty until
// a unit range's names are filled in.
constexpr CodeName kSwitchCodes[] = {
    {"***", "予備", kFixedName},
    {"2AR", "２次ｴｱ", kFixedName},
    {"A/C", "", 2},
    {"ABS", "", 2},
    {"ABV", "", kFixedName},
    {"ACC", "ｴｱｺﾝｸﾗｯﾁﾘﾚｰ", kFixedName},
    {"ACD", "", kFixedName},
    {"ACI", "", kFixedName},
    {"ACL", "", kFixedName},
    {"ACR", "", 2},
    {"ACS", "", kFixedName},
    {"ACT", "", kFixedName},
    {"AFR", "", kFixedName},
    {"APR", "", kFixedName},
    {"AS1", "", kFixedName},
    {"AS2", "", kFixedName},
    {"AT2", "", kFixedName},
    {"AT3", "", kFixedName},
    {"ATL", "", kFixedName},
    {"ATR", "", kFixedName},
    {" BC", "", kFixedName},
    {"BKS", "", kFixedName},
    {"BLF", "", kFixedName},
    {"CAT", "", kFixedName},
    {"CCN", "", kFixedName},
    {"CLT", "", kFixedName},
    {"DEF", "", kFixedName},
    {"EAI", "", kFixedName},
    {"ECC", "", kFixedName},
    {"ELD", "", kFixedName},
    {"ELS", "", kFixedName},
    {"EVP", "", kFixedName},
    {"EXT", "", kFixedName},
    {"F/P", "", 2},
    {"FA1", "", kFixedName},
    {"FA2", "", kFixedName},
    {"FAN", "", 2},
    {"FP1", "", 2},
    {"FP2", "", kFixedName},
    {"FPC", "", 2},
    {"FPD", "", kFixedName},
    {"FPR", "", 2},
    {" FS", "", kFixedName},
    {"HLS", "", kFixedName},
    {"HWL", "", kFixedName},
    {"ICM", "", kFixedName},
    {"ICR", "", kFixedName},
    {"ICS", "", kFixedName},
    {"ICW", "", kFixedName},
    {"ID1", "", kFixedName},
    {"ID2", "", kFixedName},
    {"IDL", "ｱｲﾄﾞﾙｽｲｯﾁ", kFixedName},
    {"IGN", "", kFixedName},
    {"IWA", "", kFixedName},
    {"IWS", "", kFixedName},
    {"LVL", "", kFixedName},
    {"MRL", "", kFixedName},
    {"MTS", "", kFixedName},
    {"N-P", "", kFixedName},
    {"NIS", "", kFixedName},
    {"NTR", "ﾆｭｰﾄﾗﾙｽｲｯﾁ", kFixedName},
    {"O2H", "", kFixedName},
    {"PAC", "", kFixedName},
    {"PGS", "", kFixedName},
    {"POG", "", kFixedName},
    {"PRC", "", kFixedName},
    {"PRE", "", kFixedName},
    {"PSC", "", kFixedName},
    {"PSW", "", kFixedName},
    {"PWL", "", kFixedName},
    {"PWS", "", 2},
    {"RDS", "", kFixedName},
    {" RL", "", kFixedName},
    {"RPG", "", kFixedName},
    {"REG", "", kFixedName},
    {"SLT", "", kFixedName},
    {"STP", "", 2},
    {"STR", "ｽﾀｰﾀｽｲｯﾁ", kFixedName},
    {"TCN", "", kFixedName},
    {"THR", "ｽﾛｯﾄﾙｽｲｯﾁ", kFixedName},
    {"TRC", "", kFixedName},
    {"TVI", "", kFixedName},
    {"VIS", "", kFixedName},
    {"VTC", "", 2},
    {"WRN", "ｴﾝｼﾞﾝ警告灯", kFixedName},
};
// Filling in an empty name leaves this number alone; only a new or removed row changes it.
static_assert(std::size(kSwitchCodes) == 85);

// The engine-code table ships placeholder codes, so no group lists an engine
// code yet: every code takes the name of the group that holds "Default".
constexpr NameGroup Named(const char* name) {
    // All ten entries become null, so the list ends at once and the group matches no engine code
    // until some are entered.
    return {name, {}};
}
constexpr NameGroup Default(const char* name) {
    // Entry 0 is "Default", the other nine are null. This group belongs after the Named ones, as
    // it takes just the engine codes no earlier group lists.
    return {name, {"Default"}};
}

// Codes are spelled as in kSensorCodes. Groups not given here get an empty name and null entries:
// O2-1 sets two of its five. As the Named groups list nothing, AIMT comes out as its third name,
// 外気温ｾﾝｻ.
constexpr NameOverride kSensorOverrides[] = {
    {"AIMT", {Named("吸気温ｾﾝｻ(ｲﾝﾃｰｸﾏﾆﾎｰﾙﾄﾞ）"), Named("吸気温ｾﾝｻ"), Default("外気温ｾﾝｻ")}},
    {"AIRT",
     {Named("吸気温ｾﾝｻ(ｸﾘｰﾅﾎﾞｯｸｽ）"), Named("吸気温ｾﾝｻ(ｸﾘｰﾅﾎﾞｯｸｽ）"), Default("吸気温ｾﾝｻ")}},
    {"BOST", {Named("外部入力用圧力ｾﾝｻ"), Named("外部入力用圧力ｾﾝｻ"), Default("ﾌﾞｰｽﾄｾﾝｻ")}},
    {"O2-1", {Named("O2ｾﾝｻ"), Default("O2ｾﾝｻ１")}},
    {"VTA1", {Named("ｽﾛｯﾄﾙｾﾝｻ１(ﾌﾙﾚﾝｼﾞ）"), Default("ｽﾛｯﾄﾙｾﾝｻ1")}},
    {"VTA2", {Named("ｽﾛｯﾄﾙｾﾝｻ2(ﾅﾛｰﾚﾝｼﾞ）"), Default("ｽﾛｯﾄﾙｾﾝｻ2")}},
};

// FAN fills all five groups, the most a NameOverride holds; a sixth needs a larger array there.
constexpr NameOverride kSwitchOverrides[] = {
    {"A/C", {Named("ｴｱｺﾝﾘﾚｰ"), Default("ｴｱｺﾝｽｲｯﾁ")}},
    {"ABS", {Named("ABSｽｲｯﾁ"), Default("ABS")}},
    {"ACR", {Named("ｴｱｺﾝｽｲｯﾁ"), Default("ｴｱｺﾝﾘﾚｰ")}},
    {"F/P", {Named("ﾌｭｰｴﾙﾎﾟﾝﾌﾟﾘﾚｰ"), Default("ﾌｭｰｴﾙﾎﾟﾝﾌﾟ")}},
    {"FAN",
     {Named("ｴﾝｼﾞﾝﾙｰﾑﾌｧﾝ"), Named("ﾌｧﾝｽｲｯﾁ"), Named("ﾗｼﾞｴﾀｰﾌｧﾝﾘﾚｰ"), Named("電動ﾌｧﾝﾘﾚｰ"),
      Default("補助電動ﾌｧﾝ")}},
    {"FP1", {Named("ﾌｭｰｴﾙﾎﾟﾝﾌﾟｺﾝﾄﾛｰﾙ"), Named("燃圧ｺﾝﾄﾛｰﾙ信号"), Default("ﾌｭｰｴﾙﾎﾟﾝﾌﾟｺﾝﾄﾛｰﾙ1")}},
    {"FPC", {Named("ﾌｭｰｴﾙﾎﾟﾝﾌﾟｺﾝﾄﾛｰﾙ"), Default("ﾌｭｰｴﾙﾎﾟﾝﾌﾟﾘﾚｰ")}},
    {"FPR", {Named("ﾌｭｰｴﾙﾎﾟﾝﾌﾟｺﾝﾄﾛｰﾙ"), Named("ﾌｭｰｴﾙﾎﾟﾝﾌﾟﾘﾚｰ"), Default("ﾌｭｰｴﾙﾎﾟﾝﾌﾟ流量切替")}},
    {"PWS", {Named("ﾊﾟﾜｰｽﾃｱﾘﾝｸﾞｽｲｯﾁ"), Default("ﾊﾟﾜｽﾃ油圧ｽｲｯﾁ")}},
    {"STP", {Named("ｽﾄｯﾌﾟｽｲｯﾁ"), Default("ｽﾄｯﾌﾟﾗﾝﾌﾟｽｲｯﾁ")}},
    {"VTC", {Named("VTECｺﾝﾄﾛｰﾙｿﾚﾉｲﾄﾞ"), Default("可変ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ")}},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run.
std::span<const CodeName> SensorCodes() {
    return kSensorCodes;
}

std::span<const CodeName> SwitchCodes() {
    return kSwitchCodes;
}

// A fixed-name code has no entry here, so finding none is normal for it.
std::span<const NameOverride> SensorNameOverrides() {
    return kSensorOverrides;
}

std::span<const NameOverride> SwitchNameOverrides() {
    return kSwitchOverrides;
}

}  // namespace sensorcodes
