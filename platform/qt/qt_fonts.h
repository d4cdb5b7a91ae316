#pragma once

#include <QFont>

#include <string>

#include "platform/gdi.h"
#include "platform/resources.h"

namespace platform::qt {

// The installed font standing for a logical font of the program: the faces
// it names are mapped to fonts that hold Japanese, and its height follows the
// program's rules (negative: character height, positive: cell height).
QFont QtFont(const Font& font);

// A dialog template's font at its point size.
QFont QtDialogFont(const std::string& face, int pointSize);

// A control's own font (its face, size and weight).
QFont QtControlFont(const ControlFont& font);

// Whether text in the face can be shown: an installed family, or one of the
// program's own face names that this backend maps to installed fonts.
bool IsFaceAvailable(const std::string& face);

}  // namespace platform::qt
