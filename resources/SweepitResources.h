#pragma once

#include "platform/resources.h"

// Sweepit's resources: its one window's template, in the language the
// platform chose. The program installs them in place of QVCOM's.
inline constexpr int kSweepitDialog = 100;

const platform::ResourceTables& SweepitResources();

// The template of Sweepit's window (its controls by ctlid::sweepit).
platform::DialogTemplate SweepitDialog();
