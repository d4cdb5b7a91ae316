#pragma once

#include <array>
#include <cstdint>

#include "document/MapTypes.h"
#include "document/PageHistory.h"

// The maps and axis sets of the unit with their histories.
struct MapData {
    MapAxes m_axisA;
    MapAxes m_axisB;
    MapAxes m_axisC;
    MapTable m_mapIgnition{};
    MapTable m_mapIgnition2{};
    MapTable m_mapFuel{};
    MapTable m_mapInjection{};
    MapTable m_mapInjectionHi{};
    MapTable m_mapVvtIn{};
    MapTable m_mapVvtEx{};
    std::array<std::uint8_t, 402> m_abMapFileBuf{};

    // ---- Map histories, in MapHistoryIndex order ---------------------------
    std::array<PageHistory, kMapHistoryCount> m_mapHistory;

    // ---- The map view's selected cell ---------------------------------------
    int m_nSelCol = 0;
    int m_nSelRow = 0;
};
