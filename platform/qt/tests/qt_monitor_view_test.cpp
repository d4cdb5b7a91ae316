#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <unistd.h>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "monitor/QVCOMView.h"
#include "platform/frame.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_view.h"
#include "qt_test_environment.h"
#include "tests/document/logs/log_fixture.h"

namespace {

// Pixels of exactly this colour in the rectangle.
int CountPixels(const QImage& image, QRgb colour, const QRect& area) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == colour)
                ++count;
        }
    }
    return count;
}

// A log of 60000 samples opened in log mode and shown by the monitor view in
// a real (offscreen) window.
TEST(QtMonitorViewTest, ASixtyThousandSampleLogOpensAndDrawsItsGraph) {
    TestToolkit();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qvqt-monitor-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "engine_codes.txt") << "LOGM00 0 0\n";
    const logtest::Bytes log =
        logtest::BuildHl1(logtest::Layout::Basic, logtest::HeaderContent("LOGM00"), 60000);
    std::ofstream(dir / "run.hl1", std::ios::binary)
        .write(reinterpret_cast<const char*>(log.data()), static_cast<std::streamsize>(log.size()));

    CQVCOMApp app;
    app.m_nOperatingMode = ModeLogFile;
    CQVCOMDoc doc;
    doc.m_strProgramDir = dir.string();
    doc.m_nFontSize = 120;
    doc.m_strFontFace = "ＭＳ Ｐゴシック";
    doc.SetFilePath((dir / "run.hl1").string());
    ASSERT_EQ(doc.LoadLogHD1(), 1);
    ASSERT_EQ(doc.m_nSampleCount, 60000);
    doc.m_nTraceNameState = 1;  // as opening a document sets it: the traces get their names

    platform::FrameWindow frame;
    CQVCOMView view;
    ASSERT_TRUE(view.Create(&doc, frame));
    QWidget* widget = dynamic_cast<platform::qt::QtViewPeer&>(*view.GetViewPeer()).Widget();
    widget->resize(700, 560);
    widget->show();
    view.OnInitialUpdate();
    view.RunDrawPass();

    // The whole log (200 ms a sample) spans 12000 s.
    EXPECT_FLOAT_EQ(view.m_fSpan, 12000);
    const int cx = view.m_sizeCell.cx;
    const int cy = view.m_sizeCell.cy;
    ASSERT_GT(cx, 0);
    const QImage& image =
        dynamic_cast<platform::qt::QtSurface&>(view.GetViewPeer()->BackingSurface()).Image();
    const QRect graph(4 * cx + 1, 5 * cy, 500, 20 * cy);
    // Traces 1 and 4 (red, grey) show channels 3 and 1 of the log (trace 2,
    // green, shows channel 1 too and lies under the grey one).
    EXPECT_GT(CountPixels(image, qRgb(255, 0, 0), graph), 100);
    EXPECT_GT(CountPixels(image, qRgb(130, 130, 130), graph), 100);
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 0), QRect(4 * cx, 25 * cy, 500, 3)), 400)
        << "time axis";

    // The wheel scrolls neither way.
    widget->resize(400, 200);
    auto* area = dynamic_cast<QAbstractScrollArea*>(widget);
    ASSERT_NE(area, nullptr);
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
