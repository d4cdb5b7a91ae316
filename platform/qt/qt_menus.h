#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include <vector>

#include "platform/main_frame.h"

namespace platform::qt {

// The main window's menu bar, built from a menu resource. Items run their
// command through the frame; each menu asks the frame for its items' state
// (enabled, checked, text) when it opens, and lists the recent files where
// the resource has the first recent-file entry.
class MenuBar : public QObject {
public:
    MenuBar(MdiFrame& frame, QMenuBar& bar);
    void Build(const MenuResource* menu);

private:
    void Fill(QMenu& menu, const std::vector<MenuItem>& items);
    void AddCommand(QMenu& menu, const MenuItem& item);
    void AddRecentFiles(QMenu& menu, const MenuItem& placeholder);

    MdiFrame& m_frame;
    QPointer<QMenuBar> m_bar;
    std::vector<QPointer<QMenu>> m_menus;
};

}  // namespace platform::qt
