/*
 * Turns a press into a cell by testing it against a list of boxes. HitColumn builds the boxes of
 * one column, JoinHitBoxes chains columns, and FindCellHit searches the result, whose order
 * decides between overlapping boxes.
 */
#include "settings/kit/CellHits.h"

bool HitBox::Holds(platform::Point p, platform::Size c) const {
    const int left = x1 * c.cx / 4;
    const int right = x2 * c.cx / 4;
    const int top = y1 * c.cy / 4 + y1px;
    const int bottom = y2 * c.cy / 4 + y2px;
    return (leftExcluded ? p.x > left : p.x >= left) && p.x <= right && p.y >= top && p.y <= bottom;
}

std::vector<HitBox> HitColumn(int firstCell, int count, int column, int group, int x1, int x2,
                              int top, int rowHeight, bool leftExcluded) {
    std::vector<HitBox> boxes;
    for (int k = 0; k < count; ++k) {
        const int y = top + rowHeight * k;
        boxes.push_back(
            {firstCell + k, column, group, x1, x2, y, y + rowHeight, 0, 0, leftExcluded});
    }
    return boxes;
}

std::vector<HitBox> JoinHitBoxes(std::initializer_list<std::vector<HitBox>> parts) {
    std::vector<HitBox> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

CellHit FindCellHit(std::span<const HitBox> boxes, platform::Point point, platform::Size cell) {
    CellHit hit;
    int hitColumn = -1;
    for (const HitBox& box : boxes) {
        // After a hit the rest of that column is skipped while a later column may still replace
        // it, so the boxes of one column must stay together in the list.
        if (box.column != hitColumn && box.Holds(point, cell)) {
            hit = {box.cell, box.group};
            hitColumn = box.column;
        }
    }
    return hit;
}
