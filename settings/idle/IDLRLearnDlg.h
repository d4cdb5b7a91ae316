#pragma once

#include <array>
#include <string>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The idle learning dialog (template 414): the six idle air values under
// their row labels and the learning start temperature, as texts. The caller
// fills them, says which rows are in use (the edits of the others are
// disabled), runs the dialog and, after 設定, reads and checks the texts.
class CIdleLearnDlg : public platform::Dialog {
public:
    static constexpr int kTemplateId = resid::kIdleLearnDialog;
    static constexpr std::size_t kRows = ctlid::idlelearn::kValueEdits.size();

    explicit CIdleLearnDlg(platform::Window* owner = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::array<std::string, kRows> m_astrValue;
    std::string m_strLearnTemp;
    std::array<std::string, kRows> m_astrLabel;
    std::array<bool, kRows> m_abRowInUse{};
};
