#pragma once

#include "document/MapTypes.h"
#include "resources/LocalText.h"

class CQVCOMDoc;

// Refuses the send of a map, axis set or setting block whose last read from
// the unit failed in part: its unread cells hold zeros, not the unit's values.
// Within a transfer run the refusal ends the run and is its one message;
// while sends are held back (WholeSend.h) it is kept for their one message.
void ShowIncompleteRefusal(CQVCOMDoc& doc, const LocalText& name);

// Whether a map of the document was not read whole from the unit: a block of
// the wire it travels on (for the two ignition maps, by UnitModel) is marked
// unread. Such a map is not sent whole; its read cells go one by one.
bool MapUnread(const CQVCOMDoc& doc, MapHistoryIndex map);
// Whether a cell (0-399) of the map lies in one of its unread blocks.
bool MapCellUnread(const CQVCOMDoc& doc, MapHistoryIndex map, int cell);

// Whether an axis set of the document (m_axisA, m_axisB or m_axisC) was not
// read from the unit, and its name in the messages that say so.
bool AxisSetUnread(const CQVCOMDoc& doc, const MapAxes& axes);
const LocalText& AxisSetName(const CQVCOMDoc& doc, const MapAxes& axes);
