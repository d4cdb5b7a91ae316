#include "monitor/SensView.h"

CSensView::CSensView() : ViewOpenFlag(&AppState::m_bSensViewOpen, SetFrom::Drawing) {}

void CSensView::OnDraw(platform::Canvas&) {
    MarkViewOpen();
}
