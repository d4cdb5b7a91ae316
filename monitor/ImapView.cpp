#include "monitor/ImapView.h"

void CImapView::OnDraw(platform::Canvas&) {}

bool CImapView::OnSampleShown(int sample) {
    DrawSampleValues(sample);
    return true;
}
