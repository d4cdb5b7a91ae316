/*
 * Registers the load view's open flag and marks it when drawn.
 */
#include "settings/LoadView.h"

CLoadView::CLoadView() : ViewOpenFlag(&AppState::m_bLoadViewOpen, SetFrom::Drawing) {}

void CLoadView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
