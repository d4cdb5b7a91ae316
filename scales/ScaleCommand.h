#pragma once

#include <span>

#include "document/DocumentCommandRows.h"
#include "resources/ScaleForms.h"

class CQVCOMDoc;

// The Scale command (32818) and its steps: the launcher of a form and its
// choice. The application installs its row for the document to route.
namespace scales {

std::span<const DocumentCommand> ScaleCommands();

// The scale dialog of the unit, its save and the redraw.
void OnScaleSetting(CQVCOMDoc& doc, int id = 0);

// The launcher of a form: builds the texts, runs the form's dialog and, on
// OK, takes its texts back and parses them. 1 after OK, 2 otherwise.
int EditScale(CQVCOMDoc& doc, const scaleform::ScaleForm& form);

// The form of the document's unit model and channel groups; null when the
// command has none (a model outside 0-10, an input flag other than 0 or 1).
const scaleform::ScaleForm* SelectScaleForm(const CQVCOMDoc& doc);

}  // namespace scales
