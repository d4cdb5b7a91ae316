#include "mapview/FmapView.h"

#include "app/ViewOpenFlag.h"

CFmapView::CFmapView() {
    SetViewOpenFlag(&CQVCOMApp::m_bFmapViewOpen, 1);
    SetViewOpenFlag(&CQVCOMApp::m_bMapTrace, 0);
}

CFmapView::~CFmapView() {
    SetViewOpenFlag(&CQVCOMApp::m_bFmapViewOpen, 0);
}

void CFmapView::OnDraw(platform::Canvas&) {
    SetViewOpenFlag(&CQVCOMApp::m_bFmapViewOpen, 1);
}
