/*
 * Registers the view's open flag and marks it when drawn.
 */
#include "settings/PRTmView.h"

CPRTmView::CPRTmView() : ViewOpenFlag(&AppState::m_bPRTmViewOpen, SetFrom::Drawing) {}

void CPRTmView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
