// The frame codec against frames whose bytes the link's rules fix:
// checksum = 0xFF - ((command + length + data) mod 256).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "document/link/FrameCodec.h"

namespace {

TEST(FrameCodecTest, ARequestIsTheCommandTwoAndItsChecksum) {
    // 0xAD + 0x02 = 0xAF and 0xFF - 0xAF = 0x50; likewise 0xF0 + 0x02 = 0xF2 leaves 0x0D.
    EXPECT_EQ(unitlink::RequestFor(0xAD), (unitlink::Request{0xAD, 0x02, 0x50}));
    EXPECT_EQ(unitlink::RequestFor(0xF0), (unitlink::Request{0xF0, 0x02, 0x0D}));
    // The sum wraps: 0xFE + 2 = 0x100.
    EXPECT_EQ(unitlink::RequestFor(0xFE), (unitlink::Request{0xFE, 0x02, 0xFF}));
}

TEST(FrameCodecTest, SealWritesTheChecksumAfterTheData) {
    // The length byte is one less than the whole frame, 3 for these four bytes. The last element
    // is room for the checksum: 0xF6 + 0x03 + 0x00 = 0xF9, which leaves 0x06.
    std::array<std::uint8_t, 4> init{0xF6, 0x03, 0x00, 0x00};
    unitlink::Seal(init);
    EXPECT_EQ(init[3], 0x06);
    std::array<std::uint8_t, 5> word{0x8B, 0x04, 0x34, 0x12, 0x00};
    unitlink::Seal(word);
    EXPECT_EQ(word[4], 0xFF - ((0x8B + 0x04 + 0x34 + 0x12) & 0xFF));
}

TEST(FrameCodecTest, AFrameOfDataCountsItsLengthAndEndsInItsChecksum) {
    // 0x8B + 0x04 + 0x34 + 0x12 = 0xD5; 0xFF - 0xD5 = 0x2A.
    EXPECT_EQ(unitlink::FrameOf(0x8B, std::vector<std::uint8_t>{0x34, 0x12}),
              (unitlink::Frame{0x8B, 0x04, 0x34, 0x12, 0x2A}));
    // The length byte counts itself and the checksum, so it is 2 even with no data.
    EXPECT_EQ(unitlink::FrameOf(0xAD, {}), (unitlink::Frame{0xAD, 0x02, 0x50}))
        << "without data, the request frame";
}

TEST(FrameCodecTest, AReplyHoldsOnlyWithItsOwnChecksum) {
    // The acknowledge F2 02 0B.
    EXPECT_TRUE(unitlink::ChecksumHolds(0xF2, 0x02, std::vector<std::uint8_t>{0x0B}));
    EXPECT_FALSE(unitlink::ChecksumHolds(0xF2, 0x02, std::vector<std::uint8_t>{0x0C}));
    // The vector carries the data with the checksum last, while command and length go separately.
    // The sum 0x159 wraps to 0x59, so the checksum is 0xA6; a length of 0x06 would need 0xA5.
    const std::vector<std::uint8_t> data{
        0x10, 0x20, 0x30, static_cast<std::uint8_t>(0xFF - ((0xF4 + 0x05 + 0x60) & 0xFF))};
    EXPECT_TRUE(unitlink::ChecksumHolds(0xF4, 0x05, data));
    EXPECT_FALSE(unitlink::ChecksumHolds(0xF4, 0x06, data)) << "the length byte counts";
    EXPECT_FALSE(unitlink::ChecksumHolds(0xF4, 0x05, {})) << "no checksum byte at all";
}

}  // namespace
