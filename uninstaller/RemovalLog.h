#pragma once

#include <string>
#include <vector>

#include "platform/registry.h"

namespace sweepit {

// Why the removal had to stop: a file that is still there after its deletion
// (its name), the adapter's enumerator key that survived in a control set
// (the set's path line), or a change that the machine could not keep (the
// file that was not written and why).
struct RemovalStop {
    enum class Kind { File, AdapterKey, NotWritten };
    Kind kind = Kind::File;
    std::string text;
};

// No delete-and-look-again loop deletes more often than this in one scan,
// so that a key that refuses deletion cannot hold a scan for ever.
inline constexpr int kMaxDeletionsPerScan = 256;

// The registry deletions that failed during the walk, each once.
class RemovalLog {
public:
    void KeyFailed(const std::string& path);
    void ValueFailed(const std::string& key, const std::string& name);
    // What is still in the registry of what failed, by path ("key\value name").
    std::vector<std::string> Survivors(const platform::Registry& registry) const;

private:
    struct Item {
        std::string key;
        std::string value;  // empty: the key itself
        bool isValue = false;
    };
    void Add(Item item);

    std::vector<Item> m_failed;
};

// Deletes a key and notes it when it refuses.
void DeleteCheckedKey(platform::Registry& registry, const std::string& path, RemovalLog& log);

}  // namespace sweepit
