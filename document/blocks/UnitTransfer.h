#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/blocks/UnitCommands.h"

class CQVCOMDoc;

// The steps every block read and send shares, on the document's link
// buffers. Data stand in m_abFrame from its first byte after a short read,
// and from its third byte while a write frame is built.

// The reads and sends of single blocks below take part in the transfer run
// they are called in (document/link/TransferRun.h): a failure without one
// byte from the unit loses the unit for the run, and once it is lost each
// fails at once, asking nothing.

// Places the block's request in m_abRequest and asks for its data:
// Request(L + 1, L + 2). The Transact result (1 success); the block is
// marked unread (m_abBlockUnread) until a read of it succeeds.
int RequestBlockData(CQVCOMDoc& doc, UnitBlock block);

// Asks for one 100-byte map block with ReadBlock; 1 success. Like the short
// read above, it marks the block unread (m_abBlockUnread) when it fails.
int ReadMapBlock(CQVCOMDoc& doc, UnitBlock block);

// Completes the write frame (not a cell write) whose data the caller placed at m_abFrame + 2:
// command, length byte L + 2 and checksum. Returns the frame's total length, or
// 0 after telling the user when the block is a setting block whose last read failed.
int SealFrame(CQVCOMDoc& doc, UnitBlock block);

// Where a frame's data begin in m_abFrame.
inline constexpr int kFrameDataOffset = 2;

// Sends the first total bytes of m_abFrame and shows failureText when the unit
// does not acknowledge them (not within a run that has lost the unit). A total
// of 0 (the builder built no frame) sends nothing and shows nothing. true when
// the frame was acknowledged.
bool SendBuiltFrame(CQVCOMDoc& doc, int total, const std::string& failureText, int flag = 0);
// The same for a frame built as a value.
bool SendBuiltFrame(CQVCOMDoc& doc, std::span<const std::uint8_t> frame,
                    const std::string& failureText, int flag = 0);

// Little-endian words in block data.
inline std::uint16_t WordAt(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}
inline void PutWord(std::uint8_t* bytes, std::uint16_t word) {
    bytes[0] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(word >> 8);
}
