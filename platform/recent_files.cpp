/*
 * Keeps a list of paths, newest first and without duplicates, and carries it to and from a profile
 * section. Loading and saving share the same slot names, File1 for index 0 and so on, and both go
 * through m_size slots.
 */
#include <algorithm>

#include "platform/application.h"
#include "platform/profile.h"

namespace platform {

namespace {

const char kSection[] = "Recent File List";

std::string EntryName(int index) {
    return "File" + std::to_string(index + 1);
}

}  // namespace

void RecentFiles::Add(const std::string& path) {
    if (m_size <= 0 || path.empty())
        return;
    // Taking out an equal path first moves it to the front instead of listing it twice: adding c
    // to a, b, c gives c, a, b.
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (static_cast<int>(m_entries.size()) > m_size)
        m_entries.resize(static_cast<std::size_t>(m_size));
}

void RecentFiles::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(m_entries.size())) {
        m_entries.erase(m_entries.begin() + index);
    }
}

void RecentFiles::Load(const Profile& profile) {
    m_entries.clear();
    for (int i = 0; i < m_size; ++i) {
        std::string path = profile.GetString(kSection, EntryName(i));
        // Empty slots are skipped and the gap closes: with only File1 and File3 filled, they
        // become entries 0 and 1.
        if (!path.empty() &&
            std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end()) {
            m_entries.push_back(std::move(path));
        }
    }
}

void RecentFiles::Save(Profile& profile) const {
    // Every slot is written, so that entries dropped since the load disappear.
    for (int i = 0; i < m_size; ++i) {
        const bool used = i < static_cast<int>(m_entries.size());
        profile.WriteString(kSection, EntryName(i),
                            used ? m_entries[static_cast<std::size_t>(i)] : "");
    }
}

}  // namespace platform
