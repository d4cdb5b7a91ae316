/*
 * Puts a notice in the first status bar pane once polls have gone kNoAnswerMs without a valid
 * reply, and brings the pane's earlier text back when one arrives. The state lives in the
 * document: the tick of the last answer, an optional tick of the last rejected reply, and the
 * optional saved text, whose presence means a notice is up. NotePollAnswer drives the change from
 * each reported poll, while NotePollHeldOff only restarts the wait and leaves a standing notice
 * alone.
 */
#include "document/live/NoAnswerNotice.h"

#include "document/QVCOMDoc.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/main_frame.h"
#include "resources/LinkTexts.h"

namespace {

platform::StatusBar* MessagePane() {
    platform::Application* app = platform::AppInstance();
    platform::MdiFrame* frame = app ? app->GetMainWindow() : nullptr;
    platform::StatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    return bar && bar->IsCreated() && bar->PaneCount() > 0 ? bar : nullptr;
}

}  // namespace

void ClearNoAnswerNotice(CQVCOMDoc& doc) {
    if (!doc.m_strStatusBeforeNoAnswer)
        return;
    if (platform::StatusBar* bar = MessagePane())
        bar->SetPaneText(0, *doc.m_strStatusBeforeNoAnswer);
    // Dropped even when there is no pane to write to, so the next notice saves the pane text
    // afresh.
    doc.m_strStatusBeforeNoAnswer.reset();
}

void NotePollHeldOff(CQVCOMDoc& doc) {
    doc.m_dwLastAnswerTick = platform::AppClock().TickCount();
}

void NotePollAnswer(CQVCOMDoc& doc, PollAnswer answer) {
    const std::uint32_t now = platform::AppClock().TickCount();
    const bool watching = doc.m_bSampling == 1 || doc.m_bSensorPolling == 1;
    // While nothing is being watched, any outcome counts as an answer, so the wait begins at zero
    // when watching starts.
    if (answer == PollAnswer::Valid || !watching) {
        doc.m_dwLastAnswerTick = now;
        doc.m_dwLastRejectedTick.reset();
        ClearNoAnswerNotice(doc);
        return;
    }
    if (answer == PollAnswer::Rejected)
        doc.m_dwLastRejectedTick = now;
    // The unsigned difference holds across a wrap of the tick counter: from 0xFFFFFF00 to
    // 0x00000100 is 512 ms.
    if (now - doc.m_dwLastAnswerTick < kNoAnswerMs)
        return;
    platform::StatusBar* bar = MessagePane();
    if (!bar)
        return;
    const bool rejecting =
        doc.m_dwLastRejectedTick && now - *doc.m_dwLastRejectedTick < kNoAnswerMs;
    const std::string notice =
        InCurrentLanguage(rejecting ? linktext::kRejectedAnswersStatus : linktext::kNoAnswerStatus);
    // Kept up against the menu prompts that share the pane.
    if (bar->GetPaneText(0) == notice)
        return;
    // The other notice may stand there: what it replaced is kept.
    if (!doc.m_strStatusBeforeNoAnswer)
        doc.m_strStatusBeforeNoAnswer = bar->GetPaneText(0);
    bar->SetPaneText(0, notice);
}
