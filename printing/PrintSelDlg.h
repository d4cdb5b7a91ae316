#pragma once

#include <map>

#include "platform/dialog.h"

// A print item selection dialog: one check box per page, bound to m_bCheck
// by the box's id; OK takes the ticks, Esc and the close box cancel.
class CPrintSelDlg : public platform::Dialog {
public:
    explicit CPrintSelDlg(int templateId) : Dialog(templateId) {}
    void DoDataExchange(platform::DataExchange& dx) override;

    std::map<int, int> m_bCheck;
};
