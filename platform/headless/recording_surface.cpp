/*
 * Turns drawing calls into a list of DrawCall entries, so a test can read back what was drawn and
 * in which order. The drawing methods get a new entry from Record and fill in the fields that suit
 * its kind, leaving the others at their defaults. Measuring records nothing.
 */
#include "platform/headless/recording_surface.h"

#include <cstdlib>

#include "platform/text.h"

namespace platform::headless {

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> texts;
    for (const DrawCall& call : m_calls) {
        if (call.kind == DrawKind::Text)
            texts.push_back(call.text);
    }
    return texts;
}

// The reference points into m_calls, so it must be used before the next call is recorded.
DrawCall& RecordingSurface::Record(DrawKind kind, const DrawState& state) {
    DrawCall& call = m_calls.emplace_back();
    call.kind = kind;
    call.state = state;
    return call;
}

void RecordingSurface::DrawText(const DrawState& state, Point topLeft, std::string_view utf8) {
    DrawCall& call = Record(DrawKind::Text, state);
    call.points = {topLeft};
    call.text = utf8;
}

Size RecordingSurface::MeasureText(const Font& font, std::string_view utf8) {
    const int height = font.height == 0 ? 16 : std::abs(font.height);
    // Multiplying before halving keeps odd heights exact for longer: width 3 at height 13 gives 39
    // / 2 = 19, not 3 * 6 = 18.
    return {Cp932Width(utf8) * height / 2, height};
}

void RecordingSurface::DrawLine(const DrawState& state, Point from, Point to) {
    Record(DrawKind::Line, state).points = {from, to};
}

void RecordingSurface::DrawRectangle(const DrawState& state, const Rect& rect) {
    Record(DrawKind::Rectangle, state).rect = rect;
}

void RecordingSurface::DrawEllipse(const DrawState& state, const Rect& rect) {
    Record(DrawKind::Ellipse, state).rect = rect;
}

void RecordingSurface::DrawPolyline(const DrawState& state, std::span<const Point> points) {
    Record(DrawKind::Polyline, state).points.assign(points.begin(), points.end());
}

void RecordingSurface::FillRect(const Rect& rect, Color color) {
    DrawCall& call = Record(DrawKind::Fill, {});
    call.rect = rect;
    call.color = color;
}

void RecordingSurface::InvertRect(const Rect& rect) {
    Record(DrawKind::Invert, {}).rect = rect;
}

}  // namespace platform::headless
