/*
 * Keeps one transfer's progress dialog, cancel and closing message together across nested
 * TransferRun objects. The shared state is m_run in the LinkState, with m_nTransferRuns as the
 * nesting count: the outermost object resets it and owns the dialog. PumpRun handles events and
 * takes a cancel, and ShowNextBlock advances the display. What ends the run is recorded in m_run,
 * and the last destructor turns that record into a message.
 */
#include "document/link/TransferRun.h"

#include <algorithm>
#include <utility>

#include "document/AppMessage.h"
#include "document/link/LinkIo.h"
#include "platform/text.h"
#include "resources/LinkTexts.h"

namespace {

const LocalText& CauseText(LinkFault fault) {
    switch (fault) {
        case LinkFault::BadChecksum:
            return linktext::kBadChecksum;
        case LinkFault::BadReply:
            return linktext::kBadReply;
        case LinkFault::PortFailed:
            return linktext::kPortFailed;
        case LinkFault::None:
        case LinkFault::NoAnswer:
            break;
    }
    return linktext::kUnitNotAnswering;
}

// A failed block's message: its own text, when it has one, then the cause.
std::string FailureMessage(const std::string& blockText, LinkFault fault) {
    const std::string cause = InCurrentLanguage(CauseText(fault));
    return blockText.empty() ? cause : blockText + "\n" + cause;
}

// The user's Cancel in the progress dialog ends the run.
void TakeCancel(RunState& run) {
    if (run.progress != nullptr && run.progress->Cancelled()) {
        run.ended = true;
        run.cancelled = true;
    }
}

}  // namespace

TransferRun::TransferRun(LinkState& link) : m_link(link) {
    // A nested object leaves here with m_progress empty, which is how SetSteps, BeginStep,
    // CountBlocks and TellBlocksReached know to do nothing.
    if (m_link.m_nTransferRuns++ > 0)
        return;
    m_link.m_run = RunState{};
    m_keyHold.emplace();
    m_progress.emplace(InCurrentLanguage(linktext::kProgressTitle),
                       InCurrentLanguage(linktext::kProgressCancel));
    m_link.m_run.progress = &*m_progress;
    // Inside an exchange the link is busy: what the pumped events try on it
    // is refused. A Cancel pressed there ends the run at once, so that the
    // exchange makes no attempt more.
    unitlink::SetWaitPump([&link = m_link, progress = &*m_progress] {
        progress->Pump();
        TakeCancel(link.m_run);
    });
}

TransferRun::~TransferRun() {
    if (--m_link.m_nTransferRuns > 0)
        return;
    // Cleared before the message: the timers that run while it is up use the link as usual.
    const RunState run = std::exchange(m_link.m_run, RunState{});
    // The pump callback holds a pointer into m_progress, so it is removed before the dialog is
    // destroyed.
    unitlink::SetWaitPump(nullptr);
    m_progress.reset();
    if (!run.ended)
        return;
    const auto withNote = [&run](const std::string& text) {
        return run.note.empty() ? text : text + "\n\n" + run.note;
    };
    // A cancel outranks a recorded failure. With 3 of 8 blocks sent the counts are told; with 8 of
    // 8 the note alone is shown, if there is one.
    if (run.cancelled) {
        // The unit holds part of what the user meant to send: say how much.
        if (run.counted && run.blocksSent < run.blocks) {
            ShowAppMessage(withNote(platform::Format(InCurrentLanguage(linktext::kSendCancelled),
                                                     run.blocksSent, run.blocks)));
        } else if (!run.note.empty()) {
            ShowAppMessage(run.note);
        }
        return;
    }
    if (!run.refusal.empty()) {
        ShowAppMessage(withNote(run.refusal));
        return;
    }
    std::string text = FailureMessage(run.failedBlock, run.fault);
    if (run.tellsReached && run.counted && run.blocks > 1) {
        text += "\n" + platform::Format(InCurrentLanguage(linktext::kSendFailedReached),
                                        run.blocksSent, run.blocks);
    }
    ShowAppMessage(withNote(text));
}

void TransferRun::SetSteps(int steps) {
    if (m_progress)
        m_link.m_run.steps = steps;
}

void TransferRun::BeginStep(const std::string& name) {
    if (!m_progress)
        return;
    RunState& run = m_link.m_run;
    // Once blocks are counted the display follows them, not the steps: the name is kept for
    // ShowNextBlock and the step number stands still.
    if (run.counting || run.counted) {
        run.stepName = name;
        return;
    }
    ++run.step;
    m_progress->Step(run.step, run.steps,
                     run.steps > 0 ? platform::Format(InCurrentLanguage(linktext::kProgressStep),
                                                      run.step, run.steps, name.c_str())
                                   : name);
    TakeCancel(run);
}

void TransferRun::CountBlocks(const std::function<void()>& sends) {
    if (!m_progress)
        return;
    RunState& run = m_link.m_run;
    // sends is called with counting set, to total up run.blocks. The reset below keeps just that
    // total and tellsReached, so a closing note has to be set after this call.
    run.counting = true;
    sends();
    const int blocks = run.blocks;
    const bool tellsReached = run.tellsReached;
    run = RunState{};
    run.progress = &*m_progress;
    run.counted = true;
    run.blocks = blocks;
    run.tellsReached = tellsReached;
}

void TransferRun::TellBlocksReached() {
    if (m_progress)
        m_link.m_run.tellsReached = true;
}

void TransferRun::SetClosingNote(std::string text) {
    m_link.m_run.note = std::move(text);
}

// The previous value is kept and put back by the destructor, so leaving an inner scope does not
// switch off an outer one.
RunGoesOnPastFailures::RunGoesOnPastFailures(LinkState& link)
    : m_link(link), m_outer(link.m_run.goesOn) {
    m_link.m_run.goesOn = true;
}

RunGoesOnPastFailures::~RunGoesOnPastFailures() {
    m_link.m_run.goesOn = m_outer;
    // A failure not yet shown is dropped with the scope, so a later ShowBlockFailure cannot take
    // it for its own.
    m_link.m_run.failureToShow.reset();
}

void PumpRun(LinkState& link) {
    RunState& run = link.m_run;
    if (link.m_nTransferRuns == 0 || run.progress == nullptr || run.ended)
        return;
    {
        // The events run between two blocks: what they try on the link is refused.
        const unitlink::LinkLock lock(link.m_bLinkBusy);
        run.progress->Pump();
    }
    TakeCancel(run);
}

void ShowNextBlock(LinkState& link) {
    RunState& run = link.m_run;
    if (link.m_nTransferRuns == 0 || run.progress == nullptr || !run.counted)
        return;
    ++run.block;
    // The total grows if more blocks come than were counted: with 5 counted, the sixth shows as 6
    // of 6.
    const int blocks = std::max(run.blocks, run.block);
    run.progress->Show(run.block, blocks,
                       platform::Format(InCurrentLanguage(linktext::kProgressStep), run.block,
                                        blocks, run.stepName.c_str()));
}

void EndRunWithMessage(LinkState& link, const std::string& text) {
    if (link.m_nTransferRuns == 0) {
        ShowAppMessage(text);
        return;
    }
    // The first end wins: a later text does not replace the refusal, failure or cancel already
    // recorded.
    if (link.m_run.ended)
        return;
    link.m_run.ended = true;
    link.m_run.refusal = text;
}

void RefuseBlock(LinkState& link, const std::string& text) {
    EndRunWithMessage(link, text);
}

void ShowBlockFailure(LinkState& link, const std::string& text) {
    // A failure waiting here is shown at once, not at the run's end; taking it out keeps a second
    // call from showing it again.
    if (link.m_nTransferRuns > 0 && link.m_run.failureToShow) {
        const LinkFault fault = *std::exchange(link.m_run.failureToShow, std::nullopt);
        ShowAppMessage(FailureMessage(text, fault));
        return;
    }
    if (link.m_nTransferRuns == 0 || !link.m_run.ended) {
        ShowAppMessage(text);
        return;
    }
    // The run has ended, so the text waits for the last destructor. If "A" and then "B" arrive,
    // "A" stays.
    if (!link.m_run.cancelled && link.m_run.failedBlock.empty())
        link.m_run.failedBlock = text;
}
