/*
 * Turns the entries of an accelerator table into Qt shortcuts on one window, each passing its
 * command number to the frame. A new Build replaces the earlier set, and a null table leaves none.
 */
#include "platform/qt/qt_accelerators.h"

#include "platform/qt/qt_keys.h"

namespace platform::qt {

Accelerators::Accelerators(MdiFrame& frame, QWidget& window) : m_frame(frame), m_window(&window) {}

// Old shortcuts go later: the command that rebuilt the table may have come from one.
void Accelerators::Build(const AcceleratorResource* table) {
    for (const QPointer<QShortcut>& old : m_shortcuts) {
        // The window owns the shortcuts and may have deleted one already, which leaves its
        // QPointer null.
        if (old)
            old->deleteLater();
    }
    m_shortcuts.clear();
    if (!table || !m_window)
        return;
    for (const Accelerator& accelerator : table->keys) {
        auto* shortcut =
            new QShortcut(QKeySequence(QtKeyFromVirtual(accelerator.key, accelerator.modifiers)),
                          m_window, nullptr, nullptr, Qt::WindowShortcut);
        const int command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this,
                [this, command] { m_frame.ExecuteCommand(command); });
        m_shortcuts.emplace_back(shortcut);
    }
}

}  // namespace platform::qt
