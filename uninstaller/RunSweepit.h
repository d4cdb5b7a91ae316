#pragma once

#include <string>
#include <vector>

// Runs Sweepit on the installed toolkit against the machine kept under a
// root directory (platform/machine_root.h), given as "--root <dir>" or as
// the one argument; "--help" prints the usage. Returns the exit code: 0 when
// the program ran (whatever the user chose) or printed its usage, 1 when its
// start failed, 2 when no root was given, the machine's files are unusable or
// the removal stopped on a change they could not keep (each said in a window
// and on the error stream).
int RunSweepit(const std::vector<std::string>& arguments);

// Whether the arguments ask for the usage ("--help" or "-h"), and the usage
// printed on the output stream: neither needs a window system.
bool AsksForHelp(const std::vector<std::string>& arguments);
void PrintHelp();
