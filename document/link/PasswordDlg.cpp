/*
 * Moves the typed text between the edit box and m_strPassword, and overwrites that string on
 * destruction.
 */
#include "document/link/PasswordDlg.h"

#include "document/link/SecureClear.h"

CPasswordDlg::CPasswordDlg(platform::Window* owner) : platform::Dialog(kTemplate, owner) {}

CPasswordDlg::~CPasswordDlg() {
    SecureClear(m_strPassword);
}

void CPasswordDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(kPasswordEdit, m_strPassword);
}
