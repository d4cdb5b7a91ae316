#include "settings/LoadView.h"

#include "app/ViewOpenFlag.h"

CLoadView::~CLoadView() {
    SetViewOpenFlag(&CQVCOMApp::m_bLoadViewOpen, 0);
}

void CLoadView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bLoadViewOpen, 1);
}
