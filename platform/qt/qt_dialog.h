#pragma once

#include <QDialog>

#include <map>
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/qt_widget_peer.h"
#include "platform/resources.h"

namespace platform::qt {

// The window of a running dialog. Escape, the close button and Enter go to
// the program's dialog, which decides whether it ends.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, QWidget* parent);
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dialog& m_dialog;
};

// A dialog template realised as a Qt dialog: each control at its template
// place, notifications to the dialog's OnControl, control access by id.
class QtDialogPeer : public DialogPeer, public QtWidgetPeer {
public:
    QtDialogPeer(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent);
    ~QtDialogPeer() override;

    QWidget* Widget() const override { return m_window.get(); }

    // Runs the dialog modally until it ends; returns its result.
    int Run();
    // Ends the dialog without a user (tests): clicks the button of the id, or
    // tells the dialog of a click of an id without one; a dialog still
    // running afterwards is cancelled.
    int Answer(int buttonId);

    void SetTitle(const std::string& title) override;
    void Show(bool show) override;
    Rect ClientRect() const override;

    std::string GetItemText(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    void EnableItem(int id, bool enable) override;
    bool IsItemEnabled(int id) const override;
    void ShowItem(int id, bool show) override;
    bool IsItemVisible(int id) const override;
    Rect GetItemRect(int id) const override;
    Size MeasureItemText(int id, const std::string& text) const override;
    void MoveItem(int id, const Rect& rect) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int check) override;
    void ComboReset(int id) override;
    void ComboAdd(int id, const std::string& text) override;
    int ComboCount(int id) const override;
    std::string ComboItem(int id, int index) const override;
    int ComboGetSel(int id) const override;
    void ComboSetSel(int id, int index) override;
    void SetFocusItem(int id) override;
    bool SetItemImage(int id, const std::string& hostPath) override;
    void SetClientSize(Size size) override;
    void CenterOnScreen() override;
    void CenterOverOwner() override;
    void EndModal(int result) override;

private:
    struct Control {
        ControlKind kind;
        QWidget* widget;
        std::string text;  // as set, mnemonic marks included
    };

    void Realise(const DialogTemplate& dialogTemplate);
    void Connect(int id, const Control& control);
    QWidget* Item(int id) const;
    const Control* Find(int id) const;

    Dialog& m_dialog;
    int m_templateId;
    std::unique_ptr<DialogWindow> m_window;
    std::map<int, Control> m_controls;
    bool m_ended = false;
    int m_result = kIdCancel;
    bool m_quiet = false;  // the program changes a selection: no notification
};

}  // namespace platform::qt
