/*
 * Turns a menu resource into the menus of a Qt menu bar. Build creates only the top-level menus;
 * Fill makes their entries each time a menu is about to show, so text, enabling and check marks
 * reflect the frame's state at that moment. A chosen entry goes back to the frame as a command
 * number.
 */
#include "platform/qt/qt_menus.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

MenuBar::MenuBar(MdiFrame& frame, QMenuBar& bar) : m_frame(frame), m_bar(&bar) {}

// Old menus go later: the command that changed the menu may have come from one.
void MenuBar::Build(const MenuResource* menu) {
    if (!m_bar)
        return;
    m_bar->clear();
    for (const QPointer<QMenu>& old : m_menus) {
        if (old)
            old->deleteLater();
    }
    m_menus.clear();
    if (!menu)
        return;
    for (const MenuItem& popup : menu->items) {
        auto* qtMenu = new QMenu(ToQString(popup.text), m_bar);
        // The handler keeps its own copy of the items, so the resource passed to Build need not
        // outlive the call.
        const std::vector<MenuItem> children = popup.children;
        connect(qtMenu, &QMenu::aboutToShow, this,
                [this, qtMenu, children] { Fill(*qtMenu, children); });
        m_bar->addMenu(qtMenu);
        m_menus.emplace_back(qtMenu);
    }
}

void MenuBar::Fill(QMenu& menu, const std::vector<MenuItem>& items) {
    // QMenu::clear removes the entries but does not delete submenus, which are child widgets;
    // without this loop they would pile up at each opening.
    for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
    menu.clear();
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsPopup()) {
            QMenu* submenu = menu.addMenu(ToQString(item.text));
            const std::vector<MenuItem> children = item.children;
            connect(submenu, &QMenu::aboutToShow, this,
                    [this, submenu, children] { Fill(*submenu, children); });
        } else if (item.command == cmd::kFileMru1) {
            AddRecentFiles(menu, item);
        } else {
            AddCommand(menu, item);
        }
    }
    // The Window menu (the one that arranges the children) lists them.
    const bool windowMenu = std::any_of(items.begin(), items.end(), [](const MenuItem& item) {
        return item.command == cmd::kWindowCascade;
    });
    const std::vector<MenuItem> children =
        windowMenu ? m_frame.ChildWindowItems() : std::vector<MenuItem>{};
    if (!children.empty())
        menu.addSeparator();
    for (const MenuItem& child : children)
        AddCommand(menu, child);
}

void MenuBar::AddCommand(QMenu& menu, const MenuItem& item) {
    const int command = item.command;
    const CommandUi ui = m_frame.QueryCommand(command);
    // A text supplied by the frame wins over the one in the resource.
    QAction* action = menu.addAction(ToQString(ui.Text() ? *ui.Text() : item.text));
    action->setEnabled(ui.Enabled());
    // Any non-zero check state shows a mark. An unchecked entry is not checkable, so a click
    // cannot toggle it by itself.
    action->setCheckable(ui.Checked() != 0);
    action->setChecked(ui.Checked() != 0);
    action->setStatusTip(ToQString(CommandPrompt(command)));
    connect(action, &QAction::triggered, this,
            [this, command] { m_frame.ExecuteCommand(command); });
}

// The application names each entry ("&1 path", ...); an empty list shows
// the placeholder greyed.
void MenuBar::AddRecentFiles(QMenu& menu, const MenuItem& placeholder) {
    const Application* app = AppInstance();
    const RecentFiles* recent = app ? app->GetRecentFiles() : nullptr;
    if (!recent || recent->Entries().empty()) {
        menu.addAction(ToQString(placeholder.text))->setEnabled(false);
        return;
    }
    // The cap keeps the command numbers within kFileMru1 to kFileMruLast however long the list is;
    // three entries use kFileMru1 to kFileMru1 + 2.
    const int count = std::min<int>(static_cast<int>(recent->Entries().size()),
                                    cmd::kFileMruLast - cmd::kFileMru1 + 1);
    for (int i = 0; i < count; ++i)
        AddCommand(menu, MenuItem{placeholder.text, cmd::kFileMru1 + i, {}});
}

}  // namespace platform::qt
