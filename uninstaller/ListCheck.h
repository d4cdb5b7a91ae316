#pragma once

#include <optional>
#include <string_view>

#include "uninstaller/SweepitState.h"

namespace sweepit {

// The rules a list entry can break.
enum class ListRule {
    NoPath,            // a file line holds "\", "/", ":" or ".."
    NotOnlyWildcards,  // a file line is wildcards and dots only ("*", "*.*")
    NamedStem,         // a pattern has fewer than 3 characters other than wildcards and
                       // dots before its last dot, or in all of it without a dot
                       // ("*.sys", "*s.sys", "*a*", "??.sys")
    Identifier,        // a device identifier is not VID_xxxx&PID_xx to VID_xxxx&PID_xxxx
    Separator,         // the separator is not within entries 2-50
};

struct ListFault {
    int entry = 0;  // ListLines index
    ListRule rule = ListRule::NoPath;
};

// Checks the list as the removal walk reads it: the device identifiers from
// entry 2 up to the separator, and the lines of the four file sections.
// Entry 1 and the registry and W2kinf lines are not checked.
std::optional<ListFault> CheckList(const ListLinesArray& ListLines);

// Whether a device identifier has the form VID_ + 4 hex digits + &PID_ + 2
// to 4 hex digits.
bool IsDeviceIdentifier(std::string_view text);

}  // namespace sweepit
