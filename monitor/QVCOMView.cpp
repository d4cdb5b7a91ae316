#include "monitor/QVCOMView.h"

#include "app/ViewOpenFlag.h"

CQVCOMView::CQVCOMView() {
    SetViewOpenFlag(&CQVCOMApp::m_bQVCOMViewOpen, 1);
}

CQVCOMView::~CQVCOMView() {
    SetViewOpenFlag(&CQVCOMApp::m_bQVCOMViewOpen, 0);
}

void CQVCOMView::OnDraw(platform::Canvas&) {}
