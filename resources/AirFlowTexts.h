#pragma once

#include <array>

#include "resources/LocalText.h"

// What the air-flow setting screen and its data-set selection dialog show.
namespace airflowtext {

// The frame's title while the view is active, and after its first drawing.
inline constexpr LocalText kActiveFrameName{"Air Flow Setting"};
inline constexpr LocalText kFrameName{"Air Flow"};
inline constexpr LocalText kHeading{"ＡＩＲ　ＦＬＯＷ　ＳＥＴＴＩＮＧ"};

// Tab captions: the axis (voltage, or frequency on unit model 6), data sets 1-5.
inline constexpr LocalText kTabVoltage{"ｴｱﾌﾛ電圧"};
inline constexpr LocalText kTabFrequency{"ｴｱﾌﾛ周波数"};
inline constexpr std::array<LocalText, 5> kTabData = {
    {{"ｴｱﾌﾛﾃﾞｰﾀ1"}, {"ｴｱﾌﾛﾃﾞｰﾀ2"}, {"ｴｱﾌﾛﾃﾞｰﾀ3"}, {"ｴｱﾌﾛﾃﾞｰﾀ4"}, {"ｴｱﾌﾛﾃﾞｰﾀ5"}}};

// Page titles.
inline constexpr LocalText kTitleVoltage{"エアフロ電圧"};
inline constexpr LocalText kTitleFrequency{"エアフロ周波数"};
inline constexpr std::array<LocalText, 5> kTitleData = {{{"エアフロデータ１"},
                                                         {"エアフロデータ２"},
                                                         {"エアフロデータ３"},
                                                         {"エアフロデータ４"},
                                                         {"エアフロデータ５"}}};

// The table/graph button names the form it switches to.
inline constexpr LocalText kButtonGraph{"ｸﾞﾗﾌ"};
inline constexpr LocalText kButtonTable{"表"};

// The live value line.
inline constexpr LocalText kLiveVoltage{"エアフロ電圧"};
inline constexpr LocalText kLiveVoltage1{"エアフロ１電圧"};
inline constexpr LocalText kLiveVoltage2{"エアフロ２電圧"};
inline constexpr LocalText kLiveFrequency{"エアフロ周波数"};
inline constexpr LocalText kMillivolts{"mV"};
inline constexpr LocalText kHertz{"Hz"};

inline constexpr LocalText kMemo{"メモ"};
inline constexpr LocalText kMemoTooLong{
    "メモの長さが不正です。半角30文字(全角15文字)以内にしてください。"};

// The data-set selection dialog (159).
inline constexpr LocalText kSelectCaption{"エアフロ選択", "AIR FLOW SELECTION"};
inline constexpr std::array<LocalText, 5> kSelectData = {{{"データ１", "DATA 1"},
                                                          {"データ２", "DATA 2"},
                                                          {"データ３", "DATA 3"},
                                                          {"データ４", "DATA 4"},
                                                          {"データ５", "DATA 5"}}};
inline constexpr LocalText kSelectCancel{"ｷｬﾝｾﾙ", "CANCEL"};

}  // namespace airflowtext
