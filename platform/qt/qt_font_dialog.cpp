/*
 * Seeds Qt's font dialog from a FontChoice, runs it modally and writes the result back only when
 * the user accepts, so cancelling leaves choice untouched.
 */
#include "platform/qt/qt_font_dialog.h"

#include <QFontDialog>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

bool RunQtFontDialog(QWidget* parent, FontChoice& choice) {
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!choice.face.empty()) {
        QFont font = QtDialogFont(choice.face, QFont().pointSize());
        // Without a positive size the application font's point size stays.
        if (choice.sizeTenths > 0)
            font.setPointSizeF(choice.sizeTenths / 10.0);
        // Qt takes weights as numbers; a weight of 0 becomes 100 here.
        font.setWeight(static_cast<QFont::Weight>(std::clamp(choice.weight, 100, 900)));
        font.setItalic(choice.italic);
        font.setUnderline(choice.underline);
        font.setStrikeOut(choice.strikeOut);
        dialog.setCurrentFont(font);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    choice.face = ToUtf8(chosen.family());
    // Rounded, not truncated, so 10.5 points come back as exactly 105 tenths.
    choice.sizeTenths = static_cast<int>(std::lround(chosen.pointSizeF() * 10.0));
    choice.weight = chosen.weight();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    choice.strikeOut = chosen.strikeOut();
    return true;
}

}  // namespace platform::qt
