#pragma once

#include <string>

namespace logfile {

// Why a log reader refused a file, each with the message the user sees.
enum class LogMessage {
    PhyFileMissing,  // a required .phy conversion table is missing
    UnsupportedEngineCode,
    BadSamplingTime,  // sampling RateCode not 3, 4 or 5
    InvalidFile,      // a section log with a record length it cannot have
};

void ShowLogMessage(LogMessage message);
// The log at path cannot be opened or read.
void ShowCannotOpenLog(const std::string& path);
// A file the program writes (a log, its text export) could not be written.
void ShowCannotWriteFile(const std::string& path);

}  // namespace logfile
