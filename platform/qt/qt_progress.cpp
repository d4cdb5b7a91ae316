#include "platform/qt/qt_progress.h"

#include <QApplication>
#include <QProgressDialog>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

class QtProgressPeer : public ProgressPeer {
public:
    QtProgressPeer(QWidget* parent, const std::string& title, const std::string& cancelText)
        : m_dialog(parent) {
        m_dialog.setWindowTitle(ToQString(title));
        m_dialog.setCancelButtonText(ToQString(cancelText));
        m_dialog.setWindowModality(Qt::NonModal);
        // The keys stay where the user was typing: a dialog that took them as
        // it came and gave them back as it went would lose the keys pressed
        // while the window manager moves the focus. Its keys reach it from
        // there (qt_key_hold.h); a click on it gives it the keys.
        m_dialog.setAttribute(Qt::WA_ShowWithoutActivating);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumDuration(0);
        m_dialog.setMinimumWidth(360);
        // The task runs under the wait cursor; Cancel must look pressable.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_dialog.show();
    }
    ~QtProgressPeer() override { QApplication::restoreOverrideCursor(); }

    void Show(int step, int steps, const std::string& text) override {
        m_dialog.setLabelText(ToQString(text));
        m_dialog.setMaximum(steps > 0 ? steps : 0);
        m_dialog.setValue(step > 0 ? step - 1 : 0);
    }
    bool CancelPressed() const override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

}  // namespace

std::unique_ptr<ProgressPeer> CreateQtProgress(QWidget* parent, const std::string& title,
                                               const std::string& cancelText) {
    return std::make_unique<QtProgressPeer>(parent, title, cancelText);
}

}  // namespace platform::qt
