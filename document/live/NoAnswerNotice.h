#pragma once

class CQVCOMDoc;

// While monitoring or while the sensor display polls, a unit whose polls
// have brought no valid reply for kNoAnswerMs is said so in the status bar
// (no box: the polls go on): silent, or, when it sent bytes that failed the
// reply's checks within that time, answering with replies that cannot be
// used. The notice goes when valid replies return, or when monitoring stops
// or the sensor display closes.
inline constexpr unsigned kNoAnswerMs = 3000;

// What one live or sensor poll brought.
enum class PollAnswer {
    Valid,     // a whole reply that passed every check
    Nothing,   // not one byte of a reply
    Rejected,  // bytes that failed a check: echo, length byte, checksum, a short reply
};

// After every live or sensor poll.
void NotePollAnswer(CQVCOMDoc& doc, PollAnswer answer);

// After a live or sensor poll that passed because a transfer run or another
// exchange held the link: the unit was asked nothing, and the reply it owed
// is purged by the run, so the time without answers starts again here. A run
// longer than kNoAnswerMs is not a unit that stopped answering.
void NotePollHeldOff(CQVCOMDoc& doc);

// Takes the notice down (monitoring stopped, the sensor display closed).
void ClearNoAnswerNotice(CQVCOMDoc& doc);
