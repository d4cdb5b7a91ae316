/*
 * Shows the text for a refused log in the current language.
 */
#include "document/logs/LogMessages.h"

#include <array>

#include "document/AppMessage.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "resources/LogTexts.h"

namespace logfile {

namespace {

// The enum value is the table index, so both must keep the same order.
static_assert(logtext::kLogMessages.size() ==
              static_cast<std::size_t>(LogMessage::InvalidFile) + 1);

}  // namespace

void ShowLogMessage(LogMessage message) {
    ShowAppMessage(InCurrentLanguage(logtext::kLogMessages[static_cast<std::size_t>(message)]));
}

}  // namespace logfile
