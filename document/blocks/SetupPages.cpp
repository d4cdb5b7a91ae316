/*
 * Finds the frame for an edited cell by narrowing from the unit's column to the page and then to
 * the first fitting row.
 */
#include "document/blocks/SetupPages.h"

const BlockLayout* FrameForCell(const UnitIdentity& identity, std::span<const PageColumn> columns,
                                int page, int cell) {
    if (page < 0 || page >= static_cast<int>(kMaxSettingPages))
        return nullptr;
    const UnitCodes unit{identity.m_aVariant, identity.m_aExtVariant, identity.m_nUnitModel};
    for (const PageColumn& column : columns) {
        if (!column.layouts.Holds(unit))
            continue;
        for (const CellFrame& row : column.pages[static_cast<std::size_t>(page)]) {
            if (cell >= row.first && cell <= row.last && row.when.Holds(unit))
                return row.layout;
        }
        // The first column that fits the unit is final; later columns are not tried when its page
        // has no row for the cell.
        return nullptr;
    }
    return nullptr;
}
