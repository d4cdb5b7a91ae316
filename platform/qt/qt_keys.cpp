/*
 * Translates keys between Qt's codes and the program's virtual keys, and packs mouse state into
 * flag bits. Both key directions compute letters, digits and function keys by offset and look the
 * rest up in the same two tables. Several Qt keys can share one virtual key, so a round trip may
 * change the key: Enter becomes kReturn, which comes back as Return.
 */
#include "platform/qt/qt_keys.h"

#include "platform/keys.h"
#include "platform/resources.h"

namespace platform::qt {

namespace {

struct KeyPair {
    int virtualKey;
    Qt::Key qtKey;
};

// The first pair of a virtual key is the one accelerators use; later pairs are
// the other Qt keys that one physical key can send (with Shift or from the
// keypad: Backtab, Enter, '=', '_', '>').
constexpr KeyPair kNamedKeys[] = {
    {key::kBack, Qt::Key_Backspace},
    {key::kTab, Qt::Key_Tab},
    {key::kTab, Qt::Key_Backtab},
    {key::kReturn, Qt::Key_Return},
    {key::kReturn, Qt::Key_Enter},
    {key::kShift, Qt::Key_Shift},
    {key::kControl, Qt::Key_Control},
    {key::kEscape, Qt::Key_Escape},
    {key::kSpace, Qt::Key_Space},
    {key::kPrior, Qt::Key_PageUp},
    {key::kNext, Qt::Key_PageDown},
    {key::kEnd, Qt::Key_End},
    {key::kHome, Qt::Key_Home},
    {key::kLeft, Qt::Key_Left},
    {key::kUp, Qt::Key_Up},
    {key::kRight, Qt::Key_Right},
    {key::kDown, Qt::Key_Down},
    {key::kInsert, Qt::Key_Insert},
    {key::kDelete, Qt::Key_Delete},
    {key::kOemPlus, Qt::Key_Plus},
    {key::kOemPlus, Qt::Key_Equal},
    {key::kOemMinus, Qt::Key_Minus},
    {key::kOemMinus, Qt::Key_Underscore},
    {key::kOemPeriod, Qt::Key_Period},
    {key::kOemPeriod, Qt::Key_Greater},
};

// Keys of the numeric keypad that have virtual keys of their own.
constexpr KeyPair kKeypadKeys[] = {
    {key::kMultiply, Qt::Key_Asterisk}, {key::kAdd, Qt::Key_Plus},
    {key::kSubtract, Qt::Key_Minus},    {key::kDecimal, Qt::Key_Period},
    {key::kDecimal, Qt::Key_Comma},     {key::kDivide, Qt::Key_Slash},
};

// Bounds both directions: F12 is the last one translated, and F13 ends in a table search that
// finds nothing.
constexpr int kFunctionKeys = 12;

int Find(const auto& table, int qtKey) {
    for (const KeyPair& pair : table) {
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    }
    // Callers read 0 as no match, so a table must not hold 0 as a virtual key.
    return 0;
}

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The keypad is tested first because Qt sends the same codes for its keys as for the main
    // ones: 5 must give kNumpad0 + 5 here, not '5', and plus must give kAdd, not kOemPlus. Keypad
    // keys without a code of their own, such as Enter, fall through to the tests below.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return key::kNumpad0 + (qtKey - Qt::Key_0);
        if (const int found = Find(kKeypadKeys, qtKey))
            return found;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return key::kF1 + (qtKey - Qt::Key_F1);
    return Find(kNamedKeys, qtKey);
}

QKeyCombination QtKeyFromVirtual(int virtualKey, unsigned modifiers) {
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & kModShift)
        qtModifiers |= Qt::ShiftModifier;
    if (modifiers & kModCtrl)
        qtModifiers |= Qt::ControlModifier;
    if (modifiers & kModAlt)
        qtModifiers |= Qt::AltModifier;

    // Doubles as the "nothing found yet" mark for the table loops below, and is what the caller
    // gets for a virtual key in neither table.
    Qt::Key qtKey = Qt::Key_unknown;
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
        qtKey = static_cast<Qt::Key>(virtualKey);  // Qt names them by the same codes
    } else if (virtualKey >= key::kF1 && virtualKey < key::kF1 + kFunctionKeys) {
        qtKey = static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - key::kF1));
    } else if (virtualKey >= key::kNumpad0 && virtualKey <= key::kNumpad0 + 9) {
        qtKey = static_cast<Qt::Key>(Qt::Key_0 + (virtualKey - key::kNumpad0));
        qtModifiers |= Qt::KeypadModifier;
    } else {
        for (const KeyPair& pair : kKeypadKeys) {
            if (pair.virtualKey == virtualKey) {
                qtKey = pair.qtKey;
                // Without this modifier the result would name the main keyboard's key, since the
                // Qt code alone does not tell them apart.
                qtModifiers |= Qt::KeypadModifier;
                // Stops at the first pair, so kDecimal gives Key_Period and not Key_Comma.
                break;
            }
        }
        for (const KeyPair& pair : kNamedKeys) {
            // The test for Key_unknown keeps a keypad match and lets the first named pair win:
            // kTab gives Key_Tab, never Key_Backtab.
            if (qtKey == Qt::Key_unknown && pair.virtualKey == virtualKey)
                qtKey = pair.qtKey;
        }
    }
    return QKeyCombination(qtModifiers, qtKey);
}

// Other buttons and modifiers, such as the middle button or Alt, leave no trace in the flags.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= mouse::kLeftButton;
    if (buttons & Qt::RightButton)
        flags |= mouse::kRightButton;
    if (modifiers & Qt::ShiftModifier)
        flags |= mouse::kShift;
    if (modifiers & Qt::ControlModifier)
        flags |= mouse::kControl;
    return flags;
}

}  // namespace platform::qt
