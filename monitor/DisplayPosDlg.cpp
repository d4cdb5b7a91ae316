/*
 * Links the edit field to m_strStart as text, leaving its interpretation to the caller.
 */
#include "monitor/DisplayPosDlg.h"

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

CDisplayPosDlg::CDisplayPosDlg(platform::Window* owner)
    : Dialog(resid::kDisplayPositionDialog, owner) {}

void CDisplayPosDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(ctlid::displaypos::kStartEdit, m_strStart);
}
