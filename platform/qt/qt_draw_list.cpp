/*
 * Records drawing calls and plays them back in order on a Surface. Each drawing method works out
 * which pixels its call may touch, which must be painted over to erase it and which it hides, and
 * passes the result to Add, which cuts these to the window and drops calls that miss it. SetArea
 * has to come first, since an empty area rejects every call. The list shrinks through a fill of
 * the whole window, a second identical Invert, Clear and Compact, and m_bytes has to follow each
 * change of m_ops.
 */
#include "platform/qt/qt_draw_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform::qt {

namespace {

QRect ToQRect(const Rect& rect) {
    // Built from a size because QRect's right() and bottom() name the last pixel inside.
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The pixels a pen may touch around the geometric line: half its width on
// either side, and a pixel more for the rounding of its ends.
int PenReach(const Pen& pen) {
    // A width of 0 counts as 1 and reaches 1 pixel; a width of 5 reaches 3.
    return pen.style == PenStyle::Null ? 0 : std::max(1, pen.width) / 2 + 1;
}

QRect Around(const QRect& rect, int reach) {
    return rect.adjusted(-reach, -reach, reach, reach);
}

QRect BoundsOf(std::span<const Point> points) {
    if (points.empty())
        return {};
    int left = points[0].x;
    int right = left;
    int top = points[0].y;
    int bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Both corners are inclusive, so a single point gives a 1 by 1 rectangle and a level line is
    // not empty.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a canvas's clip leaves of rect.
QRect Clipped(const QRect& rect, const DrawState& state) {
    return state.clip ? rect & ToQRect(*state.clip) : rect;
}

}  // namespace

QRect DrawList::Add(Op op) {
    op.reach &= m_area;
    if (op.reach.isEmpty())
        return {};
    op.body &= m_area;
    op.cover &= m_area;
    // Nothing drawn earlier can show through, so the list restarts with this fill alone. Other
    // opaque calls wait for Compact.
    if (op.kind == Kind::Fill && op.cover.contains(m_area))
        Clear();
    // The area and the byte count are taken before op is moved from, as its text and points are
    // gone afterwards.
    const QRect changed = op.reach;
    m_bytes += BytesOf(op);
    m_ops.push_back(std::move(op));
    return changed;
}

std::size_t DrawList::BytesOf(const Op& op) {
    // Counts capacities, the room really held, but not the spare slots of m_ops.
    return sizeof(Op) + op.text.capacity() + op.points.capacity() * sizeof(Point) +
           op.state.font.face.capacity();
}

QRect DrawList::Text(const DrawState& state, Point topLeft, std::string_view utf8, Size cell) {
    const QRect box(topLeft.x, topLeft.y, cell.cx, cell.cy);
    // A glyph may hang a little outside its cell, as italics and some
    // letters do.
    const int overhang = std::max(1, cell.cy / 4);
    // A cell 16 pixels high gets 4 pixels of overhang on either side. The body is the cell alone,
    // so an opaque fill of just the cell counts as painting over the text.
    Op op{.kind = Kind::Text,
          .reach = Clipped(box.adjusted(-overhang, -1, overhang, 1), state),
          .body = Clipped(box, state),
          .state = state};
    if (state.backgroundMode == BackgroundMode::Opaque)
        op.cover = op.body;
    op.points = {topLeft};
    op.text = utf8;
    return Add(std::move(op));
}

QRect DrawList::Line(const DrawState& state, Point from, Point to) {
    const Point ends[] = {from, to};
    // A one-pixel line from (10,20) to (30,20) has bounds of 21 by 1 and a reach of 23 by 3.
    const QRect reach = Clipped(Around(BoundsOf(ends), PenReach(state.pen)), state);
    Op op{.kind = Kind::Line, .reach = reach, .body = reach, .state = state};
    op.points = {from, to};
    return Add(std::move(op));
}

QRect DrawList::Rectangle(const DrawState& state, const Rect& rect) {
    const QRect reach = Clipped(Around(ToQRect(rect), PenReach(state.pen)), state);
    // No cover is set, so even a filled rectangle is not taken to hide earlier calls; the same
    // holds for ellipses.
    return Add(
        Op{.kind = Kind::Rectangle, .reach = reach, .body = reach, .state = state, .rect = rect});
}

QRect DrawList::Ellipse(const DrawState& state, const Rect& rect) {
    const QRect reach = Clipped(Around(ToQRect(rect), PenReach(state.pen)), state);
    return Add(
        Op{.kind = Kind::Ellipse, .reach = reach, .body = reach, .state = state, .rect = rect});
}

QRect DrawList::Polyline(const DrawState& state, std::span<const Point> points) {
    // Needed before the bounds are widened: an empty rectangle grown by the pen's reach would no
    // longer be empty.
    if (points.empty())
        return {};
    const QRect reach = Clipped(Around(BoundsOf(points), PenReach(state.pen)), state);
    Op op{.kind = Kind::Polyline, .reach = reach, .body = reach, .state = state};
    op.points.assign(points.begin(), points.end());
    return Add(std::move(op));
}

QRect DrawList::Fill(const Rect& rect, Color color) {
    const QRect box = ToQRect(rect);
    // Takes no DrawState, so no clip applies and all three areas are the same box.
    return Add(Op{
        .kind = Kind::Fill, .reach = box, .body = box, .cover = box, .rect = rect, .color = color});
}

QRect DrawList::Invert(const Rect& rect) {
    const QRect box = ToQRect(rect);
    // Inverting a place twice with nothing drawn there in between leaves it
    // as it was, as a cursor drawn and taken away does.
    const QRect shown = box & m_area;
    // Walks back to the latest call that touches these pixels; calls elsewhere do not matter.
    for (auto op = m_ops.rbegin(); op != m_ops.rend(); ++op) {
        if (!op->reach.intersects(shown))
            continue;
        // The pair cancels out, yet the area is still returned because those pixels change on
        // screen.
        if (op->kind == Kind::Invert && op->reach == shown) {
            m_bytes -= BytesOf(*op);
            // A reverse iterator's base() lies one element further on, so next(op).base() is the
            // element itself. Erasing invalidates op, so the loop must end here.
            m_ops.erase(std::next(op).base());
            return shown;
        }
        // Another call touched the place in between, so this inversion has to be kept.
        break;
    }
    return Add(Op{.kind = Kind::Invert, .reach = box, .body = box, .rect = rect});
}

void DrawList::Replay(Surface& target, const QRect& area) const {
    for (const Op& op : m_ops) {
        // A call that touches area is drawn whole, so it may also paint outside area.
        if (!op.reach.intersects(area))
            continue;
        switch (op.kind) {
            case Kind::Text:
                target.DrawText(op.state, op.points[0], op.text);
                break;
            case Kind::Line:
                target.DrawLine(op.state, op.points[0], op.points[1]);
                break;
            case Kind::Rectangle:
                target.DrawRectangle(op.state, op.rect);
                break;
            case Kind::Ellipse:
                target.DrawEllipse(op.state, op.rect);
                break;
            case Kind::Polyline:
                target.DrawPolyline(op.state, op.points);
                break;
            case Kind::Fill:
                target.FillRect(op.rect, op.color);
                break;
            case Kind::Invert:
                target.InvertRect(op.rect);
                break;
        }
    }
}

void DrawList::Compact() {
    // From the last call back: a call is gone from the picture when an
    // opaque call after it covers all it drew.
    std::vector<QRect> covers;
    std::vector<Op> kept;
    std::size_t bytes = 0;
    // One cover must contain the whole rectangle. A call hidden only by two covers together is
    // kept, which costs room but leaves the picture right.
    const auto covered = [&covers](const QRect& rect) {
        return std::any_of(covers.begin(), covers.end(),
                           [&rect](const QRect& cover) { return cover.contains(rect); });
    };
    for (auto op = m_ops.rbegin(); op != m_ops.rend(); ++op) {
        if (covered(op->body))
            continue;
        // Noted only after the test of the body, or a fill would count as hidden by itself. A
        // cover inside a known one adds nothing and is left out.
        if (!op->cover.isEmpty() && !covered(op->cover))
            covers.push_back(op->cover);
        bytes += BytesOf(*op);
        kept.push_back(std::move(*op));
    }
    // Collected last to first, so the drawing order has to be restored.
    std::reverse(kept.begin(), kept.end());
    m_ops = std::move(kept);
    m_bytes = bytes;
}

}  // namespace platform::qt
