#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mapview_fixture.h"
#include "platform/keys.h"
#include "tests/support/recorded_pixels.h"

// What the selection leaves behind as it moves over the table is what a full
// draw shows: headings keep their grid lines and their values, however wide
// the values are.

namespace maptest {
namespace {

namespace key = platform::key;
using testsupport::RecordedPixels;

// The table and the frame around it (a line 2 wide covers one pixel beyond
// its coordinate).
const platform::Rect kTableArea{kCx - 2, 7 * kCy - 2, 44 * kCx + 2, 7 * kCy + 21 * kH + 2};

struct AxesCase {
    const char* name;
    std::function<std::uint16_t(int)> rpm;
    std::function<std::uint16_t(int)> load;
};

// 12-pixel font: a digit is 6 pixels and an rpm heading 24 pixels wide with
// its value 4 pixels in, so four digits (tens of 10000 rpm and more) reach
// past its right-hand line.
const AxesCase kAxes[] = {
    {"RisingThroughTheUsualRange", [](int k) { return static_cast<std::uint16_t>(400 + 400 * k); },
     [](int k) { return static_cast<std::uint16_t>(500 + 500 * k); }},
    {"WiderThanTheirHeadings", [](int k) { return static_cast<std::uint16_t>(10000 + 2900 * k); },
     [](int k) { return static_cast<std::uint16_t>(10000 + 2900 * k); }},
};

void PrintTo(const AxesCase& c, std::ostream* out) {
    *out << c.name;
}

// A key with the modifier held while it goes down.
struct Press {
    int key;
    int held;  // 0, key::kShift or key::kControl
};

// Cells, the rpm and load headings, a heading stepped by Page Up, a block
// and back, at both ends of the table.
const Press kPresses[] = {
    {key::kRight, 0},
    {key::kRight, 0},
    {key::kDown, 0},
    {key::kRight, key::kControl},
    {key::kRight, key::kControl},
    {key::kPrior, 0},
    {key::kDown, 0},
    {key::kDown, key::kControl},
    {key::kDown, key::kControl},
    {key::kNext, 0},
    {key::kRight, 0},
    {key::kRight, key::kShift},
    {key::kDown, key::kShift},
    {key::kLeft, 0},
    {key::kLeft, key::kControl},
    {key::kLeft, key::kControl},
    {key::kUp, 0},
    {key::kUp, key::kControl},
    {key::kRight, 0},
};

class PartialRedrawTest : public MapViewTest, public ::testing::WithParamInterface<AxesCase> {
protected:
    RecordedPixels Pixels(const std::vector<DrawCall>& calls) {
        RecordedPixels pixels(Surface().PixelSize());
        pixels.Replay(calls);
        return pixels;
    }

    // What a full draw of the view as it is now shows.
    RecordedPixels FullDraw() {
        Surface().Clear();
        view->RunDrawPass();
        RecordedPixels pixels = Pixels(Surface().Calls());
        Surface().Clear();
        return pixels;
    }

    void PressKey(const Press& press) {
        toolkit.SetKeyHeld(key::kShift, press.held == key::kShift);
        toolkit.SetKeyHeld(key::kControl, press.held == key::kControl);
        view->OnKeyDown(press.key, 1, 0);
        toolkit.SetKeyHeld(key::kShift, false);
        toolkit.SetKeyHeld(key::kControl, false);
        // A redraw the key asked for runs before the user sees anything.
        toolkit.RunUntilIdle();
    }
};

TEST_P(PartialRedrawTest, AfterEveryKeyTheTableIsWhatAFullDrawShows) {
    for (int k = 0; k < 20; ++k) {
        doc->m_axisA.awRpm[k] = GetParam().rpm(k);
        doc->m_axisA.awLoad[k] = GetParam().load(k);
    }
    Open();
    Draw();
    // Everything drawn since the first full draw, in order, as the window shows it.
    std::vector<DrawCall> shown = Surface().Calls();
    for (std::size_t i = 0; i < std::size(kPresses); ++i) {
        Surface().Clear();
        PressKey(kPresses[i]);
        shown.insert(shown.end(), Surface().Calls().begin(), Surface().Calls().end());
        const RecordedPixels full = FullDraw();
        platform::Point at;
        ASSERT_TRUE(Pixels(shown).SameIn(full, kTableArea, &at))
            << "after key " << i << " the pixel (" << at.x << ", " << at.y
            << ") differs; selection kind " << view->m_nSelKind << " at (" << view->m_nCellCol
            << ", " << view->m_nCellRow << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, PartialRedrawTest, ::testing::ValuesIn(kAxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A value wider than its heading stops at the heading's right-hand line, so
// the line and the next heading's value stay whole.
TEST_F(MapViewTest, AValueWiderThanItsHeadingIsCutAtItsLine) {
    for (int k = 0; k < 20; ++k)
        doc->m_axisA.awRpm[k] = static_cast<std::uint16_t>(10000 + 2900 * k);
    Open();
    Draw();
    const RecordedPixels pixels = [&] {
        RecordedPixels p(Surface().PixelSize());
        p.Replay(Surface().Calls());
        return p;
    }();
    // Column 1's line is 2 x 12 pixels right of column 0's, which starts at 4 x 12.
    const int line = 4 * kCx + 2 * kCx;
    const int y = 7 * kCy + kCy / 6 + 2;  // through the values
    EXPECT_EQ(pixels.At(line, y), 0x000000u) << "the grid line between the first two headings";
    EXPECT_NE(pixels.At(line - 1, y) & (1u << 24), 0u) << "the first value reaches its line";
    EXPECT_EQ(pixels.At(line + 1, y), 0xFFFFFFu) << "room before the next value";
}

}  // namespace
}  // namespace maptest
