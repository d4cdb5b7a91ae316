#pragma once

#include <string>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The port choice: "COM1" to "COM6" and the system's serial devices, preset
// with the port in use; after OK m_strPortName holds the chosen text.
class CComPortDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kComPortDialog;
    static constexpr int kPortCombo = ctlid::comport::kPortCombo;

    explicit CComPortDlg(std::string portName, platform::Window* owner = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strPortName;
};
