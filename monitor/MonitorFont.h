#pragma once

#include "platform/gdi.h"

struct SessionState;

// The document's display font at a character height in pixels (the size in
// tenths of a point divided by 10, as both monitor panes use it).
platform::Font MonitorFont(const SessionState* doc, int height);
