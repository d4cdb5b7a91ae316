/*
 * Checks ConvertMapCells, which copies map cells between a word array and a byte array: a last
 * argument of 1 goes from words to bytes, 0 from bytes to words. The small arrays start with
 * non-zero filler, so a cell left uncleared past the count shows. The round trip uses the
 * document's own fuel map and file buffer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "document/QVCOMDoc.h"

namespace {

TEST(ConvertMapCellsTest, BytesOutAreTheLowBytesAndTheRestIsCleared) {
    auto doc = std::make_unique<CQVCOMDoc>();
    const std::array<std::uint16_t, 4> words{0x1234, 0x00FF, 0xAB00, 0x0001};
    std::array<std::uint16_t, 4> source = words;
    std::array<std::uint8_t, 6> bytes{9, 9, 9, 9, 9, 9};
    // Three cells are asked for: 0x1234 gives 0x34, 0xAB00 gives 0x00, the fourth word is not
    // copied and bytes 3 to 5 turn from 9 to 0.
    doc->ConvertMapCells(bytes, source, 3, 1);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0x34, 0xFF, 0x00, 0, 0, 0}));
    EXPECT_EQ(source, words);
}

TEST(ConvertMapCellsTest, BytesInAreZeroExtendedAndTheRestIsCleared) {
    auto doc = std::make_unique<CQVCOMDoc>();
    std::array<std::uint8_t, 3> bytes{0x80, 0xFF, 0x01};
    std::array<std::uint16_t, 5> words{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    doc->ConvertMapCells(bytes, words, 2, 0);
    EXPECT_EQ(words, (std::array<std::uint16_t, 5>{0x0080, 0x00FF, 0, 0, 0}));
}

// A whole byte map through the settings-file buffer and back.
TEST(ConvertMapCellsTest, ByteMapSurvivesTheRoundTrip) {
    auto doc = std::make_unique<CQVCOMDoc>();
    // The mask keeps the cells within a byte; a high byte would be lost on the way.
    for (int i = 0; i < kMapCells; ++i)
        doc->m_mapFuel[i] = static_cast<std::uint16_t>((i * 37) & 0xFF);
    const MapTable original = doc->m_mapFuel;
    doc->ConvertMapCells(doc->m_abMapFileBuf, doc->m_mapFuel, kMapCells, 1);
    // Overwritten so that the cells can only come back from the buffer.
    doc->m_mapFuel.fill(0xEEEE);
    doc->ConvertMapCells(doc->m_abMapFileBuf, doc->m_mapFuel, kMapCells, 0);
    EXPECT_EQ(doc->m_mapFuel, original);
}

TEST(ConvertMapCellsTest, CountBeyondEitherArrayStopsAtTheShorter) {
    auto doc = std::make_unique<CQVCOMDoc>();
    std::array<std::uint8_t, 2> bytes{};
    std::array<std::uint16_t, 4> words{0x11, 0x22, 0x33, 0x44};
    doc->ConvertMapCells(bytes, words, 400, 1);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{0x11, 0x22}));
    // A negative count copies nothing but still clears the whole target.
    doc->ConvertMapCells(bytes, words, -5, 0);
    EXPECT_EQ(words, (std::array<std::uint16_t, 4>{}));
}

}  // namespace
