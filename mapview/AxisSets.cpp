/*
 * Chooses axis set A, B or C from the map kind and the document's variant codes. The table lookup
 * can give null, which its callers must test; the graph and trace lookups fall back to set A.
 */
#include "mapview/AxisSets.h"

#include "document/QVCOMDoc.h"
#include "mapview/MapCodes.h"
#include "mapview/MapKinds.h"

namespace {

bool HasOwnAxes(const CQVCOMDoc& doc, int code) {
    return doc.m_aVariant[code] == mapcode::kOwnAxisSet;
}

}  // namespace

const MapAxes* TableAxisSet(const CQVCOMDoc& doc, int kind) {
    // Without the kOwnAxes code every kind gets set A, graph kinds included; with it, sets B and C
    // still need their own code below.
    if (!HasOwnAxes(doc, mapcode::kOwnAxes) || kind == MapKindFuelTable ||
        kind == MapKindIgnitionTable) {
        return &doc.m_axisA;
    }
    if (kind == MapKindJetTimeTable && HasOwnAxes(doc, mapcode::kAxesLo))
        return &doc.m_axisB;
    if (kind == MapKindJetTimeHiTable && HasOwnAxes(doc, mapcode::kAxesHi))
        return &doc.m_axisC;
    return nullptr;
}

MapAxes* TableAxisSet(CQVCOMDoc& doc, int kind) {
    // The cast to const selects the other overload; without it this function would call itself.
    return const_cast<MapAxes*>(TableAxisSet(static_cast<const CQVCOMDoc&>(doc), kind));
}

const MapAxes& GraphAxisSet(const CQVCOMDoc& doc, int kind) {
    if (kind == MapKindJetTimeGraph && HasOwnAxes(doc, mapcode::kAxesLo))
        return doc.m_axisB;
    if (kind == MapKindJetTimeHiGraph && HasOwnAxes(doc, mapcode::kAxesHi))
        return doc.m_axisC;
    return doc.m_axisA;
}

const MapAxes& TraceAxisSet(const CQVCOMDoc& doc, int kind) {
    if (kind == MapKindJetTimeTable && HasOwnAxes(doc, mapcode::kAxesLo))
        return doc.m_axisB;
    if (kind == MapKindJetTimeHiTable && HasOwnAxes(doc, mapcode::kAxesHi))
        return doc.m_axisC;
    return doc.m_axisA;
}
