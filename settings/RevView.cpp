/*
 * Registers the rev view's open flag and marks it when drawn.
 */
#include "settings/RevView.h"

CRevView::CRevView() : ViewOpenFlag(&AppState::m_bRevViewOpen, SetFrom::Drawing) {}

void CRevView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
