#include "monitor/QVCOMView.h"

#include "document/QVCOMDoc.h"

CQVCOMView::CQVCOMView() : ViewOpenFlag(&AppState::m_bQVCOMViewOpen, SetFrom::Construction) {}

void CQVCOMView::OnDraw(platform::Canvas&) {}

CQVCOMDoc* CQVCOMView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

void CQVCOMView::ResetLiveDrawing() {
    m_nDrawIndex = 0;
    m_anLiveX.fill(0);
    m_anLiveCount.fill(0);
}

bool CQVCOMView::OnLiveGraphSample() {
    RefreshLiveGraph();
    return true;
}

void CQVCOMView::OnRecordingStarted() {
    ResetLiveDrawing();
}

void CQVCOMView::OnRecordingPaused() {
    ShowPauseMark();
}
