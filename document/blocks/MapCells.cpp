// Byte maps travel as bytes (unit frames, settings files) but are held as words.

#include <algorithm>

#include "document/QVCOMDoc.h"

void CQVCOMDoc::ConvertMapCells(std::span<std::uint8_t> bytes, std::span<std::uint16_t> words,
                                int count, int toBytes) {
    const std::size_t cells =
        std::min({static_cast<std::size_t>(std::max(count, 0)), bytes.size(), words.size()});
    if (toBytes) {
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        for (std::size_t i = 0; i < cells; ++i)
            bytes[i] = static_cast<std::uint8_t>(words[i] & 0xFF);
    } else {
        std::fill(words.begin(), words.end(), std::uint16_t{0});
        for (std::size_t i = 0; i < cells; ++i)
            words[i] = bytes[i];
    }
}
