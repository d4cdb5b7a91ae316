#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The engine-code choice ("エンジン型式変更"): an editable drop-down of the
// table's codes. The edit field starts with m_strCode and no entry selected;
// after OK m_strCode holds the text typed or chosen.
class CEngineCodeDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kEngineCodeDialog;
    static constexpr int kCodeCombo = ctlid::enginecode::kCodeCombo;

    explicit CEngineCodeDlg(std::vector<std::string> codes, platform::Window* owner = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strCode;

private:
    std::vector<std::string> m_codes;
};

// The 8 bytes of a code as typed or chosen, as CheckEngineCode takes them: a
// shorter code padded with blanks; nullopt for more than 8 characters, which
// no code has.
std::optional<std::array<std::uint8_t, 8>> EngineCodeBytes(const std::string& text);
