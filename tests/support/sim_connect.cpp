/*
 * Answers the requests of the connect sequence from a shared ConnectReplies. AddConnectResponders
 * installs one responder that sorts frames by command and length and passes them to MonitorReply
 * or LabelReply, or answers the filter frame itself. The settings are read anew for each request,
 * so a test can change them between two requests. SetMapAxes is separate and stores its data as
 * plain blocks of the unit.
 */
#include "tests/support/sim_connect.h"

#include <vector>

#include "tests/support/sim_axes.h"
#include "tests/support/unit_frame.h"

namespace unitsim {

namespace {

constexpr std::uint8_t kMonitorCommand = 0xF0;
constexpr std::uint8_t kShiftMonitorCommand = 0xFB;
constexpr int kMonitorLength = 30;
constexpr int kShiftMonitorLength = 36;
constexpr std::uint8_t kFilterCommand = 0xF8;
constexpr std::size_t kFilterFrameBytes = 7;
constexpr std::uint8_t kLabelCommand = 0xDD;
constexpr std::uint8_t kFallbackLabelCommand = 0x69;
constexpr std::uint8_t kSwitchLabelCommand = 0xEB;
constexpr std::uint8_t kAxisCommands[] = {0x8A, 0x60, 0x61};

// Returns exactly count bytes: longer text is cut, shorter text is filled up with spaces, so a
// reply keeps its length whatever labels a test sets.
std::vector<std::uint8_t> Characters(const std::string& text, std::size_t count) {
    std::vector<std::uint8_t> bytes(count, ' ');
    for (std::size_t i = 0; i < count && i < text.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> MonitorReply(const ConnectReplies& replies,
                                                      std::uint8_t command) {
    if (!replies.answersMonitor)
        return std::nullopt;
    // A length set by the test wins over the command's usual one, which allows replies of an
    // unexpected size. It must not be negative, as it becomes the size of a vector.
    const int length = replies.monitorLength.value_or(
        command == kShiftMonitorCommand ? kShiftMonitorLength : kMonitorLength);
    return MakeFrame(command, std::vector<std::uint8_t>(static_cast<std::size_t>(length), 0));
}

std::optional<std::vector<std::uint8_t>> LabelReply(const ConnectReplies& replies,
                                                    std::uint8_t command) {
    // n counts labels, not bytes: 8 sensor labels take 32 bytes and 16 switch labels 48, and with
    // the 3 bytes of framing the reply is 83 long.
    const auto sensor = [&](std::size_t n) { return Characters(replies.sensorLabels, n * 4); };
    const auto switches = [&](std::size_t n) { return Characters(replies.switchLabels, n * 3); };
    const auto joined = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (replies.labels) {
        case LabelReplies::Standard:
            if (command == kLabelCommand)
                return MakeFrame(command, joined(sensor(8), switches(16)));
            break;
        case LabelReplies::Fallback:
            if (command == kFallbackLabelCommand)
                return MakeFrame(command, joined(sensor(8), switches(16)));
            break;
        case LabelReplies::Wide:
            if (command == kLabelCommand)
                return MakeFrame(command, sensor(12));
            if (command == kSwitchLabelCommand)
                return MakeFrame(command, switches(24));
            break;
        case LabelReplies::None:
            break;
    }
    // Reached when the chosen label set has no answer for this command, such as 0x69 under
    // Standard.
    return std::nullopt;
}

}  // namespace

void SetMapAxes(UnitSimulator& unit) {
    for (const std::uint8_t command : kAxisCommands) {
        // Axes a test has already set are kept, so its own values can go in before this call.
        if (unit.Block(command) == nullptr)
            unit.SetBlock(command, UnitAxes(command));
    }
}

void AddConnectResponders(UnitSimulator& unit, std::shared_ptr<ConnectReplies> replies) {
    // The lambda holds its own shared_ptr, which keeps the replies alive as long as the responder
    // exists.
    unit.AddResponder([replies](UnitSimulator&, const std::vector<std::uint8_t>& frame)
                          -> std::optional<std::vector<std::uint8_t>> {
        const std::uint8_t command = frame[0];
        // Requests the unit does not answer go on to the built-in answers,
        // which have none for them either.
        if (frame.size() == 3 && (command == kMonitorCommand || command == kShiftMonitorCommand)) {
            return MonitorReply(*replies, command);
        }
        if (frame.size() == 3 && (command == kLabelCommand || command == kFallbackLabelCommand ||
                                  command == kSwitchLabelCommand)) {
            return LabelReply(*replies, command);
        }
        // The same command with another length is not taken here and goes on to the other answers.
        if (frame.size() == kFilterFrameBytes && command == kFilterCommand) {
            // The unit repeats the levels it took; an empty answer is silence
            // (the built-in answer would acknowledge the frame).
            return replies->answersFilter ? frame : std::vector<std::uint8_t>{};
        }
        return std::nullopt;
    });
}

}  // namespace unitsim
