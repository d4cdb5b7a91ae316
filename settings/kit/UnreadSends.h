#pragma once

#include <functional>
#include <string>

class CQVCOMDoc;

// A setting view's sends and the blocks the unit did not give. A view names
// what it sends as a function that calls the document's senders (the block
// of a cell, the blocks of a page); the senders refuse a block whose read
// from the unit failed. Running those functions with their frames held back
// tells, before anything changes, whether an edit would reach such a block,
// and which values the view shows as not read.

using ViewSends = std::function<void()>;

// Whether the sends would write a block the unit did not give. Nothing is
// sent and nothing shown.
bool SendsUnread(CQVCOMDoc& doc, const ViewSends& sends);

// Whether an edit whose send is sends may change the document. When the
// sends would write a block the unit did not give, the user is told once
// what was not read and how to read it again, and the edit is refused.
bool MayEdit(CQVCOMDoc& doc, const ViewSends& sends);

// The sends as one transfer run, whole: every frame or, after the one
// message, none.
void SendAsRun(CQVCOMDoc& doc, const ViewSends& sends);

// What a value the unit did not give shows instead of its number.
std::string UnreadValueText();
// text, or the dashes when unread.
std::string ValueOrUnread(bool unread, std::string text);
