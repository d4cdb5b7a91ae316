/*
 * Lets the user pick or type an engine code and turns the resulting text into the fixed 8 bytes
 * that a code occupies.
 */
#include "document/files/EngineCodeDlg.h"

#include <algorithm>
#include <utility>

CEngineCodeDlg::CEngineCodeDlg(std::vector<std::string> codes, platform::Window* owner)
    : platform::Dialog(kTemplate, owner), m_codes(std::move(codes)) {}

// The exchange runs before the list is filled, so no entry is selected.
bool CEngineCodeDlg::OnInitDialog() {
    const bool result = platform::Dialog::OnInitDialog();
    for (const std::string& code : m_codes)
        ComboAdd(kCodeCombo, code);
    return result;
}

void CEngineCodeDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.ComboText(kCodeCombo, m_strCode);
}

std::optional<std::array<std::uint8_t, 8>> EngineCodeBytes(const std::string& text) {
    std::array<std::uint8_t, 8> code;
    // Tested before the copy, which would otherwise run past the array. Empty text passes and
    // gives eight blanks.
    if (text.size() > code.size())
        return std::nullopt;
    code.fill(' ');
    std::copy(text.begin(), text.end(), code.begin());
    return code;
}
