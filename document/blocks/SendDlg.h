#pragma once

#include "platform/dialog.h"
#include "resources/TransmitSelectionTable.h"

// The transmit choice ("送信"): send everything or a selection. After OK
// m_nChoice holds 0 for "一括送信", 1 for "選択送信".
class CSendDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kTransmitDialog;

    explicit CSendDlg(platform::Window* owner = nullptr);

    void DoDataExchange(platform::DataExchange& dx) override;

    int m_nChoice = -1;
};
