#pragma once

#include "platform/win_files.h"
#include "platform/window.h"

namespace sweepit {

// Tells the user in one message of the symbolic links the files met and
// refused since the last report; each link is told only once.
void ReportRefusedLinks(platform::WinFiles& files, platform::Window* owner);

}  // namespace sweepit
