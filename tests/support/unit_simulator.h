#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// A simulated unit as a byte stream: bytes the program wrote go in, timed
// answers come out. The fake serial port and the pseudo-terminal tool both
// run on this core.
namespace unitsim {

struct UnitConfig {
    std::string engineCode = "TESTCODE";  // answer to F3, NUL-padded to 8 bytes
    std::string unitId = "V1.00";         // answer to F5, blank-padded to 5 bytes
    std::uint8_t unitInfo = 0;            // answer to F4
    std::string password;                 // answer to AD, blank-padded to 8; blanks: none set
    // The engine family and sub-variant the engine code stands for; the blocks a
    // unit of that kind answers are set up by the caller with SetBlock.
    int unitModel = 0;
    int modelVariant = 0;
};

// Bytes that become available delayMs after the input that caused them.
struct TimedBytes {
    std::uint64_t delayMs = 0;
    std::vector<std::uint8_t> bytes;
};

// Something wrong with an answer of the unit.
struct Fault {
    enum class Kind {
        Silence,
        StrayBytes,
        WrongLength,
        Longer,
        BadChecksum,
        Truncated,
        Slow,
        BadAck
    };
    Kind kind = Kind::Silence;
    int strayCount = 0;
    std::uint32_t delayMs = 0;
    std::vector<std::uint8_t> ack;

    static Fault Silence() { return Of(Kind::Silence); }
    // count bytes, none of them the answer's command byte, before the answer.
    static Fault Stray(int count) {
        Fault f = Of(Kind::StrayBytes);
        f.strayCount = count;
        return f;
    }
    // A length byte one too large.
    static Fault WrongLength() { return Of(Kind::WrongLength); }
    // 4 more data bytes, with the length byte and checksum to match.
    static Fault Longer() { return Of(Kind::Longer); }
    static Fault BadChecksum() { return Of(Kind::BadChecksum); }
    // Only the first half of the answer.
    static Fault Truncated() { return Of(Kind::Truncated); }
    static Fault Slow(std::uint32_t ms) {
        Fault f = Of(Kind::Slow);
        f.delayMs = ms;
        return f;
    }
    // These bytes instead of the acknowledge F2 02 0B (other answers unchanged).
    static Fault Ack(std::vector<std::uint8_t> bytes) {
        Fault f = Of(Kind::BadAck);
        f.ack = std::move(bytes);
        return f;
    }

private:
    static Fault Of(Kind kind) {
        Fault f;
        f.kind = kind;
        return f;
    }
};

// A fault tied to the frames of one command byte, for trials of what a
// run does when one block in its middle goes wrong.
struct CommandFault {
    enum class Kind {
        SilentFrom,   // from the first frame of the command on, the unit never answers again
        SilentOn,     // the command is never answered; every other one is
        GarbageFrom,  // from the first frame of the command on, every answer is noise
        BadChecksum,  // every answer to the command has a wrong checksum
        Short,        // every answer to the command stops after its first half
        DieAt,        // at the first frame of the command: half the answer, then the port is gone
        BadChecksumFirst,  // the first answer to the command has a wrong checksum, later ones not
        LengthPlusOne,     // every answer to the command has a length byte one too large
        Longer,  // every answer to the command has 4 more data bytes, length and checksum to match
    };
    Kind kind = Kind::SilentFrom;
    std::uint8_t command = 0;
};

struct ReceivedFrame {
    std::vector<std::uint8_t> bytes;
    bool checksumOk = false;
};

class UnitSimulator;

// A behaviour of the unit beyond plain block images (identification extras,
// monitor records, catalogue blocks, ...): given a whole frame with a good
// checksum, returns the answer, or nullopt to leave the frame to the next
// responder and finally to the built-in answers.
using Responder = std::function<std::optional<std::vector<std::uint8_t>>(
    UnitSimulator& unit, const std::vector<std::uint8_t>& frame)>;

class UnitSimulator {
public:
    explicit UnitSimulator(UnitConfig config = {});

    // Responders are asked in the order they were added, before the built-in answers.
    void AddResponder(Responder responder) { m_responders.push_back(std::move(responder)); }
    // The image a request of this command is answered with, if any.
    const std::vector<std::uint8_t>* Block(std::uint8_t command) const;

    UnitConfig& Config() { return m_config; }

    // A request [command][02][chk] is answered [command][L][data][chk] with this
    // image (100 bytes give the map block answer [command][0x66][...][chk]).
    // Takes precedence over the identification answers of the configuration.
    void SetBlock(std::uint8_t command, std::vector<std::uint8_t> data);

    // Faults of answers: a queued one-shot fault spoils the next answer; a
    // persistent one every answer while no one-shot fault is queued.
    void InjectOnce(Fault fault) { m_onceFaults.push_back(std::move(fault)); }
    void InjectAlways(Fault fault) { m_alwaysFault = std::move(fault); }
    void ClearFaults();

    // Command faults hold from when they are added; ClearFaults leaves them.
    void AddCommandFault(CommandFault fault) { m_commandFaults.push_back(fault); }
    // True once the unit died at its DieAt command: it answers nothing more
    // and whoever carries its bytes should make the port go away.
    bool Dead() const { return m_dead; }

    // How long the unit takes to answer, counted from the last byte of the
    // frame: an acknowledge after ackMs, any other answer after replyMs. A
    // slow-answer fault adds its delay to these.
    void SetAnswerDelays(std::uint32_t ackMs, std::uint32_t replyMs) {
        m_ackDelayMs = ackMs;
        m_replyDelayMs = replyMs;
    }

    // Takes bytes the program wrote at time nowMs (any clock, in ms) and returns
    // the answers they cause. A frame with a bad checksum is recorded and not
    // answered; a frame with data is acknowledged; a request is answered from
    // its image, or not at all when the unit has none. A partial frame left
    // alone longer than the frame gap is dropped, as a unit's receiver does.
    // Answers come after the answer delays, spoiled by the faults; a unit that
    // died takes nothing more.
    std::vector<TimedBytes> Feed(std::uint64_t nowMs, std::span<const std::uint8_t> bytes);

    const std::vector<ReceivedFrame>& FramesReceived() const { return m_frames; }
    // Frames received with this command byte.
    int CountReceived(std::uint8_t command) const;

    static constexpr std::uint64_t kFrameGapMs = 100;

private:
    std::optional<std::vector<std::uint8_t>> ReplyData(std::uint8_t command) const;
    std::optional<std::vector<std::uint8_t>> Answer(const std::vector<std::uint8_t>& frame);
    TimedBytes Spoil(std::vector<std::uint8_t> answer);
    // Applies the command faults to the answer to a frame of this command.
    void SpoilForCommand(std::uint8_t command, std::vector<std::uint8_t>& answer);

    UnitConfig m_config;
    std::map<std::uint8_t, std::vector<std::uint8_t>> m_blocks;
    std::deque<Fault> m_onceFaults;
    std::optional<Fault> m_alwaysFault;
    std::vector<std::uint8_t> m_partial;
    std::uint64_t m_lastByteMs = 0;
    std::vector<ReceivedFrame> m_frames;
    std::vector<Responder> m_responders;
    std::vector<CommandFault> m_commandFaults;
    bool m_silent = false;
    bool m_garbage = false;
    bool m_dead = false;
    std::uint32_t m_ackDelayMs = 0;
    std::uint32_t m_replyDelayMs = 0;
};

}  // namespace unitsim
