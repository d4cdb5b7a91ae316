#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/geometry.h"

// Where a press finds a cell of a setting page. A page lists its cells'
// boxes in quarter cells (document pixels: q × w / 4 across, q × h / 4
// down, plus whole-pixel adjustments of top and bottom), bounds inclusive;
// where two columns share an edge the one listed later keeps it, unless its
// left edge is excluded. Boxes of one column share a column number: within a
// column the first box holding the point wins, across columns the last.
// The group is the column within which a drag may build a range.

struct HitBox {
    int cell;
    int column;
    int group;
    int x1, x2;
    int y1, y2;
    int y1px = 0, y2px = 0;
    bool leftExcluded = false;

    bool Holds(platform::Point point, platform::Size cell) const;
};

// count boxes of rowHeight quarter cells from top down, cells firstCell on.
std::vector<HitBox> HitColumn(int firstCell, int count, int column, int group, int x1, int x2,
                              int top, int rowHeight, bool leftExcluded = false);
// The boxes of several columns in order.
std::vector<HitBox> JoinHitBoxes(std::initializer_list<std::vector<HitBox>> parts);

struct CellHit {
    int cell = -1;  // -1: no cell
    int group = -1;
};
CellHit FindCellHit(std::span<const HitBox> boxes, platform::Point point, platform::Size cell);
