#include "settings/IgniteView.h"

#include "app/ViewOpenFlag.h"

CIgniteView::~CIgniteView() {
    SetViewOpenFlag(&CQVCOMApp::m_bIgniteViewOpen, 0);
}

void CIgniteView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bIgniteViewOpen, 1);
}
