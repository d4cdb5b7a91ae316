#include "monitor/SensView.h"

#include "app/ViewOpenFlag.h"

CSensView::~CSensView() {
    SetViewOpenFlag(&CQVCOMApp::m_bSensViewOpen, 0);
}

void CSensView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bSensViewOpen, 1);
}
