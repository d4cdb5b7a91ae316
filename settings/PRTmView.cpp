#include "settings/PRTmView.h"

#include "app/ViewOpenFlag.h"

CPRTmView::~CPRTmView() {
    SetViewOpenFlag(&CQVCOMApp::m_bPRTmViewOpen, 0);
}

void CPRTmView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bPRTmViewOpen, 1);
}
