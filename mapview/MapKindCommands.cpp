// The commands that choose the MapKind (menu "マップ選択", function keys, map
// toolbar) and the view's other update handlers of this subject: which
// commands the map view offers while it is active.

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapCodes.h"
#include "mapview/MapKinds.h"
#include "resources/CommandIds.h"
#include "resources/MapViewTexts.h"

namespace {

using namespace cmdid;

// Stands in the code column of the table below. It is negative, so it must never reach the
// m_aVariant index; UnitHas tests for it first.
constexpr int kAnyUnit = -1;  // no BlockVariant code to test
// Stands in the value column. It equals the -1 that marks an absent code, so UnitHas must not
// compare it with the unit's code directly.
constexpr int kAnyCode = -1;  // the code only has to be present

// A command that shows a map kind, and the unit it needs: the BlockVariant
// code must be present, or have the given value. Graphs are also off while
// the Ghost Map Trace runs.
struct MapKindCommand {
    int id;
    int mapKind;
    // Index into m_aVariant, or kAnyUnit when every unit has the map.
    int code;
    // Looked at only when code is a real index: the exact code wanted, or kAnyCode for anything
    // but -1.
    int value;
    // The fuel table's enabling is the main frame's (it opens the map view
    // from other views).
    bool viewUpdates;
};

// Two commands may choose the same kind: kIgnitionMap2Table and kIgnitionMapRegularTable both show
// MapKindIgnition2Table, but the second is enabled only when the code equals kRegularIgnition. The
// search goes by command id, so each id may have one row only; a later duplicate would never be
// found.
const MapKindCommand kMapKindCommands[] = {
    {kIgnitionMapTable, MapKindIgnitionTable, kAnyUnit, kAnyCode, true},
    {kIgnitionMapGraph, MapKindIgnitionGraph, kAnyUnit, kAnyCode, true},
    {kIgnitionMap2Table, MapKindIgnition2Table, mapcode::kIgnition2, kAnyCode, true},
    {kIgnitionMap2Graph, MapKindIgnition2Graph, mapcode::kIgnition2, kAnyCode, true},
    {kIgnitionMapRegularTable, MapKindIgnition2Table, mapcode::kIgnition2,
     mapcode::kRegularIgnition, true},
    {kIgnitionMapRegularGraph, MapKindIgnition2Graph, mapcode::kIgnition2,
     mapcode::kRegularIgnition, true},
    {kVvtInMapTable, MapKindVvtInTable, mapcode::kVvtIn, kAnyCode, true},
    {kVvtInMapGraph, MapKindVvtInGraph, mapcode::kVvtIn, kAnyCode, true},
    {kVvtExMapTable, MapKindVvtExTable, mapcode::kVvtEx, kAnyCode, true},
    {kVvtExMapGraph, MapKindVvtExGraph, mapcode::kVvtEx, kAnyCode, true},
    {kJetTimeMapTable, MapKindJetTimeTable, mapcode::kInjection, kAnyCode, true},
    {kJetTimeMapGraph, MapKindJetTimeGraph, mapcode::kInjection, kAnyCode, true},
    {kJetTimeHiMapTable, MapKindJetTimeHiTable, mapcode::kInjectionHi, kAnyCode, true},
    {kJetTimeHiMapGraph, MapKindJetTimeHiGraph, mapcode::kInjectionHi, kAnyCode, true},
    {kFuelMapTable, MapKindFuelTable, kAnyUnit, kAnyCode, false},
    {kFuelMapGraph, MapKindFuelGraph, kAnyUnit, kAnyCode, true},
};

const MapKindCommand* FindMapKindCommand(int id) {
    for (const MapKindCommand& command : kMapKindCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// With kAnyCode a row accepts every code but -1: a unit whose kVvtIn code is -1 gets no intake
// commands, one with code 0 does. With a given value only that very code passes.
bool UnitHas(const CQVCOMDoc& doc, const MapKindCommand& command) {
    if (command.code == kAnyUnit)
        return true;
    const int code = doc.m_aVariant[static_cast<std::size_t>(command.code)];
    return command.value == kAnyCode ? code != -1 : code == command.value;
}

// The second ignition map's menu items name the map the unit has; the
// accelerator text follows a tab.
struct Ignition2MenuText {
    // Compared with the id being updated. The separate commands for the regular map have no row
    // here and keep their own text.
    int id;
    LocalText regular;
    LocalText tr;
    LocalText keys;
};

const Ignition2MenuText kIgnition2MenuTexts[] = {
    {kIgnitionMap2Table, mapviewtext::kIgnitionMap2TableRegular, mapviewtext::kIgnitionMap2TableTr,
     mapviewtext::kIgnitionMap2TableKeys},
    {kIgnitionMap2Graph, mapviewtext::kIgnitionMap2GraphRegular, mapviewtext::kIgnitionMap2GraphTr,
     mapviewtext::kIgnitionMap2GraphKeys},
};

// Commands that wait while the Ghost Map Trace runs.
constexpr int kTraceBlockedCommands[] = {
    kGraphAngle, kGraphSetting, kSave, kScale, platform::cmd::kFilePrint,
};

// Reached only by ids that the earlier branches of OnCommand and OnUpdateCommand let through.
// kGraphAngle needs no update handler here, because kTraceBlockedCommands answers for it first.
// For kPressureReadTiming and kFileNew the view decides only the enabling, so their command
// handler is null.
const platform::CommandEntry<CFmapView> kCommands[] = {
    {kGraphAngle, kGraphAngle, &CFmapView::OnGraphAngle, nullptr},
    {kGhostMapTrace, kGhostMapTrace, &CFmapView::OnGhostMapTrace,
     &CFmapView::OnUpdateGhostMapTrace},
    {kPressureReadTiming, kPressureReadTiming, nullptr, &CFmapView::OnUpdatePressureReadTiming},
    {platform::cmd::kFileNew, platform::cmd::kFileNew, nullptr, &CFmapView::OnUpdateFileNew},
    {kInput, kInput, &CFmapView::OnEditInput, &CFmapView::OnUpdateEditCommand},
    {kCopy, kCopy, &CFmapView::OnEditCopy, &CFmapView::OnUpdateEditCommand},
    {kPaste, kPaste, &CFmapView::OnEditPaste, &CFmapView::OnUpdateEditCommand},
    {kEvenAllotment, kEvenAllotment, &CFmapView::OnEvenAllotment, &CFmapView::OnUpdateEditCommand},
    {kRpmAxisAllotment, kRpmAxisAllotment, &CFmapView::OnAxisAllotment,
     &CFmapView::OnUpdateEditCommand},
    {kLoadAxisAllotment, kLoadAxisAllotment, &CFmapView::OnAxisAllotment,
     &CFmapView::OnUpdateEditCommand},
    {kUndo, kUndo, &CFmapView::OnMapUndo, &CFmapView::OnUpdateMapUndo},
    {kRedo, kRedo, &CFmapView::OnMapRedo, &CFmapView::OnUpdateMapRedo},
    {kReset, kReset, &CFmapView::OnMapReset, &CFmapView::OnUpdateMapReset},
};

}  // namespace

// Does not test the unit or the trace itself; that is left to the enabling in
// OnUpdateMapKindCommand. An unknown id or a view without a document leaves the current kind as it
// was.
void CFmapView::OnMapKindCommand(int id) {
    const MapKindCommand* command = FindMapKindCommand(id);
    CQVCOMDoc* doc = GetDocument();
    if (!command || !doc)
        return;
    // Set before the graph branch, so that FillCrossSnapshot already runs with the new kind.
    // Choosing a table skips that branch and lets a running trace go on.
    m_nMapKind = command->mapKind;
    if (IsGraphKind(m_nMapKind)) {
        // A graph ends the Ghost Map Trace and its trail.
        if (m_pApp)
            m_pApp->m_bMapTrace = 0;
        m_awTraceHits.fill(0);
        FillCrossSnapshot();
    }
    Invalidate();
}

void CFmapView::OnUpdateMapKindCommand(platform::CommandUi& ui) {
    const MapKindCommand* command = FindMapKindCommand(ui.Id());
    const CQVCOMDoc* doc = GetDocument();
    if (!command || !doc)
        return;
    // The unit test applies to tables and graphs alike, the trace test to graphs only: during a
    // trace a table of a map the unit has can still be chosen.
    ui.Enable(UnitHas(*doc, *command) && !(IsGraphKind(command->mapKind) && TraceOn()));
    for (const Ignition2MenuText& item : kIgnition2MenuTexts) {
        if (item.id != ui.Id())
            continue;
        // Every code other than kRegularIgnition, -1 included, takes the tr text. The text is set
        // whether or not the item is enabled, and again at each update, so it follows the
        // document's current code.
        const bool regular = doc->m_aVariant[mapcode::kIgnition2] == mapcode::kRegularIgnition;
        ui.SetText(std::string(InCurrentLanguage(regular ? item.regular : item.tr)) + "\t" +
                   InCurrentLanguage(item.keys));
    }
}

void CFmapView::DisableWhileTracing(platform::CommandUi& ui) {
    ui.Enable(!TraceOn());
}

void CFmapView::OnUpdatePressureReadTiming(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    // All conditions must hold: a document, a unit with the timing code, no trace, and
    // m_bPRTmViewOpen not 1. A null m_pApp counts as that view not being open.
    ui.Enable(doc && doc->m_aVariant[mapcode::kPressureTiming] != -1 && !TraceOn() &&
              !(m_pApp && m_pApp->m_bPRTmViewOpen == 1));
}

void CFmapView::OnUpdateFileNew(platform::CommandUi& ui) {
    ui.Enable(OperatingMode() != ModeOnline);
}

// The first branch that knows the id takes it, so a map kind command never reaches the setup
// commands or the table. The result tells the caller whether the id was handled here.
bool CFmapView::OnCommand(int id) {
    if (FindMapKindCommand(id)) {
        OnMapKindCommand(id);
        return true;
    }
    if (IsSetupCommand(id)) {
        OnSetupCommand(id);
        return true;
    }
    return platform::DispatchCommand(*this, kCommands, id);
}

// Asks in a fixed order: map kinds, commands blocked by the trace, setup commands, settings, then
// the table. An id known to two of them gets its state from the earlier one.
bool CFmapView::OnUpdateCommand(platform::CommandUi& ui) {
    if (const MapKindCommand* command = FindMapKindCommand(ui.Id())) {
        // For kFuelMapTable the search ends here with false, without trying the later branches, so
        // that the main frame's state for the command stands. OnCommand still carries the command
        // out.
        if (!command->viewUpdates)
            return false;
        OnUpdateMapKindCommand(ui);
        return true;
    }
    if (std::find(std::begin(kTraceBlockedCommands), std::end(kTraceBlockedCommands), ui.Id()) !=
        std::end(kTraceBlockedCommands)) {
        DisableWhileTracing(ui);
        return true;
    }
    if (IsSetupCommand(ui.Id())) {
        OnUpdateSetupCommand(ui);
        return true;
    }
    if (IsEnabledByView(ui.Id())) {
        OnUpdateSettingCommand(ui);
        return true;
    }
    return platform::DispatchUpdate(*this, kCommands, ui);
}

// Must know the same three sources as OnCommand; a new branch there needs its counterpart here.
// The trace list and IsEnabledByView are left out because they only decide enabling. kFuelMapTable
// counts as handled although its update is refused.
bool CFmapView::HasCommandHandler(int id) const {
    return FindMapKindCommand(id) != nullptr || IsSetupCommand(id) ||
           platform::TableHasHandler(kCommands, id);
}
