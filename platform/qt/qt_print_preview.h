#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <string>

#include "platform/print_job.h"
#include "platform/qt/qt_print.h"

class QBoxLayout;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace platform::qt {

// The print preview: the pages of a run on the default printer, with
// buttons to print, page, zoom and close. Print closes the window with
// kPrintResult; the program then prints on its own.
class QtPrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPrintResult = 2;

    QtPrintPreviewWindow(QWidget* parent, QPrinter& printer, PrintInfo& info,
                         const PageDrawer& drawPage);

    QPrintPreviewWidget& Preview() { return *m_preview; }
    // Presses a button of the bar by its string id (platform::cmd::kPreview...).
    void Press(int buttonId);

private:
    void AddButton(QBoxLayout& bar, int stringId, const char* iconName);
    void OnButton(int stringId);
    void UpdateButtons();

    QPrintPreviewWidget* m_preview = nullptr;
    std::map<int, QPushButton*> m_buttons;
};

// Shows the preview window modally; how the user left it.
PreviewEnd RunQtPrintPreview(QWidget* parent, const std::string& documentName, PrintInfo& info,
                             const PageDrawer& drawPage, const PageSetup& pageSetup,
                             const std::function<PreviewEnd(QtPrintPreviewWindow&)>& script);

}  // namespace platform::qt
