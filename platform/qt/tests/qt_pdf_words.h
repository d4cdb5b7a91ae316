#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// The words of a PDF file as poppler's pdftotext finds them: each page's
// size and every word's box, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPageWords {
    QSizeF size;
    std::vector<PdfWord> words;
};

// Empty when pdftotext could not be run or did not read the file.
std::optional<std::vector<PdfPageWords>> ReadPdfWords(const QString& path);
