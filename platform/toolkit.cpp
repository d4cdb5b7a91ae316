#include "platform/toolkit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Toolkit* g_toolkit = nullptr;
}

Toolkit& CurrentToolkit() {
    if (!g_toolkit) {
        // Every window, timer and box goes through the backend: running on
        // without one could only crash later, further from the cause.
        std::fputs("platform: no toolkit installed (SetToolkit was not called)\n", stderr);
        std::abort();
    }
    return *g_toolkit;
}

void SetToolkit(Toolkit* toolkit) {
    g_toolkit = toolkit;
}

}  // namespace platform
