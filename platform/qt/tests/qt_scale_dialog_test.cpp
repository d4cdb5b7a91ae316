// A scale dialog as Qt realises it: an editable combo box keeps a stored
// text that only begins a preset, and what the user types is never
// completed to a preset.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "qt_test_environment.h"
#include "resources/ScaleForms.h"
#include "scales/MonitorScaleDlg.h"

namespace {

constexpr int kTemplate = 234;
constexpr int kSpeedMax = 1002;  // presets "1000" ... "12000"
constexpr int kSpeedMin = 1004;  // presets "0" "1000" "2000" ...

// The combo box of a control id: the widget at its place.
QComboBox* Combo(platform::Dialog& dialog, int id) {
    auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.GetDialogPeer());
    QWidget* window = peer ? peer->Widget() : nullptr;
    const platform::Rect place = dialog.GetItemRect(id);
    QWidget* widget = window ? window->childAt(place.left + 2, place.top + 2) : nullptr;
    while (widget != nullptr && qobject_cast<QComboBox*>(widget) == nullptr)
        widget = widget->parentWidget();
    return qobject_cast<QComboBox*>(widget);
}

// Keys as the user types them into the focused edit field.
void Type(QLineEdit& edit, const QString& text) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focus);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &release);
    }
}

TEST(QtScaleDialogTest, StoredAndTypedTextsStayAsTheyAre) {
    std::string shownMax;
    int selectedMax = 0;
    TestToolkit().SetDialogScript(kTemplate, [&](platform::Dialog& dialog) {
        QComboBox* min = Combo(dialog, kSpeedMin);
        if (min == nullptr || min->lineEdit() == nullptr)
            return platform::kIdCancel;
        shownMax = dialog.GetItemText(kSpeedMax);
        selectedMax = dialog.ComboGetSel(kSpeedMax);
        min->lineEdit()->clear();
        Type(*min->lineEdit(), "2");
        return platform::kIdOk;
    });
    CMonitorScaleDlg dialog(*scaleform::FindScaleForm(0, false, false));
    dialog.m_astrMax[0] = "100";
    const int result = dialog.DoModal();
    TestToolkit().SetDialogScript(kTemplate, nullptr);

    EXPECT_EQ(result, platform::kIdOk);
    EXPECT_EQ(shownMax, "100");
    EXPECT_EQ(selectedMax, -1);
    EXPECT_EQ(dialog.m_astrMax[0], "100");
    EXPECT_EQ(dialog.m_astrMin[0], "2");
}

}  // namespace
