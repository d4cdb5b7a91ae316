/*
 * Carries out pending undo, redo and reset requests on a page's data, then records the data if it
 * has changed.
 */
#include "settings/kit/SettingHistory.h"

void RunHistoryStep(PageHistory& history, PageData data, HistoryRequests& requests,
                    const std::function<void()>& restored) {
    history.SetUp(data);
    // Before the history is initialised, undo and redo requests stay pending for a later step.
    if (history.Initialised() && (requests.m_bUndoRequest == 1 || requests.m_bRedoRequest == 1)) {
        bool moved = false;
        if (requests.m_bUndoRequest == 1)
            moved = history.Undo(data);
        // Redo stands first in the expression so that it runs even when the undo has already moved
        // the data.
        if (requests.m_bRedoRequest == 1)
            moved = history.Redo(data) || moved;
        requests.m_bUndoRequest = 0;
        requests.m_bRedoRequest = 0;
        if (moved)
            restored();
    }
    if (requests.m_bResetRequest == 1) {
        if (history.Reset(data))
            restored();
        requests.m_bResetRequest = 0;
    }
    if (history.CheckChanged(data))
        history.Push(data);
}
