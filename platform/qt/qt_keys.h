#pragma once

#include <QKeyCombination>

namespace platform::qt {

// The virtual-key code (platform/keys.h) of a Qt key, 0 when it has none.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The Qt key combination of an accelerator (virtual key and KeyModifier bits).
QKeyCombination QtKeyFromVirtual(int virtualKey, unsigned modifiers);

// The mouse flags (platform::mouse) a handler receives.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The key-flag bits of a key message: the key was already down (auto-repeat),
// and the key is being released.
inline constexpr unsigned kKeyWasDown = 0x4000;
inline constexpr unsigned kKeyReleasing = 0x8000;

}  // namespace platform::qt
