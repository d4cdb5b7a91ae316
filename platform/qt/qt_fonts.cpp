#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// Japanese glyphs come from here whenever the chosen face lacks them.
const QString kJapaneseSans = QStringLiteral("IPAPGothic");

// A height of 0 asks for the default font: a 16-pixel cell.
constexpr int kDefaultCellHeight = 16;

// The program's own face names and the one installed family standing for
// each (scripts/setup installs them), named outright: left to the system's
// substitution, a face would come out in whatever similar font happens to be
// installed, with other heights and widths than the layouts were made for.
// The views lay values out in half-width cells of the "あ" cell; IPAPGothic's
// digits are wider than that (three digits overrun a cell), IPAGothic's are
// exactly half, so the digits of the program's faces fit their cells.
// Liberation Sans and Serif are made to the widths of Arial and Times New Roman.
const std::map<std::string, QStringList>& MappedFaces() {
    static const std::map<std::string, QStringList> kFaces = {
        {"ＭＳ Ｐゴシック", {"IPAGothic"}},
        {"ＭＳ ゴシック", {"IPAGothic"}},
        {"ＭＳ Ｐ明朝", {"IPAPMincho"}},
        {"ＭＳ 明朝", {"IPAMincho"}},
        {"System", {"IPAGothic"}},
        {"Arial", {"Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif"}},
    };
    return kFaces;
}

QStringList Families(const std::string& face) {
    const auto found = MappedFaces().find(face);
    QStringList families =
        found != MappedFaces().end() ? found->second : QStringList{ToQString(face)};
    if (!families.contains(kJapaneseSans))
        families.append(kJapaneseSans);
    return families;
}

QFont BaseFont(const std::string& face) {
    QFont font;
    font.setFamilies(Families(face));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The pixel size whose ascent plus descent comes closest to the cell height.
int PixelSizeForCell(QFont font, int cellHeight) {
    font.setPixelSize(cellHeight);
    const int measured = QFontMetrics(font).height();
    if (measured <= cellHeight)
        return cellHeight;
    return std::max(1, cellHeight * cellHeight / measured);
}

}  // namespace

QFont QtFont(const Font& font) {
    QFont result = BaseFont(font.face);
    // The face "System" is a bold face: it is bold whatever weight is asked.
    const int weight = font.face == "System" ? 700 : (font.weight > 0 ? font.weight : 400);
    result.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    if (font.height < 0) {
        result.setPixelSize(-font.height);
    } else {
        result.setPixelSize(
            PixelSizeForCell(result, font.height > 0 ? font.height : kDefaultCellHeight));
    }
    return result;
}

int CellHeight(const Font& font) {
    return font.height == 0 ? kDefaultCellHeight : std::abs(font.height);
}

QFont QtFontInCell(const Font& font, QPaintDevice* device) {
    QFont result = QtFont(font);
    const int cell = CellHeight(font);
    result.setPixelSize(cell);
    const int measured = QFontMetrics(result, device).height();
    if (measured <= cell)
        return result;
    // Glyph heights do not scale exactly with the pixel size: step down until
    // the font fits.
    int pixelSize = std::max(1, cell * cell / measured);
    result.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(result, device).height() > cell)
        result.setPixelSize(--pixelSize);
    return result;
}

QFont QtDialogFont(const std::string& face, int pointSize) {
    QFont font = BaseFont(face);
    font.setPointSize(std::max(1, pointSize));
    return font;
}

QFont QtControlFont(const ControlFont& font) {
    QFont result = BaseFont(font.face);
    result.setPointSizeF(std::max(1, font.tenthsOfPoint) / 10.0);
    result.setBold(font.bold);
    return result;
}

// A mapped face always has its stand-in: the Japanese font is a dependency.
bool IsFaceAvailable(const std::string& face) {
    return MappedFaces().contains(face) || QFontDatabase::hasFamily(ToQString(face));
}

}  // namespace platform::qt
