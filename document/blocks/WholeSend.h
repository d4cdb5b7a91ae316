#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CQVCOMDoc;

// A command that sends several blocks sends all of them or none: its sends
// run first with every frame they build held back, and when one of their
// blocks is refused on the way (its read from the unit failed, so it holds
// no values of the unit) the user is told once and nothing is sent.

// What the sends built while held back.
struct HeldSends {
    struct Frame {
        std::vector<std::uint8_t> bytes;
        std::string failureText;
        int flag;
    };
    std::vector<Frame> frames;
    std::vector<std::string> refusals;  // each text once
};

// The sends run with every frame they build held back: nothing goes to the
// unit and nothing is shown. A hold within another keeps its own frames.
HeldSends HoldSends(CQVCOMDoc& doc, const std::function<void()>& sends);

// Whether every block the sends would write may go to the unit; when one
// may not, says so in one message. Nothing is sent either way.
bool CheckWholeSend(CQVCOMDoc& doc, const std::function<void()>& sends);

// The sends, whole: their frames go to the unit in order once all are
// built, or none after the one message. The frames go as one transfer run
// (document/link/TransferRun.h): the first that fails ends it, and its one
// message says how many of them reached the unit.
void SendWhole(CQVCOMDoc& doc, const std::function<void()>& sends);
