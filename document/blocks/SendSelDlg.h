#pragma once

#include <vector>

#include "platform/dialog.h"
#include "resources/TransmitSelectionTable.h"

// A check list of the transmit selection, built from its row of the table.
// m_anCheck holds one int per box in table order, 1 = ticked; all start at 0.
class CSendSelDlg : public platform::Dialog {
public:
    explicit CSendSelDlg(const SelectionDialogDef& def, platform::Window* owner = nullptr);

    void DoDataExchange(platform::DataExchange& dx) override;

    const SelectionDialogDef& Definition() const { return m_def; }

    std::vector<int> m_anCheck;

private:
    const SelectionDialogDef& m_def;
};
