/*
 * Exchanges each m_bCheck entry by reference, under its key as box id.
 */
#include "printing/PrintSelDlg.h"

void CPrintSelDlg::DoDataExchange(platform::DataExchange& dx) {
    for (auto& [box, checked] : m_bCheck)
        dx.Check(box, checked);
}
