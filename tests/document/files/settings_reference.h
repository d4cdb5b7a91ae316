#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "tests/document/blocks/blocks_setup_reference.h"

// The settings file (.hd1), written out for the tests apart from the
// program's reader and writer: for each unit, where every file byte lands in
// the document. Block data bytes reach the images by the setup blocks' own
// reference (blocks_setup_reference.h), never by the program's tables.
namespace settingsref {

using Bytes = std::vector<std::uint8_t>;
using setupref::Join;
using setupref::Positions;
using setupref::Range;

// A document byte a file byte must equal; -1 when the value is wider than
// the byte the file gives it (a cell or flag not zero-extended).
using DocByte = std::function<int(const CQVCOMDoc&)>;

struct Place {
    std::size_t offset;
    DocByte byte;
    int block;  // which block the byte belongs to: its share of the fixture pattern
};

inline DocByte Fuel(int pos) {
    return [pos](const CQVCOMDoc& d) { return int{d.m_abFuelSetting.at(pos)}; };
}
inline DocByte Ignition(int pos) {
    return [pos](const CQVCOMDoc& d) { return int{d.m_abIgnitionSetting.at(pos)}; };
}
inline DocByte Rev(int pos) {
    return [pos](const CQVCOMDoc& d) { return int{d.m_abRevSetting.at(pos)}; };
}
template <class Get>
DocByte LowOf(Get get) {
    return [get](const CQVCOMDoc& d) { return int{static_cast<std::uint8_t>(get(d))}; };
}
template <class Get>
DocByte HighOf(Get get) {
    return [get](const CQVCOMDoc& d) { return int{static_cast<std::uint8_t>(get(d) >> 8)}; };
}
template <class Get>
DocByte ZeroExtended(Get get) {
    return [get](const CQVCOMDoc& d) {
        const int value = static_cast<int>(get(d));
        return value >= 0 && value <= 0xFF ? value : -1;
    };
}

// The places of one file, block by block.
class FileMap {
public:
    void NextBlock() { ++m_block; }
    void Add(std::size_t offset, DocByte byte) {
        places.push_back({offset, std::move(byte), m_block});
    }
    template <class Get>
    void Word(std::size_t offset, Get get) {
        Add(offset, LowOf(get));
        Add(offset + 1, HighOf(get));
    }
    // File bytes from offset on: the block's data bytes dataBytes, through
    // the block's image positions, into the image.
    void Data(std::size_t offset, const setupref::BlockRef& block, const Positions& dataBytes,
              DocByte (*image)(int)) {
        NextBlock();
        for (std::size_t i = 0; i < dataBytes.size(); ++i)
            Add(offset + i, image(block.positions.at(static_cast<std::size_t>(dataBytes[i]))));
    }
    // As Data, each data byte widened to a word whose high byte is 0.
    void Widened(std::size_t offset, const setupref::BlockRef& block, const Positions& dataBytes,
                 DocByte (*image)(int)) {
        NextBlock();
        for (std::size_t i = 0; i < dataBytes.size(); ++i) {
            Add(offset + 2 * i, image(block.positions.at(static_cast<std::size_t>(dataBytes[i]))));
            zeros.push_back(offset + 2 * i + 1);
        }
    }
    // Owner is the document's data family that holds the image.
    template <class Array, class Owner>
    void ByteImage(std::size_t offset, Array Owner::*image, const Positions& positions) {
        NextBlock();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto pos = static_cast<std::size_t>(positions[i]);
            Add(offset + i, [image, pos](const CQVCOMDoc& d) { return int{(d.*image).at(pos)}; });
        }
    }
    void ByteMap(std::size_t offset, MapTable CQVCOMDoc::*map) {
        NextBlock();
        for (std::size_t c = 0; c < 400; ++c)
            Add(offset + c, ZeroExtended([map, c](const CQVCOMDoc& d) { return (d.*map)[c]; }));
    }
    void WordMap(std::size_t offset, MapTable CQVCOMDoc::*map) {
        NextBlock();
        for (std::size_t c = 0; c < 400; ++c)
            Word(offset + 2 * c, [map, c](const CQVCOMDoc& d) { return (d.*map)[c]; });
    }
    void Axis(std::size_t offset, MapAxes CQVCOMDoc::*axes, bool rpm, std::size_t words) {
        NextBlock();
        for (std::size_t k = 0; k < words; ++k) {
            Word(offset + 2 * k, [axes, rpm, k](const CQVCOMDoc& d) {
                return rpm ? (d.*axes).awRpm[k] : (d.*axes).awLoad[k];
            });
        }
    }

    std::vector<Place> places;
    std::vector<std::size_t> zeros;  // bytes a file the program writes has 0 in

private:
    int m_block = 0;
};

// The units of the fixtures, each with the engine code whose record decides
// its file: the rev layout and the conditional areas.
struct UnitCase {
    const char* name;
    const char* code;  // of the tests' engine-code table (connect_fixture.h)
    int model;
    int revLayout;
    bool pressureReadTiming;  // V12 != -1
    bool transmission;        // V30, V31, V32 != -1 and V23 100
    std::size_t extBase;
    std::size_t length;
};

inline void PrintTo(const UnitCase& unit, std::ostream* os) {
    *os << unit.name;
}

inline constexpr UnitCase kUnits[] = {
    {"Model0", "T00-0", 0, 0, false, false, 2881, 2959},
    {"Model3", "T03-0", 3, 10, false, false, 3321, 3399},
    {"Model4", "T04-0", 4, 40, false, false, 3933, 4011},
    {"Model5", "T05-0", 5, 10, false, false, 4400, 4478},
    {"Model8", "T08-0", 8, 10, false, false, 3251, 3329},
    {"Model9PressureTiming", "T09-1", 9, 90, true, false, 2881, 2959},
    {"Model10", "T10-0", 10, 100, false, true, 2972, 3050},
};

// The rev area's ten words (W0-W7 at 2088, two at 2881) as data words of the
// layout's block; -1 marks a word the layout does not fill, which holds the
// image word the block leaves free (the lowest first).
struct RevFile {
    std::array<int, 10> dataWords;
    std::vector<int> freeImageWords;
};
inline RevFile RevFileOf(int layout) {
    switch (layout) {
        case 0:
            return {{0, 2, -1, 1, 4, -1, 3, 5, -1, -1}, {1, 2}};
        case 10:
            return {{0, 3, 2, 1, 6, 5, 4, -1, -1, -1}, {7}};
        case 21:
            return {{0, 4, 1, 3, 6, 2, 5, -1, -1, -1}, {7}};
        case 40:
            return {{0, 1, 2, 3, 4, 5, 6, 7, -1, -1}, {}};
        case 90:
            return {{0, 3, 2, 1, 6, 5, 4, 7, -1, -1}, {}};
        default:  // 100
            return {{0, 4, 3, 2, 8, 7, 6, -1, 1, 5}, {7}};
    }
}

inline void AddRev(FileMap& map, int layout, int firstSlot, int slots, std::size_t offset) {
    const RevFile file = RevFileOf(layout);
    const Positions dataPositions = setupref::RevRead(layout).blocks.at(0).positions;
    // Free image words go to the "-" slots W0-W7 in order.
    std::size_t nextFree = 0;
    map.NextBlock();
    for (int s = 0; s < 8 + 2; ++s) {
        int low = -1;
        if (file.dataWords[s] >= 0)
            low = dataPositions.at(static_cast<std::size_t>(2 * file.dataWords[s]));
        else if (s < 8 && nextFree < file.freeImageWords.size())
            low = 2 * file.freeImageWords[nextFree++];
        if (s < firstSlot || s >= firstSlot + slots || low < 0)
            continue;
        const std::size_t at = offset + 2 * static_cast<std::size_t>(s - firstSlot);
        map.Add(at, Rev(low));
        map.Add(at + 1, Rev(low + 1));
    }
}

// The fixed part of a unit's file, memos apart.
inline FileMap FixedPart(const UnitCase& unit) {
    using namespace setupref;
    FileMap m;
    m.ByteMap(8, &CQVCOMDoc::m_mapIgnition);
    m.WordMap(408, &CQVCOMDoc::m_mapInjection);
    m.ByteMap(1208, &CQVCOMDoc::m_mapVvtIn);
    m.ByteMap(1608, &CQVCOMDoc::m_mapFuel);
    m.Axis(2008, &CQVCOMDoc::m_axisA, false, 20);
    m.Axis(2048, &CQVCOMDoc::m_axisA, true, 20);
    AddRev(m, unit.revLayout, 0, 8, 2088);

    m.Data(2104, FuelExtraCell(), Range(0, 1), Fuel);
    if (unit.model == 3) {
        m.Data(2106, FuelInjectorCorrection30(), Range(4, 19), Fuel);
        m.Data(2122, FuelInjectorCorrection30(), Range(0, 3), Fuel);
        // Positions 6-9, which layout 30 does not fill.
        m.NextBlock();
        for (int i = 0; i < 4; ++i)
            m.Add(2126 + static_cast<std::size_t>(i), Fuel(6 + i));
    } else {
        m.Data(2106, FuelInjectorCorrection(), Range(12, 23), Fuel);
        m.Data(2118, FuelInjectorCorrection(), Range(0, 11), Fuel);
    }
    m.Data(2130, FuelStartInjection(), Range(0, 11), Fuel);
    m.Data(2142, FuelLowWaterTemp(), Range(0, 13), Fuel);
    m.Data(2156, FuelHighWaterTemp(), {0, 2, 1, 3, 4, 5}, Fuel);
    m.Data(2162, FuelHighIntakeTemp(), {0, 2, 4, 1, 3, 5, 6, 7}, Fuel);
    m.Data(2170, FuelIntakeTemp(), Range(0, 11), Fuel);
    m.Data(2182, FuelThrottle(), Join({Range(0, 10, 2), Range(1, 11, 2)}), Fuel);
    m.Data(2194, FuelDeadTime(), Range(0, 11), Fuel);
    m.Data(2206, FuelAccelEnrichment(), Range(0, 4), Fuel);
    m.Data(2211, FuelAccelEnrichment(), Range(5, 24), Fuel);
    m.Data(2231, FuelAccelCorrection(), {0, 3, 6}, Fuel);
    m.Data(2234, FuelAccelCorrection(), {1, 2, 4, 5, 7, 8}, Fuel);

    m.Data(2240, IgnitionStartTiming(), {0, 2}, Ignition);
    m.Data(2242, IgnitionStartTiming(), {1, 3}, Ignition);
    m.Data(2244, IgnitionLowWaterTemp(), Range(0, 3), Ignition);
    m.Data(2248, IgnitionHighWaterTemp(), {0, 2}, Ignition);
    m.Data(2250, IgnitionHighWaterTemp(), {1, 3}, Ignition);
    m.Data(2252, IgnitionRetardLoad(), {0, 1}, Ignition);
    m.Data(2254, IgnitionThrottle(), {0, 2, 4, 6}, Ignition);
    m.Data(2258, IgnitionThrottle(), {1, 3, 5, 7}, Ignition);
    m.Data(2262, IgnitionThrottle0(), {0, 2, 4, 6}, Ignition);
    m.Data(2266, IgnitionThrottle0(), {1, 3, 5, 7}, Ignition);
    m.Data(2270, IgnitionIntakeTemp(), {0, 2, 4}, Ignition);
    m.Data(2273, IgnitionIntakeTemp(), {1, 3, 5}, Ignition);
    m.Data(2276, IgnitionCoilDwell(), Range(0, 5), Ignition);
    m.Data(2282, IgnitionCoilDwellCorrection(), Range(0, 5), Ignition);

    m.NextBlock();
    for (std::size_t k = 0; k < 32; ++k)
        m.Word(2288 + 2 * k, [k](const CQVCOMDoc& d) { return d.m_awAirFlowAxis[k]; });
    for (std::size_t set = 0; set < 5; ++set) {
        m.NextBlock();
        for (std::size_t k = 0; k < 32; ++k) {
            m.Word(2352 + 64 * set + 2 * k,
                   [set, k](const CQVCOMDoc& d) { return d.m_awAirFlowData[set][k]; });
        }
    }
    m.NextBlock();
    m.Add(2672, [](const CQVCOMDoc& d) { return int{d.m_byAirFlowSelect}; });
    m.NextBlock();
    for (std::size_t k = 0; k < 10; ++k)
        m.Word(2673 + 2 * k, [k](const CQVCOMDoc& d) { return d.m_abPressureSensor.awTable[k]; });
    m.Add(2693, [](const CQVCOMDoc& d) { return int{d.m_abPressureSensor.bySelect}; });

    // 0xA7 carries alarm 2, 0xA8 alarm 1, 0xA9 alarm 3, each [flag][value][time].
    const std::size_t alarmAt[3] = {2698, 2694, 2702};
    for (std::size_t k = 0; k < 3; ++k) {
        m.NextBlock();
        m.Add(alarmAt[k],
              ZeroExtended([k](const CQVCOMDoc& d) { return d.m_abWarningSetting.anFlag[k]; }));
        m.Word(alarmAt[k] + 1, [k](const CQVCOMDoc& d) { return d.m_abWarningSetting.awValue[k]; });
        m.Add(alarmAt[k] + 3,
              [k](const CQVCOMDoc& d) { return int{d.m_abWarningSetting.abTime[k]}; });
    }
    m.NextBlock();
    m.Add(2706, ZeroExtended([](const CQVCOMDoc& d) { return d.m_abO2Feedback.nEnable; }));
    m.Word(2707, [](const CQVCOMDoc& d) { return d.m_abO2Feedback.wValue; });
    m.ByteImage(2709, &CQVCOMDoc::m_abBoostSetting, Range(0, 10));
    m.NextBlock();
    m.Add(2720, ZeroExtended([](const CQVCOMDoc& d) { return d.m_abIdleIg; }));
    m.NextBlock();
    for (std::size_t k = 0; k < 10; ++k)
        m.Add(2721 + k, ZeroExtended([k](const CQVCOMDoc& d) { return d.m_anKerrolLock[k]; }));

    if (unit.pressureReadTiming) {
        // Five groups of (timing byte, word): the image keeps the bytes first.
        Positions positions;
        for (int i = 0; i < 5; ++i)
            positions.insert(positions.end(), {i, 5 + 2 * i, 6 + 2 * i});
        m.ByteImage(2851, &CQVCOMDoc::m_abPressureReadTiming, positions);
    }
    switch (unit.model) {
        case 3:
            m.ByteMap(2851, &CQVCOMDoc::m_mapIgnition2);
            m.Data(3251, FuelDeadTime2(), Range(0, 11), Fuel);
            m.Widened(3263, FuelSecondaryInjection(), Range(0, 5), Fuel);
            m.Widened(3275, FuelTempCorrection(), {0}, Fuel);
            m.Data(3277, FuelTempCorrection(), {1, 2}, Fuel);
            m.Widened(3279, FuelTempCorrection(), {3}, Fuel);
            m.Data(3281, FuelTempCorrection(), {4, 5}, Fuel);
            m.Widened(3283, FuelTempCorrection(), {6}, Fuel);
            m.Data(3285, FuelTempCorrection(), {7, 8}, Fuel);
            m.Data(3287, FuelMopHighWaterTemp(), Range(0, 5), Fuel);
            m.Widened(3293, IgnitionCoilDwellTr(), Range(0, 5), Ignition);
            m.Data(3305, IgnitionColdIdleTarget(), {2, 0, 3, 1}, Ignition);
            m.ByteImage(3309, &CQVCOMDoc::m_abFanSetting, Range(0, 2));
            m.ByteImage(3312, &CQVCOMDoc::m_abSequential, Range(0, 8));
            break;
        case 4:
            m.WordMap(2851, &CQVCOMDoc::m_mapInjectionHi);
            m.Axis(3651, &CQVCOMDoc::m_axisB, false, 21);
            m.Axis(3731, &CQVCOMDoc::m_axisB, true, 21);
            m.Axis(3811, &CQVCOMDoc::m_axisC, false, 21);
            m.Axis(3891, &CQVCOMDoc::m_axisC, true, 21);
            break;
        case 5:
            m.ByteMap(4000, &CQVCOMDoc::m_mapVvtEx);
            break;
        case 8:
            m.ByteMap(2851, &CQVCOMDoc::m_mapIgnition2);
            break;
        default:
            break;
    }
    if (unit.transmission) {
        AddRev(m, unit.revLayout, 8, 2, 2881);
        m.NextBlock();
        m.Add(2885, [](const CQVCOMDoc& d) { return int{d.m_byLockUpDisplay}; });
        m.Add(2886, [](const CQVCOMDoc& d) { return int{d.m_byFullLockUpMode}; });
        // Groups of (byte, word), the bytes first in the image; the third
        // byte is always 0.
        m.ByteImage(2887, &CQVCOMDoc::m_abSltDuty, {0, 3, 4, 1, 5, 6, 2, 7, 8});
        m.zeros.push_back(2887 + 6);
        m.ByteImage(2896, &CQVCOMDoc::m_abShiftMapUp, Range(0, 23));
        m.ByteImage(2920, &CQVCOMDoc::m_abShiftMapDown, Range(0, 23));
        m.ByteImage(2944, &CQVCOMDoc::m_abLockUpFlex, Range(0, 11));
        m.ByteImage(2956, &CQVCOMDoc::m_abLockUpFull, Range(0, 11));
        m.NextBlock();
        for (std::size_t k = 10; k < 14; ++k)
            m.Add(2958 + k, ZeroExtended([k](const CQVCOMDoc& d) { return d.m_anKerrolLock[k]; }));
    }
    return m;
}

// The extension block at base, apart from the flag and the IDLE-D floats.
inline void AddExtensionBlock(FileMap& m, std::size_t base) {
    m.NextBlock();
    m.Add(base + 1, [](const CQVCOMDoc& d) { return int{d.m_byIdleIgnitionTiming}; });
    m.ByteImage(base + 2, &CQVCOMDoc::m_abIgnitionExt, {0, 1});
    m.ByteImage(base + 4, &CQVCOMDoc::m_abLoadFuelCut, Range(0, 3));
    m.NextBlock();
    m.Word(base + 8, [](const CQVCOMDoc& d) { return d.m_wFuelCutRecovery; });
    m.ByteImage(base + 10, &CQVCOMDoc::m_abDecelReduction, {0, 3, 4, 1, 5, 6, 2, 7, 8});
    m.ByteImage(base + 19, &CQVCOMDoc::m_abWaterTempRev, Range(0, 11));
    m.ByteImage(base + 31, &CQVCOMDoc::m_abFanTemperatures, Range(0, 3));
    m.ByteImage(base + 35, &CQVCOMDoc::m_abPredictedLoad, Range(0, 7));
    m.ByteImage(base + 43, &CQVCOMDoc::m_abLowRevLoadLimit, Range(0, 2));
    m.NextBlock();
    m.Word(base + 46, [](const CQVCOMDoc& d) { return d.m_wPrimaryInjMinTime; });
    m.NextBlock();
    for (std::size_t i = 0; i < 4; ++i)
        m.Word(base + 68 + 2 * i, [i](const CQVCOMDoc& d) { return d.m_IdleD.awValue[i]; });
}

// A byte of block b at offset: never 0, different between neighbours and
// between blocks.
inline std::uint8_t Pattern(std::size_t offset, int block) {
    return static_cast<std::uint8_t>(1 + (offset * 7 + static_cast<std::size_t>(block) * 29) % 251);
}

// Memo texts as CP932 bytes and as the program keeps them.
struct MemoText {
    Bytes cp932;
    std::string utf8;
};
inline const std::array<MemoText, 5>& Memos() {
    static const std::array<MemoText, 5> memos = {{
        {{'M', 'E', 'M', 'O', '-', '1', ' ', 0xB1, 0xB2, 0xB3}, "MEMO-1 ｱｲｳ"},
        {{0xD2, 0xD3, 0x82, 0x51, ' ', 0x8B, 0xF3, 0x94, 0x52, 0x94, 0xE4}, "ﾒﾓ２ 空燃比"},
        {{}, ""},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
          'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '0', '1', '2', '3'},
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
        {{'f', 'i', 'f', 't', 'h'}, "fifth"},
    }};
    return memos;
}

inline void PutFloat(Bytes& file, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        file.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline constexpr std::array<float, 5> kIdleDPressures = {-700.5f, -300.25f, 0.0f, 150.75f, -760.0f};

// Whether the unit's own blocks take the bytes of memo 5 (2851-2880).
inline bool Memo5Covered(const UnitCase& unit) {
    return unit.pressureReadTiming || unit.model == 3 || unit.model == 4 || unit.model == 8;
}

// The whole file of a unit, as an earlier save by the program would have
// written it: engine code, every block in its pattern, the memos (blank
// where the unit's blocks take their bytes), the extension block with the
// flag set and IDLE-D's fifth point "none".
inline Bytes BuildFile(const UnitCase& unit, const FileMap& map) {
    Bytes file(unit.length, 0);
    const std::string code = std::string(unit.code) + std::string(8, ' ');
    std::copy_n(code.begin(), 8, file.begin());
    for (std::size_t k = 0; k < 5; ++k) {
        const Bytes& text = Memos()[k].cp932;
        std::copy(text.begin(), text.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(2731 + 30 * k));
    }
    if (Memo5Covered(unit))
        std::fill_n(file.begin() + 2851, 30, ' ');
    for (const Place& place : map.places)
        file.at(place.offset) = Pattern(place.offset, place.block);
    for (std::size_t zero : map.zeros)
        file.at(zero) = 0;
    file.at(unit.extBase) = 1;
    for (std::size_t i = 0; i < 5; ++i)
        PutFloat(file, unit.extBase + 48 + 4 * i, kIdleDPressures[i]);
    return file;
}

}  // namespace settingsref
