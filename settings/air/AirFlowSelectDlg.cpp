/*
 * Binds the radio group to m_nDataSet, which the caller presets and reads after OK.
 */
#include "settings/air/AirFlowSelectDlg.h"

CAirFlowSelectDlg::CAirFlowSelectDlg(platform::Window* owner)
    : platform::Dialog(kTemplateId, owner) {}

void CAirFlowSelectDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(ctlid::airflowselect::kFirstDataRadio, m_nDataSet);
}
