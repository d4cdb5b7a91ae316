#include "settings/IDLDView.h"

CIDLDView::CIDLDView() : ViewOpenFlag(&AppState::m_bIDLDViewOpen, SetFrom::Drawing) {}

void CIDLDView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
