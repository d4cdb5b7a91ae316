#pragma once

#include <string>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The small dialogs in which the user types one value. Each only carries the
// text of its edit control: the caller presets m_strValue, runs the dialog
// and, after OK, reads, checks and converts the text itself.
class CValueDialog : public platform::Dialog {
public:
    static constexpr int kValueEdit = ctlid::value::kValueEdit;

    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strValue;

protected:
    CValueDialog(int templateId, platform::Window* owner);
};

// A plain value (template 142).
class CValueEditDlg : public CValueDialog {
public:
    static constexpr int kTemplateId = resid::kValueEditDialog;
    explicit CValueEditDlg(platform::Window* owner = nullptr);
};

// A value to add ("+"), to subtract ("-") or to take as it stands (template 161).
class CValueAddDlg : public CValueDialog {
public:
    static constexpr int kTemplateId = resid::kValueAddDialog;
    explicit CValueAddDlg(platform::Window* owner = nullptr);
};

// A factor ("*") or a value to take as it stands (template 215).
class CValueMulDlg : public CValueDialog {
public:
    static constexpr int kTemplateId = resid::kValueMulDialog;
    explicit CValueMulDlg(platform::Window* owner = nullptr);
};
