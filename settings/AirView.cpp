/*
 * Ties the view to its open flag from construction; drawing does nothing.
 */
#include "settings/AirView.h"

CAirView::CAirView() : ViewOpenFlag(&AppState::m_bAirViewOpen, SetFrom::Construction) {}

void CAirView::OnDraw(platform::Canvas&) {}
