/*
 * Builds a temporary QMenu from a resource popup, runs it and hands back the command of the chosen
 * entry.
 */
#include "platform/qt/qt_popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

void Fill(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsPopup()) {
            Fill(*menu.addMenu(ToQString(item.text)), item.children);
        } else {
            // The command travels in the action's data, where RunPopupMenu reads it once the menu
            // has closed.
            menu.addAction(ToQString(item.text))->setData(item.command);
        }
    }
}

}  // namespace

int RunPopupMenu(QWidget* parent, const MenuItem& popup, QPoint globalPoint) {
    QMenu menu(parent);
    Fill(menu, popup.children);
    const QAction* chosen = menu.exec(globalPoint);
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace platform::qt
