#include "settings/FuelView.h"

#include "app/ViewOpenFlag.h"

CFuelView::~CFuelView() {
    SetViewOpenFlag(&CQVCOMApp::m_bFuelViewOpen, 0);
}

void CFuelView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bFuelViewOpen, 1);
}
