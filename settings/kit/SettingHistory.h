#pragma once

#include <functional>

#include "document/PageHistory.h"
#include "settings/kit/SettingCommands.h"

// The history step of the page on show, run at the start of every drawing
// of the page (and, in views that say so, after every key): the page's
// history is set up on its first showing; a pending undo or redo moves the
// position (a step that is not possible is dropped) and restores that
// state; a pending reset restores the state of the first showing and records
// it as a new state; finally a page that differs from the state at the
// position is recorded. restored runs once after an undo or redo and once
// after a reset: the view retakes its snapshot and, online, sends the page.
void RunHistoryStep(PageHistory& history, PageData data, HistoryRequests& requests,
                    const std::function<void()>& restored);
