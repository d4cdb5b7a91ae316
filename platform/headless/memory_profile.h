#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/profile.h"

namespace platform::headless {

// An in-memory profile. Copies share the same entries, so every profile the
// program opens under one key sees what an earlier one wrote.
class MemoryProfile : public Profile {
public:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    MemoryProfile() : m_sections(std::make_shared<Sections>()) {}

    std::string GetString(const std::string& section, const std::string& entry,
                          const std::string& fallback = {}) const override;
    void WriteString(const std::string& section, const std::string& entry,
                     const std::string& value) override;
    bool Has(const std::string& section, const std::string& entry) const;
    const Sections& All() const { return *m_sections; }

private:
    std::shared_ptr<Sections> m_sections;
};

}  // namespace platform::headless
