// Opening the port to the unit: the user confirms or changes the port, the
// line is set to 19200 baud 8E1, and the choice is kept in the option file.

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/link/ComPortDlg.h"
#include "resources/ConnectTexts.h"

int CQVCOMDoc::OpenPort(const std::string& portName) {
    CComPortDlg dialog(portName);
    if (dialog.DoModal() != platform::kIdOk)
        return 0;
    m_strPortName = dialog.m_strPortName;

    std::string reason;
    std::unique_ptr<platform::SerialPort> port = platform::OpenSerialPort(m_strPortName, reason);
    if (!port) {
        std::string text = InCurrentLanguage(connecttext::kPortUnusable);
        if (!reason.empty())
            text += "\n" + reason;
        ShowAppMessage(text);
        return 0;
    }
    platform::LineSettings settings;
    if (!port->GetLineSettings(settings)) {
        ShowAppMessage(InCurrentLanguage(connecttext::kPortSettingsWrong));
        return 0;
    }
    settings.baudRate = 19200;
    settings.dataBits = 8;
    settings.parity = platform::Parity::Even;
    settings.stopBits = 1;
    if (!port->SetLineSettings(settings)) {
        ShowAppMessage(InCurrentLanguage(connecttext::kPortSettingsWrong));
        return 0;
    }
    m_dcb = settings;
    m_hPort = std::move(port);
    WriteComPortName();
    return 1;
}
