#include "settings/RevView.h"

#include "app/ViewOpenFlag.h"

CRevView::~CRevView() {
    SetViewOpenFlag(&CQVCOMApp::m_bRevViewOpen, 0);
}

void CRevView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bRevViewOpen, 1);
}
