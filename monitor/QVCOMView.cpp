#include "monitor/QVCOMView.h"

#include "app/ViewOpenFlag.h"
#include "document/QVCOMDoc.h"

CQVCOMView::CQVCOMView() {
    SetViewOpenFlag(&CQVCOMApp::m_bQVCOMViewOpen, 1);
}

CQVCOMView::~CQVCOMView() {
    SetViewOpenFlag(&CQVCOMApp::m_bQVCOMViewOpen, 0);
}

void CQVCOMView::OnDraw(platform::Canvas&) {}

CQVCOMDoc* CQVCOMView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

void CQVCOMView::ResetLiveDrawing() {
    m_nDrawIndex = 0;
    m_anLiveX.fill(0);
    m_anLiveCount.fill(0);
}
