#pragma once

class CQVCOMDoc;

// While monitoring, a unit whose polls have brought no answer for
// kNoAnswerMs is said to be silent in the status bar (no box: the polls go
// on); the notice goes when answers return or monitoring stops.
inline constexpr unsigned kNoAnswerMs = 3000;

// After every live poll: answered says whether it brought a whole reply.
void NotePollAnswer(CQVCOMDoc& doc, bool answered);

// Takes the notice down (monitoring stopped).
void ClearNoAnswerNotice(CQVCOMDoc& doc);
