#pragma once

#include <span>

class CQVCOMDoc;

// Sends that go together, shared by send-all and the transmit selection.

// One call of SendFuelSetting (page, cell) or SendIgnitionSetting (0, page, cell).
struct PageCall {
    int page;
    int cell;
};

// Every ignition page of an ignition-setting layout (m_aVariant index 14);
// the second call on the high-water-temperature page sends its 0x97 frame.
inline constexpr PageCall kIgnitionPages0[] = {{0, 0}, {1, 0}, {2, 0}, {2, 4},
                                               {3, 0}, {4, 0}, {5, 0}, {6, 0}};
inline constexpr PageCall kIgnitionPages10[] = {{0, 0}, {1, 0}, {1, 4}, {2, 0},
                                                {3, 0}, {4, 0}, {5, 0}};
inline constexpr PageCall kIgnitionPages30[] = {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0},
                                                {4, 0}, {5, 0}, {6, 0}, {7, 0}};

// Every fuel page of a fuel-setting layout (m_aVariant index 15). Layouts 0
// to 40 call page 0 with cells 2 and 0: where the page holds the extra cell
// that sends both of its frames, elsewhere its one frame twice.
inline constexpr PageCall kFuelPages0[] = {{0, 2}, {0, 0}, {1, 0}, {2, 0}, {3, 0},
                                           {4, 0}, {5, 0}, {6, 0}, {7, 0}};
inline constexpr PageCall kFuelPages10[] = {{0, 2}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                            {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
inline constexpr PageCall kFuelPages30[] = {{0, 0}, {0, 10}, {1, 0},  {2, 0}, {3, 0},
                                            {4, 0}, {5, 0},  {6, 0},  {7, 0}, {7, 6},
                                            {8, 0}, {9, 0},  {10, 0}, {11, 0}};
inline constexpr PageCall kFuelPages50[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                            {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};

void SendIgnitionPages(CQVCOMDoc& doc, std::span<const PageCall> calls);
void SendFuelPages(CQVCOMDoc& doc, std::span<const PageCall> calls);

// The deceleration reduction, then the fuel-cut recovery.
void SendFuelExtensions(CQVCOMDoc& doc);
// The air-flow axis, the five data sets and the selection (items 1 to 7).
void SendAirFlowItems(CQVCOMDoc& doc);
// The IDLE-IG stop flag, then the idle ignition timing.
void SendIdleIgGroup(CQVCOMDoc& doc);
// The load blocks of the unit's load layout (m_aVariant index 33), in order.
void SendLoadBlocks(CQVCOMDoc& doc);
