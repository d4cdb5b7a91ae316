/*
 * Registers the view's open flag and marks it when drawn.
 */
#include "settings/SLTView.h"

CSLTView::CSLTView() : ViewOpenFlag(&AppState::m_bSLTViewOpen, SetFrom::Drawing) {}

void CSLTView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
