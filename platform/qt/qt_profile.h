#pragma once

#include <QSettings>
#include <QString>

#include <string>

#include "platform/profile.h"

namespace platform::qt {

// A profile in an INI file of the user's configuration directory, one file
// per key: "Torvik QV ORX\XQV COMM" is ~/.config/Torvik QV ORX/XQV COMM.ini.
// Nested names such as the section "ControlBars\State0" become nested groups.
class IniProfile : public Profile {
public:
    explicit IniProfile(const std::string& key);

    static QString FilePathForKey(const std::string& key);

    std::string GetString(const std::string& section, const std::string& entry,
                          const std::string& fallback = {}) const override;
    void WriteString(const std::string& section, const std::string& entry,
                     const std::string& value) override;

private:
    QSettings m_settings;
};

}  // namespace platform::qt
