#pragma once

#include "document/LinkState.h"

// Keeps the view timers from polling the unit while an edit runs (between
// its frames, and while its dialogs and messages are up), and allows polling
// again on every way out of the edit, refusals included.
class PollPause {
public:
    explicit PollPause(LinkState& link) : m_link(link) { m_link.m_bPollAllowed = 0; }
    ~PollPause() { m_link.m_bPollAllowed = 1; }
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

private:
    LinkState& m_link;
};
