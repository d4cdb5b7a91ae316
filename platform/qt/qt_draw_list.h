#pragma once

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace platform::qt {

// The drawing calls made on a window since it was last wiped, kept in place
// of its pixels: a few thousand calls take far less room than a window-sized
// image, and painting a part of the window replays only the calls that reach
// it. Calls that fall wholly outside the window are not kept, and Compact()
// drops the calls that later opaque fills paint over.
class DrawList {
public:
    // The window's pixels, in device coordinates.
    void SetArea(const QRect& area) { m_area = area; }

    // Each returns the area the call may change, empty when it changes none.
    // cell: where the text's glyphs and background lie, as measured.
    QRect Text(const DrawState& state, Point topLeft, std::string_view utf8, Size cell);
    QRect Line(const DrawState& state, Point from, Point to);
    QRect Rectangle(const DrawState& state, const Rect& rect);
    QRect Ellipse(const DrawState& state, const Rect& rect);
    QRect Polyline(const DrawState& state, std::span<const Point> points);
    // A fill of the whole window forgets every call before it.
    QRect Fill(const Rect& rect, Color color);
    QRect Invert(const Rect& rect);

    // Draws on target, in order, every call that may change pixels of area.
    void Replay(Surface& target, const QRect& area) const;
    // Forgets every call, and the room they took.
    void Clear() {
        m_ops = {};
        m_bytes = 0;
    }
    void Compact();
    // About what the calls take in memory.
    std::size_t Bytes() const { return m_bytes; }

private:
    enum class Kind : std::uint8_t { Text, Line, Rectangle, Ellipse, Polyline, Fill, Invert };
    struct Op {
        Kind kind = Kind::Fill;
        QRect reach{};  // every pixel the call may change
        QRect body{};   // what must be painted over for the call to leave no trace
        QRect cover{};  // what it paints opaquely, hiding the calls before it
        DrawState state{};
        Rect rect{};
        Color color{};
        std::string text{};
        std::vector<Point> points{};
    };

    QRect Add(Op op);
    static std::size_t BytesOf(const Op& op);

    QRect m_area;
    std::vector<Op> m_ops;
    std::size_t m_bytes = 0;
};

}  // namespace platform::qt
