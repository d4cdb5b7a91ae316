#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}

// A logical font. A negative height is a character height in pixels, a
// positive one a cell height; 0 takes the face's default. Faces are the
// program's own names ("ＭＳ Ｐゴシック", "System", "Arial"); backends map them
// to installed fonts.
struct Font {
    std::string face = "System";
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool null = false;  // a hollow brush fills nothing
    Color color = Rgb(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class BackgroundMode { Opaque, Transparent };

}  // namespace platform
