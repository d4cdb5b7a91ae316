#pragma once

#include <string>

#include "platform/dialog.h"

// The About box: the program's version and, online, the unit's version.
class CAboutDlg : public platform::Dialog {
public:
    explicit CAboutDlg(platform::Window* owner = nullptr);

    bool OnInitDialog() override;

    std::string m_strProgramName;
    std::string m_strVersion;
};
