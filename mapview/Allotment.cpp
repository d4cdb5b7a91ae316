// The allotments of the map view: Even Allotment fills a block of the
// current map from its four corners; the axis allotments spread a stretch of
// the rpm or load axis evenly between a start and an end value. All
// arithmetic is integer, divisions truncating toward zero.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "document/QVCOMDoc.h"
#include "mapview/AllotDialogs.h"
#include "mapview/BlockEdit.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "resources/CommandIds.h"
#include "resources/MapViewTexts.h"

namespace {

// What differs between the rpm and the load axis allotment.
struct AxisAllotForm {
    int command;
    int selKind;
    LocalText notSelected;
    short selector;
    int CFmapView::*anchor;
    int CFmapView::*corner;
    LocalText startBelowNeighbour;
    LocalText endAboveNeighbour;
    std::unique_ptr<CAxisAllotDlg> (*makeDialog)(platform::Window* owner);
};

const AxisAllotForm kAxisAllotForms[] = {
    {cmdid::kRpmAxisAllotment, 1, mapviewtext::kRpmAxisNotSelected, 0, &CFmapView::m_nCellCol,
     &CFmapView::m_nBlockCol, mapviewtext::kRpmStartBelowNeighbour,
     mapviewtext::kRpmEndAboveNeighbour,
     [](platform::Window* owner) -> std::unique_ptr<CAxisAllotDlg> {
         return std::make_unique<CRpmAxisAllotDlg>(owner);
     }},
    {cmdid::kLoadAxisAllotment, 2, mapviewtext::kLoadAxisNotSelected, 1, &CFmapView::m_nCellRow,
     &CFmapView::m_nBlockRow, mapviewtext::kLoadStartBelowNeighbour,
     mapviewtext::kLoadEndAboveNeighbour,
     [](platform::Window* owner) -> std::unique_ptr<CAxisAllotDlg> {
         return std::make_unique<CLoadAxisAllotDlg>(owner);
     }},
};

const AxisAllotForm* FindAxisAllotForm(int command) {
    for (const AxisAllotForm& form : kAxisAllotForms) {
        if (form.command == command)
            return &form;
    }
    return nullptr;
}

// The text up to the first blank after leading blanks.
std::string FirstWord(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    const std::size_t end = text.find_first_of(" \t", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// value at offset step of steps between first and last, rounded toward first.
int Interpolate(int first, int last, int step, int steps) {
    if (step == 0)
        return first;
    if (step == steps)
        return last;
    return first + (last - first) * step / steps;
}

// An axis value typed in a field, limited to the raw range.
std::optional<int> TypedAxisValue(const std::string& text) {
    const std::optional<float> typed = platform::ParseTypedNumber(text);
    if (!typed)
        return std::nullopt;
    return static_cast<int>(std::clamp(static_cast<double>(*typed), 0.0, 65535.0));
}

}  // namespace

void CFmapView::OnEvenAllotment(int) {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
    MapTable* map = CellCommandMap(*this, minimum, maximum);
    if (!map)
        return;
    if (m_bBlock != 1) {
        MessageBox(InCurrentLanguage(mapviewtext::kNoBlock));
        return;
    }
    const SelectedBlock block = BlockOf(*this);
    if (!block.InMap() || RefuseUnreadCells(block) || RefuseWholeMapSend())
        return;

    // The corners in the dialog's order; a corner the block lacks stays empty.
    const std::array<int, 4> cornerCol = {block.x1, block.x2, block.x1, block.x2};
    const std::array<int, 4> cornerRow = {block.y1, block.y1, block.y2, block.y2};
    const std::array<bool, 4> shown = {true, block.x2 != block.x1, block.y2 != block.y1,
                                       block.x2 != block.x1 && block.y2 != block.y1};
    CEvenAllotDlg dialog(this);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (!shown[k])
            continue;
        std::uint16_t raw =
            (*map)[static_cast<std::size_t>(MapCellIndex(cornerCol[k], cornerRow[k]))];
        ConvertMapValue(raw, dialog.m_strCorner[k], 0.0F, 0);
    }
    if (dialog.DoModal() != platform::kIdOk)
        return;

    // An empty field reads no number: it is refused like letters.
    std::array<int, 4> corner{};
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (!shown[k])
            continue;
        const std::optional<float> typed = platform::ParseTypedNumber(dialog.m_strCorner[k]);
        if (!typed) {
            MessageBox(InCurrentLanguage(mapviewtext::kCornerInvalid[k]));
            return;
        }
        std::uint16_t raw = 0;
        std::string word = FirstWord(dialog.m_strCorner[k]);
        ConvertMapValue(raw, word, *typed, 1);
        corner[k] = std::clamp(raw, minimum, maximum);
    }

    // A corner the block lacks is never read: j = 0 (or i = 0) wins over j = H.
    const int w = block.y2 - block.y1;
    const int h = block.x2 - block.x1;
    for (int i = 0; i <= w; ++i) {
        const int top =
            Interpolate(corner[CEvenAllotDlg::kX1Y1], corner[CEvenAllotDlg::kX1Y2], i, w);
        const int bottom =
            Interpolate(corner[CEvenAllotDlg::kX2Y1], corner[CEvenAllotDlg::kX2Y2], i, w);
        for (int j = 0; j <= h; ++j) {
            const int value = Interpolate(top, bottom, j, h);
            (*map)[static_cast<std::size_t>(MapCellIndex(block.x1 + j, block.y1 + i))] =
                static_cast<std::uint16_t>(value);
        }
    }
    SendEditedMap(*this);
    Invalidate();
}

void CFmapView::OnAxisAllotment(int id) {
    const AxisAllotForm* form = FindAxisAllotForm(id);
    if (!form)
        return;
    if (m_bBlock != 1 || m_nSelKind != form->selKind) {
        MessageBox(InCurrentLanguage(form->notSelected));
        return;
    }
    // A map without an axis set has no axis to change.
    std::uint16_t* axis = nullptr;
    if (!GetAxisArrays(axis, form->selector) || !axis || RefuseUnreadAxes())
        return;
    const int first = std::min(this->*form->anchor, this->*form->corner);
    const int last = std::max(this->*form->anchor, this->*form->corner);
    if (first < 0 || last >= kMapSide)
        return;

    std::unique_ptr<CAxisAllotDlg> dialog = form->makeDialog(this);
    dialog->m_strStart = std::to_string(axis[first]);
    dialog->m_strEnd = std::to_string(axis[last]);
    if (dialog->DoModal() != platform::kIdOk)
        return;

    // Every check runs and the last failure is the one shown; a check on a
    // number that could not be read cannot fail.
    const LocalText* message = nullptr;
    const std::optional<int> start = TypedAxisValue(dialog->m_strStart);
    if (!start)
        message = &mapviewtext::kStartInvalid;
    const std::optional<int> end = TypedAxisValue(dialog->m_strEnd);
    if (!end)
        message = &mapviewtext::kEndInvalid;
    if (start && end && *start > *end)
        message = &mapviewtext::kEndBelowStart;
    if (start && first != 0 && *start < axis[first - 1])
        message = &form->startBelowNeighbour;
    if (end && last != kMapSide - 1 && *end > axis[last + 1])
        message = &form->endAboveNeighbour;
    if (message) {
        MessageBox(InCurrentLanguage(*message));
        return;
    }

    const int steps = last - first;
    for (int i = 0; i <= steps; ++i)
        axis[first + i] = static_cast<std::uint16_t>(Interpolate(*start, *end, i, steps));
    SendEditedAxes(*this);
    Invalidate();
}
