/*
 * Looks up and stores profile strings in a map of sections, each a map of entries; a lookup adds
 * nothing, while a write creates what is missing.
 */
#include "platform/headless/memory_profile.h"

namespace platform::headless {

// An entry written as an empty string comes back empty; the fallback stands in only for a missing
// section or entry.
std::string MemoryProfile::GetString(const std::string& section, const std::string& entry,
                                     const std::string& fallback) const {
    const auto inSection = m_sections->find(section);
    if (inSection == m_sections->end())
        return fallback;
    const auto found = inSection->second.find(entry);
    return found == inSection->second.end() ? fallback : found->second;
}

void MemoryProfile::WriteString(const std::string& section, const std::string& entry,
                                const std::string& value) {
    (*m_sections)[section][entry] = value;
}

bool MemoryProfile::Has(const std::string& section, const std::string& entry) const {
    const auto inSection = m_sections->find(section);
    return inSection != m_sections->end() && inSection->second.count(entry) != 0;
}

}  // namespace platform::headless
