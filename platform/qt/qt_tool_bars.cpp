/*
 * Mirrors the program's toolbars in Qt ones. Sync makes a widget for a bar it has not met, remakes
 * the buttons when the bar's commands differ from those last shown, and then applies the states.
 * Input goes the other way: clicks and the bar menu's toggles are passed to the frame, which
 * changes the program's state for Sync to show.
 */
#include "platform/qt/qt_tool_bars.h"

#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_tool_icons.h"

namespace platform::qt {

namespace {

// Separators stay in the list as command 0, so it matches the bar's buttons index by index.
std::vector<int> CommandsOf(const ToolBar& bar) {
    std::vector<int> commands;
    for (const ToolBar::Button& button : bar.Buttons())
        commands.push_back(button.command);
    return commands;
}

// The picture the bar's resource gives the command; none leaves the button its text.
QIcon IconOf(const ToolBar& bar, int command) {
    const ToolbarResource* resource = Resources().Toolbar(bar.ResourceId());
    if (!resource)
        return {};
    for (const ToolIcon& icon : resource->icons) {
        if (icon.command == command)
            return ToolButtonIcon(icon);
    }
    return {};
}

}  // namespace

ToolBars::ToolBars(MdiFrame& frame, QMainWindow& window) : m_frame(frame), m_window(&window) {}

void ToolBars::Sync() {
    if (!m_window)
        return;
    for (ToolBar* bar : m_frame.ToolBars()) {
        if (!bar->IsCreated())
            continue;
        auto found = std::find_if(m_bars.begin(), m_bars.end(),
                                  [bar](const Shown& s) { return s.bar == bar; });
        // Add can move the elements of m_bars, so this reference is good only until the next Add.
        Shown& shown = found != m_bars.end() ? *found : Add(*bar);
        // The entry of a deleted widget stays in the list, so the bar is not added a second time.
        if (!shown.widget)
            continue;
        shown.widget->setWindowTitle(ToQString(bar->Caption()));
        if (shown.commands != CommandsOf(*bar))
            MakeButtons(shown);
        ShowStates(shown);
        // Hidden on one side equal to visible on the other means that the two disagree.
        if (shown.widget->isHidden() == bar->IsVisible())
            shown.widget->setVisible(bar->IsVisible());
    }
}

ToolBars::Shown& ToolBars::Add(ToolBar& bar) {
    // The break goes in ahead of the new bar to start its row; the first bar needs none.
    if (!m_bars.empty())
        m_window->addToolBarBreak(Qt::TopToolBarArea);
    auto* widget = new QToolBar(ToQString(bar.Caption()), m_window);
    // The saved dock layout finds each bar again by this name.
    widget->setObjectName(QStringLiteral("ToolBar%1").arg(bar.ResourceId()));
    widget->setMovable(true);
    widget->setFloatable(true);
    widget->setIconSize(QSize(kToolIconSize, kToolIconSize));
    m_window->addToolBar(Qt::TopToolBarArea, widget);
    // The user hides or shows a bar from the window's bar menu: the program keeps that state.
    ToolBar* program = &bar;
    // Qt emits triggered for the user's action and not when Sync calls setVisible, so showing a
    // state does not call back into the frame.
    connect(widget->toggleViewAction(), &QAction::triggered, this,
            [this, program](bool visible) { m_frame.ShowControlBar(program, visible); });
    m_bars.push_back(Shown{&bar, widget, {}, {}});
    return m_bars.back();
}

void ToolBars::MakeButtons(Shown& shown) {
    shown.widget->clear();
    shown.actions.clear();
    // Recorded so that the next Sync finds the same commands and keeps these actions.
    shown.commands = CommandsOf(*shown.bar);
    for (int command : shown.commands) {
        if (command == 0) {
            shown.actions.push_back(shown.widget->addSeparator());
            continue;
        }
        const std::string tooltip = CommandTooltip(command);
        QAction* action = shown.widget->addAction(IconOf(*shown.bar, command), ToQString(tooltip));
        action->setToolTip(ToQString(tooltip));
        action->setStatusTip(ToQString(CommandPrompt(command)));
        connect(action, &QAction::triggered, this,
                [this, command] { m_frame.ExecuteCommand(command); });
        shown.actions.push_back(action);
    }
}

void ToolBars::ShowStates(const Shown& shown) {
    const std::vector<ToolBar::Button>& buttons = shown.bar->Buttons();
    // Buttons and actions pair up by index because a separator has an action too.
    for (std::size_t i = 0; i < buttons.size() && i < shown.actions.size(); ++i) {
        const ToolBar::Button& button = buttons[i];
        QAction* action = shown.actions[i];
        action->setVisible(!button.hidden);
        if (button.command == 0)
            continue;
        action->setEnabled(button.enabled);
        // Checkable is set first, since a check has effect only on a checkable action. Any nonzero
        // state shows as checked.
        action->setCheckable(button.checked != 0);
        action->setChecked(button.checked != 0);
    }
}

}  // namespace platform::qt
