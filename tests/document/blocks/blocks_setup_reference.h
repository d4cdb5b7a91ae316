#pragma once

#include <initializer_list>
#include <vector>

#include "document/blocks/UnitCommands.h"

// The setup blocks of the unit, written out for the tests apart from the
// program's tables: for every block the image position of each data byte in
// data order (a word at n takes n and n + 1), and for every layout the blocks
// its read asks for in order and the positions it leaves at 0.
namespace setupref {

using Positions = std::vector<int>;

// first, first + step, ... up to last.
inline Positions Range(int first, int last, int step = 1) {
    Positions out;
    for (int p = first; p <= last; p += step)
        out.push_back(p);
    return out;
}

inline Positions Join(std::initializer_list<Positions> parts) {
    Positions out;
    for (const Positions& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Words at the given positions, each low byte first.
inline Positions Words(const Positions& wordPositions) {
    Positions out;
    for (int p : wordPositions) {
        out.push_back(p);
        out.push_back(p + 1);
    }
    return out;
}

// Data bytes 0, 2, 4, ... go to the first row, 1, 3, 5, ... to the second.
inline Positions Interleaved(const Positions& even, const Positions& odd) {
    Positions out;
    for (std::size_t i = 0; i < even.size(); ++i) {
        out.push_back(even[i]);
        out.push_back(odd[i]);
    }
    return out;
}

// Groups of (byte, word): the bytes to the first list, the words to the second.
inline Positions ByteWordGroups(const Positions& bytes, const Positions& words) {
    Positions out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(bytes[i]);
        out.push_back(words[i]);
        out.push_back(words[i] + 1);
    }
    return out;
}

struct BlockRef {
    UnitBlock block;
    Positions positions;  // in m_abFuelSetting, m_abIgnitionSetting or m_abRevSetting
};

// ---- Fuel setting (m_abFuelSetting) ------------------------------------------

inline BlockRef FuelExtraCell() {
    return {UnitBlock::FuelExtraCell, Words({0})};
}
inline BlockRef FuelInjectorCorrection() {
    return {UnitBlock::FuelInjectorCorrection, Words(Join({Range(2, 12, 2), Range(22, 32, 2)}))};
}
inline BlockRef FuelInjectorCorrection30() {
    return {UnitBlock::FuelInjectorCorrection, Words(Join({{2, 4}, Range(22, 40, 2)}))};
}
inline BlockRef FuelStartInjection() {
    return {UnitBlock::FuelStartInjection, Words(Range(42, 52, 2))};
}
inline BlockRef FuelLowWaterTemp() {
    return {UnitBlock::FuelLowWaterTemp, Range(56, 69)};
}
inline BlockRef FuelHighWaterTemp() {
    return {UnitBlock::FuelHighWaterTemp, {71, 73, 72, 74, 75, 76}};
}
inline BlockRef FuelHighIntakeTemp() {
    return {UnitBlock::FuelHighIntakeTemp, {77, 81, 78, 82, 79, 83, 85, 86}};
}
inline BlockRef FuelIntakeTemp() {
    return {UnitBlock::FuelIntakeTemp, Words(Range(88, 98, 2))};
}
inline BlockRef FuelThrottle() {
    return {UnitBlock::FuelThrottle, Interleaved(Range(102, 107), Range(109, 114))};
}
inline BlockRef FuelDeadTime() {
    return {UnitBlock::FuelDeadTime, Words(Range(116, 126, 2))};
}
inline BlockRef FuelDeadTime2() {
    return {UnitBlock::FuelDeadTime2, Words(Range(130, 140, 2))};
}
inline BlockRef FuelAccelEnrichment() {
    return {UnitBlock::FuelAccelEnrichment,
            Join({Range(144, 148), Words(Range(150, 158, 2)), Words(Range(162, 170, 2))})};
}
inline BlockRef FuelAccelCorrection() {
    return {UnitBlock::FuelAccelCorrection, ByteWordGroups({174, 175, 176}, {178, 180, 182})};
}
inline BlockRef FuelSecondaryInjection() {
    return {UnitBlock::FuelSecondaryInjection, Interleaved({186, 187, 188}, {191, 192, 193})};
}
inline BlockRef FuelTempCorrection() {
    return {UnitBlock::FuelTempCorrection, ByteWordGroups({196, 197, 198}, {200, 202, 204})};
}
inline BlockRef FuelMopHighWaterTemp() {
    return {UnitBlock::FuelMopHighWaterTemp, Interleaved({206, 207, 208}, {209, 210, 211})};
}

// ---- Ignition setting (m_abIgnitionSetting) ----------------------------------

inline BlockRef IgnitionStartTiming() {
    return {UnitBlock::IgnitionStartTiming, {0, 2, 1, 3}};
}
inline BlockRef IgnitionLowWaterTemp() {
    return {UnitBlock::IgnitionLowWaterTemp, Range(4, 7)};
}
inline BlockRef IgnitionHighWaterTemp() {
    return {UnitBlock::IgnitionHighWaterTemp, {9, 12, 10, 13}};
}
inline BlockRef IgnitionRetardLoad() {
    return {UnitBlock::IgnitionRetardLoad, {15, 16}};
}
inline BlockRef IgnitionThrottle0() {
    return {UnitBlock::IgnitionThrottle0, Interleaved(Range(17, 20), Range(21, 24))};
}
inline BlockRef IgnitionThrottle() {
    return {UnitBlock::IgnitionThrottle, Interleaved(Range(25, 28), Range(29, 32))};
}
inline BlockRef IgnitionIntakeTemp() {
    return {UnitBlock::IgnitionIntakeTemp, Interleaved({33, 34, 35}, {37, 38, 39})};
}
inline BlockRef IgnitionCoilDwell() {
    return {UnitBlock::IgnitionCoilDwell, Range(41, 46)};
}
inline BlockRef IgnitionCoilDwellTr() {
    return {UnitBlock::IgnitionCoilDwellTr, Range(48, 53)};
}
inline BlockRef IgnitionCoilDwellCorrection() {
    return {UnitBlock::IgnitionCoilDwellCorrection, Range(55, 60)};
}
inline BlockRef IgnitionColdIdleTarget() {
    return {UnitBlock::IgnitionColdIdleTarget, Range(62, 65)};
}

// ---- Rev setting (m_abRevSetting, ten words) ---------------------------------

// Data words 0, 1, 2, ... go to these image words.
inline BlockRef RevBlock(UnitBlock block, const Positions& imageWords) {
    Positions bytePositions;
    for (int w : imageWords)
        bytePositions.push_back(2 * w);
    return {block, Words(bytePositions)};
}

// ---- Reads by layout -----------------------------------------------------------

struct LayoutRead {
    std::vector<BlockRef> blocks;  // in the order the read asks for them
    Positions cleared;             // positions the read sets to 0
};

// The fuel read of a fuel layout (V15); X6 adds the PrimaryInjMinTime word,
// which lies outside m_abFuelSetting.
inline LayoutRead FuelRead(int layout) {
    switch (layout) {
        case 0:
            return {{FuelExtraCell(), FuelInjectorCorrection(), FuelStartInjection(),
                     FuelLowWaterTemp(), FuelHighWaterTemp(), FuelHighIntakeTemp(), FuelDeadTime(),
                     FuelAccelEnrichment(), FuelAccelCorrection()},
                    Join({Range(88, 99), Range(102, 107), Range(109, 114)})};
        case 20:
            return {
                {FuelExtraCell(), FuelInjectorCorrection(), FuelStartInjection(),
                 FuelLowWaterTemp(), FuelHighWaterTemp(), FuelHighIntakeTemp(), FuelIntakeTemp(),
                 FuelThrottle(), FuelDeadTime(), FuelAccelEnrichment(), FuelAccelCorrection()},
                {}};
        case 30:
            return {{FuelInjectorCorrection30(), FuelStartInjection(), FuelLowWaterTemp(),
                     FuelHighWaterTemp(), FuelHighIntakeTemp(), FuelIntakeTemp(), FuelThrottle(),
                     FuelDeadTime(), FuelDeadTime2(), FuelAccelEnrichment(), FuelAccelCorrection(),
                     FuelSecondaryInjection(), FuelTempCorrection(), FuelMopHighWaterTemp()},
                    {0, 1}};
        default:  // 10, 21, 40, 50
            return {{FuelInjectorCorrection(), FuelStartInjection(), FuelLowWaterTemp(),
                     FuelHighWaterTemp(), FuelHighIntakeTemp(), FuelIntakeTemp(), FuelThrottle(),
                     FuelDeadTime(), FuelAccelEnrichment(), FuelAccelCorrection()},
                    {0, 1}};
    }
}

// The ignition read of an ignition layout (V14); X3 adds 0x35 at the end.
inline LayoutRead IgnitionRead(int layout) {
    switch (layout) {
        case 0:
            return {{IgnitionStartTiming(), IgnitionLowWaterTemp(), IgnitionRetardLoad(),
                     IgnitionHighWaterTemp(), IgnitionThrottle0(), IgnitionIntakeTemp(),
                     IgnitionCoilDwell(), IgnitionCoilDwellCorrection()},
                    Join({Range(25, 32), Range(62, 65)})};
        case 30:
            return {
                {IgnitionLowWaterTemp(), IgnitionRetardLoad(), IgnitionHighWaterTemp(),
                 IgnitionThrottle(), IgnitionIntakeTemp(), IgnitionCoilDwell(),
                 IgnitionCoilDwellTr(), IgnitionCoilDwellCorrection(), IgnitionColdIdleTarget()},
                Join({Range(0, 3), Range(17, 24)})};
        default:  // 10, 20
            return {{IgnitionLowWaterTemp(), IgnitionRetardLoad(), IgnitionHighWaterTemp(),
                     IgnitionThrottle(), IgnitionIntakeTemp(), IgnitionCoilDwell(),
                     IgnitionCoilDwellCorrection()},
                    Join({Range(0, 3), Range(17, 24), Range(62, 65)})};
    }
}

// The rev read of a rev layout (V17).
inline LayoutRead RevRead(int layout) {
    switch (layout) {
        case 0:
            return {{RevBlock(UnitBlock::RevSetting0, {0, 3, 5, 4, 6, 7})}, Words({2, 4})};
        case 10:
            return {{RevBlock(UnitBlock::RevSetting, {0, 3, 1, 5, 4, 2, 6})}, Words({14})};
        case 21:
            return {{RevBlock(UnitBlock::RevSetting, {0, 1, 2, 3, 5, 4, 6})}, {}};
        case 40:
            return {{RevBlock(UnitBlock::RevSetting40, {0, 1, 2, 3, 5, 4, 6, 7})}, {}};
        case 90:
            return {{RevBlock(UnitBlock::RevSetting90, {0, 3, 1, 5, 4, 2, 6, 7})}, {}};
        default:
            return {{RevBlock(UnitBlock::RevSetting100, {0, 8, 3, 1, 5, 9, 4, 2, 6})}, {}};  // 100
    }
}

// ---- Send-all pages ------------------------------------------------------------

struct PageCell {
    int page;
    int cell;
};

// The (page, cell) calls that send every fuel page of a layout.
inline std::vector<PageCell> FuelSendAll(int layout) {
    std::vector<PageCell> calls;
    auto pages = [&calls](int first, int last) {
        for (int p = first; p <= last; ++p)
            calls.push_back({p, 0});
    };
    switch (layout) {
        case 0:
            calls = {{0, 2}, {0, 0}};
            pages(1, 7);
            break;
        case 30:
            calls = {{0, 0}, {0, 10}};
            pages(1, 7);
            calls.push_back({7, 6});
            pages(8, 11);
            break;
        case 50:
            pages(0, 9);
            break;
        default:
            calls = {{0, 2}, {0, 0}};
            pages(1, 9);
            break;  // 10, 20, 21, 40
    }
    return calls;
}

// The (page, cell) calls that send every ignition page of a layout.
inline std::vector<PageCell> IgnitionSendAll(int layout) {
    switch (layout) {
        case 0:
            return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
        case 30:
            return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
        default:
            return {{0, 0}, {1, 0}, {1, 4}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};  // 10, 20
    }
}

}  // namespace setupref
