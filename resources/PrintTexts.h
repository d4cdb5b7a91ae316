#pragma once

#include "resources/LocalText.h"

// What setting-mode printing shows: the preview window's title and buttons
// and the titles of the printed map graphs.
namespace printtext {

// The print preview window.
inline constexpr LocalText kPreviewTitle{"印刷ﾌﾟﾚﾋﾞｭｰ", "Print Preview"};
inline constexpr LocalText kPreviewPrint{"印刷(&P)...", "&Print..."};
inline constexpr LocalText kPreviewNext{"次ﾍﾟｰｼﾞ(&N)", "&Next Page"};
inline constexpr LocalText kPreviewPrev{"前ﾍﾟｰｼﾞ(&V)", "Pre&v Page"};
inline constexpr LocalText kPreviewZoomIn{"拡大(&I)", "Zoom &In"};
inline constexpr LocalText kPreviewZoomOut{"縮小(&O)", "Zoom &Out"};
inline constexpr LocalText kPreviewClose{"閉じる(&C)", "&Close"};

// The print item selection dialogs.
inline constexpr LocalText kSelectTitle{"プリント選択", "PRINTING ITEM SELECTION"};
inline constexpr LocalText kSettingTitle{"プリント設定"};
inline constexpr LocalText kOk{"OK"};

// Flags of the unit as the setting pages print them.
inline constexpr LocalText kNo{"しない"};
inline constexpr LocalText kYes{"する　"};
inline constexpr LocalText kProhibited{"禁止"};
inline constexpr LocalText kAllowed{"許可"};

// The titles of the air-flow pages: the axis, then data sets 1 to 5.
inline constexpr LocalText kAirFlowVoltageTitle{"エアフロ電圧"};
inline constexpr LocalText kAirFlowFrequencyTitle{"エアフロ周波数"};
inline constexpr LocalText kAirFlowDataTitles[] = {{"エアフロデータ１"},
                                                   {"エアフロデータ２"},
                                                   {"エアフロデータ３"},
                                                   {"エアフロデータ４"},
                                                   {"エアフロデータ５"}};

// The titles of the printed map graphs.
inline constexpr LocalText kIgnitionMapTitle{"点火マップ"};
inline constexpr LocalText kIgnitionMapLdTitle{"点火マップ (Ld)"};
inline constexpr LocalText kIgnitionMapTrTitle{"点火マップ (Tr)"};
inline constexpr LocalText kIgnitionMapRgTitle{"点火マップ (Rg)"};
inline constexpr LocalText kValveTimingMapTitle{"バルブタイミングマップ"};
inline constexpr LocalText kIntakeValveTimingMapTitle{"吸気バルブタイミングマップ"};
inline constexpr LocalText kExhaustValveTimingMapTitle{"排気バルブタイミングマップ"};
inline constexpr LocalText kInjectionMapTitle{"噴射時間マップ"};
inline constexpr LocalText kInjectionMapLoTitle{"噴射時間マップ (Lo-V/T)"};
inline constexpr LocalText kInjectionMapHiTitle{"噴射時間マップ (Hi-V/T)"};
inline constexpr LocalText kFuelMapTitle{"燃料補正係数マップ"};

}  // namespace printtext
