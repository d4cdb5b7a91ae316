#pragma once

#include <QFont>

#include <string>

#include "platform/gdi.h"
#include "platform/resources.h"

class QPaintDevice;

namespace platform::qt {

// The installed font standing for a logical font of the program: the faces
// it names are mapped to fonts that hold Japanese, and its height follows the
// program's rules (negative: character height, positive: cell height).
QFont QtFont(const Font& font);

// The cell a logical font asks for: its character height (negative height)
// or cell height (positive), a default cell for 0.
int CellHeight(const Font& font);

// The font standing for a logical font drawn in exact cells on a device: its
// ascent and descent together fit CellHeight(font) there, as the program's
// faces, which have no internal leading, do.
QFont QtFontInCell(const Font& font, QPaintDevice* device);

// A dialog template's font at its point size.
QFont QtDialogFont(const std::string& face, int pointSize);

// A control's own font (its face, size and weight).
QFont QtControlFont(const ControlFont& font);

// Whether text in the face can be shown: an installed family, or one of the
// program's own face names that this backend maps to installed fonts.
bool IsFaceAvailable(const std::string& face);

}  // namespace platform::qt
