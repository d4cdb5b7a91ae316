#pragma once

#include <string>
#include <vector>

#include "document/blocks/UnitCommands.h"
#include "resources/LocalText.h"

class CQVCOMDoc;

// The names of what the unit has and the document will not send because the
// settings file did not hold it: the maps and axis sets by name, the other
// blocks by the group the transmit selection sends them in, each name once,
// in the order of the command catalogue.
std::vector<std::string> NotSentItemNames(const CQVCOMDoc& doc);

// The names of what the document holds that the unit has and did not give
// (its read failed, or was never made when the run it belonged to ended):
// the maps, then the axis sets and setting groups, each once, in the order of
// the catalogues. A block its views show apart from the rest of its group
// is named by its own title when the rest of the group was read.
std::vector<std::string> UnreadItemNames(const CQVCOMDoc& doc);
// The same names joined by the list separator; empty when everything was read.
std::string UnreadItemList(const CQVCOMDoc& doc);

// The name of the group a setting block is sent in; nullptr for a map's block.
const LocalText* BlockGroupName(UnitBlock block);
