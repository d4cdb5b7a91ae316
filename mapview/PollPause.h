#pragma once

#include "document/QVCOMDoc.h"

// Keeps the view timers from polling the unit while an edit runs (between
// its frames, and while its dialogs and messages are up), and allows polling
// again on every way out of the edit, refusals included.
class PollPause {
public:
    explicit PollPause(CQVCOMDoc& doc) : m_doc(doc) { m_doc.m_bPollAllowed = 0; }
    ~PollPause() { m_doc.m_bPollAllowed = 1; }
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

private:
    CQVCOMDoc& m_doc;
};
