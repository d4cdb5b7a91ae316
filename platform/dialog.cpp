/*
 * Runs a modal dialog and forwards control access to the toolkit's peer object, which exists only
 * while the dialog runs. DoModal hands the dialog to the toolkit; OnInitDialog loads the controls
 * through UpdateData(false), and a click on OK stores them through UpdateData(true) before
 * EndDialog. Both directions run the same DoDataExchange override. The accessors fetch the peer
 * anew on each call and fall back to a neutral value without one.
 */
#include "platform/dialog.h"

#include "platform/message_box.h"
#include "platform/toolkit.h"

namespace platform {

Dialog::Dialog(int templateId, Window* owner) : m_templateId(templateId), m_owner(owner) {}

int Dialog::DoModal() {
    const int result = CurrentToolkit().RunDialog(*this);
    // The peer may go only after RunDialog has returned, because the handlers that run inside it
    // still read and write the controls.
    DestroyPeer();
    return result;
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // UpdateData fails only when there is no peer, and DoDataExchange returns nothing, so an
    // exchange cannot keep the dialog open through this test. A dialog that validates its input
    // must override OnOK and not call the base when the input is bad.
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::OnControl(int id, int code) {
    // Selection, edit and focus notifications stop here. An override that handles other controls
    // must pass OK and Cancel clicks on to this method, or the two buttons do nothing.
    if (code != notify::kClicked)
        return;
    if (id == kIdOk)
        OnOK();
    if (id == kIdCancel)
        OnCancel();
}

// Returns whether an exchange took place, not whether the values were acceptable. Without a peer
// DoDataExchange is not called, so the members keep their values instead of being overwritten with
// empty ones.
bool Dialog::UpdateData(bool saving) {
    if (!GetDialogPeer())
        return false;
    DataExchange exchange(*this, saving);
    DoDataExchange(exchange);
    return true;
}

// Only asks the peer to end the modal loop; the result reaches the caller when RunDialog returns
// in DoModal.
void Dialog::EndDialog(int result) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->EndModal(result);
}

DialogPeer* Dialog::GetDialogPeer() const {
    // The cast gives null both when there is no peer and when the peer is not a dialog's, so
    // callers need just one test.
    return dynamic_cast<DialogPeer*>(Peer());
}

// Outside DoModal there are no controls: reads give empty values, writes do nothing.
std::string Dialog::GetItemText(int id) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->GetItemText(id) : std::string{};
}

void Dialog::SetItemText(int id, const std::string& text) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->SetItemText(id, text);
}

bool Dialog::SetItemImage(int id, const std::string& hostPath) {
    DialogPeer* peer = GetDialogPeer();
    // False covers a missing peer as well as an image that could not be loaded.
    return peer && peer->SetItemImage(id, hostPath);
}

void Dialog::EnableItem(int id, bool enable) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->EnableItem(id, enable);
}

void Dialog::ShowItem(int id, bool show) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->ShowItem(id, show);
}

Rect Dialog::GetItemRect(int id) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->GetItemRect(id) : Rect{};
}

Size Dialog::MeasureItemText(int id, const std::string& text) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->MeasureItemText(id, text) : Size{};
}

void Dialog::MoveItem(int id, const Rect& rect) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->MoveItem(id, rect);
}

int Dialog::GetCheck(int id) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->GetCheck(id) : 0;
}

void Dialog::SetCheck(int id, int check) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->SetCheck(id, check);
}

void Dialog::ComboReset(int id) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->ComboReset(id);
}

void Dialog::ComboAdd(int id, const std::string& text) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->ComboAdd(id, text);
}

int Dialog::ComboCount(int id) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->ComboCount(id) : 0;
}

std::string Dialog::ComboItem(int id, int index) const {
    const DialogPeer* peer = GetDialogPeer();
    return peer ? peer->ComboItem(id, index) : std::string{};
}

int Dialog::ComboGetSel(int id) const {
    const DialogPeer* peer = GetDialogPeer();
    // The fallback is -1, not 0, since 0 would name the first item as selected.
    return peer ? peer->ComboGetSel(id) : -1;
}

void Dialog::ComboSetSel(int id, int index) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->ComboSetSel(id, index);
}

void Dialog::SetClientSize(Size size) {
    if (DialogPeer* peer = GetDialogPeer())
        peer->SetClientSize(size);
}

void Dialog::CenterOverOwner() {
    if (DialogPeer* peer = GetDialogPeer())
        peer->CenterOverOwner();
}

void Dialog::CenterOnScreen() {
    if (DialogPeer* peer = GetDialogPeer())
        peer->CenterOnScreen();
}

}  // namespace platform
