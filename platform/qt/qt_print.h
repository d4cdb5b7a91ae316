#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <optional>
#include <string>

#include "platform/print_job.h"
#include "platform/qt/qt_surface.h"

class QPageSetupDialog;
class QWidget;

namespace platform::qt {

// One page of a printer: drawn through the painter of the run, measured on
// the printer.
class QtPrinterSurface : public QtPainterSurface {
public:
    QtPrinterSurface(QPainter& painter, QPrinter& printer);
    Size PixelSize() const override;
    bool IsPrinter() const override { return true; }
    void ScaleDrawing(double factor) override;

protected:
    QPainter* Painter() override { return &m_painter; }
    QPaintDevice* MetricsDevice() override { return &m_printer; }
    bool DrawsInExactCells() const override { return true; }
    // Lines stay visible at any resolution: 0.2 mm on the paper.
    int MinimumPenWidth() const override;

private:
    QPainter& m_painter;
    QPrinter& m_printer;
    double m_scale = 1.0;
};

// The printable area of the printer's page in its pixels, at the painter's
// origin.
Rect PrintableRect(QPrinter& printer);

// The paper and orientation chosen in the page setup dialog, if any.
using PageSetup = std::optional<QPageLayout>;

// A printer for the run: its name, the paper of the page setup when one was
// chosen, and always the run's orientation.
void SetUpPrinter(QPrinter& printer, const std::string& documentName, const PrintInfo& info,
                  const PageSetup& pageSetup);

// The object names of the page setup dialog's orientation buttons, which
// stand together in its orientation box.
inline constexpr char kPortraitButton[] = "portrait";
inline constexpr char kLandscapeButton[] = "landscape";

// The page setup dialog on the current choice of paper, in the orientation
// the pages print in, which the user cannot change there; true with the new
// choice when the user accepted it. script, when set, stands in for the user.
bool RunQtPageSetup(QWidget* parent, PageSetup& pageSetup, bool landscape,
                    const std::function<bool(QPageSetupDialog&)>& script);

// Draws info.fromPage to info.toPage on the printer, one sheet each; false
// when the printer could not be opened.
bool PaintPages(QPrinter& printer, PrintInfo& info, const PageDrawer& drawPage);

// The print dialog on info's page range and orientation, which its
// Properties show and do not let the user change; then the pages. False
// when the user cancelled or the printer failed.
bool RunQtPrint(QWidget* parent, const std::string& documentName, PrintInfo& info,
                const PageDrawer& drawPage, const PageSetup& pageSetup);

// Every page of info's range to a PDF file, without a dialog.
bool PrintToPdf(const std::string& path, const std::string& documentName, PrintInfo& info,
                const PageDrawer& drawPage, const PageSetup& pageSetup = {});

}  // namespace platform::qt
