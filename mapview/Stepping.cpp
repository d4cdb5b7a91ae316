// Page Up and Page Down: the selected axis value, cell or block moves one
// step (two with Shift), is drawn at once on the handler's canvas and, online,
// goes to the unit.

#include <algorithm>
#include <optional>
#include <string>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/BlockEdit.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/PollPause.h"
#include "mapview/TableLayout.h"
#include "mapview/ValueEntry.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "resources/MapViewTexts.h"

namespace {

constexpr int kAxisStep = 10;

// The step of a map's raw value in its table and in its graph.
struct StepRule {
    int tableKind;
    int tableStep;
    int graphStep;
};

const StepRule kStepRules[] = {
    {MapKindFuelTable, 3, 3},
    {MapKindIgnitionTable, 1, 1},
    {MapKindIgnition2Table, 1, 1},
    {MapKindVvtInTable, 1, 1},
    {MapKindVvtExTable, 1, 1},
    // 0.1 ms in the table, 40 µs in the graph
    {MapKindJetTimeTable, 25, 10},
    {MapKindJetTimeHiTable, 25, 10},
};

const StepRule* FindStepRule(int tableKind) {
    for (const StepRule& rule : kStepRules) {
        if (rule.tableKind == tableKind)
            return &rule;
    }
    return nullptr;
}

// The new value drawn into its heading, white on blue. Only a table has
// headings: in a graph the axis value is only stored.
void DrawSteppedHeading(CFmapView& view, platform::Canvas& dc, bool rpm, int index, int value) {
    if (!IsTableKind(view.m_nMapKind))
        return;
    const Heading heading = rpm ? Heading::Rpm : Heading::Load;
    const platform::Point scroll = view.ScrollPosition();
    view.DrawHeadingValue(dc, heading, index, CFmapView::HeadingValueText(heading, value), scroll.x,
                          scroll.y, mapcolour::kSelection, mapcolour::kWhite);
}

void StepAxisValue(CFmapView& view, platform::Canvas& dc, int delta) {
    // After a range of headings was dragged there is no one value to step.
    if (view.m_bBlock != 0) {
        view.SelectAnchorCell();
        view.Invalidate();
        return;
    }
    const bool rpm = view.m_nSelKind == 1;
    const int index = rpm ? view.m_nCellCol : view.m_nCellRow;
    std::uint16_t* axis = nullptr;
    // A map without an axis set steps nothing.
    if (!view.GetAxisArrays(axis, rpm ? 0 : 1) || index < 0 || index >= kMapSide)
        return;
    if (view.RefuseUnreadAxes())
        return;
    const std::optional<std::uint16_t> value = AxisValueInOrder(axis, index, axis[index] + delta);
    if (!value) {
        view.MessageBox(InCurrentLanguage(mapviewtext::kAxisOutOfOrder));
        view.DropBlock();
        return;
    }
    DrawSteppedHeading(view, dc, rpm, index, *value);
    axis[index] = *value;
    view.SendAxisGrid();
}

// A stepped cell of a table drawn with its short text in the selection's
// colours (magenta for the live cell).
void DrawSteppedCell(CFmapView& view, platform::Canvas& dc, int col, int row) {
    std::string text;
    view.CellValueText(col, row, text);
    platform::Color fill;
    platform::Color textColor;
    view.CellColours(col, row, true, fill, textColor);
    const TableLayout t{view.m_cxCell, view.m_cyRow};
    const platform::Point at = t.CellText(col, row, false);
    const platform::Point scroll = view.ScrollPosition();
    view.DrawCellText(dc, at.x - scroll.x, at.y - scroll.y, text, fill, textColor);
}

void StepCells(CFmapView& view, CQVCOMDoc& doc, platform::Canvas& dc, bool up, bool shift) {
    const int tableKind = TableKindOf(view.m_nMapKind);
    const MapInfo* info = KindMapInfo(view.m_nMapKind);
    const StepRule* step = FindStepRule(tableKind);
    if (!info || !step || !IsMapCell(view.m_nCellCol, view.m_nCellRow))
        return;
    const bool graph = IsGraphKind(view.m_nMapKind);
    // A graph steps its selected point only; a table its cell or block.
    const SelectedBlock cells = graph || view.m_bBlock == 0 ? AnchorOf(view) : BlockOnMap(view);
    // A block of more than one cell goes to the unit as the whole map.
    const bool wholeMap = cells.x1 != cells.x2 || cells.y1 != cells.y2;
    if (view.RefuseUnreadCells(cells) || (wholeMap && view.RefuseWholeMapSend()))
        return;
    const int size = (graph ? step->graphStep : step->tableStep) * (shift ? 2 : 1);
    const int delta = up ? size : -size;
    const int maximum = RawMaximum(*info, doc.m_nUnitModel);
    MapTable& map = doc.*info->member;
    const bool online = view.OperatingMode() == ModeOnline;
    const auto stepCell = [&](int col, int row) {
        std::uint16_t& raw = map[static_cast<std::size_t>(MapCellIndex(col, row))];
        raw = static_cast<std::uint16_t>(std::clamp(raw + delta, 0, maximum));
    };
    const auto sendCell = [&](int col, int row) {
        if (online)
            (doc.*info->sendCell)(MapCellIndex(col, row));
    };

    if (graph) {
        // A graph steps its selected point only.
        stepCell(view.m_nCellCol, view.m_nCellRow);
        view.Draw3DGraph(dc);
        sendCell(view.m_nCellCol, view.m_nCellRow);
    } else if (view.m_bBlock == 0) {
        stepCell(view.m_nCellCol, view.m_nCellRow);
        DrawSteppedCell(view, dc, view.m_nCellCol, view.m_nCellRow);
        sendCell(view.m_nCellCol, view.m_nCellRow);
    } else {
        for (int c = cells.x1; c <= cells.x2; ++c) {
            for (int r = cells.y1; r <= cells.y2; ++r) {
                stepCell(c, r);
                DrawSteppedCell(view, dc, c, r);
                if (!wholeMap)
                    sendCell(c, r);
            }
        }
        if (online && wholeMap)
            (doc.*info->send)();
    }
    if (tableKind == MapKindFuelTable)
        doc.ShowTargetAF(1);
}

void StepSelection(CFmapView& view, platform::Canvas& dc, bool up) {
    CQVCOMDoc* doc = view.GetDocument();
    if (!doc)
        return;
    const PollPause pause(*doc);
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    const platform::BackgroundMode mode = dc.State().backgroundMode;
    if (view.m_nSelKind == 1 || view.m_nSelKind == 2) {
        const int size = shift ? 2 * kAxisStep : kAxisStep;
        StepAxisValue(view, dc, up ? size : -size);
    } else if (view.m_nSelKind == 0) {
        StepCells(view, *doc, dc, up, shift);
    }
    dc.SetBackgroundMode(mode);
    dc.SetBackgroundColor(mapcolour::kWhite);
    dc.SetTextColor(mapcolour::kBlack);
}

}  // namespace

void CFmapView::StepSelectionUp(platform::Canvas& dc) {
    StepSelection(*this, dc, true);
}

void CFmapView::StepSelectionDown(platform::Canvas& dc) {
    StepSelection(*this, dc, false);
}
