#include "settings/SLTView.h"

#include "app/ViewOpenFlag.h"

CSLTView::~CSLTView() {
    SetViewOpenFlag(&CQVCOMApp::m_bSLTViewOpen, 0);
}

void CSLTView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bSLTViewOpen, 1);
}
