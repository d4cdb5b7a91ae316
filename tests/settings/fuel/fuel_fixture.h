#pragma once

// A fuel view on a document in a frame, with the headless backend: its
// window records what it draws on a 800 x 600 surface (a 12-pixel display
// font makes the character cell 12 x 12, a quarter cell 3 pixels). Online the
// document talks to a simulated unit that keeps every block of its model.

#include <cstdint>

#include "settings/fuel/FuelView.h"
#include "tests/settings/kit/setting_view_fixture.h"

namespace fueltest {

using namespace settingtest;
using FuelDoc = CountingDoc;

// Positions of the fuel block image (values low byte first).
namespace pos {
inline constexpr int kExtraCell = 0;
inline constexpr int kCoefficients = 2;  // 0x8D words 0-5
inline constexpr int kOffsets = 22;      // 0x8D words 6-11
inline constexpr int kStart = 42;
inline constexpr int kLowWater = 56;
inline constexpr int kHighWaterTemp = 71;
inline constexpr int kHighWaterCorrection = 73;
inline constexpr int kHighIntakeTemp = 77;
inline constexpr int kIntake = 88;
inline constexpr int kThrottleVolts = 102;
inline constexpr int kThrottleCorrection = 109;
inline constexpr int kDeadTime = 116;
inline constexpr int kDeadTime2 = 130;
inline constexpr int kAccelSpeed = 144;
inline constexpr int kAccelEnrich = 150;
inline constexpr int kAccelSubtract = 162;
inline constexpr int kAccelPoints = 174;
inline constexpr int kAccelCoefficients = 178;
inline constexpr int kFuelTempPoints = 196;
inline constexpr int kFuelTempCoefficients = 200;
inline constexpr int kMopPoints = 206;
inline constexpr int kMopCoefficients = 209;
}  // namespace pos

// Unit models by fuel layout.
inline constexpr int kLayout0 = 0;   // 8 tabs, the 0x8C cell
inline constexpr int kLayout10 = 1;  // 10 tabs, no 0x8C cell
inline constexpr int kLayout30 = 3;  // 12 tabs, primary/secondary injectors

class FuelViewTest : public SettingViewTest<CFuelView> {
protected:
    // Opens the view on a tab of the set on show and draws it.
    void ShowTab(int tab, bool extended = false) {
        view->m_bExtSet = extended ? 1 : 0;
        view->CurrentTab() = tab;
        view->SnapshotPage();
        Draw();
    }

    int Word(int position) const {
        return doc->m_abFuelSetting[position] | (doc->m_abFuelSetting[position + 1] << 8);
    }
    void SetWord(int position, int value) {
        doc->m_abFuelSetting[position] = static_cast<std::uint8_t>(value & 0xFF);
        doc->m_abFuelSetting[position + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    int Byte(int position) const { return doc->m_abFuelSetting[position]; }
    void SetByte(int position, int value) {
        doc->m_abFuelSetting[position] = static_cast<std::uint8_t>(value);
    }
};

}  // namespace fueltest
