#pragma once

// An ignition view on a document in a frame, with the headless backend: its
// window records what it draws on a 800 x 600 surface (a 12-pixel display
// font makes the character cell 12 x 12, a quarter cell 3 pixels). Online the
// document talks to a simulated unit that keeps every block of its model.

#include <cstdint>

#include "settings/ignition/IgniteView.h"
#include "tests/settings/kit/setting_view_fixture.h"

namespace ignitiontest {

using namespace settingtest;
using IgnitionDoc = CountingDoc;

// Unit models by ignition layout.
inline constexpr int kLayout0 = 0;   // 7 tabs, start timing
inline constexpr int kLayout10 = 1;  // 6 tabs
inline constexpr int kLayout20 = 2;  // 6 tabs
inline constexpr int kLayout30 = 3;  // 8 tabs, cold idle target, Ld and Tr coils

class IgnitionViewTest : public SettingViewTest<CIgniteView> {
protected:
    // Opens the view on a tab of the set on show and draws it.
    void ShowTab(int tab, bool extended = false) {
        view->m_bExtSet = extended ? 1 : 0;
        view->CurrentTab() = tab;
        view->LoadPageBuffer();
        Draw();
    }

    int Byte(int position) const { return doc->m_abIgnitionSetting[position]; }
    void SetByte(int position, int value) {
        doc->m_abIgnitionSetting[position] = static_cast<std::uint8_t>(value);
    }
};

}  // namespace ignitiontest
