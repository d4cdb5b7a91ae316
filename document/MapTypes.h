#pragma once

#include <array>
#include <cstdint>

// A map of the unit: 20 x 20 raw cells, cell index = rpm index x 20 + load
// index, followed by one spare word. Maps the unit keeps as bytes hold each
// byte zero-extended.
inline constexpr int kMapSide = 20;
inline constexpr int kMapCells = kMapSide * kMapSide;
using MapTable = std::array<std::uint16_t, kMapCells + 1>;

// The index of the cell at an rpm index (column) and a load index (row).
constexpr int MapCellIndex(int col, int row) {
    return col * kMapSide + row;
}

// One axis set: the 20 load values, then the 20 rpm values, each run with a
// spare word.
struct MapAxes {
    std::array<std::uint16_t, kMapSide + 1> awLoad{};
    std::array<std::uint16_t, kMapSide + 1> awRpm{};
};

// The seven maps in the order of their histories.
enum MapHistoryIndex {
    kHistoryFuel,
    kHistoryIgnition,
    kHistoryVvtIn,
    kHistoryInjection,
    kHistoryIgnition2,
    kHistoryInjectionHi,
    kHistoryVvtEx,
    kMapHistoryCount
};
