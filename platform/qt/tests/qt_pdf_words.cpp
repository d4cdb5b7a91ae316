/*
 * Runs pdftotext with its output sent to standard output and turns the XML into pages of words
 * with boxes. Page and word elements come in document order, so each word belongs to the page read
 * last.
 */
#include "qt_pdf_words.h"

#include <QProcess>
#include <QXmlStreamReader>

std::optional<std::vector<PdfPageWords>> ReadPdfWords(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-bbox", path, "-"});
    // A run that fails to start, exceeds 60 seconds, crashes or returns an error code gives no
    // result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    std::vector<PdfPageWords> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({{a.value("width").toDouble(), a.value("height").toDouble()}, {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const double left = a.value("xMin").toDouble();
            const double top = a.value("yMin").toDouble();
            QRectF box(left, top, a.value("xMax").toDouble() - left,
                       a.value("yMax").toDouble() - top);
            // readElementText() moves the reader on, so the attributes are read before it.
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return pages;
}
