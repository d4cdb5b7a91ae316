#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "resources/SetupDialogTable.h"

// The one engine of the setup-item dialogs: it runs a dialog by its field
// table (resources/SetupDialogTable.h), showing the values of a block image
// through each field's conversion, and after OK reads every field back.
// Dialogs that lay themselves out when they open derive from it.
class CSetupDlg : public platform::Dialog {
public:
    // table: the dialog's fields; values: the image's raw values. A field
    // whose slot is beyond them is not shown.
    CSetupDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values,
              platform::Window* owner);

    void DoDataExchange(platform::DataExchange& dx) override;

    // What OK gives: the new slot values, or the field that refused its text
    // (then the values are those the dialog was filled from).
    struct Outcome {
        std::vector<std::uint32_t> values;
        const setupdlg::Field* refused = nullptr;
    };
    // Reads the edits in their parse order, then the check boxes and radio
    // groups; maximum gives each slot's raw range.
    Outcome Read(const std::vector<std::uint32_t>& maximum) const;

    // A field left out is neither shown from nor stored into its slot.
    void LeaveOut(int fieldId);

    const setupdlg::Dialog& Table() const { return m_table; }
    const std::vector<std::uint32_t>& Slots() const { return m_slots; }

    // Per field of the table: its text, check state or radio index.
    std::vector<std::string> m_astrText;
    std::vector<int> m_anState;

private:
    bool InUse(std::size_t field) const;

    const setupdlg::Dialog& m_table;
    std::vector<std::uint32_t> m_slots;
    std::vector<bool> m_abLeftOut;
};
