#include "settings/IDLDView.h"

#include "app/ViewOpenFlag.h"

CIDLDView::~CIDLDView() {
    SetViewOpenFlag(&CQVCOMApp::m_bIDLDViewOpen, 0);
}

void CIDLDView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bIDLDViewOpen, 1);
}
