/*
 * Keeps one tick value per box of the definition, so index i means the same box in both lists.
 */
#include "document/blocks/SendSelDlg.h"

CSendSelDlg::CSendSelDlg(const SelectionDialogDef& def, platform::Window* owner)
    : platform::Dialog(def.templateId, owner), m_anCheck(def.boxes.size(), 0), m_def(def) {}

void CSendSelDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t i = 0; i < m_def.boxes.size(); ++i)
        dx.Check(m_def.boxes[i].controlId, m_anCheck[i]);
}
