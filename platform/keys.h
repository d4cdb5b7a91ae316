#pragma once

// Virtual-key codes and mouse flags as the program's handlers receive them.
namespace platform::key {
inline constexpr int kBack = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPrior = 0x21;
inline constexpr int kNext = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kNumpad0 = 0x60;  // .. kNumpad0 + 9
inline constexpr int kMultiply = 0x6A;
inline constexpr int kAdd = 0x6B;
inline constexpr int kSubtract = 0x6D;
inline constexpr int kDecimal = 0x6E;
inline constexpr int kDivide = 0x6F;
inline constexpr int kF1 = 0x70;  // .. kF1 + 11 for F12
inline constexpr int kOemPlus = 0xBB;
inline constexpr int kOemMinus = 0xBD;
inline constexpr int kOemPeriod = 0xBE;
// Letters and digits are their ASCII upper-case codes.
}  // namespace platform::key

namespace platform::mouse {
inline constexpr unsigned kLeftButton = 0x0001;
inline constexpr unsigned kRightButton = 0x0002;
inline constexpr unsigned kShift = 0x0004;
inline constexpr unsigned kControl = 0x0008;
}  // namespace platform::mouse
