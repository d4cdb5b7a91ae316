/*
 * Carries the allotment values between public strings and the edit fields; the caller fills the
 * strings before DoModal and parses them itself after OK.
 */
#include "mapview/AllotDialogs.h"

CEvenAllotDlg::CEvenAllotDlg(platform::Window* owner) : Dialog(kTemplateId, owner) {}

bool CEvenAllotDlg::OnInitDialog() {
    const bool result = Dialog::OnInitDialog();
    for (std::size_t k = 0; k < kCorners.size(); ++k) {
        // A block one column wide has texts for corners 0 and 2 only, so 1 and 3 are hidden.
        if (!m_strCorner[k].empty())
            continue;
        ShowItem(kCorners[k].edit, false);
        ShowItem(kCorners[k].label, false);
    }
    return result;
}

void CEvenAllotDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t k = 0; k < kCorners.size(); ++k)
        dx.Text(kCorners[k].edit, m_strCorner[k]);
}

CAxisAllotDlg::CAxisAllotDlg(int templateId, platform::Window* owner) : Dialog(templateId, owner) {}

void CAxisAllotDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(kStart, m_strStart);
    dx.Text(kEnd, m_strEnd);
}
