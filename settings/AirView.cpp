#include "settings/AirView.h"

#include "app/ViewOpenFlag.h"

CAirView::CAirView() {
    SetViewOpenFlag(&CQVCOMApp::m_bAirViewOpen, 1);
}

CAirView::~CAirView() {
    SetViewOpenFlag(&CQVCOMApp::m_bAirViewOpen, 0);
}

void CAirView::OnDraw(platform::Canvas&) {}
