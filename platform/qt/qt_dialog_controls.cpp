/*
 * Turns one control of a dialog template into a placed and styled Qt widget. MakeControl scales
 * the template rectangle to pixels with DialogUnits, lets MakeWidget pick and set up the widget
 * class, and then applies geometry, font, enabled state and visibility. The widgets are children
 * of the dialog passed in, so Qt deletes them with it. No notifications are connected here; a
 * ClickableLabel stays silent until its onClick is set.
 */
#include "platform/qt/qt_dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/qt_bitmap_button.h"
#include "platform/qt/qt_drawn_images.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

constexpr int kIconSize = 32;

// (a * b) / c rounded to the nearest, so that dialog units scale without a
// systematic shrink.
int MulDiv(int a, int b, int c) {
    // Integer division truncates toward zero, so half the divisor is added with the sign of a: 5 *
    // 7 / 4 becomes 37 / 4 = 9, and -5 gives -9. This needs b not negative and c positive, and a *
    // b must fit an int.
    return (a * b + (a >= 0 ? c / 2 : -c / 2)) / c;
}

// The control's text is the stem of the resource name: text "OK" with suffix "U" looks up "OKU".
QPixmap BitmapFor(const ControlTemplate& control, const QSize& fallbackSize, const char* suffix,
                  bool pressed) {
    if (const BitmapResource* bitmap = Resources().Bitmap(control.text + suffix))
        return BitmapImage(*bitmap);
    // With no such resource, the image is made from a description holding the control's pixel
    // size, its text and the pressed state.
    return BitmapImage({control.text + suffix,
                        {fallbackSize.width(), fallbackSize.height()},
                        control.text,
                        pressed});
}

// Uses place only for the size of bitmap buttons; the caller sets the geometry.
QWidget* MakeWidget(const ControlTemplate& control, const QRect& place, QWidget& dialog) {
    const QString text = ToQString(control.text);
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, &dialog);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::BitmapButton:
            return new BitmapButton(BitmapFor(control, place.size(), "U", false),
                                    BitmapFor(control, place.size(), "D", true), &dialog);
        case ControlKind::CheckBox:
            return new QCheckBox(text, &dialog);
        case ControlKind::RadioButton:
            return new QRadioButton(text, &dialog);
        case ControlKind::GroupBox:
            return new QGroupBox(text, &dialog);
        case ControlKind::Static: {
            // A QLabel without a buddy shows '&' as a plain character, so the marks are taken out
            // first.
            QLabel* label = control.notifyClicks
                                ? new ClickableLabel(WithoutMnemonics(text), &dialog)
                                : new QLabel(WithoutMnemonics(text), &dialog);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            if (control.border)
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            if (control.fill) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::Window,
                                 QColor(control.fill->r, control.fill->g, control.fill->b));
                label->setPalette(palette);
                // The palette colour alone would not show, because a label leaves its background
                // to its parent unless told to fill it.
                label->setAutoFillBackground(true);
            }
            return label;
        }
        case ControlKind::Picture: {
            auto* picture = new ClickableLabel(&dialog);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (control.notifyClicks)
                picture->setCursor(Qt::PointingHandCursor);
            return picture;
        }
        case ControlKind::EtchedLine: {
            auto* line = new QFrame(&dialog);
            line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            return line;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, &dialog);
            if (control.password)
                edit->setEchoMode(QLineEdit::Password);
            // A limit of zero or less keeps Qt's default. Setting a limit also cuts text already
            // in the field.
            if (control.textLimit > 0)
                edit->setMaxLength(control.textLimit);
            return edit;
        }
        case ControlKind::ComboBox:
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(&dialog);
            combo->setEditable(control.kind == ControlKind::ComboBox);
            combo->setInsertPolicy(QComboBox::NoInsert);  // typed text is not an item
            // The completer belongs to the line edit, which exists only once the combo box is
            // editable, so this has to follow setEditable.
            if (combo->isEditable())
                combo->setCompleter(nullptr);  // what is typed stays as typed
            return combo;
        }
        case ControlKind::ListBox:
            return new QListWidget(&dialog);
        case ControlKind::Icon: {
            auto* icon = new QLabel(&dialog);
            icon->setPixmap(ProgramIcon(kIconSize));
            return icon;
        }
    }
    // A kind that matches no case still yields a widget, so MakeControl can use the result without
    // a null test.
    return new QWidget(&dialog);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the 52 letters' width by 26 gives twice the average, and the last step halves it
    // rounding up: 338 pixels give 13, then 14 / 2 = 7.
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
}

int DialogUnits::X(int units) const {
    // With a base of 7, 10 units give (70 + 2) / 4 = 18 pixels.
    return MulDiv(units, m_baseX, 4);
}
int DialogUnits::Y(int units) const {
    return MulDiv(units, m_baseY, 8);
}

QRect DialogUnits::ToPixels(const Rect& rect) const {
    // At a horizontal base of 7 a width of 5 units is 9 pixels everywhere; subtracting converted
    // edges 2 and 7 would give 12 - 4 = 8.
    return QRect(X(rect.left), Y(rect.top), X(rect.Width()), Y(rect.Height()));
}

QWidget* MakeControl(const ControlTemplate& control, const DialogUnits& units, QWidget& dialog) {
    const QRect place = units.ToPixels(control.rect);
    QWidget* widget = MakeWidget(control, place, dialog);
    switch (control.kind) {
        // A combo box's template height includes its dropped list.
        case ControlKind::ComboBox:
        case ControlKind::DropDownList:
            widget->setGeometry(
                QRect(place.topLeft(), QSize(place.width(), widget->sizeHint().height())));
            break;
        case ControlKind::BitmapButton:
        case ControlKind::Icon:
            widget->setGeometry(QRect(place.topLeft(), widget->sizeHint()));
            break;
        case ControlKind::EtchedLine:
            // The template's height is ignored: two pixels hold the dark and the light stroke of
            // the sunken line.
            widget->setGeometry(QRect(place.topLeft(), QSize(place.width(), 2)));
            break;
        default:
            widget->setGeometry(place);
            break;
    }
    // Without a size in the template the widget keeps the font it inherits from the dialog.
    if (control.font.tenthsOfPoint > 0)
        widget->setFont(QtControlFont(control.font));
    widget->setEnabled(!control.disabled);
    // A child hidden explicitly stays hidden when the dialog is shown, while the others appear
    // with it.
    if (control.hidden)
        widget->hide();
    return widget;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, even when the mouse has left it, so
    // the position tells a click from a drag away. Calling an empty std::function would throw,
    // hence the test of onClick.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled() && onClick)
        onClick();
}

QString WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and copies the character after it: "&File" gives "File" and "A && B"
        // gives "A & B". A '&' at the very end marks nothing and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;  // "&&" keeps one '&'
        plain.append(text[i]);
    }
    return plain;
}

}  // namespace platform::qt
