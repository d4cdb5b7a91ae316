#include "document/blocks/SendDlg.h"

CSendDlg::CSendDlg(platform::Window* owner) : platform::Dialog(kTemplate, owner) {}

void CSendDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(kTransmitAllRadio, m_nChoice);
}
