#pragma once

// An air-flow view on a document in a frame, with the headless backend (see
// setting_view_fixture.h), on a unit of the voltage model unless a test says
// otherwise; online the document talks to a simulated unit that keeps every
// block of its model.

#include <vector>

#include "settings/air/AirView.h"
#include "tests/settings/kit/setting_view_fixture.h"

namespace airtest {

using namespace settingtest;
using AirDoc = CountingDoc;

inline constexpr int kMulDialog = 215;
inline constexpr int kEditDialog = 142;
inline constexpr int kSelectDialog = 159;
inline constexpr int kFirstDataRadio = 1032;
inline constexpr int kF5 = platform::key::kF1 + 4;
inline constexpr int kSelectCommand = 32816;
inline constexpr int kUndo = 32906;
inline constexpr int kRedo = 32908;
inline constexpr int kReset = 32909;
inline constexpr char kMemoTooLong[] =
    "メモの長さが不正です。半角30文字(全角15文字)以内にしてください。";

// Unit models with the air-flow block.
inline constexpr int kVoltageModel = 0;
inline constexpr int kFrequencyModel = 6;

class AirViewTest : public SettingViewTest<CAirView> {
protected:
    AirViewTest() { UseUnit(kVoltageModel); }

    // The unit of an EngineRecord row in an operating mode.
    void UseUnit(int model, int variant = 0, int mode = ModeSettingFile) {
        SettingViewTest::UseUnit(model, variant, false, mode);
    }

    void ShowPage(int page, bool table = true) {
        view->m_nPage = page;
        view->m_bTable = table ? 1 : 0;
        view->LoadPageBuffer();
        Draw();
    }
    void Click(int x, int y) {
        view->OnLButtonDown(0, {x, y});
        view->OnLButtonUp(0, {x, y});
    }
    void CancelDialog(int dialogId) {
        toolkit.ExpectDialog(dialogId, [](platform::Dialog&) { return platform::kIdCancel; });
    }

    // The filled rectangles whose brush is of a colour.
    std::vector<platform::Rect> FilledWith(platform::Color colour) const {
        std::vector<platform::Rect> rects;
        for (const DrawCall* call : CallsOf(DrawKind::Rectangle)) {
            if (!call->state.brush.null && call->state.brush.color == colour)
                rects.push_back(call->rect);
        }
        return rects;
    }
};

}  // namespace airtest
