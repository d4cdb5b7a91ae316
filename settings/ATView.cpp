#include "settings/ATView.h"

CATView::CATView() : ViewOpenFlag(&AppState::m_bATViewOpen, SetFrom::Drawing) {}

void CATView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
