#pragma once

// An IDLE-D or idle air view on a document in a frame, with the headless
// backend (see setting_view_fixture.h), on a unit that has the extension
// blocks unless a test says otherwise; online the simulated unit keeps every
// block of its model, the extension blocks included. Keys, presses and
// commands run what they post before the test looks.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/settings/kit/setting_view_fixture.h"

namespace idltest {

using namespace settingtest;

inline constexpr int kUnitModel = 0;  // a unit whose IDLE-D layout (m_aVariant[33]) is -1

template <class View>
class IdleViewTest : public SettingViewTest<View> {
protected:
    using Base = SettingViewTest<View>;

    IdleViewTest() { UseUnit(true, ModeSettingFile); }

    // The unit with or without the extension blocks, in an operating mode.
    void UseUnit(bool extensions, int mode) { Base::UseUnit(kUnitModel, 0, extensions, mode); }

    void Key(int key, bool shift = false) {
        Base::Key(key, shift);
        this->toolkit.RunUntilIdle();
    }
    void Press(platform::Point at) {
        this->view->OnLButtonDown(0, at);
        this->toolkit.RunUntilIdle();
    }
    void DoubleClick(platform::Point at) {
        this->view->OnLButtonDblClk(0, at);
        this->toolkit.RunUntilIdle();
    }
    void Command(int id) {
        ASSERT_TRUE(this->view->OnCommand(id));
        this->toolkit.RunUntilIdle();
    }

    // The texts whose top-left lies in a box of document pixels, top to bottom.
    std::vector<std::string> TextsIn(platform::Rect box) {
        std::vector<const DrawCall*> found = this->CallsOf(DrawKind::Text);
        std::erase_if(found,
                      [box](const DrawCall* call) { return !box.Contains(call->points.front()); });
        std::stable_sort(found.begin(), found.end(), [](const DrawCall* a, const DrawCall* b) {
            return a->points.front().y < b->points.front().y;
        });
        std::vector<std::string> texts;
        for (const DrawCall* call : found)
            texts.push_back(call->text);
        return texts;
    }
};

}  // namespace idltest
