#pragma once

#include <string>

namespace platform {

// The program's per-user settings under one key (one key per start mode, so
// that each mode keeps its own windows and recent files), organised in
// sections and entries like an INI file.
class Profile {
public:
    virtual ~Profile() = default;
    virtual std::string GetString(const std::string& section, const std::string& entry,
                                  const std::string& fallback = {}) const = 0;
    virtual void WriteString(const std::string& section, const std::string& entry,
                             const std::string& value) = 0;
    int GetInt(const std::string& section, const std::string& entry, int fallback) const;
    void WriteInt(const std::string& section, const std::string& entry, int value);
};

}  // namespace platform
