#include <gtest/gtest.h>

#include <QWidget>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "platform/frame.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_view.h"
#include "platform/resources.h"
#include "qt_test_environment.h"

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

// Pixels lighter than the blue they stand on (text is drawn smoothed).
int CountLightPixels(const QImage& image, const QRect& area) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 160 && qGreen(pixel) > 160)
                ++count;
        }
    }
    return count;
}

// A settings-file map view in a real (offscreen) window.
class QtMapViewTest : public ::testing::Test {
protected:
    QtMapViewTest() {
        TestToolkit();
        app.m_nOperatingMode = ModeSettingFile;
        doc.m_nFontSize = 120;
        doc.m_strFontFace = "ＭＳ Ｐゴシック";
        doc.m_strEngineCode = "TEST";
        for (int cell = 0; cell < 400; ++cell) {
            doc.m_mapFuel[cell] = static_cast<std::uint16_t>(64 + cell % 128);
            doc.m_mapIgnition[cell] = static_cast<std::uint16_t>(cell % 56);
        }
        for (int k = 0; k < 20; ++k) {
            doc.m_axisA.awRpm[k] = static_cast<std::uint16_t>(500 + 400 * k);
            doc.m_axisA.awLoad[k] = static_cast<std::uint16_t>(10 + 10 * k);
        }
        EXPECT_TRUE(view.Create(&doc, frame));
        QWidget* widget = dynamic_cast<platform::qt::QtViewPeer&>(*view.GetViewPeer()).Widget();
        widget->resize(1000, 760);
        widget->show();
        view.OnInitialUpdate();
    }

    QImage Image() {
        return dynamic_cast<platform::qt::QtSurface&>(view.GetViewPeer()->BackingSurface()).Image();
    }

    CQVCOMApp app;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    CFmapView view;
};

TEST_F(QtMapViewTest, TheTableRendersWithItsGridAndSelection) {
    view.m_nCellCol = 2;
    view.m_nCellRow = 3;
    view.RunDrawPass();
    const int cx = view.m_cxCell;
    const int cy = view.m_cyRow;
    ASSERT_GT(cx, 0);
    ASSERT_GT(cy, 0);
    const int h = cy + cy / 6;
    const QImage& image = Image();
    ASSERT_GE(image.width(), 44 * cx);
    ASSERT_GE(image.height(), 7 * cy + 21 * h);

    // The selected cell is filled blue around its white text.
    const QRect selected(4 * cx + 2 * cx * 2 + 1, 7 * cy + 4 * h + 1, 2 * cx - 2, h - 1);
    EXPECT_EQ(image.pixel(selected.left() + 1, selected.top() + 1), qRgb(0, 0, 255));
    EXPECT_GT(CountLightPixels(image, selected), 0) << "its value in white";
    // The grey cell lines and the black text of the other cells.
    const QRect table(cx, 7 * cy, 43 * cx, 21 * h);
    EXPECT_GT(CountPixels(image, qRgb(170, 170, 170), table), 19 * 20 * cx);
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 0), QRect(4 * cx, 7 * cy + h, 2 * cx, h)), 0);
}

TEST_F(QtMapViewTest, TheGraphRendersWithItsGreenCross) {
    view.m_nMapKind = MapKindIgnitionGraph;
    view.m_nCellCol = 5;
    view.m_nCellRow = 5;
    view.RunDrawPass();
    const QImage& image = Image();
    EXPECT_GT(CountPixels(image, qRgb(0, 255, 0), image.rect()), 40) << "the cross";
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 0), image.rect()), 1000) << "axes and wire-frame";
    // The graph stands right of its origin's column and above its floor.
    const int originX = view.m_nOriginX;
    const int originY = view.m_nOriginY;
    EXPECT_EQ(originX, 23 * view.m_cxCell);
    EXPECT_EQ(originY, 30 * view.m_cyRow);
    EXPECT_GT(CountPixels(image, qRgb(0, 0, 0), QRect(originX - 3, originY - 3, 7, 7)), 0);
}

// What the unit did not give is named in red in the header, in the real
// display font: right of the trace state (five full-width characters at
// 28 cx), no further than the double rule (47 cx + cx / 2), above it. The
// valve timing map bears the longest name; the injection maps bring their
// own axis sets.
TEST_F(QtMapViewTest, TheUnreadMarksStayInsideTheHeader) {
    const auto reddish = [](const QImage& image, const QRect& area) {
        int count = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120)
                    ++count;
            }
        }
        return count;
    };
    doc.m_aVariant[24] = doc.m_aVariant[0] = doc.m_aVariant[1] = doc.m_aVariant[7] = 40;
    doc.m_abBlockUnread.fill(true);
    for (const platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);
        for (const int kind : {MapKindVvtInTable, MapKindVvtExTable, MapKindJetTimeTable,
                               MapKindJetTimeHiTable, MapKindFuelTable}) {
            view.m_nMapKind = kind;
            view.RunDrawPass();
            const int cx = view.m_cxCell;
            const int cy = view.m_cyRow;
            const QImage& image = Image();
            const int ruleEnd = 47 * cx + cx / 2;
            EXPECT_GT(reddish(image, QRect(33 * cx, 0, ruleEnd - 33 * cx, 2 * cy - 4)), 0) << kind;
            EXPECT_EQ(reddish(image, QRect(0, 0, 33 * cx, 2 * cy)), 0) << kind;
            EXPECT_EQ(reddish(image, QRect(ruleEnd + 1, 0, image.width(), 2 * cy)), 0) << kind;
            EXPECT_EQ(reddish(image, QRect(0, 2 * cy - 4, image.width(), 5 * cy)), 0) << kind;
        }
    }
    platform::SetLanguage(platform::Language::Japanese);
}

}  // namespace
