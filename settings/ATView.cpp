#include "settings/ATView.h"

#include "app/ViewOpenFlag.h"

CATView::~CATView() {
    SetViewOpenFlag(&CQVCOMApp::m_bATViewOpen, 0);
}

void CATView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bATViewOpen, 1);
}
