#pragma once

struct MapAxes;
class CQVCOMDoc;

// Which of the document's axis sets (A, B, C) labels a map. Set A serves
// every map unless the unit gives the injection maps sets of their own; the
// three users of the choice word it a little differently, and each keeps
// its own wording.

// Headings of a table, and (through the table kind of a graph) the axis
// value commands: null when the kind has no axis set (a unit with own axes
// showing a map that has none; no unit of the engine records does).
const MapAxes* TableAxisSet(const CQVCOMDoc& doc, int kind);
MapAxes* TableAxisSet(CQVCOMDoc& doc, int kind);
// Labels of the selected point of a 3-D graph.
const MapAxes& GraphAxisSet(const CQVCOMDoc& doc, int kind);
// The cell midpoints that place the live operating point.
const MapAxes& TraceAxisSet(const CQVCOMDoc& doc, int kind);
