#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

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

// The samples of several channels, channel-major: sample n of channel k is
// [k][n]. Allocated zeroed once with the document (about 2.4 MB for the
// channel words), so a document never needs that much stack.
template <int Channels>
class SampleStore {
public:
    using Row = std::array<std::uint16_t, kSampleSlots>;

    SampleStore() : m_rows(std::make_unique<Row[]>(Channels)) {}
    Row& operator[](std::size_t channel) { return m_rows[channel]; }
    const Row& operator[](std::size_t channel) const { return m_rows[channel]; }
    static constexpr std::size_t size() { return Channels; }

private:
    std::unique_ptr<Row[]> m_rows;
};
