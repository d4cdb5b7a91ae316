#pragma once

#include "uninstaller/SweepitState.h"

namespace sweepit {

// What the start learns of the installed driver.
struct Detection {
    int RegistryLayout = kWindows98;
    bool deviceFound = false;  // Check1 is enabled
};

// The registry tests of the layout, in order, up to the first hit.
Detection DetectDevice(const Machine& machine, const ListLinesArray& ListLines);

// The Windows 2000 tests of the W2kinf lines: the USB device keys (against
// the identifiers from entry 1), the KVXPORT enumerator, the numbered inf files.
bool FindW2kDevice(const Machine& machine, const ListLinesArray& ListLines,
                   const std::string& WindowsDir);

// DetectDevice, then each line of the file sections looked for in its
// folder (a line holding a path separator is never found) and each W2kinf
// line's FindW2kDevice, up to the first hit.
Detection check_one(const Machine& machine, const ListLinesArray& ListLines,
                    const std::string& WindowsDir);

}  // namespace sweepit
