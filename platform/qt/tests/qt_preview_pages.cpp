/*
 * Turns a print preview and a PDF file into images of the same width, so that the two can be
 * compared page by page, and counts dark pixels in a part of such an image. The preview's pages
 * are rendered from its graphics scene, the PDF's by an outside program.
 */
#include "qt_preview_pages.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

std::vector<QImage> PreviewPageImages(QPrintPreviewWidget& preview, int width) {
    // The preview shows each page as an item of a graphics scene: the paper
    // at the item's origin with an even border around it for its shadow.
    const auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return {};
    std::vector<QRectF> papers;
    for (const QGraphicsItem* item : view->scene()->items()) {
        // Child items are parts of a page, not pages of their own.
        if (item->parentItem())
            continue;
        const QRectF bounds = item->boundingRect();
        // The left and top bounds are negative by the border's width: a left of -10 and a width of
        // 620 give a paper 600 wide.
        const QSizeF paper(bounds.width() + 2 * bounds.left(), bounds.height() + 2 * bounds.top());
        papers.push_back(item->mapRectToScene(QRectF(QPointF(0, 0), paper)));
    }
    // The scene lists its items by stacking, so the reading order, row by row and then left to
    // right, is restored here.
    std::sort(papers.begin(), papers.end(), [](const QRectF& a, const QRectF& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    std::vector<QImage> pages;
    for (const QRectF& paper : papers) {
        QImage image(width, qRound(width * paper.height() / paper.width()), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->scene()->render(&painter, image.rect(), paper, Qt::IgnoreAspectRatio);
        // The painter must let go of the image before the image is moved away.
        painter.end();
        pages.push_back(std::move(image));
    }
    return pages;
}

std::vector<QImage> PdfPageImages(const QString& path, int width) {
    QTemporaryDir dir;
    QProcess render;
    render.start("pdftoppm", {"-gray", "-png", "-scale-to-x", QString::number(width), "-scale-to-y",
                              "-1", path, dir.filePath("page")});
    if (!dir.isValid() || !render.waitForFinished(120000) || render.exitCode() != 0)
        return {};
    // pdftoppm numbers its files with as many digits as the last page needs.
    const QStringList files = QDir(dir.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    std::vector<QImage> pages;
    for (const QString& file : files)
        pages.emplace_back(dir.filePath(file));
    return pages;
}

int InkIn(const QImage& image, const QRect& part) {
    // Clipping first keeps pixel() within the image; a rectangle wholly outside gives 0.
    const QRect inside = part & image.rect();
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}
