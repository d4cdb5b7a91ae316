#pragma once

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <vector>

#include "platform/main_frame.h"

namespace platform::qt {

// An accelerator table as shortcuts of the main window, each running its
// command through the frame.
class Accelerators : public QObject {
public:
    Accelerators(MdiFrame& frame, QWidget& window);
    void Build(const AcceleratorResource* table);

private:
    MdiFrame& m_frame;
    QPointer<QWidget> m_window;
    std::vector<QPointer<QShortcut>> m_shortcuts;
};

}  // namespace platform::qt
