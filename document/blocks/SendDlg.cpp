/*
 * Binds the dialog's choice to the radio group that starts at kAllRadio.
 */
#include "document/blocks/SendDlg.h"

#include "resources/ControlIds.h"

CSendDlg::CSendDlg(platform::Window* owner) : platform::Dialog(kTemplate, owner) {}

void CSendDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(ctlid::transmit::kAllRadio, m_nChoice);
}
