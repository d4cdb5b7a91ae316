/*
 * Measures the texts of a dialog's controls with their own fonts and reports those that do not
 * fit. ExpectNothingCut walks the window's direct children, skips hidden ones and those without
 * text, checks that the rest lie inside the window, and passes them to the check for their kind.
 * Failures are gtest expectations, so one run lists all the misfits it finds.
 */
#include "qt_text_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <climits>

#include "platform/qt/qt_dialog_controls.h"

namespace {

// The room the text of a control needs, wrapped at the given width.
QSize WrappedSize(const QWidget& control, const QString& text, int width) {
    const QFontMetrics metrics(control.font());
    // The height is practically unlimited, so only the width forces breaks; half of INT_MAX leaves
    // room for sums on it. A word wider than the width is not broken, so the result can be wider
    // than asked, which the label's width check relies on.
    return metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text).size();
}

void ExpectLabelFits(const QLabel& label, const std::string& what) {
    if (label.text().isEmpty())
        return;
    // The room without frame and margins, as the text cannot use those.
    const QRect room = label.contentsRect();
    const QSize needed = label.wordWrap() ? WrappedSize(label, label.text(), room.width())
                                          : QFontMetrics(label.font()).size(0, label.text());
    EXPECT_LE(needed.width(), room.width())
        << what << " label too narrow: " << label.text().toStdString();
    EXPECT_LE(needed.height(), room.height())
        << what << " label too low: " << label.text().toStdString() << " (" << room.width()
        << " wide, one line " << QFontMetrics(label.font()).horizontalAdvance(label.text()) << ")";
}

void ExpectButtonFits(const QAbstractButton& button, const std::string& what) {
    // An & that marks a shortcut is not drawn, so it must not count towards the width.
    const QString text = platform::qt::WithoutMnemonics(button.text());
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(button.font());
    // A push button is measured as text plus style margin, because its size hint may ask for more
    // than the text needs: a text of 50 with a margin of 6 needs 56. For other buttons the size
    // hint is used, since it includes the indicator beside the text.
    if (qobject_cast<const QPushButton*>(&button)) {
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        EXPECT_LE(metrics.horizontalAdvance(text) + margin, button.width())
            << what << " button: " << text.toStdString();
    } else {
        EXPECT_GE(button.width(), button.sizeHint().width())
            << what << " check box: " << text.toStdString();
    }
    EXPECT_LE(metrics.height(), button.height()) << what << " too low: " << text.toStdString();
}

void ExpectGroupTitleFits(const QGroupBox& group, const std::string& what) {
    const QFontMetrics metrics(group.font());
    EXPECT_LE(metrics.horizontalAdvance(group.title()), group.width())
        << what << " group: " << group.title().toStdString();
}

}  // namespace

void ExpectNothingCut(QWidget* window, const std::string& what) {
    ASSERT_NE(window, nullptr) << what;
    const QRect inside = window->rect();
    // Direct children have their geometry in the window's coordinates, so it can be compared with
    // the window's rectangle.
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Asks whether the control would show along with the window, so the answer does not depend
        // on the window being on screen already.
        if (!control->isVisibleTo(window))
            continue;
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const auto* group = qobject_cast<QGroupBox*>(control);
        const bool hasText = (label && !label->text().isEmpty()) ||
                             (button && !button->text().isEmpty()) ||
                             (group && !group->title().isEmpty());
        if (!hasText)
            continue;
        const std::string text =
            control->property(group ? "title" : "text").toString().toStdString();
        EXPECT_TRUE(inside.contains(control->geometry())) << what << " outside: " << text;
        if (label)
            ExpectLabelFits(*label, what);
        if (button)
            ExpectButtonFits(*button, what);
        if (group)
            ExpectGroupTitleFits(*group, what);
    }
}
