/*
 * Turns a list of recorded draw calls into an array of 32-bit pixel values. Replay takes the calls
 * in order, works out clip and pen for the current one and breaks it down through Text, Span and
 * Box into calls of Set, which writes the pixel. Later calls cover earlier ones, and an inversion
 * works on what is already there, so the order counts. A second Replay goes on from the pixels the
 * first one left. SameIn then compares two such results.
 */
#include "tests/support/recorded_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"

namespace testsupport {

using platform::headless::DrawCall;
using platform::headless::DrawKind;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Lies just above the 24 bits of a colour, so a character's pixel can't equal a plain colour's.
constexpr std::uint32_t kCharacterBit = 1u << 24;

std::uint32_t ValueOf(platform::Color color) {
    return static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 |
           color.b;
}

// The UTF-8 sequence that starts at `at`.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE3 gives 3 and 0xF0 gives 4.
    // substr cuts a sequence that the end of the text breaks off.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(at, length);
}

// Different characters, or one character in different colours, differ.
std::uint32_t CharacterValue(std::string_view character, const platform::DrawState& state) {
    const bool opaque = state.backgroundMode == platform::BackgroundMode::Opaque;
    std::uint32_t hash = (ValueOf(state.textColor) * 16777619u) ^
                         (opaque ? ValueOf(state.backgroundColor) : kCharacterBit);
    for (const char c : character)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kCharacterBit | (hash & 0xFFFFFF);
}

}  // namespace

RecordedPixels::RecordedPixels(platform::Size size)
    : m_size(size), m_pixels(static_cast<std::size_t>(size.cx * size.cy), kWhite) {}

std::uint32_t RecordedPixels::At(int x, int y) const {
    // Rows follow one another: on a surface 10 wide, (3, 2) is element 23. Nothing checks the
    // range, so the point must lie on the surface.
    return m_pixels[static_cast<std::size_t>(y * m_size.cx + x)];
}

// Goes row by row, so the difference reported is the topmost and, in that row, the leftmost. The
// area must lie on both surfaces; an empty one counts as the same, and firstDifference is left
// untouched when nothing differs.
bool RecordedPixels::SameIn(const RecordedPixels& other, const platform::Rect& area,
                            platform::Point* firstDifference) const {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (At(x, y) != other.At(x, y)) {
                if (firstDifference)
                    *firstDifference = {x, y};
                return false;
            }
        }
    }
    return true;
}

// The clip is the one guard against writing outside the array, so callers must pass one that lies
// within the surface.
void RecordedPixels::Set(int x, int y, std::uint32_t value, const platform::Rect& clip) {
    if (clip.Contains({x, y}))
        m_pixels[static_cast<std::size_t>(y * m_size.cx + x)] = value;
}

// Bresenham's line: error tells which axis steps next. From (0, 0) to (3, 1) it starts at 2 and
// the line covers (0, 0), (1, 0), (2, 1) and (3, 1).
void RecordedPixels::Span(platform::Point from, platform::Point to, int width, std::uint32_t value,
                          const platform::Rect& clip) {
    width = std::max(width, 1);
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    const bool mostlyAcross = dx >= dy;
    int error = dx - dy;
    platform::Point p = from;
    while (true) {
        // The pen's width is laid across the main direction: width 3 gives k = -1, 0, 1, and width
        // 1 gives just 0.
        for (int k = -(width / 2); k < width - width / 2; ++k) {
            if (mostlyAcross)
                Set(p.x, p.y + k, value, clip);
            else
                Set(p.x + k, p.y, value, clip);
        }
        // Tested after drawing, so the end point is covered too and a line from a point to itself
        // leaves a dot.
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            p.x += sx;
        }
        if (twice < dx) {
            error += dx;
            p.y += sy;
        }
    }
}

void RecordedPixels::Box(const platform::Rect& rect, std::uint32_t value,
                         const platform::Rect& clip) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            Set(x, y, value, clip);
    }
}

void RecordedPixels::Text(const DrawCall& call, const platform::Rect& clip) {
    // A height of 0 stands for 16, and a negative height counts by its size.
    const int height = call.state.font.height == 0 ? 16 : std::abs(call.state.font.height);
    int x = call.points.front().x;
    const int top = call.points.front().y;
    for (std::size_t at = 0; at < call.text.size();) {
        const std::string_view character = CharacterAt(call.text, at);
        // Multiplied before halving, so an odd height loses less: at height 15 a Cp932Width of 1
        // gives 7 pixels and one of 2 gives 15.
        const int width = platform::Cp932Width(character) * height / 2;
        Box({x, top, x + width, top + height}, CharacterValue(character, call.state), clip);
        x += width;
        at += character.size();
    }
}

void RecordedPixels::Replay(const std::vector<DrawCall>& calls) {
    const platform::Rect whole{0, 0, m_size.cx, m_size.cy};
    for (const DrawCall& call : calls) {
        // Cutting the call's clip down to the surface is what keeps Set within the array.
        const platform::Rect clip = call.state.clip ? call.state.clip->Intersect(whole) : whole;
        const platform::Pen& pen = call.state.pen;
        const bool stroked = pen.style != platform::PenStyle::Null;
        const std::uint32_t penValue = ValueOf(pen.color);
        switch (call.kind) {
            case DrawKind::Text:
                Text(call, clip);
                break;
            case DrawKind::Line:
            case DrawKind::Polyline:
                for (std::size_t i = 1; stroked && i < call.points.size(); ++i)
                    Span(call.points[i - 1], call.points[i], pen.width, penValue, clip);
                break;
            case DrawKind::Rectangle:
            case DrawKind::Ellipse: {
                const platform::Rect& r = call.rect;
                // The brush goes first, so that the outline drawn next stays on top of it.
                if (!call.state.brush.null)
                    Box(r, ValueOf(call.state.brush.color), clip);
                if (stroked) {
                    // Span covers its end points, hence the - 1: a rectangle (0, 0, 10, 5) is
                    // outlined through (9, 0) and (9, 4). The first corner is repeated to close
                    // the outline.
                    const platform::Point corners[] = {{r.left, r.top},
                                                       {r.right - 1, r.top},
                                                       {r.right - 1, r.bottom - 1},
                                                       {r.left, r.bottom - 1},
                                                       {r.left, r.top}};
                    for (int i = 1; i < 5; ++i)
                        Span(corners[i - 1], corners[i], pen.width, penValue, clip);
                }
                break;
            }
            case DrawKind::Fill:
                Box(call.rect, ValueOf(call.color), whole);
                break;
            case DrawKind::Invert:
                for (int y = call.rect.top; y < call.rect.bottom; ++y) {
                    for (int x = call.rect.left; x < call.rect.right; ++x) {
                        // At has no range check, so the point is tested before it is read. The XOR
                        // flips the 24 colour bits and leaves a character's bit 24 set; inverting
                        // twice restores the pixel.
                        if (whole.Contains({x, y}))
                            Set(x, y, At(x, y) ^ kWhite, whole);
                    }
                }
                break;
        }
    }
}

}  // namespace testsupport
