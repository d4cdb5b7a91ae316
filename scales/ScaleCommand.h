#pragma once

#include "resources/ScaleForms.h"

class CQVCOMDoc;

// The Scale command's steps: the launcher of a form and its choice.
namespace scales {

// The launcher of a form: builds the texts, runs the form's dialog and, on
// OK, takes its texts back and parses them. 1 after OK, 2 otherwise.
int EditScale(CQVCOMDoc& doc, const scaleform::ScaleForm& form);

// The form of the document's unit model and channel groups; null when the
// command has none (a model outside 0-10, an input flag other than 0 or 1).
const scaleform::ScaleForm* SelectScaleForm(const CQVCOMDoc& doc);

}  // namespace scales
