#pragma once

#include "resources/LocalText.h"

// What the analog input and logging card settings say and show.
namespace analogcardtext {

// An averaging level that is no number or above 10, by sensor type 0-14.
inline constexpr LocalText kLevelInvalid[15] = {
    {"Ａ/Ｆ(堀場)の平均化レベルが不正です。"},   {"Ａ/Ｆ(ＮＧＫ)の平均化レベルが不正です。"},
    {"ブーストの平均化レベルが不正です。"},      {"排気温度の平均化レベルが不正です。"},
    {"油圧の平均化レベルが不正です。"},          {"燃圧の平均化レベルが不正です。"},
    {"電圧１(0～5v)の平均化レベルが不正です。"}, {"電圧２(0～5v)の平均化レベルが不正です。"},
    {"油温の平均化レベルが不正です。"},          {"水温の平均化レベルが不正です。"},
    {"Ａ/Ｆ(BLITZ)の平均化レベルが不正です。"},  {"Ａ/Ｆ(INTEGRAL)の平均化レベルが不正です。"},
    {"Ａ/Ｆ(NEKO)の平均化レベルが不正です。"},   {"Ａ/Ｆ(RAMUDA)の平均化レベルが不正です。"},
    {"Ａ/Ｆ(SARD)の平均化レベルが不正です。"},
};

// A drive, sampling time or engine code the card cannot take.
inline constexpr LocalText kInvalidEntry{"不正な入力がされました。入力し直してください。"};

// The labels of the averaging level combos, by sensor type 0-14.
inline constexpr const char* kFilterLabels[15] = {
    "A/F(堀場)",  "A/F(NGK)",      "ブースト",  "排気温度",    "油圧",
    "燃圧",       "電圧１",        "電圧２",    "油温",        "水温",
    "A/F(BLITZ)", "A/F(INTEGRAL)", "A/F(NEKO)", "A/F(RAMUDA)", "A/F(SARD)",
};

}  // namespace analogcardtext
