#pragma once

#include <string>

namespace logfile {

// Why a log reader refused a file, each with the message the user sees.
enum class LogMessage {
    PhyFileMissing,   // a required .phy conversion table is missing
    BadSamplingTime,  // sampling RateCode not 3, 4 or 5
    InvalidFile,      // a section log with a record length it cannot have
};

void ShowLogMessage(LogMessage message);

}  // namespace logfile
