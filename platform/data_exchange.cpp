/*
 * Each call moves one value between a dialog control and the caller's variable, in the direction
 * m_saving sets: saving reads the control into the variable, loading writes the variable to the
 * control. Control access goes through the Dialog. What the live controls do not tell, which
 * buttons form a radio group and whether a combo is a drop-down list, is looked up in the resource
 * template by the dialog's TemplateId().
 */
#include <algorithm>
#include <cctype>

#include "platform/dialog.h"
#include "platform/resources.h"

namespace platform {

namespace {

// The radio buttons of the group that starts at firstId, in template order:
// up to the next control that starts a group or is no radio button.
std::vector<int> RadioGroup(int templateId, int firstId) {
    const DialogTemplate* dialogTemplate = Resources().Dialog(templateId);
    // With no template to consult, the group shrinks to its first button, so 0 is the only index
    // Radio can store or check.
    if (!dialogTemplate)
        return {firstId};
    const auto& controls = dialogTemplate->controls;
    // An unknown firstId, or one that is no radio button, gives an empty group: Radio then saves
    // -1 and loads nothing.
    auto it = std::find_if(controls.begin(), controls.end(),
                           [firstId](const ControlTemplate& c) { return c.id == firstId; });
    std::vector<int> group;
    for (; it != controls.end() && it->kind == ControlKind::RadioButton; ++it) {
        // The first button may carry groupStart itself, so the flag ends the run only once the
        // group has a member.
        if (!group.empty() && it->groupStart)
            break;
        group.push_back(it->id);
    }
    return group;
}

bool IsDropDownList(int templateId, int id) {
    const DialogTemplate* dialogTemplate = Resources().Dialog(templateId);
    if (!dialogTemplate)
        return false;
    return std::any_of(dialogTemplate->controls.begin(), dialogTemplate->controls.end(),
                       [id](const ControlTemplate& c) {
                           return c.id == id && c.kind == ControlKind::DropDownList;
                       });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for negative values, which a plain char
               // above 0x7F can be.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

void DataExchange::Text(int id, std::string& value) {
    if (m_saving) {
        value = m_dialog.GetItemText(id);
    } else {
        m_dialog.SetItemText(id, value);
    }
}

void DataExchange::Check(int id, int& value) {
    if (m_saving) {
        value = m_dialog.GetCheck(id);
    } else {
        m_dialog.SetCheck(id, value);
    }
}

void DataExchange::Radio(int firstId, int& index) {
    const std::vector<int> group = RadioGroup(m_dialog.TemplateId(), firstId);
    if (m_saving) {
        // The -1 is both the answer for no checked button and the loop's condition to go on, so
        // the first checked button wins: the second of three gives 1.
        index = -1;
        for (std::size_t i = 0; i < group.size() && index < 0; ++i) {
            if (m_dialog.GetCheck(group[i]))
                index = static_cast<int>(i);
        }
        return;
    }
    // Each button is written, not just the chosen one, so an earlier check is cleared; an index of
    // -1 unchecks the whole group.
    for (std::size_t i = 0; i < group.size(); ++i) {
        m_dialog.SetCheck(group[i], static_cast<int>(i) == index ? 1 : 0);
    }
}

void DataExchange::ComboIndex(int id, int& index) {
    if (m_saving) {
        index = m_dialog.ComboGetSel(id);
    } else {
        m_dialog.ComboSetSel(id, index);
    }
}

void DataExchange::ComboText(int id, std::string& value) {
    if (m_saving) {
        value = m_dialog.GetItemText(id);
        return;
    }
    if (!IsDropDownList(m_dialog.TemplateId(), id)) {
        m_dialog.SetItemText(id, value);
        return;
    }
    // A list without an edit field selects the first item the text begins.
    int found = -1;
    for (int i = 0; i < m_dialog.ComboCount(id) && found < 0; ++i) {
        if (StartsWithIgnoringCase(m_dialog.ComboItem(id, i), value))
            found = i;
    }
    // With items "Dark red", "Redwood" and "Red", the value "red" selects index 1: the first match
    // wins over a later exact one. No match passes -1.
    m_dialog.ComboSetSel(id, found);
}

}  // namespace platform
