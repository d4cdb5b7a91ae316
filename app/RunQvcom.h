#pragma once

// Runs QVCOM on the installed toolkit: installs the program's resources and
// runs the application until the user ends it from the start dialog.
// Returns the exit code.
int RunQvcom();
