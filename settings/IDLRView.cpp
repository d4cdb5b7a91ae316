#include "settings/IDLRView.h"

#include "app/ViewOpenFlag.h"

CIDLRView::~CIDLRView() {
    SetViewOpenFlag(&CQVCOMApp::m_bIDLRViewOpen, 0);
}

void CIDLRView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bIDLRViewOpen, 1);
}
