#pragma once

#include <optional>
#include <string>
#include <vector>

#include "uninstaller/RemovalLog.h"
#include "uninstaller/SweepitState.h"

namespace sweepit {

// What the walk asks of its window.
class WalkWindow {
public:
    virtual ~WalkWindow() = default;
    virtual void ShowProgressBox(int box) = 0;  // 0-26: Label9 to Label35
    // Whether the user ended the program (Exit, or closing the window) while
    // the pending events ran.
    virtual bool Ended() const = 0;
};

struct WalkResult {
    enum class End { Completed, Stopped, Exited };
    End end = End::Completed;
    std::optional<RemovalStop> stop;     // when Stopped
    std::vector<std::string> survivors;  // registry items that refused deletion
    int RegistryLayout = kWindows98;     // as last decided
};

// The removal walk over the list: each line goes to its section's handler,
// the section's progress boxes show after it, then the section's pause and
// the pending events; the W2kinf lines run the numbered inf search 50 times
// each. The layout starts as detected and is decided again by each registry line.
WalkResult RunRemovalWalk(const Machine& machine, const ListLinesArray& ListLines,
                          const std::string& WindowsDir, int RegistryLayout, WalkWindow& window);

}  // namespace sweepit
