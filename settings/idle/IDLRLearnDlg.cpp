/*
 * Carries the idle learning texts between the caller's arrays and the controls; labels, texts and
 * in-use flags must be set before the dialog runs.
 */
#include "settings/idle/IDLRLearnDlg.h"

namespace id = ctlid::idlelearn;

CIdleLearnDlg::CIdleLearnDlg(platform::Window* owner) : Dialog(kTemplateId, owner) {}

bool CIdleLearnDlg::OnInitDialog() {
    const bool result = Dialog::OnInitDialog();
    for (std::size_t row = 0; row < kRows; ++row)
        EnableItem(id::kValueEdits[row], m_abRowInUse[row]);
    return result;
}

// The labels only go in; the texts go both ways unchecked.
void CIdleLearnDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t row = 0; row < kRows; ++row) {
        if (!dx.Saving())
            dx.Text(id::kRowLabels[row], m_astrLabel[row]);
        // Disabled rows are exchanged too, so the caller has to skip them by their flags.
        dx.Text(id::kValueEdits[row], m_astrValue[row]);
    }
    dx.Text(id::kLearnTempEdit, m_strLearnTemp);
}
