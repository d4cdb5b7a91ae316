/*
 * Builds the main frame's keyboard shortcuts as one table that pairs a key and its modifiers with
 * a command. Ctrl with a letter gives the file commands, F1 the help commands, and F2 to F6 the
 * map views. On the map keys Ctrl chooses the graph instead of the table, and on F2 and F3 Shift
 * chooses the second map. Shift+F6 breaks this pattern and goes to the previous pane.
 */
#include "platform/command.h"
#include "platform/keys.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"

using namespace cmdid;
using platform::kModCtrl;
using platform::kModNone;
using platform::kModShift;
namespace fw = platform::cmd;
namespace key = platform::key;

namespace {
// Counts from 1, so F(5) is kF1 + 4; this relies on consecutive function key codes.
constexpr int F(int n) {
    return key::kF1 + n - 1;
}
}  // namespace

std::vector<platform::AcceleratorResource> ShellAccelerators() {
    return {{resid::kMainFrame,
             {
                 {'N', kModCtrl, fw::kFileNew},
                 {'O', kModCtrl, fw::kFileOpen},
                 {'P', kModCtrl, fw::kFilePrint},
                 {F(1), kModNone, fw::kHelp},
                 {F(1), kModShift, fw::kContextHelp},
                 {F(2), kModNone, kIgnitionMapTable},
                 {F(2), kModCtrl, kIgnitionMapGraph},
                 {F(2), kModShift, kIgnitionMap2Table},
                 {F(2), kModCtrl | kModShift, kIgnitionMap2Graph},
                 {F(3), kModNone, kJetTimeMapTable},
                 {F(3), kModCtrl, kJetTimeMapGraph},
                 {F(3), kModShift, kJetTimeHiMapTable},
                 {F(3), kModCtrl | kModShift, kJetTimeHiMapGraph},
                 {F(4), kModNone, kFuelMapTable},
                 {F(4), kModCtrl, kFuelMapGraph},
                 {F(5), kModNone, kVvtInMapTable},
                 {F(5), kModCtrl, kVvtInMapGraph},
                 {F(6), kModNone, kVvtExMapTable},
                 {F(6), kModCtrl, kVvtExMapGraph},
                 {F(6), kModShift, fw::kPrevPane},
             }}};
}
