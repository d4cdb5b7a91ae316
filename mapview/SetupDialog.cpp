/*
 * Runs a dialog from a field table over a row of raw slot values. The constructor turns each used
 * field's slot into a text, a check state or a radio index, DoDataExchange passes these between
 * the members and the controls, and Read turns them back into slot values. Texts, states and
 * left-out flags share one index, the field's position in the table, while a field's slot number
 * indexes the values. Read changes nothing in the object, so Slots still gives the values the
 * dialog was filled from.
 */
#include "mapview/SetupDialog.h"

#include <algorithm>

#include "mapview/SetupFields.h"

using setupdlg::Control;

namespace {

// The number of buttons of a radio group: the template's run of radio
// buttons from the first (the dialog engine fills and reads them by index).
int RadioCount(const setupdlg::Dialog& table, int firstId) {
    // Other controls between the buttons are skipped and do not end the group; the next radio
    // button that starts a group does. With radio ids 10 (start), 11, 12 (start) and 13, a firstId
    // of 10 counts 2. An id that is not found counts 0, and ShownRadio then chooses no button.
    int count = 0;
    bool inGroup = false;
    for (const setupdlg::Decoration& decoration : table.decorations) {
        if (decoration.kind != platform::ControlKind::RadioButton)
            continue;
        if (decoration.id == firstId)
            inGroup = true;
        else if (decoration.groupStart)
            inGroup = false;
        if (inGroup)
            ++count;
    }
    return count;
}

}  // namespace

// The table is kept by reference and has to outlive the dialog.
CSetupDlg::CSetupDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values,
                     platform::Window* owner)
    : Dialog(table.templateId, owner),
      m_astrText(table.fields.size()),
      m_anState(table.fields.size(), 0),
      m_table(table),
      m_slots(std::move(values)),
      m_abLeftOut(table.fields.size(), false) {
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        const setupdlg::Field& field = m_table.fields[i];
        if (!InUse(i))
            continue;
        const std::uint32_t raw = m_slots[static_cast<std::size_t>(field.slot)];
        switch (field.control) {
            case Control::Edit:
                m_astrText[i] = ShownText(field.conversion, raw);
                break;
            case Control::Check:
                m_anState[i] = ShownCheck(raw);
                break;
            case Control::Radio:
                m_anState[i] = ShownRadio(field.conversion, raw, RadioCount(m_table, field.id));
                break;
        }
    }
}

bool CSetupDlg::InUse(std::size_t field) const {
    // A negative slot turns into a huge unsigned number here, so the one comparison below rules it
    // out as well.
    const auto slot = static_cast<std::size_t>(m_table.fields[field].slot);
    return !m_abLeftOut[field] && slot < m_slots.size();
}

// Derived constructors call this after the base has already converted the field; it works because
// DoDataExchange and Read both ask InUse, and the converted text or state is simply not used.
void CSetupDlg::LeaveOut(int fieldId) {
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        if (m_table.fields[i].id == fieldId)
            m_abLeftOut[i] = true;
    }
}

void CSetupDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        if (!InUse(i))
            continue;
        const setupdlg::Field& field = m_table.fields[i];
        switch (field.control) {
            case Control::Edit:
                // Edits travel as plain text; whether the text is a fitting number is decided
                // later, in Read.
                dx.Text(field.id, m_astrText[i]);
                break;
            case Control::Check:
                dx.Check(field.id, m_anState[i]);
                break;
            case Control::Radio:
                dx.Radio(field.id, m_anState[i]);
                break;
        }
    }
}

CSetupDlg::Outcome CSetupDlg::Read(const std::vector<std::uint32_t>& maximum) const {
    std::vector<std::size_t> edits;
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        if (InUse(i) && m_table.fields[i].control == Control::Edit)
            edits.push_back(i);
    }
    // The order decides which field is reported when several texts are bad, as reading stops at
    // the first refusal. Fields with equal order stay in table order.
    std::stable_sort(edits.begin(), edits.end(), [this](std::size_t a, std::size_t b) {
        return m_table.fields[a].order < m_table.fields[b].order;
    });

    // Starting from a copy of the slots keeps the value of each slot that no field writes.
    Outcome outcome{m_slots, nullptr};
    for (const std::size_t i : edits) {
        const setupdlg::Field& field = m_table.fields[i];
        const auto slot = static_cast<std::size_t>(field.slot);
        // maximum is indexed unchecked, so it needs an entry for the slot of each edit in use.
        const std::optional<std::uint32_t> raw =
            StoredValue(field.conversion, m_astrText[i], maximum[slot]);
        if (!raw)
            return {m_slots, &field};
        outcome.values[slot] = *raw;
    }
    for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
        const setupdlg::Field& field = m_table.fields[i];
        const auto slot = static_cast<std::size_t>(field.slot);
        if (!InUse(i))
            continue;
        if (field.control == Control::Check) {
            outcome.values[slot] = StoredCheck(field.conversion, m_anState[i]);
        } else if (field.control == Control::Radio) {
            // A group that stores nothing leaves the slot as it is, so a raw value no button
            // stands for survives OK.
            if (const std::optional<std::uint32_t> raw =
                    StoredRadio(field.conversion, m_anState[i]))
                outcome.values[slot] = *raw;
        }
    }
    return outcome;
}
