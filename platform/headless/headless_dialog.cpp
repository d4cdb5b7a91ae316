/*
 * Holds a dialog as a map from control id to state, filled once from the template and then read
 * and changed by the program and the test alike. The constructor turns dialog units into pixels,
 * and rectangles set later are taken as pixels already. The per-control methods look their control
 * up through Find, which reports an unknown id and gives null; they then do nothing or return an
 * empty value, so a wrong id shows up as a reported failure and not as a crash.
 */
#include "platform/headless/headless_dialog.h"

#include <fstream>
#include <utility>

#include "platform/text.h"

namespace platform::headless {

namespace {

bool IsList(ControlKind kind) {
    return kind == ControlKind::ComboBox || kind == ControlKind::DropDownList ||
           kind == ControlKind::ListBox;
}

// Converts the corners, not the width and height, so controls that share an edge in the template
// still share it in pixels. Rounding can therefore change a width: left 1 and right 4 become 1 and
// 6, which is 5 wide, while a width of 3 alone would give 4.
Rect ToPixels(const Rect& dialogUnits) {
    const Point topLeft =
        HeadlessDialogPeer::DialogUnitsToPixels({dialogUnits.left, dialogUnits.top});
    const Point bottomRight =
        HeadlessDialogPeer::DialogUnitsToPixels({dialogUnits.right, dialogUnits.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

ControlState StateOf(const ControlTemplate& control) {
    ControlState state;
    state.kind = control.kind;
    state.text = control.text;
    state.enabled = !control.disabled;
    state.visible = !control.hidden;
    state.rect = ToPixels(control.rect);
    state.textLimit = control.textLimit;
    if (control.kind == ControlKind::BitmapButton) {
        // Sized to its bitmap, as the button does when it loads it.
        if (const BitmapResource* bitmap = Resources().Bitmap(control.text + "U")) {
            // The top left corner stays where the template put it; only the far edges move.
            // Without a matching bitmap the template's size is kept.
            state.rect.right = state.rect.left + bitmap->size.cx;
            state.rect.bottom = state.rect.top + bitmap->size.cy;
        }
    }
    return state;
}

}  // namespace

HeadlessDialogPeer::HeadlessDialogPeer(const DialogTemplate* dialogTemplate, int templateId,
                                       Failure onFailure)
    : m_templateId(templateId), m_onFailure(std::move(onFailure)) {
    // A null template leaves a dialog with no controls, so any later lookup by id is reported as a
    // failure.
    if (!dialogTemplate)
        return;
    m_title = dialogTemplate->caption;
    const Rect client = ToPixels(dialogTemplate->rect);
    m_clientSize = {client.Width(), client.Height()};
    for (const ControlTemplate& control : dialogTemplate->controls) {
        // Controls with id -1 cannot be addressed and are left out. If two controls share another
        // id, the later one replaces the earlier.
        if (control.id != -1)
            m_controls[control.id] = StateOf(control);
    }
}

// The base unit of a 9-point dialog font: 6 × 13 pixels per 4 × 8 dialog units.
Point HeadlessDialogPeer::DialogUnitsToPixels(Point dialogUnits) {
    // Multiplies before dividing to keep precision in whole numbers: x = 3 gives 18 / 4 = 4,
    // whereas 6 / 4 first would give 3.
    return {dialogUnits.x * 6 / 4, dialogUnits.y * 13 / 8};
}

const ControlState* HeadlessDialogPeer::Find(int id) const {
    const auto found = m_controls.find(id);
    if (found != m_controls.end())
        return &found->second;
    if (m_onFailure) {
        m_onFailure("dialog " + std::to_string(m_templateId) + " has no control " +
                    std::to_string(id));
    }
    return nullptr;
}

ControlState* HeadlessDialogPeer::Find(int id) {
    // The cast is sound because this overload runs only on a non-const object. Without as_const
    // the call would pick this same overload and recurse without end.
    return const_cast<ControlState*>(std::as_const(*this).Find(id));
}

std::string HeadlessDialogPeer::GetItemText(int id) const {
    const ControlState* control = Find(id);
    if (!control)
        return {};
    // For these two kinds the text is the selected item, or empty when nothing is selected, so
    // text stored by SetItemText does not show here. An editable combo returns its edit text
    // below.
    if (control->kind == ControlKind::DropDownList || control->kind == ControlKind::ListBox) {
        const bool selected =
            control->selection >= 0 && control->selection < static_cast<int>(control->items.size());
        return selected ? control->items[static_cast<std::size_t>(control->selection)]
                        : std::string{};
    }
    return control->text;
}

// An edit keeps the characters up to its limit, as it takes no more when typed.
void HeadlessDialogPeer::SetItemText(int id, const std::string& text) {
    ControlState* control = Find(id);
    if (!control)
        return;
    control->text = text;
    if (control->textLimit <= 0)
        return;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and start
        // nothing. The cut falls on the first byte of the character past the limit, so no
        // character is split. With a limit of 2, "aéb" takes 4 bytes; its third character starts
        // at byte 3, and the 3 bytes of "aé" remain.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > control->textLimit) {
            control->text.resize(i);
            break;
        }
    }
}

void HeadlessDialogPeer::EnableItem(int id, bool enable) {
    if (ControlState* control = Find(id))
        control->enabled = enable;
}

bool HeadlessDialogPeer::IsItemEnabled(int id) const {
    const ControlState* control = Find(id);
    return control && control->enabled;
}

void HeadlessDialogPeer::ShowItem(int id, bool show) {
    if (ControlState* control = Find(id))
        control->visible = show;
}

bool HeadlessDialogPeer::IsItemVisible(int id) const {
    const ControlState* control = Find(id);
    return control && control->visible;
}

Rect HeadlessDialogPeer::GetItemRect(int id) const {
    const ControlState* control = Find(id);
    return control ? control->rect : Rect{};
}

Size HeadlessDialogPeer::MeasureItemText(int id, const std::string& text) const {
    // The control only has to exist; its own text and rectangle play no part in the size.
    if (!Find(id))
        return {};
    return {Cp932Width(text) * 6, 13};
}

void HeadlessDialogPeer::MoveItem(int id, const Rect& rect) {
    if (ControlState* control = Find(id))
        control->rect = rect;
}

int HeadlessDialogPeer::GetCheck(int id) const {
    const ControlState* control = Find(id);
    return control ? control->check : 0;
}

void HeadlessDialogPeer::SetCheck(int id, int check) {
    if (ControlState* control = Find(id))
        control->check = check;
}

void HeadlessDialogPeer::ComboReset(int id) {
    if (ControlState* control = Find(id)) {
        control->items.clear();
        control->selection = -1;
        // An editable combo keeps the text in its edit field when its list is emptied.
        if (control->kind != ControlKind::ComboBox)
            control->text.clear();
    }
}

void HeadlessDialogPeer::ComboAdd(int id, const std::string& text) {
    // Adding to a control that is not a list is ignored without a report, unlike an unknown id.
    // The selection stays as it was.
    if (ControlState* control = Find(id); control && IsList(control->kind)) {
        control->items.push_back(text);
    }
}

int HeadlessDialogPeer::ComboCount(int id) const {
    const ControlState* control = Find(id);
    return control ? static_cast<int>(control->items.size()) : 0;
}

std::string HeadlessDialogPeer::ComboItem(int id, int index) const {
    const ControlState* control = Find(id);
    if (!control || index < 0 || index >= static_cast<int>(control->items.size()))
        return {};
    return control->items[static_cast<std::size_t>(index)];
}

int HeadlessDialogPeer::ComboGetSel(int id) const {
    const ControlState* control = Find(id);
    // -1 stands both for no selection and for an unknown id.
    return control ? control->selection : -1;
}

void HeadlessDialogPeer::ComboSetSel(int id, int index) {
    ControlState* control = Find(id);
    if (!control)
        return;
    // An index outside the list clears the selection: with 3 items, index 3 stores -1. The text of
    // an editable combo is then left alone.
    const bool valid = index >= 0 && index < static_cast<int>(control->items.size());
    control->selection = valid ? index : -1;
    // An editable combo shows the chosen item in its edit field.
    if (valid && control->kind == ControlKind::ComboBox) {
        control->text = control->items[static_cast<std::size_t>(index)];
    }
}

bool HeadlessDialogPeer::SetItemImage(int id, const std::string& hostPath) {
    ControlState* control = Find(id);
    // The file is opened only to see that it can be, and closed at once. On failure the control
    // keeps its earlier image.
    if (!control || !std::ifstream(hostPath))
        return false;
    control->image = hostPath;
    return true;
}

void HeadlessDialogPeer::EndModal(int result) {
    // The first result stands: EndModal(1) followed by EndModal(2) leaves Result() at 1.
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
}

}  // namespace platform::headless
