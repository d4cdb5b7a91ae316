#pragma once

#include "platform/resources.h"

namespace platform::qt {

// Qt's own texts (standard buttons, file, font and print dialogs) in the
// language of the run: Japanese from the system's Qt translations, else
// Qt's English.
void UseQtTranslations(Language language);

}  // namespace platform::qt
