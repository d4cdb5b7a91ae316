/*
 * Turns the byte stream a program writes into the timed answers of a unit, with faults on demand.
 * Feed collects bytes into frames, Answer records each frame and finds its reply, Spoil applies
 * the queued or persistent fault and the delay, and SpoilForCommand then applies the faults tied
 * to the command byte. Responders get a frame before the stored blocks, and those come before the
 * configured identification. Silence, garbage and death are latched in members, so they outlast
 * the frame that set them off.
 */
#include "tests/support/unit_simulator.h"

#include <algorithm>

#include "tests/support/unit_frame.h"

namespace unitsim {

namespace {

constexpr std::uint8_t kEngineCodeCommand = 0xF3;
constexpr std::uint8_t kUnitInfoCommand = 0xF4;
constexpr std::uint8_t kUnitIdCommand = 0xF5;
constexpr std::uint8_t kPasswordCommand = 0xAD;

std::vector<std::uint8_t> Padded(const std::string& text, std::size_t size, char pad) {
    std::vector<std::uint8_t> bytes(size, static_cast<std::uint8_t>(pad));
    // Copies at most size bytes: longer text is cut, shorter text keeps the padding behind it.
    std::copy_n(text.begin(), std::min(size, text.size()), bytes.begin());
    return bytes;
}

// As many bytes as the answer had, none of them its first byte or the
// acknowledge's, so nothing in them passes for the start of an answer.
std::vector<std::uint8_t> Noise(const std::vector<std::uint8_t>& answer) {
    std::vector<std::uint8_t> noise(answer.size());
    for (std::size_t i = 0; i < noise.size(); ++i) {
        auto b = static_cast<std::uint8_t>(0x3C + 0x95 * i);
        // Two values at most are excluded, so this ends after a few steps. The answer must not be
        // empty, which the caller checks.
        while (b == answer[0] || b == kAck[0])
            ++b;
        noise[i] = b;
    }
    return noise;
}

// A checksum byte that does not match the bytes before it.
void BreakChecksum(std::vector<std::uint8_t>& answer) {
    if (!answer.empty())
        answer.back() ^= 0x5A;
}

// What a longer answer carries beyond its own data: zeros.
constexpr std::size_t kLongerBy = 4;

// The answer with more data than it should have, as a well-formed frame.
void Lengthen(std::vector<std::uint8_t>& answer) {
    // Shorter answers have no command, length and checksum to strip, and the iterator range below
    // would be invalid.
    if (answer.size() < 3)
        return;
    // Only the data is kept, because MakeFrame computes a new length and checksum. An answer with
    // 8 data bytes goes from length 0x0A to 0x0E and from 11 to 15 bytes.
    std::vector<std::uint8_t> data(answer.begin() + 2, answer.end() - 1);
    data.resize(data.size() + kLongerBy);
    answer = MakeFrame(answer[0], data);
}

// A length byte one too large.
void OverstateLength(std::vector<std::uint8_t>& answer) {
    // The checksum is left as it was and no byte is added, so the frame announces one byte more
    // than it carries.
    if (answer.size() > 1)
        ++answer[1];
}

// The first half of the answer, as a unit that stopped sending leaves it.
void CutShort(std::vector<std::uint8_t>& answer) {
    answer.resize(answer.size() / 2);
}

}  // namespace

UnitSimulator::UnitSimulator(UnitConfig config) : m_config(std::move(config)) {}

void UnitSimulator::SetBlock(std::uint8_t command, std::vector<std::uint8_t> data) {
    m_blocks[command] = std::move(data);
}

const std::vector<std::uint8_t>* UnitSimulator::Block(std::uint8_t command) const {
    auto it = m_blocks.find(command);
    // The pointer leads to the stored image itself, so a later SetBlock for the same command
    // changes what it shows.
    return it == m_blocks.end() ? nullptr : &it->second;
}

void UnitSimulator::ClearFaults() {
    m_onceFaults.clear();
    m_alwaysFault.reset();
}

int UnitSimulator::CountReceived(std::uint8_t command) const {
    // Frames with a bad checksum count too. Reading bytes[0] is valid because Feed completes no
    // frame shorter than three bytes.
    return static_cast<int>(
        std::count_if(m_frames.begin(), m_frames.end(),
                      [command](const ReceivedFrame& f) { return f.bytes[0] == command; }));
}

std::vector<TimedBytes> UnitSimulator::Feed(std::uint64_t nowMs,
                                            std::span<const std::uint8_t> bytes) {
    if (m_dead)
        return {};
    // A gap of exactly kFrameGapMs still continues the frame. The times are unsigned, so nowMs
    // must not run backwards: the difference would wrap to a huge value and drop the partial
    // frame.
    if (!m_partial.empty() && nowMs - m_lastByteMs > kFrameGapMs)
        m_partial.clear();
    // An empty call does not count as activity, so polling with no bytes cannot keep a stale
    // partial frame alive.
    if (!bytes.empty())
        m_lastByteMs = nowMs;
    std::vector<TimedBytes> out;
    for (std::uint8_t b : bytes) {
        m_partial.push_back(b);
        // A length below 2 cannot start a frame: take that byte as the next command.
        if (m_partial.size() == 2 && m_partial[1] < 2)
            m_partial.erase(m_partial.begin());
        // A whole frame is one byte longer than its length byte says: F3 02 0A is complete at
        // three bytes.
        if (m_partial.size() < 2 || m_partial.size() < std::size_t{m_partial[1]} + 1)
            continue;
        std::vector<std::uint8_t> frame;
        // The swap also leaves m_partial empty, ready for the next frame in the same input.
        frame.swap(m_partial);
        TimedBytes timed;
        if (auto answer = Answer(frame))
            timed = Spoil(std::move(*answer));
        // Runs even when there is no answer, so that a command the unit does not know can still
        // trigger silence, garbage or death.
        SpoilForCommand(frame[0], timed.bytes);
        if (!timed.bytes.empty())
            out.push_back(std::move(timed));
        // The rest of the input is lost, but the half answer queued above is still returned.
        if (m_dead)
            break;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> UnitSimulator::ReplyData(std::uint8_t command) const {
    // A stored block wins over the configured identification for the same command.
    if (auto it = m_blocks.find(command); it != m_blocks.end())
        return it->second;
    switch (command) {
        case kEngineCodeCommand:
            return Padded(m_config.engineCode, 8, '\0');
        case kUnitInfoCommand:
            return std::vector<std::uint8_t>{m_config.unitInfo};
        case kUnitIdCommand:
            return Padded(m_config.unitId, 5, ' ');
        case kPasswordCommand:
            return Padded(m_config.password, 8, ' ');
        default:
            return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> UnitSimulator::Answer(
    const std::vector<std::uint8_t>& frame) {
    const bool checksumOk = ChecksumMatches(frame);
    // Recorded before the checksum test and the responders, so rejected frames stay visible to
    // tests and a responder already finds its own frame in the list.
    m_frames.push_back({frame, checksumOk});
    if (!checksumOk)
        return std::nullopt;
    // An answer that holds an empty vector still ends the search: it means silence, while nullopt
    // passes the frame on.
    for (const Responder& responder : m_responders) {
        if (auto answer = responder(*this, frame))
            return answer;
    }
    const std::uint8_t command = frame[0];
    if (frame.size() == 3) {
        auto data = ReplyData(command);
        if (!data)
            return std::nullopt;
        return MakeFrame(command, *data);
    }
    // Eleven bytes are command, length, 8 data bytes and checksum. The stored password is what the
    // next password request returns, unless a block or responder answers it.
    if (command == kPasswordCommand && frame.size() == 11) {
        m_config.password.assign(frame.begin() + 2, frame.begin() + 10);
    }
    return std::vector<std::uint8_t>(std::begin(kAck), std::end(kAck));
}

TimedBytes UnitSimulator::Spoil(std::vector<std::uint8_t> answer) {
    TimedBytes timed;
    // The four-iterator form compares lengths as well, so a longer answer that starts like the
    // acknowledge gets the reply delay.
    const bool ack = std::equal(answer.begin(), answer.end(), std::begin(kAck), std::end(kAck));
    timed.delayMs = ack ? m_ackDelayMs : m_replyDelayMs;
    std::optional<Fault> fault;
    // An answer that gets here uses up one queued fault, even if that fault has no effect on it,
    // such as BadAck on a data answer. A frame without an answer uses none. The persistent fault
    // is copied and stays.
    if (!m_onceFaults.empty()) {
        fault = std::move(m_onceFaults.front());
        m_onceFaults.pop_front();
    } else {
        fault = m_alwaysFault;
    }
    // An empty answer (silence from a responder) has nothing to spoil.
    if (fault && !answer.empty()) {
        using Kind = Fault::Kind;
        switch (fault->kind) {
            case Kind::Silence:
                answer.clear();
                break;
            case Kind::StrayBytes: {
                // The filler must differ from the answer's first byte, or a reader would take it
                // for the start.
                const std::uint8_t stray = answer[0] == 0x00 ? 0x01 : 0x00;
                answer.insert(answer.begin(), static_cast<std::size_t>(fault->strayCount), stray);
                break;
            }
            case Kind::WrongLength:
                OverstateLength(answer);
                break;
            case Kind::Longer:
                Lengthen(answer);
                break;
            case Kind::BadChecksum:
                BreakChecksum(answer);
                break;
            case Kind::Truncated:
                CutShort(answer);
                break;
            case Kind::Slow:
                timed.delayMs += fault->delayMs;
                break;
            case Kind::BadAck:
                if (answer[0] == kAck[0])
                    answer = fault->ack;
                break;
        }
    }
    timed.bytes = std::move(answer);
    return timed;
}

void UnitSimulator::SpoilForCommand(std::uint8_t command, std::vector<std::uint8_t>& answer) {
    using Kind = CommandFault::Kind;
    // All matching faults are applied in the order they were added, so several can act on one
    // answer.
    for (const CommandFault& fault : m_commandFaults) {
        if (fault.command != command)
            continue;
        switch (fault.kind) {
            case Kind::SilentFrom:
                m_silent = true;
                break;
            case Kind::SilentOn:
                answer.clear();
                break;
            case Kind::GarbageFrom:
                m_garbage = true;
                break;
            case Kind::BadChecksum:
                BreakChecksum(answer);
                break;
            case Kind::Short:
                CutShort(answer);
                break;
            case Kind::DieAt:
                CutShort(answer);
                m_dead = true;
                break;
            case Kind::BadChecksumFirst:
                // Answer has already recorded the current frame, so the first one is seen with a
                // count of 1.
                if (CountReceived(command) == 1)
                    BreakChecksum(answer);
                break;
            case Kind::LengthPlusOne:
                OverstateLength(answer);
                break;
            case Kind::Longer:
                Lengthen(answer);
                break;
        }
    }
    // Tested after the loop so that the frame that sets a latch is affected as well. Silence wins
    // over garbage.
    if (m_silent)
        answer.clear();
    else if (m_garbage && !answer.empty())
        answer = Noise(answer);
}

}  // namespace unitsim
