#pragma once

// The display font used when the option file gives none that can be shown:
// the program's Japanese sans-serif face at a size whose character height
// (size / 10 pixels) is readable.
inline constexpr char kFallbackFontFace[] = "ＭＳ Ｐゴシック";
inline constexpr int kFallbackFontSize = 120;  // tenths of a point
