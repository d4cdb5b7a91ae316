#pragma once

#include <cstdint>

#include "document/MapTypes.h"

class CFmapView;

// What the commands on cells of the map share.

// A block of the selection: the smaller and larger rpm index (X) and load
// index (Y) of the anchor and the corner.
struct SelectedBlock {
    int x1;
    int x2;
    int y1;
    int y2;
    bool InMap() const;
};
SelectedBlock BlockOf(const CFmapView& view);
// The same with the corner kept on the map.
SelectedBlock BlockOnMap(const CFmapView& view);
// The anchor cell alone.
SelectedBlock AnchorOf(const CFmapView& view);

// The current map and its raw range for a command on map cells; null on a
// kind without a table, and after the message when an axis is selected.
MapTable* CellCommandMap(CFmapView& view, std::uint16_t& minimum, std::uint16_t& maximum);

// Online, the whole current map (or the current axis set) goes to the unit
// with the live poll kept off the link, also while a failed block's message
// is up; in the other modes nothing is sent.
void SendEditedMap(CFmapView& view);
void SendEditedAxes(CFmapView& view);
