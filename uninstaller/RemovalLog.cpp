/*
 * Collects the keys and values whose deletion failed and later tells which of them still exist.
 * Failures are added during the walk, and the registry is asked again only when the survivors are
 * wanted, so an item that has gone in the meantime is not reported.
 */
#include "uninstaller/RemovalLog.h"

#include <algorithm>

#include "platform/win_names.h"
#include "uninstaller/RegistryScan.h"

namespace sweepit {

namespace {

// Has no upper index: the search ends at the first index without a value, or at a name that is
// equal apart from case.
bool HasValue(const platform::Registry& registry, const std::string& key, const std::string& name) {
    for (int index = 0;; ++index) {
        const auto value = registry.ValueAt(key, index);
        if (!value)
            return false;
        if (platform::EqualsNoCase(value->name, name))
            return true;
    }
}

}  // namespace

void RemovalLog::Add(Item item) {
    // A key and a value are different items even with equal texts, so the kind is compared along
    // with both names, ignoring case. A key that refuses in several scans is kept once.
    const bool known = std::any_of(m_failed.begin(), m_failed.end(), [&](const Item& failed) {
        return failed.isValue == item.isValue && platform::EqualsNoCase(failed.key, item.key) &&
               platform::EqualsNoCase(failed.value, item.value);
    });
    if (!known)
        m_failed.push_back(std::move(item));
}

void RemovalLog::KeyFailed(const std::string& path) {
    Add({path, {}, false});
}

void RemovalLog::ValueFailed(const std::string& key, const std::string& name) {
    Add({key, name, true});
}

std::vector<std::string> RemovalLog::Survivors(const platform::Registry& registry) const {
    std::vector<std::string> survivors;
    for (const Item& item : m_failed) {
        // A key noted as failed may have been deleted by a later pass.
        if (item.isValue ? HasValue(registry, item.key, item.value) : registry.KeyExists(item.key))
            survivors.push_back(item.isValue ? JoinKey(item.key, item.value) : item.key);
    }
    return survivors;
}

void DeleteCheckedKey(platform::Registry& registry, const std::string& path, RemovalLog& log) {
    if (!registry.DeleteKey(path))
        log.KeyFailed(path);
}

}  // namespace sweepit
