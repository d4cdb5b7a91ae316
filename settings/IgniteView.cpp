#include "settings/IgniteView.h"

CIgniteView::CIgniteView() : ViewOpenFlag(&AppState::m_bIgniteViewOpen, SetFrom::Drawing) {}

void CIgniteView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
