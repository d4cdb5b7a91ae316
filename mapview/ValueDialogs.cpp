#include "mapview/ValueDialogs.h"

CValueDialog::CValueDialog(int templateId, platform::Window* owner) : Dialog(templateId, owner) {}

// The text goes both ways unchecked: what it means is the caller's business.
void CValueDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(kValueEdit, m_strValue);
}

CValueEditDlg::CValueEditDlg(platform::Window* owner) : CValueDialog(kTemplateId, owner) {}

CValueAddDlg::CValueAddDlg(platform::Window* owner) : CValueDialog(kTemplateId, owner) {}

CValueMulDlg::CValueMulDlg(platform::Window* owner) : CValueDialog(kTemplateId, owner) {}
