// Everything that depends on which map is current: its document map and raw
// range, the text of a raw value and the raw value of a typed one, its axis
// set, and the senders of the whole map and of its axis set.

#include <algorithm>
#include <cmath>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/AxisSets.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "mapview/ValueEntry.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

namespace {

using platform::Format;

// The map of a table kind; a graph kind has no values of its own to show
// or enter.
const MapInfo* TableMapInfo(int kind) {
    return IsTableKind(kind) ? KindMapInfo(kind) : nullptr;
}

constexpr int kIgnitionOffsetModel3 = 25;

bool IsModel3(const CQVCOMDoc& doc) {
    return doc.m_nUnitModel == 3;
}

// Truncated toward zero and limited; a typed value far out of range must not
// overflow the integer it becomes.
int TruncateWithin(double value, int minimum, int maximum) {
    return static_cast<int>(std::clamp<std::int64_t>(TruncateTyped(value), minimum, maximum));
}

// Thousandths as "%d.%03d".
std::string Thousandths(int v) {
    return Format("%d.%03d", v / 1000, v % 1000);
}

std::string ShownText(int kind, int raw, bool model3) {
    switch (kind) {
        case MapKindFuelTable:
            return Thousandths((raw + 128) * 1000 / 256);
        case MapKindIgnitionTable:
        case MapKindIgnition2Table:
            if (!model3)
                return Format("%d%d", raw / 10, raw % 10);
            // The minus sign stands behind the number.
            return raw >= kIgnitionOffsetModel3 ? Format("%d", raw - kIgnitionOffsetModel3)
                                                : Format("%d-", kIgnitionOffsetModel3 - raw);
        case MapKindVvtInTable:
        case MapKindVvtExTable:
            return Format("%3d", raw);
        default:  // injection: microseconds shown as milliseconds
            return Thousandths(raw * 4);
    }
}

int TypedRaw(int kind, double x, const std::string& text, const MapInfo& map, bool model3) {
    switch (kind) {
        case MapKindFuelTable: {
            // The + 2 makes every shown text convert back to its raw value.
            const double t = std::trunc(x * 1000);
            const int v = t < 500 ? 500 : t >= 1498 ? 1496 : static_cast<int>(t);
            return (v + 2) * 256 / 1000 - 128;
        }
        case MapKindIgnitionTable:
        case MapKindIgnition2Table: {
            if (!model3)
                return TruncateWithin(x, 0, map.maximum);
            double angle = std::trunc(x);
            if (!text.empty() && text.back() == '-')
                angle = -angle;
            return TruncateWithin(angle + kIgnitionOffsetModel3, 0, map.maximumModel3);
        }
        case MapKindVvtInTable:
        case MapKindVvtExTable:
            return TruncateWithin(x, 0, map.maximum);
        default: {
            // The added 0.00001 keeps a value whose float lies just below it
            // (2.3) from falling one step short.
            const int limit = 4 * (model3 ? map.maximumModel3 : map.maximum);
            return TruncateWithin((x + 0.00001) * 1000, 0, limit) / 4;
        }
    }
}

std::string ShortText(int kind, int raw, bool model3) {
    switch (kind) {
        case MapKindFuelTable:
            return Format("%3d", (raw + 128) * 100 / 256);
        case MapKindIgnitionTable:
        case MapKindIgnition2Table:
            return Format("%3d", model3 ? raw - kIgnitionOffsetModel3 : raw);
        case MapKindVvtInTable:
        case MapKindVvtExTable:
            return Format("%3d", raw);
        default: {
            const int tenths = raw * 4 / 100;
            return tenths >= 10 ? Format("%3d", tenths) : Format(" %02d", tenths);
        }
    }
}

}  // namespace

void CFmapView::GetMapRange(MapTable*& map, std::uint16_t& minimum, std::uint16_t& maximum) {
    CQVCOMDoc* doc = GetDocument();
    const MapInfo* info = TableMapInfo(m_nMapKind);
    if (!doc || !info)
        return;
    map = &(doc->*info->member);
    minimum = 0;
    maximum = RawMaximum(*info, doc->m_nUnitModel);
}

void CFmapView::ConvertMapValue(std::uint16_t& raw, std::string& text, float value, int direction) {
    const CQVCOMDoc* doc = GetDocument();
    const MapInfo* info = TableMapInfo(m_nMapKind);
    if (!doc || !info)
        return;
    if (direction == 0) {
        text = ShownText(m_nMapKind, raw, IsModel3(*doc));
    } else {
        raw = static_cast<std::uint16_t>(TypedRaw(m_nMapKind, value, text, *info, IsModel3(*doc)));
    }
}

void CFmapView::CellValueText(int col, int row, std::string& text) {
    const CQVCOMDoc* doc = GetDocument();
    const MapInfo* info = TableMapInfo(m_nMapKind);
    if (!doc || !info || !IsMapCell(col, row)) {
        text.clear();
        return;
    }
    if (KindCellUnread(col, row)) {
        text = InCurrentLanguage(mapviewtext::kUnreadCell);
        return;
    }
    const int raw = (doc->*info->member)[static_cast<std::size_t>(MapCellIndex(col, row))];
    text = ShortText(m_nMapKind, raw, IsModel3(*doc));
}

bool CFmapView::GetAxisArrays(std::uint16_t*& axis, short selector) {
    CQVCOMDoc* doc = GetDocument();
    MapAxes* set = doc ? TableAxisSet(*doc, TableKindOf(m_nMapKind)) : nullptr;
    if (!set)
        return false;
    axis = selector == 0 ? set->awRpm.data() : set->awLoad.data();
    return true;
}

void CFmapView::SendCurrentMap() {
    CQVCOMDoc* doc = GetDocument();
    if (const MapInfo* info = TableMapInfo(m_nMapKind); doc && info)
        (doc->*info->send)();
}

void CFmapView::SendAxisGrid() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || OperatingMode() != ModeOnline)
        return;
    const MapAxes* set = TableAxisSet(*doc, TableKindOf(m_nMapKind));
    if (set == &doc->m_axisA) {
        doc->SendMapAxes();
    } else if (set == &doc->m_axisB) {
        doc->SendMapAxesLo();
    } else if (set == &doc->m_axisC) {
        doc->SendMapAxesHi();
    }
}
