#pragma once

// A shift map view on a document in a frame, with the headless backend (see
// setting_view_fixture.h); online the document talks to a simulated
// automatic-transmission unit.

#include <cstdint>
#include <span>

#include "settings/shift/ATView.h"
#include "tests/settings/kit/setting_view_fixture.h"

namespace shifttest {

using namespace settingtest;
using ShiftDoc = CountingDoc;

inline constexpr int kAtModel = 10;  // the unit model with automatic transmission control

// The four block images of the view, as the document names them.
enum class Image { Up, Down, Flex, Full };

class ShiftViewTest : public SettingViewTest<CATView> {
protected:
    // The automatic-transmission unit in an operating mode.
    void UseUnit(int mode = ModeSettingFile) { SettingViewTest::UseUnit(kAtModel, 0, false, mode); }

    // A press at a window point, then the draw pass it asks for.
    void Press(int x, int y) {
        view->OnLButtonDown(0, {x, y});
        Draw();
    }
    void DoubleClick(int x, int y) { view->OnLButtonDblClk(0, {x, y}); }
    // Tab until the page is on show.
    void ShowPage(int page) {
        for (int k = 0; k < 11 && view->m_nPage != page; ++k)
            Key(platform::key::kTab);
        ASSERT_EQ(view->m_nPage, page);
        Draw();
    }

    std::span<std::uint8_t> Bytes(Image image) {
        switch (image) {
            case Image::Up:
                return doc->m_abShiftMapUp;
            case Image::Down:
                return doc->m_abShiftMapDown;
            case Image::Flex:
                return doc->m_abLockUpFlex;
            case Image::Full:
                return doc->m_abLockUpFull;
        }
        return {};
    }
    // Every byte of the four images distinct: image i byte b = 0x10 × i + b + 1
    // (at most 0x3C: within both ranges).
    void FillDistinct() {
        int i = 0;
        for (Image image : {Image::Up, Image::Down, Image::Flex, Image::Full}) {
            std::span<std::uint8_t> bytes = Bytes(image);
            for (std::size_t b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<std::uint8_t>(0x10 * i + static_cast<int>(b) + 1);
            ++i;
        }
    }
};

}  // namespace shifttest
