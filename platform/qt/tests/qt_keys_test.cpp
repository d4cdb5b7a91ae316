/*
 * Checks the two conversions between Qt keys and the program's virtual keys. QtKeyFromVirtual is
 * tested by feeding its result back through VirtualKeyFromQt for the main frame's accelerators,
 * and VirtualKeyFromQt also against a fixed table of keys.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/qt/qt_keys.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"

namespace {

using platform::qt::QtKeyFromVirtual;
using platform::qt::VirtualKeyFromQt;

// Every accelerator of the main frame becomes a Qt key that a key press
// brings back to the same key and modifiers.
TEST(QtKeysTest, EveryAcceleratorOfTheProgramRoundTrips) {
    TestToolkit();
    const platform::AcceleratorResource* table =
        platform::Resources().Accelerators(resid::kMainFrame);
    ASSERT_NE(table, nullptr);
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(table->keys.empty());
    for (const platform::Accelerator& accelerator : table->keys) {
        const QKeyCombination combination =
            QtKeyFromVirtual(accelerator.key, accelerator.modifiers);
        EXPECT_NE(combination.key(), Qt::Key_unknown) << "key " << accelerator.key;
        EXPECT_EQ(VirtualKeyFromQt(combination.key(), combination.keyboardModifiers()),
                  accelerator.key);
        // Qt's modifier flags are translated back one by one, so a modifier lost or added on the
        // way to Qt shows up as a difference from the accelerator's own.
        unsigned modifiers = platform::kModNone;
        if (combination.keyboardModifiers() & Qt::ShiftModifier)
            modifiers |= platform::kModShift;
        if (combination.keyboardModifiers() & Qt::ControlModifier)
            modifiers |= platform::kModCtrl;
        if (combination.keyboardModifiers() & Qt::AltModifier)
            modifiers |= platform::kModAlt;
        EXPECT_EQ(modifiers, accelerator.modifiers) << "key " << accelerator.key;
    }
}

// One expected conversion; a virtualKey of 0 means that the Qt key has no virtual key.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;
};

// Keys the views read, including those of the numeric keypad and of the
// punctuation keys that edit values.
TEST(QtKeysTest, ViewKeysBecomeTheirVirtualKeys) {
    // The modifiers matter as much as the key: Key_7 with KeypadModifier gives kNumpad0 + 7,
    // without it the character '7', and Key_Plus gives kAdd on the keypad but kOemPlus with Shift.
    // Function keys run on from kF1, so F12 is kF1 + 11. Qt reports Shift+Tab as Key_Backtab,
    // which has to come back as plain kTab.
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, platform::key::kLeft},
        {Qt::Key_PageDown, Qt::NoModifier, platform::key::kNext},
        {Qt::Key_Enter, Qt::KeypadModifier, platform::key::kReturn},
        {Qt::Key_7, Qt::KeypadModifier, platform::key::kNumpad0 + 7},
        {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_Plus, Qt::KeypadModifier, platform::key::kAdd},
        {Qt::Key_Plus, Qt::ShiftModifier, platform::key::kOemPlus},
        {Qt::Key_Minus, Qt::NoModifier, platform::key::kOemMinus},
        {Qt::Key_Period, Qt::KeypadModifier, platform::key::kDecimal},
        {Qt::Key_Q, Qt::ControlModifier, 'Q'},
        {Qt::Key_F12, Qt::NoModifier, platform::key::kF1 + 11},
        {Qt::Key_Backtab, Qt::ShiftModifier, platform::key::kTab},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers), c.virtualKey) << "Qt key " << c.qtKey;
    }
}

}  // namespace
