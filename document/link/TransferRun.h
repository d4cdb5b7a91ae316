#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/LinkState.h"
#include "platform/progress.h"

// One transfer of many blocks to or from the unit: the map view's first
// download, send-all, a transmit selection, the blocks of one map, a page of a
// setting view, the connect sequence, the identification before a command.
// The first block that still fails after its retries, for any cause, ends the
// run: the run asks the unit nothing more (every later block fails at once
// without touching the line), shows no block failure message while it goes
// on, and ends with one message that names the block it ended at and the
// cause. A run that lasts longer than half a second shows a progress dialog;
// its Cancel ends the run between blocks (an exchange under way makes no
// attempt more) in the same way, without that message; a run of sends then
// says how many of its blocks reached the unit. While a run lives the live
// polls keep off the link, and the keys the user presses wait for the run's
// end. A run started inside another belongs to it; only the outermost one
// shows the progress and the message.
class TransferRun {
public:
    explicit TransferRun(LinkState& link);
    ~TransferRun();
    TransferRun(const TransferRun&) = delete;
    TransferRun& operator=(const TransferRun&) = delete;

    // Whether the run has ended early: a block failed or the user cancelled.
    bool Ended() const { return m_link.m_run.ended; }
    bool Cancelled() const { return m_link.m_run.cancelled; }

    // The run has this many steps (its blocks or groups of blocks; 0: not
    // known, the progress names the step alone); an inner run leaves the
    // outer run's count alone.
    void SetSteps(int steps);
    // The next step begins; the progress dialog names it, and the user's
    // Cancel is taken. In a run of counted blocks it names the blocks that follow.
    void BeginStep(const std::string& name);
    // A text the run's one message ends with; a run the user cancelled,
    // which has no message of its own, shows it alone.
    void SetClosingNote(std::string text);

    // A run of sends counts its blocks first: sends runs with every block
    // only counted, nothing going on the line and nothing shown, then the
    // run starts afresh. From then on the progress goes by block. Only the
    // outermost run counts.
    void CountBlocks(const std::function<void()>& sends);
    // A run of counted sends whose block fails says in its one message how
    // many of its blocks reached the unit and that none went after it.
    void TellBlocksReached();

private:
    LinkState& m_link;
    // The outermost run's: the keys pressed during the run wait until its
    // message has been seen, then reach their windows in order.
    std::optional<platform::KeyHold> m_keyHold;
    std::optional<platform::ProgressDialog> m_progress;  // the outermost run's
};

// Within its scope a block that fails ends neither the run nor the blocks
// after it: its message, with the cause, is shown at once and the run goes
// on. The user's Cancel still ends the run. For steps whose failure costs only
// what they read.
class RunGoesOnPastFailures {
public:
    explicit RunGoesOnPastFailures(LinkState& link);
    ~RunGoesOnPastFailures();
    RunGoesOnPastFailures(const RunGoesOnPastFailures&) = delete;
    RunGoesOnPastFailures& operator=(const RunGoesOnPastFailures&) = delete;

private:
    LinkState& m_link;
    bool m_outer;  // what the scope found
};

// Lets the windows repaint between the blocks of a run and takes the user's
// Cancel; outside a run it does nothing.
void PumpRun(LinkState& link);

// In a run of counted blocks, the progress moves on to the next block.
void ShowNextBlock(LinkState& link);

// One block's exchange (a link call returning 1 on success) as the transfer run
// allows it: none once the run has ended (0, nothing is asked); a failure ends the run.
// An exchange tried while another holds the link (from events run during a
// run's waits) is refused and leaves the run as it is.
template <class Exchange>
int ExchangeBlock(LinkState& link, Exchange exchange) {
    if (link.m_bLinkBusy)
        return 0;
    RunState& run = link.m_run;
    if (run.counting) {
        if (run.ended)
            return 0;
        ++run.blocks;
        return 1;
    }
    PumpRun(link);
    if (run.ended)
        return 0;
    ShowNextBlock(link);
    const int result = exchange();
    if (link.m_nTransferRuns == 0)
        return result;
    if (result == 1) {
        ++run.blocksSent;
    } else if (run.goesOn && !run.ended) {
        // Not when the user cancelled while it was under way.
        run.failureToShow = link.m_linkFault;
    } else {
        run.ended = true;
        run.fault = link.m_linkFault;
    }
    return result;
}

// Ends the run with text as its one message, shown once the progress has
// gone; outside a run the text is shown at once. A run that has already
// ended (a block failed, the user cancelled) keeps its own message.
void EndRunWithMessage(LinkState& link, const std::string& text);

// A block refused before it reaches the line (its data are not fit to send)
// ends the run like a failed one, with text as the run's one message; outside
// a run the text is shown at once.
void RefuseBlock(LinkState& link, const std::string& text);

// Shows a block's failure message. Within a run the first text after the
// failure names the block in the run's one message instead; a failure that
// did not end the run is shown at once with its cause.
void ShowBlockFailure(LinkState& link, const std::string& text);
