#include "settings/IDLRView.h"

CIDLRView::CIDLRView() : ViewOpenFlag(&AppState::m_bIDLRViewOpen, SetFrom::Drawing) {}

void CIDLRView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
