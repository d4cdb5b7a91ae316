// Undo, Redo and Reset of the seven maps. Edits are not recorded where they
// happen: after every repaint and key press the history step compares the
// current map with its snapshot and records it when it differs, so every
// kind of change ends up in the history the same way. The commands only
// leave a request for that step.

#include <cstddef>
#include <optional>
#include <span>

#include "document/PageHistory.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"

namespace {

// The history of the map a kind shows, the map itself and its whole-map
// sender. A graph kind and its table kind share one map and its history.
struct MapHistoryTarget {
    PageHistory& history;
    MapTable& map;
    void (CQVCOMDoc::*sendMap)();

    std::span<std::byte> Bytes() { return PageBytes(map); }
};

std::optional<MapHistoryTarget> FindHistoryTarget(CQVCOMDoc* doc, int kind) {
    const MapInfo* info = KindMapInfo(kind);
    if (!doc || !info)
        return std::nullopt;
    return MapHistoryTarget{doc->m_mapHistory[static_cast<std::size_t>(info->index)],
                            doc->*info->member, info->send};
}

const PageHistory* FindHistory(CQVCOMDoc* doc, int kind) {
    const std::optional<MapHistoryTarget> target = FindHistoryTarget(doc, kind);
    return target ? &target->history : nullptr;
}

}  // namespace

void CFmapView::MapHistoryStep() {
    StartMapHistory();
    StepMapHistory();
    ApplyMapReset();
    if (CheckMapChanged())
        PushMapSnapshot();
}

void CFmapView::StartMapHistory() {
    if (std::optional<MapHistoryTarget> target = FindHistoryTarget(GetDocument(), m_nMapKind))
        target->history.SetUp({target->Bytes()});
}

void CFmapView::StepMapHistory() {
    std::optional<MapHistoryTarget> target = FindHistoryTarget(GetDocument(), m_nMapKind);
    if (!target || !target->history.Initialised())
        return;
    // Both pending together come back to where they started, as one step
    // down and one up would; a step that is not possible is dropped.
    bool restored = false;
    if (m_bUndoPending == 1)
        restored = target->history.Undo({target->Bytes()});
    if (m_bRedoPending == 1)
        restored = target->history.Redo({target->Bytes()}) || restored;
    m_bUndoPending = 0;
    m_bRedoPending = 0;
    if (restored && OperatingMode() == ModeOnline)
        (GetDocument()->*target->sendMap)();
}

void CFmapView::ApplyMapReset() {
    std::optional<MapHistoryTarget> target = FindHistoryTarget(GetDocument(), m_nMapKind);
    if (!target || m_bResetPending != 1)
        return;
    if (target->history.Reset({target->Bytes()}) && OperatingMode() == ModeOnline)
        (GetDocument()->*target->sendMap)();
    m_bResetPending = 0;
}

bool CFmapView::CheckMapChanged() {
    std::optional<MapHistoryTarget> target = FindHistoryTarget(GetDocument(), m_nMapKind);
    return target && target->history.CheckChanged({target->Bytes()});
}

void CFmapView::PushMapSnapshot() {
    if (std::optional<MapHistoryTarget> target = FindHistoryTarget(GetDocument(), m_nMapKind))
        target->history.Push({target->Bytes()});
}

// The commands leave their request for the history step of the repaint
// they ask for. Online the step sends the whole map, so a map not read whole
// takes none there.
void CFmapView::OnMapUndo(int) {
    if (RefuseWholeMapSend())
        return;
    m_bUndoPending = 1;
    if (CQVCOMDoc* doc = GetDocument())
        doc->UpdateAllViews(nullptr, 0);
}

void CFmapView::OnMapRedo(int) {
    if (RefuseWholeMapSend())
        return;
    m_bRedoPending = 1;
    if (CQVCOMDoc* doc = GetDocument())
        doc->UpdateAllViews(nullptr, 0);
}

void CFmapView::OnMapReset(int) {
    if (RefuseWholeMapSend())
        return;
    m_bResetPending = 1;
    if (CQVCOMDoc* doc = GetDocument())
        doc->UpdateAllViews(nullptr, 0);
}

void CFmapView::OnUpdateMapUndo(platform::CommandUi& ui) {
    const PageHistory* history = FindHistory(GetDocument(), m_nMapKind);
    ui.Enable(history && history->CanUndo());
}

void CFmapView::OnUpdateMapRedo(platform::CommandUi& ui) {
    const PageHistory* history = FindHistory(GetDocument(), m_nMapKind);
    ui.Enable(history && history->CanRedo());
}

void CFmapView::OnUpdateMapReset(platform::CommandUi& ui) {
    const PageHistory* history = FindHistory(GetDocument(), m_nMapKind);
    ui.Enable(history && history->CanReset());
}
