#pragma once

class CQVCOMDoc;

namespace settingfile {

// Before the document's engine code changes: keeps the unit the blocks were
// loaded for and the load's marks, unless an earlier change since the load did.
void KeepLoadedUnit(CQVCOMDoc& doc);

// After the change: the marks are the load's, and every block and map the
// document's unit now has that the loaded unit did not hold in the same form
// is marked not loaded, as a settings file's missing blocks are. Its values
// are not the user's (no file of the loaded unit holds them), so they are
// never sent.
void MarkWhatTheChangeLacks(CQVCOMDoc& doc);

}  // namespace settingfile
