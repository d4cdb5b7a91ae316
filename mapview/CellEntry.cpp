// Typing a value for the selected cell or block of a table: the dialog of the
// map, the typed operator and number, the new raw values, and their way to
// the unit. The entry dispatch of the Space key, the double click and the
// Input command starts here too.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/BlockEdit.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/PollPause.h"
#include "mapview/TableLayout.h"
#include "mapview/ValueDialogs.h"
#include "mapview/ValueEntry.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "resources/MapViewTexts.h"

// How the cells of a map read what was typed.
enum class CellEntryForm : std::uint8_t {
    FuelFactor,     // "*" multiplies; the correction factor as shown
    Ignition,       // "+" and "-" add the signed number; the angle as shown
    ValveTiming,    // "+" adds, "-" subtracts; degrees
    InjectionTime,  // "*" multiplies; milliseconds as shown
};

namespace {

// When a block goes to the unit as the whole map rather than cell by cell.
enum class BlockTransfer {
    WholeMap,        // always
    SpanOf30,        // 20 × columns + rows spanned ≥ 30, whichever way the block lies
    AnchorToCorner,  // the same measured from anchor to corner, signed
};

struct CellEntryRule {
    int kind;
    CellEntryForm form;
    BlockTransfer transfer;
    void (CFmapView::*entry)();
};

const CellEntryRule kCellEntryRules[] = {
    {MapKindFuelTable, CellEntryForm::FuelFactor, BlockTransfer::WholeMap,
     &CFmapView::EditFuelCell},
    {MapKindIgnitionTable, CellEntryForm::Ignition, BlockTransfer::WholeMap,
     &CFmapView::EditIgnitionCell},
    {MapKindIgnition2Table, CellEntryForm::Ignition, BlockTransfer::WholeMap,
     &CFmapView::EditIgnitionCell},
    {MapKindVvtInTable, CellEntryForm::ValveTiming, BlockTransfer::SpanOf30,
     &CFmapView::EditVvtInCell},
    {MapKindVvtExTable, CellEntryForm::ValveTiming, BlockTransfer::AnchorToCorner,
     &CFmapView::EditVvtExCell},
    {MapKindJetTimeTable, CellEntryForm::InjectionTime, BlockTransfer::AnchorToCorner,
     &CFmapView::EditInjectionCell},
    {MapKindJetTimeHiTable, CellEntryForm::InjectionTime, BlockTransfer::AnchorToCorner,
     &CFmapView::EditInjectionCell},
};

const CellEntryRule* FindCellEntryRule(int kind) {
    for (const CellEntryRule& rule : kCellEntryRules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

bool Multiplies(CellEntryForm form) {
    return form == CellEntryForm::FuelFactor || form == CellEntryForm::InjectionTime;
}

// The operator of an entry (m_nEntryOp): 1 for "*" (or "+"), 2 for "-",
// 0 for a value to take as it stands.
int OperatorOf(CellEntryForm form, const std::string& text) {
    if (text.empty())
        return 0;
    if (Multiplies(form))
        return text[0] == '*' ? 1 : 0;
    return text[0] == '+' ? 1 : text[0] == '-' ? 2 : 0;
}

// The typed number. The ignition maps read the text as it stands, so a sign
// belongs to the number. The others read an operator as a leading 0 ("*1.1"
// reads 1.1, "+-5" reads 0); the operator must have its number right behind
// it, so that "*" alone or "* 1.1" is no entry rather than a factor of 0 on
// its way to the unit.
std::optional<float> ReadNumber(CellEntryForm form, int op, const std::string& text) {
    if (op == 0 || form == CellEntryForm::Ignition)
        return platform::ParseTypedNumber(text);
    const std::string_view operand = std::string_view(text).substr(1);
    if (operand.empty() || operand[0] == ' ' || operand[0] == '\t' ||
        !platform::ParseTypedNumber(operand)) {
        return std::nullopt;
    }
    return platform::ParseTypedNumber("0" + std::string(operand));
}

// An entry that was read, and what its conversion depends on.
struct TypedEntry {
    int op;
    float x;
    std::string text;
    bool block;
    int maximum;  // of the map on this unit; every minimum is 0
};

std::uint16_t Limited(std::int64_t value, int maximum) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, maximum));
}

// Fuel: the old value's shown thousandths times the typed factor.
std::uint16_t MultipliedFuel(const TypedEntry& e, int r) {
    const std::int64_t k = TruncateTyped(static_cast<double>(e.x) * 1000);
    const std::int64_t t = (r + 128) * 1000 / 256;
    std::int64_t v = t * k / 1000;
    v = v < 500 ? 500 : v >= 1498 ? 1496 : v;
    const std::int64_t raw = (e.block ? v + 2 : v) * 256 / 1000 - 128;
    return Limited(raw, e.maximum);
}

// Injection in 4 µs steps: the typed time (block) or the old one times the
// factor, in microseconds.
std::uint16_t InjectionTime(const TypedEntry& e, int r) {
    const std::int64_t limit = 4 * static_cast<std::int64_t>(e.maximum);
    const std::int64_t microseconds =
        e.op == 0 ? TruncateTyped(static_cast<double>(e.x) * 1000)
                  : 4 * static_cast<std::int64_t>(r) *
                        TruncateTyped(static_cast<double>(e.x) * 1000) / 1000;
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(microseconds, 0, limit) / 4);
}

// The new raw value of a cell that held r.
std::uint16_t NewRaw(CFmapView& view, CellEntryForm form, const TypedEntry& e, std::uint16_t r) {
    const bool direct = e.op == 0;
    // The direct values are the view's conversion, but for an injection
    // block, which takes the typed time without the single cell's rounding.
    if (direct && !(form == CellEntryForm::InjectionTime && e.block)) {
        std::uint16_t raw = r;
        std::string text = e.text;
        view.ConvertMapValue(raw, text, e.x, 1);
        return raw;
    }
    switch (form) {
        case CellEntryForm::FuelFactor:
            return MultipliedFuel(e, r);
        case CellEntryForm::InjectionTime:
            return InjectionTime(e, r);
        case CellEntryForm::ValveTiming: {
            const std::int64_t change = TruncateTyped(e.x);
            return Limited(e.op == 2 ? r - change : r + change, e.maximum);
        }
        case CellEntryForm::Ignition:
            return Limited(r + TruncateTyped(e.x), e.maximum);
    }
    return r;
}

bool SendsWholeMap(BlockTransfer transfer, const CFmapView& view) {
    switch (transfer) {
        case BlockTransfer::WholeMap:
            return true;
        case BlockTransfer::SpanOf30:
            return 20 * std::abs(view.m_nBlockCol - view.m_nCellCol) +
                       std::abs(view.m_nBlockRow - view.m_nCellRow) >=
                   30;
        case BlockTransfer::AnchorToCorner:
            return 20 * (view.m_nBlockCol - view.m_nCellCol) +
                       (view.m_nBlockRow - view.m_nCellRow) >=
                   30;
    }
    return true;
}

template <class ValueDialog>
std::optional<std::string> AskValue(CFmapView& view, const std::string& preset) {
    ValueDialog dialog(&view);
    dialog.m_strValue = preset;
    if (dialog.DoModal() != platform::kIdOk)
        return std::nullopt;
    return dialog.m_strValue;
}

}  // namespace

void CFmapView::EnterCellValue(CellEntryForm form) {
    CQVCOMDoc* doc = GetDocument();
    const CellEntryRule* rule = FindCellEntryRule(m_nMapKind);
    const MapInfo* info = KindMapInfo(m_nMapKind);
    if (!doc || !rule || !info || rule->form != form || !IsMapCell(m_nCellCol, m_nCellRow))
        return;
    const bool block = m_bBlock != 0;
    // Every map's block stays on the map, whatever set its corner.
    if (block) {
        m_nBlockCol = std::clamp(m_nBlockCol, 0, kMapSide - 1);
        m_nBlockRow = std::clamp(m_nBlockRow, 0, kMapSide - 1);
    }
    const bool wholeMap = block && SendsWholeMap(rule->transfer, *this);
    if (RefuseUnreadCells(block ? BlockOf(*this) : AnchorOf(*this)) ||
        (wholeMap && RefuseWholeMapSend()))
        return;
    const PollPause pause(*doc);
    MapTable& map = doc->*info->member;

    const int shownCell =
        block ? MapCellIndex(m_nBlockCol, m_nBlockRow) : MapCellIndex(m_nCellCol, m_nCellRow);
    std::uint16_t shownRaw = map[static_cast<std::size_t>(shownCell)];
    std::string preset;
    ConvertMapValue(shownRaw, preset, 0.0f, 0);
    const std::optional<std::string> typed = Multiplies(form)
                                                 ? AskValue<CValueMulDlg>(*this, preset)
                                                 : AskValue<CValueAddDlg>(*this, preset);
    // The fuel map's cell stays selected, as it does after its entry.
    const bool keepsSelection = block || form == CellEntryForm::FuelFactor;
    if (!typed) {
        if (!keepsSelection)
            m_bSelectActive = 0;
        return;
    }

    m_nEntryOp = OperatorOf(form, *typed);
    const std::optional<float> x = ReadNumber(form, m_nEntryOp, *typed);
    if (!x) {
        MessageBox(InCurrentLanguage(mapviewtext::kInvalidEntry));
        DropBlock();
        return;
    }
    const TypedEntry entry{m_nEntryOp, *x, *typed, block, RawMaximum(*info, doc->m_nUnitModel)};
    const bool online = OperatingMode() == ModeOnline;

    if (!block) {
        const int cell = MapCellIndex(m_nCellCol, m_nCellRow);
        map[static_cast<std::size_t>(cell)] =
            NewRaw(*this, form, entry, map[static_cast<std::size_t>(cell)]);
        if (online)
            (doc->*info->sendCell)(cell);
        if (!keepsSelection)
            m_bSelectActive = 0;
        return;
    }

    for (int c = std::min(m_nCellCol, m_nBlockCol); c <= std::max(m_nCellCol, m_nBlockCol); ++c) {
        for (int r = std::min(m_nCellRow, m_nBlockRow); r <= std::max(m_nCellRow, m_nBlockRow);
             ++r) {
            const int cell = MapCellIndex(c, r);
            map[static_cast<std::size_t>(cell)] =
                NewRaw(*this, form, entry, map[static_cast<std::size_t>(cell)]);
            if (online && !wholeMap)
                (doc->*info->sendCell)(cell);
        }
    }
    if (online && wholeMap)
        (doc->*info->send)();
}

void CFmapView::EditSelection() {
    if (m_nSelKind == 1)
        EditRpmAxisValue();
    else if (m_nSelKind == 2)
        EditLoadAxisValue();
    else if (m_nSelKind == 0)
        EditKindCell();
}

void CFmapView::EditKindCell() {
    if (const CellEntryRule* rule = FindCellEntryRule(m_nMapKind))
        (this->*rule->entry)();
}

void CFmapView::EditFuelCell() {
    EnterCellValue(CellEntryForm::FuelFactor);
}

void CFmapView::EditIgnitionCell() {
    EnterCellValue(CellEntryForm::Ignition);
}

void CFmapView::EditVvtInCell() {
    EnterCellValue(CellEntryForm::ValveTiming);
}

void CFmapView::EditVvtExCell() {
    EnterCellValue(CellEntryForm::ValveTiming);
}

void CFmapView::EditInjectionCell() {
    EnterCellValue(CellEntryForm::InjectionTime);
}
