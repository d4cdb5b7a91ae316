#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

class Dialog;

// Moves values between a dialog's controls and the dialog object's members.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}
    bool Saving() const { return m_saving; }
    void Text(int id, std::string& value);
    void Check(int id, int& value);  // 0/1
    // Index within the radio group, -1 none. The group is the template's run
    // of radio buttons from firstId up to the next group start.
    void Radio(int firstId, int& index);
    void ComboIndex(int id, int& index);  // selected item, -1 none
    // Saving: the combo's text. Loading: an editable combo gets the text; a
    // drop-down list selects the first item beginning with it (any case).
    void ComboText(int id, std::string& value);

private:
    Dialog& m_dialog;
    bool m_saving;
};

// Control notifications.
namespace notify {
inline constexpr int kClicked = 0;    // button or check box
inline constexpr int kSelChange = 1;  // combo or list selection
inline constexpr int kEditChange = 0x300;
inline constexpr int kKillFocus = 0x200;
}  // namespace notify

// The backend's realisation of a dialog template while it runs.
class DialogPeer : public WindowPeer {
public:
    // A combo box's text is its edit field's, or a drop-down list's selected item.
    virtual std::string GetItemText(int id) const = 0;
    virtual void SetItemText(int id, const std::string& text) = 0;
    virtual void EnableItem(int id, bool enable) = 0;
    virtual bool IsItemEnabled(int id) const = 0;
    virtual void ShowItem(int id, bool show) = 0;
    virtual bool IsItemVisible(int id) const = 0;
    virtual Rect GetItemRect(int id) const = 0;  // client pixels
    // The size in pixels of a text in the control's font.
    virtual Size MeasureItemText(int id, const std::string& text) const = 0;
    virtual void MoveItem(int id, const Rect& rect) = 0;
    virtual int GetCheck(int id) const = 0;
    virtual void SetCheck(int id, int check) = 0;
    virtual void ComboReset(int id) = 0;
    virtual void ComboAdd(int id, const std::string& text) = 0;
    virtual int ComboCount(int id) const = 0;
    virtual std::string ComboItem(int id, int index) const = 0;
    virtual int ComboGetSel(int id) const = 0;
    virtual void ComboSetSel(int id, int index) = 0;
    virtual void SetFocusItem(int id) = 0;
    // Loads an image file (a host path) into a picture control, which takes
    // the image's size; false when the file holds no image it can read. A
    // backend without pictures loads nothing.
    virtual bool SetItemImage(int id, const std::string& hostPath) {
        (void)id;
        (void)hostPath;
        return false;
    }
    virtual void SetClientSize(Size size) = 0;
    virtual void CenterOnScreen() = 0;
    // Centred over the window the dialog belongs to (on the screen without one).
    virtual void CenterOverOwner() = 0;
    virtual void EndModal(int result) = 0;
};

// A modal dialog from a resource template.
class Dialog : public Window {
public:
    Dialog(int templateId, Window* owner = nullptr);
    int TemplateId() const { return m_templateId; }
    Window* Owner() const { return m_owner; }

    // Realises the template, runs OnInitDialog and a nested event loop until
    // EndDialog; returns the result (kIdOk, kIdCancel or a button id). The
    // controls are gone when it returns: read them in OnOK or DoDataExchange.
    virtual int DoModal();
    virtual bool OnInitDialog();  // runs UpdateData(false)
    virtual void DoDataExchange(DataExchange& dx) { (void)dx; }
    virtual void OnOK();      // UpdateData(true), then EndDialog(kIdOk)
    virtual void OnCancel();  // EndDialog(kIdCancel)
    // A control notification; default: OK and Cancel buttons.
    virtual void OnControl(int id, int code);
    bool UpdateData(bool saving);
    void EndDialog(int result);

    // Control access while the dialog runs (forwarded to the backend).
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    Rect GetItemRect(int id) const;
    Size MeasureItemText(int id, const std::string& text) const;
    void MoveItem(int id, const Rect& rect);
    int GetCheck(int id) const;
    void SetCheck(int id, int check);
    void ComboReset(int id);
    void ComboAdd(int id, const std::string& text);
    int ComboCount(int id) const;
    std::string ComboItem(int id, int index) const;
    int ComboGetSel(int id) const;
    void ComboSetSel(int id, int index);
    bool SetItemImage(int id, const std::string& hostPath);
    void SetClientSize(Size size);
    void CenterOnScreen();
    void CenterOverOwner();
    DialogPeer* GetDialogPeer() const;

private:
    int m_templateId;
    Window* m_owner;
};

}  // namespace platform
