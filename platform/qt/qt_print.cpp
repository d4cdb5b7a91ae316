#include "platform/qt/qt_print.h"

#include <QChildEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace platform::qt {

QtPrinterSurface::QtPrinterSurface(QPainter& painter, QPrinter& printer)
    : m_painter(painter), m_printer(printer) {}

Size QtPrinterSurface::PixelSize() const {
    const Rect rect = PrintableRect(m_printer);
    return {rect.Width(), rect.Height()};
}

void QtPrinterSurface::ScaleDrawing(double factor) {
    m_painter.scale(factor, factor);
    m_scale *= factor;
}

int QtPrinterSurface::MinimumPenWidth() const {
    constexpr double kMinimumMillimetres = 0.2;
    const double pixels = kMinimumMillimetres / 25.4 * m_printer.resolution() / m_scale;
    return std::max(1, static_cast<int>(std::ceil(pixels)));
}

Rect PrintableRect(QPrinter& printer) {
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    return {0, 0, paint.width(), paint.height()};
}

bool PaintPages(QPrinter& printer, PrintInfo& info, const PageDrawer& drawPage) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        if (page != info.fromPage && !printer.newPage()) {
            painter.end();
            return false;
        }
        info.currentPage = page;
        info.drawRect = PrintableRect(printer);
        // Each page leaves the painter as it found it: the preview starts
        // recording a page from the painter's state at the page break, and
        // there the clip of a table's last cell, even switched off, would
        // clip all of the next page.
        painter.save();
        QtPrinterSurface surface(painter, printer);
        drawPage(surface, info);
        painter.restore();
    }
    return painter.end();
}

namespace {

QPageLayout::Orientation OrientationOf(bool landscape) {
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Greys the orientation box of a dialog's page setup: the pages are laid
// out for one orientation, which the dialog shows and leaves as it is.
void KeepOrientation(QWidget& dialog) {
    if (auto* portrait = dialog.findChild<QWidget*>(kPortraitButton))
        portrait->parentWidget()->setEnabled(false);
}

// The print dialog builds the page setup of its Properties only when they
// are first opened, and anew for another printer: each such dialog keeps
// the orientation from the moment it shows.
class OrientationKeeper : public QObject {
public:
    explicit OrientationKeeper(QWidget& printDialog) { printDialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (qobject_cast<QDialog*>(child))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
            KeepOrientation(*static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

void SetUpPrinter(QPrinter& printer, const std::string& documentName, const PrintInfo& info,
                  const PageSetup& pageSetup) {
    printer.setDocName(ToQString(documentName));
    if (pageSetup)
        printer.setPageLayout(*pageSetup);
    // The pages are laid out for one orientation; printed in another they
    // would be cut or shrunk.
    printer.setPageOrientation(OrientationOf(info.landscape));
}

bool RunQtPageSetup(QWidget* parent, PageSetup& pageSetup, bool landscape,
                    const std::function<bool(QPageSetupDialog&)>& script) {
    QPrinter printer(QPrinter::HighResolution);
    if (pageSetup)
        printer.setPageLayout(*pageSetup);
    printer.setPageOrientation(OrientationOf(landscape));
    QPageSetupDialog dialog(&printer, parent);
    KeepOrientation(dialog);
    const bool accepted = script ? script(dialog) : dialog.exec() == QDialog::Accepted;
    if (accepted)
        pageSetup = printer.pageLayout();
    return accepted;
}

bool RunQtPrint(QWidget* parent, const std::string& documentName, PrintInfo& info,
                const PageDrawer& drawPage, const PageSetup& pageSetup) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, documentName, info, pageSetup);
    QPrintDialog dialog(&printer, parent);
    const OrientationKeeper keeper(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(info.minPage, info.maxPage);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.fromPage = std::clamp(printer.fromPage(), info.minPage, info.maxPage);
        info.toPage =
            std::clamp(std::max(printer.fromPage(), printer.toPage()), info.fromPage, info.maxPage);
    }
    return PaintPages(printer, info, drawPage);
}

bool PrintToPdf(const std::string& path, const std::string& documentName, PrintInfo& info,
                const PageDrawer& drawPage, const PageSetup& pageSetup) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, documentName, info, pageSetup);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQString(path));
    return PaintPages(printer, info, drawPage);
}

}  // namespace platform::qt
