#pragma once

#include <optional>
#include <string>

#include "uninstaller/RemovalLog.h"
#include "uninstaller/SweepitState.h"

namespace sweepit {

// The removal of one registry line: decides the registry layout again
// (returned in RegistryLayout) and runs that layout's steps. Stops when the
// adapter's enumerator key survives in a control set.
std::optional<RemovalStop> DeleteRegistryEntries(const Machine& machine,
                                                 const ListLinesArray& ListLines,
                                                 const std::string& line,
                                                 const std::string& WindowsDir, RemovalLog& log,
                                                 int& RegistryLayout);

}  // namespace sweepit
