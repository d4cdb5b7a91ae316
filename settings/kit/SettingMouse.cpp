// The mouse every setting view with plain presses and double clicks routes
// alike, and the cursor moves of a two-column table.

#include "settings/kit/SettingView.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"

void SettingView::OnLButtonDown(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_bSendInhibit = 0;
    PressAt(DocumentPoint(point));
    Invalidate();
}

void SettingView::OnLButtonDblClk(unsigned, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // Held until the function returns, so the pause spans the whole of DoubleClickAt.
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    DoubleClickAt(DocumentPoint(point));
    Invalidate();
}

int MoveInTwoColumns(int cell, int cells, int direction) {
    // cells must be at least 1, because std::clamp needs its upper bound not below its lower.
    cell = std::clamp(cell, 0, cells - 1);
    int next = cell;
    switch (direction) {
        case 0:
            next = cell % 2 == 0 ? cell + 1 : cell;
            break;
        case 1:
            next = cell % 2 == 1 ? cell - 1 : cell;
            break;
        case 2:
            next = cell - 2;
            break;
        case 3:
            next = cell + 2;
            break;
        default:
            break;
    }
    // Catches moves off the top, the bottom and a short last row: with 5 cells, right from 4 gives
    // 5 and up from 1 gives -1, so both stay put.
    return next >= 0 && next < cells ? next : cell;
}
