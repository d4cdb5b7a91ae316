#pragma once

#include <string>

#include "platform/dialog.h"

// The display position (template 340): the time, in seconds, that the
// graph's left edge moves to. The caller reads the text.
class CDisplayPosDlg : public platform::Dialog {
public:
    explicit CDisplayPosDlg(platform::Window* owner = nullptr);
    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strStart;
};
