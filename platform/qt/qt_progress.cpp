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
