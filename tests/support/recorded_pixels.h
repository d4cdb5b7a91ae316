#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/headless/recording_surface.h"

namespace testsupport {

// The pixels a recording's calls leave on a white surface, so that two ways
// of drawing the same thing can be compared pixel by pixel. The model keeps
// the rules our window surface draws by:
// - a line covers both of its end points; a pen w wide covers, across the
//   line, from w / 2 before it to the rest after (2 wide at x: x - 1 and x);
// - a rectangle (left, top, right, bottom) fills left .. right - 1 by
//   top .. bottom - 1 with its brush and strokes that outline with its pen;
// - a text fills each character's cell (the recording's text metrics) with
//   a value of the character, its text colour and, when it is opaque, its
//   background colour: a cell stands for the glyph and its background alike;
// - a call's clip limits it; fills and inversions come clipped already.
// Pens draw solid whatever their style; ellipses are drawn as rectangles.
class RecordedPixels {
public:
    explicit RecordedPixels(platform::Size size);

    void Replay(const std::vector<platform::headless::DrawCall>& calls);

    // 0xRRGGBB for a colour; a character's pixels have bit 24 set.
    std::uint32_t At(int x, int y) const;
    // The first pixel of the area that differs from the other's, if any.
    bool SameIn(const RecordedPixels& other, const platform::Rect& area,
                platform::Point* firstDifference = nullptr) const;

private:
    void Set(int x, int y, std::uint32_t value, const platform::Rect& clip);
    void Span(platform::Point from, platform::Point to, int width, std::uint32_t value,
              const platform::Rect& clip);
    void Box(const platform::Rect& rect, std::uint32_t value, const platform::Rect& clip);
    void Text(const platform::headless::DrawCall& call, const platform::Rect& clip);

    platform::Size m_size;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace testsupport
