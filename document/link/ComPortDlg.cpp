/*
 * Offers the port names in a combo box and carries its text to and from m_strPortName.
 */
#include "document/link/ComPortDlg.h"

#include <utility>

#include "platform/serial_port.h"

CComPortDlg::CComPortDlg(std::string portName, platform::Window* owner)
    : platform::Dialog(kTemplate, owner), m_strPortName(std::move(portName)) {}

bool CComPortDlg::OnInitDialog() {
    ComboReset(kPortCombo);
    bool presetListed = false;
    // Both lists go through here, so presetListed tells whether either one had the preset: with
    // COM3 preset, the fixed names already set it and the last step adds no second COM3.
    auto add = [&](const std::string& name) {
        ComboAdd(kPortCombo, name);
        presetListed = presetListed || name == m_strPortName;
    };
    for (const char* name : platform::kComPortNames)
        add(name);
    for (const std::string& device : platform::SystemSerialDevices())
        add(device);
    // A device stored earlier and unplugged since stays choosable.
    if (!presetListed && !m_strPortName.empty())
        add(m_strPortName);
    return platform::Dialog::OnInitDialog();
}

void CComPortDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.ComboText(kPortCombo, m_strPortName);
}
