#pragma once

#include <QImage>
#include <QString>

#include <vector>

class QPrintPreviewWidget;

// The pages a print preview shows, painted as the preview paints them on the
// screen: each page's whole paper, width pixels wide, in the preview's order.
std::vector<QImage> PreviewPageImages(QPrintPreviewWidget& preview, int width);

// The pages of a PDF file drawn by poppler's pdftoppm in grey, width pixels
// wide; empty when it could not be run.
std::vector<QImage> PdfPageImages(const QString& path, int width);

// The pixels darker than mid-grey in part of an image.
int InkIn(const QImage& image, const QRect& part);
