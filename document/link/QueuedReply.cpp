/*
 * Takes a reply apart in the order it arrives and stops at the first part that does not fit. Bytes
 * read up to then are gone from the queue, so a caller cannot resume a failed reply.
 */
#include "document/link/QueuedReply.h"

#include <algorithm>
#include <cstddef>

#include "document/link/FrameCodec.h"
#include "document/link/LinkIo.h"

namespace unitlink {

QueuedReply ReadQueuedReply(platform::SerialPort& port, std::uint8_t command,
                            std::uint8_t lengthByte, std::span<std::uint8_t> dest, int maxReads) {
    std::uint8_t echo = 0;
    if (!ReadByte(port, echo) || echo != command)
        return QueuedReply::Garbled;
    std::uint8_t length = 0;
    if (!ReadByte(port, length))
        return QueuedReply::Garbled;
    if (length != lengthByte)
        return QueuedReply::WrongLength;
    // A length byte of 0x66 (102) leaves 101 bytes, the checksum included. Zero would wrap to a
    // huge count, which the size test below refuses.
    const std::size_t wanted = lengthByte - 1u;
    if (wanted > dest.size())
        return QueuedReply::Incomplete;
    std::size_t got = 0;
    for (int read = 0; read < maxReads && got < wanted; ++read) {
        std::uint32_t waiting = 0;
        // An empty queue uses up one of maxReads too, which bounds the loop.
        if (!port.QueuedInput(waiting) || waiting == 0)
            continue;
        // Only the bytes still missing: what follows belongs to no reply of ours.
        const std::size_t ask = std::min<std::size_t>(waiting, wanted - got);
        std::size_t arrived = 0;
        if (!port.Read(dest.data() + got, ask, arrived))
            return QueuedReply::ReadFailed;
        got += arrived;
    }
    if (got < wanted)
        return QueuedReply::Incomplete;
    return ChecksumHolds(command, length, dest.first(wanted)) ? QueuedReply::Complete
                                                              : QueuedReply::BadChecksum;
}

}  // namespace unitlink
