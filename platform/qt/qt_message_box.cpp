/*
 * Runs a modal message box described by one packed style number and answers with the id of the
 * chosen button. Separate bit groups of the style pick the button set, the icon and the default
 * button. The choices and the Qt buttons made from them share one order, so the default and the
 * clicked button are both found by position.
 */
#include "platform/qt/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

constexpr unsigned kButtonSetMask = 0x0F;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultButtonMask = 0xF00;

struct Choice {
    QMessageBox::StandardButton button;
    int id;
};

// The order here is the one the default button index counts in. An unknown set gives a single OK,
// so the list is never empty and RunMessageBox can subtract one from its size.
std::vector<Choice> Choices(unsigned style) {
    switch (style & kButtonSetMask) {
        case mb::kOkCancel:
            return {{QMessageBox::Ok, kIdOk}, {QMessageBox::Cancel, kIdCancel}};
        case mb::kYesNoCancel:
            return {{QMessageBox::Yes, kIdYes},
                    {QMessageBox::No, kIdNo},
                    {QMessageBox::Cancel, kIdCancel}};
        case mb::kYesNo:
            return {{QMessageBox::Yes, kIdYes}, {QMessageBox::No, kIdNo}};
        default:
            return {{QMessageBox::Ok, kIdOk}};
    }
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & kIconMask) {
        case mb::kIconStop:
            return QMessageBox::Critical;
        case mb::kIconQuestion:
            return QMessageBox::Question;
        case mb::kIconExclamation:
            return QMessageBox::Warning;
        case mb::kIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A word joiner after each "/" and "-" inside a word that holds a "/" keeps
// a path such as "/dev/ttyUSB0" on one line: the box breaks it only at blanks.
QString KeepPathsWhole(const QString& text) {
    static const QChar kWordJoiner(0x2060);
    QString kept;
    qsizetype i = 0;
    // Each round copies one word and the blanks after it. "/dev/ttyUSB0" gets a joiner after both
    // slashes, while "read-only", without a slash, stays as it is.
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString word = text.mid(i, end - i);
        const bool path = word.contains(QLatin1Char('/'));
        for (qsizetype k = 0; k < word.size(); ++k) {
            kept.append(word[k]);
            const bool joins = word[k] == QLatin1Char('/') || word[k] == QLatin1Char('-');
            if (path && joins && k + 1 < word.size())
                kept.append(kWordJoiner);
        }
        for (; end < text.size() && text[end].isSpace(); ++end)
            kept.append(text[end]);
        i = end;
    }
    return kept;
}

}  // namespace

int RunMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                  unsigned style) {
    const std::vector<Choice> choices = Choices(style);
    QMessageBox box(IconOf(style), ToQString(caption), KeepPathsWhole(ToQString(text)),
                    QMessageBox::NoButton, parent);
    // Plain text keeps Qt from reading markup into a message that happens to contain tags.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const Choice& choice : choices)
        buttons.push_back(box.addButton(choice.button));
    // 0x100 gives index 1, the second button; 0x300 on a two-button box is held to 1 as well.
    const auto defaultIndex =
        std::min<std::size_t>((style & kDefaultButtonMask) >> 8, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex]);
    // Escape answers Cancel, or OK when that is the only button.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Yes/No meets neither condition; Qt then takes No, the only button with that role, for
        // Escape.
        if (choices[i].id == kIdCancel || choices.size() == 1)
            box.setEscapeButton(buttons[i]);
    }
    box.exec();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return choices[i].id;
    }
    return choices.size() == 1 ? kIdOk : kIdCancel;
}

}  // namespace platform::qt
