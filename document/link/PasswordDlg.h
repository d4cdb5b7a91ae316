#pragma once

#include <string>

#include "platform/dialog.h"

// The password entry ("パスワード入力"): one edit box; the dialog checks
// nothing. After OK m_strPassword holds the entry; it is wiped with the dialog.
class CPasswordDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = 153;
    static constexpr int kPasswordEdit = 1024;

    explicit CPasswordDlg(platform::Window* owner = nullptr);
    ~CPasswordDlg() override;

    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strPassword;
};
