/*
 * Marks the fuel view open whenever it is drawn, and draws nothing.
 */
#include "settings/FuelView.h"

CFuelView::CFuelView() : ViewOpenFlag(&AppState::m_bFuelViewOpen, SetFrom::Drawing) {}

void CFuelView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
