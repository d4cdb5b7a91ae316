#include "monitor/ImapView.h"

void CImapView::OnDraw(platform::Canvas&) {}
