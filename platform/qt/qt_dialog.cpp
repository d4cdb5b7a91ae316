/*
 * Builds a Qt window from a dialog template and joins it to the program's Dialog object. Realise
 * makes the controls and files them by id, Connect turns their signals into OnControl calls, and
 * the item methods find a control by id and act on its Qt type. The program ends the dialog
 * through EndModal, which stores the result that Run or Answer returns; from then on m_ended holds
 * back further notifications. m_quiet does the same for a list's selection signal while the
 * program changes the list.
 */
#include "platform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtDebug>

#include <functional>

#include "platform/qt/qt_bitmap_button.h"
#include "platform/qt/qt_child_placement.h"
#include "platform/qt/qt_dialog_controls.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// Calls back when the watched control loses the focus.
class FocusOutWatcher : public QObject {
public:
    // As a child of the control, the watcher is deleted along with it and needs no other owner.
    FocusOutWatcher(QWidget& control, std::function<void()> onFocusOut)
        : QObject(&control), m_onFocusOut(std::move(onFocusOut)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            m_onFocusOut();
        return false;
    }

private:
    std::function<void()> m_onFocusOut;
};

bool IsEnter(const QKeyEvent& event) {
    // Enter on the numeric keypad carries KeypadModifier, which is masked out; Enter with Ctrl,
    // Shift or Alt does not count.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

Rect ToRect(const QRect& rect) {
    // Computed from the width because QRect::right() is one less: left 10 and width 20 give 30
    // here, where right() gives 29.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialog(dialog) {
    setModal(true);
}

// Escape and the window's close button come here. QDialog::reject is not called, so the dialog
// stays open unless OnCancel ends it.
void DialogWindow::reject() {
    m_dialog.OnCancel();
}

// Enter presses the focused push button, else the default button, else OK:
// Enter always acts through a button, whose handler decides what happens.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A BitmapButton is no QPushButton, so the search below would pass it over. The class has no
    // Q_OBJECT macro, which qobject_cast needs, hence dynamic_cast.
    if (auto* bitmapButton = dynamic_cast<BitmapButton*>(focusWidget())) {
        bitmapButton->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Qt makes an autoDefault push button the default while it has the focus, so this test
        // finds the focused button as well as the dialog's own default.
        if (button->isDefault() && button->isVisible()) {
            // A disabled default button uses up the key: OK is not tried in its place.
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    m_dialog.OnControl(kIdOk, notify::kClicked);
}

QtDialogPeer::QtDialogPeer(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent)
    : m_dialog(dialog),
      m_templateId(dialogTemplate.id),
      m_window(std::make_unique<DialogWindow>(dialog, parent)) {
    Realise(dialogTemplate);
}

QtDialogPeer::~QtDialogPeer() {
    m_ended = true;  // nothing more reaches the program while the widgets go
    // Destroyed here rather than with the members, so that handlers run by the dying widgets still
    // find m_ended and m_controls alive.
    m_window.reset();
}

void QtDialogPeer::Realise(const DialogTemplate& dialogTemplate) {
    m_window->setWindowTitle(ToQString(dialogTemplate.caption));
    const QFont font = QtDialogFont(dialogTemplate.fontFace, dialogTemplate.fontPointSize);
    m_window->setFont(font);
    // Template sizes are in units of the dialog's font, so the font has to be chosen before
    // anything is measured or placed.
    const DialogUnits units(font);
    m_window->setFixedSize(units.X(dialogTemplate.rect.Width()),
                           units.Y(dialogTemplate.rect.Height()));
    // Radio buttons are exclusive within a run that starts at a group start.
    QButtonGroup* radios = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // A group start on any kind of control ends the run: two radio buttons, a label marked as
        // group start and two more radio buttons make two separate groups.
        if (control.groupStart)
            radios = nullptr;
        QWidget* widget = MakeControl(control, units, *m_window);
        if (control.kind == ControlKind::RadioButton) {
            if (!radios)
                radios = new QButtonGroup(m_window.get());
            radios->addButton(static_cast<QAbstractButton*>(widget));
        }
        // A control with id -1 is shown, but the program cannot look it up and hears nothing from
        // it.
        if (control.id == -1)
            continue;
        // The first control with an id wins; a later one with the same id appears in the window
        // but is neither found nor connected.
        const auto [entry, added] =
            m_controls.emplace(control.id, Control{control.kind, widget, control.text});
        // Connecting after MakeControl means that the text a control starts with sends no edit
        // change.
        if (added)
            Connect(control.id, entry->second);
    }
}

void QtDialogPeer::Connect(int id, const Control& control) {
    // Each handler keeps a copy of this with its control's id. The test stops late signals, such
    // as a line edit losing the focus while the window closes.
    const auto notify = [this, id](int code) {
        if (!m_ended)
            m_dialog.OnControl(id, code);
    };
    QWidget* widget = control.widget;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Covers push, check, radio and bitmap buttons alike. clicked is not sent by setChecked,
        // so SetCheck causes no notification.
        QObject::connect(button, &QAbstractButton::clicked, [notify] { notify(notify::kClicked); });
    } else if (auto* clickable = dynamic_cast<ClickableLabel*>(widget)) {
        clickable->onClick = [notify] { notify(notify::kClicked); };
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Also when the program sets the text: the edit-change handler sees every
        // change of the text, whoever made it.
        QObject::connect(edit, &QLineEdit::textChanged, [notify] { notify(notify::kEditChange); });
        new FocusOutWatcher(*edit, [notify] { notify(notify::kKillFocus); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // activated reports the user's choice only, even of the item already selected; an index
        // set by the program stays silent.
        QObject::connect(combo, &QComboBox::activated, [notify] { notify(notify::kSelChange); });
        if (QLineEdit* comboEdit = combo->lineEdit()) {
            // Unlike textChanged above, textEdited leaves out text set by the program.
            QObject::connect(comboEdit, &QLineEdit::textEdited,
                             [notify] { notify(notify::kEditChange); });
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // This signal also comes when code changes the row, so m_quiet has to tell the two apart.
        QObject::connect(list, &QListWidget::currentRowChanged, [this, notify] {
            if (!m_quiet)
                notify(notify::kSelChange);
        });
    }
}

// An unknown id is logged and gives null, which callers turn into no action or a default result.
const QtDialogPeer::Control* QtDialogPeer::Find(int id) const {
    const auto found = m_controls.find(id);
    if (found != m_controls.end())
        return &found->second;
    qWarning("dialog %d has no control %d", m_templateId, id);
    return nullptr;
}

QWidget* QtDialogPeer::Item(int id) const {
    const Control* control = Find(id);
    return control ? control->widget : nullptr;
}

// A dialog ended before Run is not shown at all, as nothing would close it again. If exec returns
// without EndModal having been called, the answer is kIdCancel.
int QtDialogPeer::Run() {
    if (!m_ended)
        m_window->exec();
    return m_ended ? m_result : kIdCancel;
}

// Answers the dialog without a modal loop. A button is clicked as the user would, so a disabled
// one does nothing; an id without a button goes straight to OnControl. If that does not end the
// dialog, it is cancelled, and if OnCancel does not end it either, kIdCancel is returned. The map
// is searched directly because a missing button is a normal case here and needs no warning.
int QtDialogPeer::Answer(int buttonId) {
    const auto found = m_controls.find(buttonId);
    auto* button =
        found != m_controls.end() ? qobject_cast<QAbstractButton*>(found->second.widget) : nullptr;
    if (!m_ended) {
        if (button) {
            button->click();
        } else {
            m_dialog.OnControl(buttonId, notify::kClicked);
        }
    }
    if (!m_ended)
        m_dialog.OnCancel();
    return m_ended ? m_result : kIdCancel;
}

void QtDialogPeer::SetTitle(const std::string& title) {
    m_window->setWindowTitle(ToQString(title));
}

void QtDialogPeer::Show(bool show) {
    m_window->setVisible(show);
}

Rect QtDialogPeer::ClientRect() const {
    return {0, 0, m_window->width(), m_window->height()};
}

std::string QtDialogPeer::GetItemText(int id) const {
    const Control* control = Find(id);
    if (!control)
        return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(control->widget))
        return ToUtf8(edit->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(control->widget))
        return ToUtf8(combo->currentText());
    // Other kinds return the text last set, mnemonic marks included, even where the widget shows
    // it without them.
    return control->text;
}

void QtDialogPeer::SetItemText(int id, const std::string& text) {
    const auto found = m_controls.find(id);
    if (found == m_controls.end()) {
        // Called just for its warning about the unknown id.
        Find(id);
        return;
    }
    Control& control = found->second;
    control.text = text;
    const QString qtText = ToQString(text);
    QWidget* widget = control.widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // If the text differs, kEditChange is sent before this returns, so the program's handler
        // runs inside the call.
        edit->setText(qtText);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) {
            combo->setEditText(qtText);
        } else {
            m_quiet = true;
            // A text that is not in the list gives index -1, which clears the selection.
            combo->setCurrentIndex(combo->findText(qtText));
            m_quiet = false;
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // On a label of another kind only the stored text changes.
        if (control.kind == ControlKind::Static)
            label->setText(WithoutMnemonics(qtText));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(qtText);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(qtText);
    }
}

void QtDialogPeer::EnableItem(int id, bool enable) {
    if (QWidget* widget = Item(id))
        widget->setEnabled(enable);
}

bool QtDialogPeer::IsItemEnabled(int id) const {
    const QWidget* widget = Item(id);
    // Asks about the item within the dialog, so a dialog disabled as a whole does not make each
    // item count as disabled.
    return widget && widget->isEnabledTo(m_window.get());
}

void QtDialogPeer::ShowItem(int id, bool show) {
    if (QWidget* widget = Item(id))
        widget->setVisible(show);
}

bool QtDialogPeer::IsItemVisible(int id) const {
    const QWidget* widget = Item(id);
    // True for an unhidden item even before the dialog is shown, when isVisible would still be
    // false.
    return widget && widget->isVisibleTo(m_window.get());
}

Rect QtDialogPeer::GetItemRect(int id) const {
    const QWidget* widget = Item(id);
    return widget ? ToRect(widget->geometry()) : Rect{};
}

Size QtDialogPeer::MeasureItemText(int id, const std::string& text) const {
    const QWidget* widget = Item(id);
    // An unknown id is measured in the dialog's own font.
    const QFontMetrics metrics(widget ? widget->font() : m_window->font());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtDialogPeer::MoveItem(int id, const Rect& rect) {
    if (QWidget* widget = Item(id))
        widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

int QtDialogPeer::GetCheck(int id) const {
    const QWidget* widget = Item(id);
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        return box->checkState() == Qt::Checked            ? 1
               : box->checkState() == Qt::PartiallyChecked ? 2
                                                           : 0;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isChecked() ? 1 : 0;
}

void QtDialogPeer::SetCheck(int id, int check) {
    QWidget* widget = Item(id);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // Tristate stays on after this, so the user can then click through all three states.
        if (check == 2)
            box->setTristate(true);
        box->setCheckState(check == 2 ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
               button && button->isCheckable()) {
        // An exclusive group refuses to clear its checked button; the program may clear it.
        QButtonGroup* group = button->group();
        if (group)
            group->setExclusive(false);
        button->setChecked(check != 0);
        if (group)
            group->setExclusive(true);
    }
}

// The combo methods serve combo boxes and lists alike: the id decides which of the two casts
// succeeds, and for any other control nothing happens.
void QtDialogPeer::ComboReset(int id) {
    QWidget* widget = Item(id);
    m_quiet = true;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->clear();
    if (auto* list = qobject_cast<QListWidget*>(widget))
        list->clear();
    m_quiet = false;
}

void QtDialogPeer::ComboAdd(int id, const std::string& text) {
    QWidget* widget = Item(id);
    m_quiet = true;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Adding leaves the selection and the edit field as they were (Qt
        // would select the first item added).
        const int selected = combo->currentIndex();
        const QString editText = combo->currentText();
        combo->addItem(ToQString(text));
        if (combo->currentIndex() != selected) {
            // With nothing selected, the first item added moves the index from -1 to 0. Setting -1
            // again empties the edit field, so its text has to be put back afterwards.
            combo->setCurrentIndex(selected);
            if (combo->isEditable())
                combo->setEditText(editText);
        }
    }
    if (auto* list = qobject_cast<QListWidget*>(widget))
        list->addItem(ToQString(text));
    m_quiet = false;
}

int QtDialogPeer::ComboCount(int id) const {
    const QWidget* widget = Item(id);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->count();
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        return list->count();
    return 0;
}

std::string QtDialogPeer::ComboItem(int id, int index) const {
    const QWidget* widget = Item(id);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return ToUtf8(combo->itemText(index));
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        // item() gives null for an index out of range, which becomes an empty string, as itemText
        // gives for a combo box.
        const QListWidgetItem* item = list->item(index);
        return item ? ToUtf8(item->text()) : std::string{};
    }
    return {};
}

int QtDialogPeer::ComboGetSel(int id) const {
    const QWidget* widget = Item(id);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex();
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        return list->currentRow();
    // Also the value Qt gives when nothing is selected, so callers cannot tell that from a wrong
    // id.
    return -1;
}

void QtDialogPeer::ComboSetSel(int id, int index) {
    QWidget* widget = Item(id);
    // Keeps setCurrentRow from reporting the program's own choice as a selection change.
    m_quiet = true;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setCurrentIndex(index);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        list->setCurrentRow(index);
    m_quiet = false;
}

void QtDialogPeer::SetFocusItem(int id) {
    if (QWidget* widget = Item(id))
        widget->setFocus(Qt::OtherFocusReason);
}

bool QtDialogPeer::SetItemImage(int id, const std::string& hostPath) {
    auto* picture = qobject_cast<QLabel*>(Item(id));
    const QPixmap image(ToQString(hostPath));
    // Tested before anything changes, so a failed load leaves the old picture in place.
    if (!picture || image.isNull())
        return false;
    picture->setPixmap(image);
    // The label takes the image's size in place of the one it had from the template.
    picture->resize(image.size());
    return true;
}

void QtDialogPeer::SetClientSize(Size size) {
    m_window->setFixedSize(size.cx, size.cy);
}

void QtDialogPeer::CenterOnScreen() {
    const QWidget* parent = m_window->parentWidget();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Leaves out task bars and docks; on a second screen its origin need not be 0, 0, so the
    // centre is taken from the rectangle itself.
    const QRect area = screen->availableGeometry();
    m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
}

void QtDialogPeer::CenterOverOwner() {
    const QWidget* parent = m_window->parentWidget();
    if (!parent) {
        CenterOnScreen();
        return;
    }
    const QPoint centre = parent->window()->frameGeometry().center();
    // An owner centred at 500, 400 puts a 300 by 200 dialog at 350, 300.
    QRect placed(centre - QPoint(m_window->width() / 2, m_window->height() / 2), m_window->size());
    // A window near the screen's edge would push its dialog off the screen.
    if (const QScreen* screen = parent->screen())
        placed = FitInside(placed, screen->availableGeometry());
    // Only the position is taken: if FitInside cut the size to the screen, the dialog still keeps
    // its own.
    m_window->move(placed.topLeft());
}

// The flag and the result are set before the window closes, because closing can send signals that
// must no longer reach the program, and Run reads both once exec returns. It closes by done(),
// since reject() would call OnCancel again.
void QtDialogPeer::EndModal(int result) {
    m_ended = true;
    m_result = result;
    m_window->done(result);
}

}  // namespace platform::qt
