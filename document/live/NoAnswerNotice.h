#pragma once

class CQVCOMDoc;

// While monitoring or while the sensor display polls, a unit whose polls
// have brought no answer for kNoAnswerMs is said to be silent in the status
// bar (no box: the polls go on); the notice goes when answers return, or
// when monitoring stops or the sensor display closes.
inline constexpr unsigned kNoAnswerMs = 3000;

// After every live or sensor poll: answered says whether it brought a whole reply.
void NotePollAnswer(CQVCOMDoc& doc, bool answered);

// Takes the notice down (monitoring stopped, the sensor display closed).
void ClearNoAnswerNotice(CQVCOMDoc& doc);
