#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/BlockImages.h"
#include "document/PageHistory.h"

// The setup and extension block images of the unit, each with its histories.
struct SetupImages {
    // ---- Setting block images, each with its histories ---------------------
    std::array<std::uint8_t, 20> m_abRevSetting{};  // ten words
    PageHistory m_revHistory;
    std::array<std::uint8_t, 212> m_abFuelSetting{};
    std::uint16_t m_wPrimaryInjMinTime = 0;
    std::array<PageHistory, 13> m_fuelHistory;
    std::array<std::uint8_t, 24> m_abShiftMapUp{};  // three rows of 8
    std::array<std::uint8_t, 24> m_abShiftMapDown{};
    std::array<std::uint8_t, 12> m_abLockUpFull{};  // two rows of 6
    std::array<std::uint8_t, 12> m_abLockUpFlex{};
    std::uint8_t m_byLockUpDisplay = 0;
    std::uint8_t m_byFullLockUpMode = 0;
    std::array<PageHistory, 10> m_shiftHistory;
    std::array<std::uint8_t, 66> m_abIgnitionSetting{};
    std::array<std::uint8_t, 2> m_abIgnitionExt{};  // fuel-cut recovery retard
    std::array<PageHistory, 9> m_ignitionHistory;
    PageHistory m_ignitionExtHistory;  // the fuel-cut recovery retard
    std::array<std::uint16_t, 33> m_awAirFlowAxis{};
    std::array<std::array<std::uint16_t, 33>, 5> m_awAirFlowData{};
    std::array<std::string, 5> m_astrAirFlowMemo = [] {
        std::array<std::string, 5> memos;
        memos.fill(std::string(30, ' '));
        return memos;
    }();
    std::uint8_t m_byAirFlowSelect = 0;
    std::array<PageHistory, 6> m_airFlowHistory;
    std::array<std::uint8_t, 9> m_abSltDuty{};  // 3 bytes at 0-2, 3 words at 3, 5, 7
    PageHistory m_sltDutyHistory;
    std::array<std::uint8_t, 15> m_abPressureReadTiming{};  // 5 bytes at 0-4, 5 words at 5-13
    PageHistory m_pressureReadTimingHistory;
    std::array<int, 14> m_anKerrolLock{};
    WarningSetting m_abWarningSetting;
    O2Feedback m_abO2Feedback;
    std::array<std::uint8_t, 11> m_abBoostSetting{};
    std::array<std::uint8_t, 9> m_abSequential{};
    PressureSensor m_abPressureSensor;
    int m_abIdleIg = 0;  // the IDLE-IG stop flag
    std::array<std::uint8_t, 3> m_abFanSetting{};

    // ---- Small extension blocks, each with its history ---------------------
    // Byte images: a word takes two positions, low byte first.
    std::array<std::uint8_t, 3> m_abLowRevLoadLimit{};  // byte at 0, word at 1
    std::array<std::uint8_t, 4> m_abLoadFuelCut{};      // 2 words
    std::array<std::uint8_t, 8> m_abPredictedLoad{};    // 4 words
    std::array<PageHistory, 2> m_loadHistory;
    IdleD m_IdleD;
    PageHistory m_idleDHistory;
    std::uint8_t m_byIdleIgnitionTiming = 0;
    PageHistory m_idleIgnitionTimingHistory;
    std::array<std::uint8_t, 12> m_abWaterTempRev{};  // 6 words
    PageHistory m_waterTempRevHistory;
    std::array<std::uint8_t, 9> m_abDecelReduction{};  // 3 bytes at 0-2, 3 words at 3, 5, 7
    std::uint16_t m_wFuelCutRecovery = 0;
    std::array<PageHistory, 2> m_fuelExtHistory;  // deceleration reduction, fuel-cut recovery
    std::uint8_t m_byIdleAirLearnTemp = 0;
    std::array<std::uint16_t, 6> m_awIdleAirInitial{};
    std::array<std::uint8_t, 4> m_abFanTemperatures{};

    // ---- Setup and extension block state ------------------------------------
    int m_bIdleAirFailureShown = 0;  // an idle-air read failed and none has succeeded since
};
