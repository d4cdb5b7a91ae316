#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Sizes of the monitor data the document holds.
inline constexpr int kMonitorChannels = 40;  // channel table entries and value texts
inline constexpr int kSampleChannels = 20;   // channel words stored per sample
inline constexpr int kAnalogInputs = 4;      // AN1-AN4
inline constexpr int kSampleSlots = 60002;   // per channel; two spare words after the used ones
inline constexpr int kMaxSamples = 60000;
inline constexpr int kTraceCount = 8;
inline constexpr int kNoTrace = 40;  // trace or marked channel index meaning none

// Conversion tables of the external analog inputs: entry k is the physical
// value of raw value k.
inline constexpr int kPhyEntries = 1024;
using PhyTable = std::array<float, kPhyEntries>;
enum PhyTableIndex {
    kPhyAfHrb,
    kPhyAfNgk,
    kPhyExtmp,
    kPhyTemp,
    kPhyPress,
    kPhyVolt1,
    kPhyVolt2,
    kPhyBoost,
    kPhyAfBlitz,
    kPhyAfIntegral,
    kPhyAfNeko,
    kPhyAfRamuda,
    kPhyAfSard,
    kPhyTableCount
};

// One channel's samples. The row holds only the samples up to the highest
// one reached through it, so a document without samples holds no memory for
// them; a sample it does not hold reads 0.
class SampleRow {
public:
    std::uint16_t operator[](std::size_t n) const { return n < m_words.size() ? m_words[n] : 0; }
    // Makes room for sample n (and the samples before it) as it is reached.
    std::uint16_t& operator[](std::size_t n) {
        if (n >= m_words.size())
            Grow(n + 1);
        return m_words[n];
    }
    static constexpr std::size_t size() { return kSampleSlots; }

    // Room for the first count samples at once, as a log open knows how many
    // it stores.
    void Hold(std::size_t count) {
        if (count > m_words.size())
            m_words.resize(std::min<std::size_t>(count, kSampleSlots));
    }
    // Sets samples first .. end - 1 to 0.
    void Clear(std::size_t first, std::size_t end) {
        end = std::min(end, m_words.size());
        if (first < end)
            std::fill(m_words.begin() + static_cast<std::ptrdiff_t>(first),
                      m_words.begin() + static_cast<std::ptrdiff_t>(end), 0);
    }
    void fill(std::uint16_t value) {
        Hold(kSampleSlots);
        std::fill(m_words.begin(), m_words.end(), value);
    }

private:
    // Samples arriving one by one grow the row a few thousand at a time.
    static constexpr std::size_t kGrowth = 4096;
    void Grow(std::size_t count) { Hold((count + kGrowth - 1) / kGrowth * kGrowth); }

    std::vector<std::uint16_t> m_words;
};

// The samples of several channels, channel-major: sample n of channel k is
// [k][n].
template <int Channels>
class SampleStore {
public:
    SampleRow& operator[](std::size_t channel) { return m_rows[channel]; }
    const SampleRow& operator[](std::size_t channel) const { return m_rows[channel]; }
    static constexpr std::size_t size() { return Channels; }

private:
    std::array<SampleRow, Channels> m_rows;
};
