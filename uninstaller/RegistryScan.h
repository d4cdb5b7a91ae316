#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "uninstaller/SweepitState.h"

namespace sweepit {

// A key path and a name below it, with one "\" between them.
std::string JoinKey(std::string_view path, std::string_view name);

// The name of subkey `index` of the key, as a 256-character buffer takes it:
// KeyName is empty and the result false when there is none or it would not
// fit with its closing NUL.
bool GetSubkeyByIndex(const platform::Registry& registry, std::string_view key, int index,
                      std::string& KeyName);

// The value at the index with its name, type and data (zero-length data
// included); false when there is none or its name would not fit a
// 256-character buffer.
bool GetValueByIndex(const platform::Registry& registry, std::string_view key, int index,
                     platform::RegistryValue& value);

// The registry layout: Windows 2000 when one of the subkeys 0 to 50 of the
// Control key is "COM Name Arbiter", else Windows 98.
int DecideRegistryLayout(const platform::Registry& registry);

// The device identifiers: the entries from `first` up to the separator or
// entry 50.
std::vector<std::string_view> DeviceIdentifiers(const ListLinesArray& ListLines, int first = 2);

// Whether a name contains one of the identifiers; an empty one matches nothing.
bool ContainsIdentifier(std::string_view name, const std::vector<std::string_view>& identifiers);

// The first of subkeys 0 to last of the key whose name passes the test, or empty.
template <class Test>
std::string FindSubkey(const platform::Registry& registry, std::string_view key, int last,
                       Test test) {
    std::string name;
    for (int index = 0; index <= last && GetSubkeyByIndex(registry, key, index, name); ++index) {
        if (test(name))
            return name;
    }
    // The one string returned on every path: GCC 12 misreads a move of it.
    name.clear();
    return name;
}

}  // namespace sweepit
