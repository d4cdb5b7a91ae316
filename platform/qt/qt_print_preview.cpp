/*
 * Shows a run's pages in a modal window with a bar of buttons. The preview widget asks for the
 * pages through paintRequested, which PaintPages answers by drawing them on the printer it is
 * given. Each button is known by its string id, which is its label, its key in m_buttons and the
 * case OnButton acts on. The dialog's result then tells RunQtPrintPreview whether the user wants
 * to print.
 */
#include "platform/qt/qt_print_preview.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include "platform/command.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_text.h"
#include "platform/resources.h"

namespace platform::qt {

namespace {

QString StringText(int id) {
    const std::optional<std::string> text = Resources().String(id);
    return text ? ToQString(*text) : QString();
}

}  // namespace

QtPrintPreviewWindow::QtPrintPreviewWindow(QWidget* parent, QPrinter& printer, PrintInfo& info,
                                           const PageDrawer& drawPage)
    : QDialog(parent) {
    setWindowTitle(StringText(cmd::kPreviewTitle));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    AddButton(*bar, cmd::kPreviewPrint, "document-print");
    AddButton(*bar, cmd::kPreviewNext, "go-next");
    AddButton(*bar, cmd::kPreviewPrev, "go-previous");
    AddButton(*bar, cmd::kPreviewZoomIn, "zoom-in");
    AddButton(*bar, cmd::kPreviewZoomOut, "zoom-out");
    AddButton(*bar, cmd::kPreviewClose, "window-close");
    bar->addStretch();
    layout->addLayout(bar);
    m_preview = new QPrintPreviewWidget(&printer, this);
    layout->addWidget(m_preview, 1);
    // The handler copies drawPage but refers to info, which must outlive the window; PaintPages
    // updates its current page and drawing area on each request.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [&info, drawPage](QPrinter* target) { PaintPages(*target, info, drawPage); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &QtPrintPreviewWindow::UpdateButtons);
    m_preview->fitInView();
    // Most of the screen, so that a whole page can be read.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // An available area of 1920 by 1080 gives 1440 by 972. Multiplying before dividing
        // matters, as 3 / 4 alone is 0 in integers.
        const QRect available = screen->availableGeometry();
        resize(available.width() * 3 / 4, available.height() * 9 / 10);
    }
}

void QtPrintPreviewWindow::AddButton(QBoxLayout& bar, int stringId, const char* iconName) {
    auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(iconName)),
                                   StringText(stringId), this);
    // Push buttons in a dialog are auto-default otherwise, and Enter could then set off one of
    // them, such as Print.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, stringId] { OnButton(stringId); });
    bar.addWidget(button);
    m_buttons[stringId] = button;
}

void QtPrintPreviewWindow::Press(int buttonId) {
    const auto found = m_buttons.find(buttonId);
    if (found != m_buttons.end() && found->second->isEnabled())
        found->second->click();
}

void QtPrintPreviewWindow::OnButton(int stringId) {
    switch (stringId) {
        case cmd::kPreviewPrint:
            done(kPrintResult);
            break;
        case cmd::kPreviewNext:
            // There is no range check here: UpdateButtons greys Next on the last page and Previous
            // on the first.
            m_preview->setCurrentPage(m_preview->currentPage() + 1);
            break;
        case cmd::kPreviewPrev:
            m_preview->setCurrentPage(m_preview->currentPage() - 1);
            break;
        case cmd::kPreviewZoomIn:
            m_preview->zoomIn();
            break;
        case cmd::kPreviewZoomOut:
            m_preview->zoomOut();
            break;
        default:
            reject();
            break;
    }
    UpdateButtons();
}

// Both buttons must be in m_buttons before the first call, since operator[] would insert a null
// pointer for a missing one. Pages count from 1: of three, page 1 enables only Next and page 3
// only Previous.
void QtPrintPreviewWindow::UpdateButtons() {
    const int page = m_preview->currentPage();
    m_buttons[cmd::kPreviewNext]->setEnabled(page < m_preview->pageCount());
    m_buttons[cmd::kPreviewPrev]->setEnabled(page > 1);
}

PreviewEnd RunQtPrintPreview(QWidget* parent, const std::string& documentName, PrintInfo& info,
                             const PageDrawer& drawPage, const PageSetup& pageSetup,
                             const std::function<PreviewEnd(QtPrintPreviewWindow&)>& script) {
    // Declared before the window, the printer outlives the preview widget that uses it.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, documentName, info, pageSetup);
    QtPrintPreviewWindow window(parent, printer, info, drawPage);
    if (script) {
        window.show();
        // show does not wait as exec does, so the pages are generated here, before the script
        // looks at them or presses buttons.
        window.Preview().updatePreview();
        return script(window);
    }
    // Any result other than kPrintResult, Escape included, counts as closed.
    return window.exec() == QtPrintPreviewWindow::kPrintResult ? PreviewEnd::Print
                                                               : PreviewEnd::Closed;
}

}  // namespace platform::qt
