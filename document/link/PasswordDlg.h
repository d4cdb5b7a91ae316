#pragma once

#include <string>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The password entry ("パスワード入力"): one edit box; the dialog checks
// nothing. After OK m_strPassword holds the entry; it is wiped with the dialog.
class CPasswordDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kPasswordDialog;
    static constexpr int kPasswordEdit = ctlid::password::kPasswordEdit;

    explicit CPasswordDlg(platform::Window* owner = nullptr);
    ~CPasswordDlg() override;

    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strPassword;
};
