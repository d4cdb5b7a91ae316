#pragma once

#include "resources/MapViewTexts.h"

// The Ghost Map Trace's state as the view's header shows it at (28 cx,
// cy / 2): blanks of the same width while the trace is off, so that writing
// them wipes the last state.
inline const char* TraceStateText(bool traceOn, bool paused) {
    if (!traceOn)
        return InCurrentLanguage(mapviewtext::kTraceOff);
    return paused ? InCurrentLanguage(mapviewtext::kTracePaused)
                  : InCurrentLanguage(mapviewtext::kTraceRunning);
}
