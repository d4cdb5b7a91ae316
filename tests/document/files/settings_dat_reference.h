#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/document/files/settings_reference.h"

// The old settings file (.dat), written out for the tests apart from the
// program's reader: the column offsets per unit model, and where each
// column's bytes land in the document, what a model clears and what it leaves
// alone.
namespace datref {

using settingsref::DocByte;
using settingsref::FileMap;

// Offsets of columns 0-48 for unit models 0, 1 and 2.
// clang-format off
inline constexpr std::array<std::array<int, 49>, 3> kOffsets = {{
    {0, 0, 0, 400, 800, 840, 880, 892, 894, 918, 930, 944, 950, 0, 0, 958, 970, 975, 995, 998,
     1004, 1008, 1012, 1014, 1016, 1018, 0, 1026, 1032, 1038, 0, 1044, 1108, 1172, 1236, 1300,
     1364, 1616, 1536, 1540, 1544, 0, 1548, 1549, 1552, 0, 1568, 1584, 1600},
    {0, 400, 0, 1200, 1600, 1640, 1680, 0, 1694, 1718, 1730, 1744, 1750, 1758, 1770, 1782, 1794,
     1799, 1819, 1822, 0, 1828, 1834, 1836, 1832, 0, 1838, 1846, 1852, 1858, 1864, 0, 0, 0, 0, 0,
     0, 0, 1887, 0, 1891, 0, 1895, 1896, 1898, 1909, 1910, 1920, 1928},
    {0, 0, 400, 800, 1200, 1240, 1280, 1894, 1294, 1318, 1330, 1344, 1350, 1358, 1370, 1382, 1394,
     1399, 1419, 1422, 0, 1428, 1434, 1436, 1432, 0, 1438, 1446, 1452, 1458, 0, 1464, 1528, 1592,
     1656, 1720, 1784, 1848, 0, 0, 1856, 1849, 1860, 1861, 1863, 1874, 1875, 1885, 1893},
}};
// clang-format on

// The bytes a file of each model must hold.
inline constexpr std::array<std::size_t, 3> kMinimumSizes = {1617, 1929, 1896};

struct DatReference {
    FileMap map;                   // file bytes the loaders take
    std::vector<DocByte> cleared;  // document bytes that become 0
    std::vector<DocByte> kept;     // document bytes the loaders leave alone
    bool memosBlank;               // the memos become 30 blanks (else they are kept)
};

inline void Positions(FileMap& map, std::size_t offset, DocByte (*image)(int),
                      const std::vector<int>& positions) {
    map.NextBlock();
    for (std::size_t i = 0; i < positions.size(); ++i)
        map.Add(offset + i, image(positions[i]));
}
inline void Clear(std::vector<DocByte>& list, DocByte (*image)(int),
                  const std::vector<int>& positions) {
    for (int pos : positions)
        list.push_back(image(pos));
}
inline void ClearMap(std::vector<DocByte>& list, MapTable CQVCOMDoc::*map) {
    for (std::size_t c = 0; c < 400; ++c) {
        list.push_back(settingsref::LowOf([map, c](const CQVCOMDoc& d) { return (d.*map)[c]; }));
        list.push_back(settingsref::HighOf([map, c](const CQVCOMDoc& d) { return (d.*map)[c]; }));
    }
}
template <class Get>
void ClearWord(std::vector<DocByte>& list, Get get) {
    list.push_back(settingsref::LowOf(get));
    list.push_back(settingsref::HighOf(get));
}
inline DocByte WarningFlag(std::size_t k) {
    return settingsref::ZeroExtended(
        [k](const CQVCOMDoc& d) { return d.m_abWarningSetting.anFlag[k]; });
}
inline DocByte WarningTime(std::size_t k) {
    return [k](const CQVCOMDoc& d) { return int{d.m_abWarningSetting.abTime[k]}; };
}
inline auto WarningValue(std::size_t k) {
    return [k](const CQVCOMDoc& d) { return d.m_abWarningSetting.awValue[k]; };
}
// [flag k][value k][time k] at offset.
inline void Alarm(FileMap& map, std::size_t offset, std::size_t k) {
    map.Add(offset, WarningFlag(k));
    map.Word(offset + 1, WarningValue(k));
    map.Add(offset + 3, WarningTime(k));
}
inline void ClearAlarm(std::vector<DocByte>& list, std::size_t k) {
    list.push_back(WarningFlag(k));
    ClearWord(list, WarningValue(k));
    list.push_back(WarningTime(k));
}

inline DatReference ReferenceOf(int model) {
    using settingsref::Fuel;
    using settingsref::Ignition;
    using settingsref::Rev;
    using setupref::Join;
    using setupref::Range;
    DatReference r;
    FileMap& m = r.map;
    const auto at = [model](int column) {
        return static_cast<std::size_t>(kOffsets[model][column]);
    };
    const bool m0 = model == 0, m1 = model == 1, m2 = model == 2;

    // Rev words to image words.
    const std::vector<int> revWords =
        m0 ? std::vector<int>{0, 3, 5, 4, 6, 7} : std::vector<int>{0, 5, 1, 3, 6, 2, 4};
    std::vector<int> revPositions;
    for (int w : revWords)
        revPositions.insert(revPositions.end(), {2 * w, 2 * w + 1});
    Positions(m, at(6), Rev, revPositions);
    Clear(r.cleared, Rev, m0 ? std::vector<int>{2, 3, 4, 5} : std::vector<int>{14, 15});

    m.ByteMap(at(0), &CQVCOMDoc::m_mapIgnition);
    if (m1)
        m.WordMap(at(1), &CQVCOMDoc::m_mapInjection);
    else
        ClearMap(r.cleared, &CQVCOMDoc::m_mapInjection);
    if (m2)
        m.ByteMap(at(2), &CQVCOMDoc::m_mapVvtIn);
    else
        ClearMap(r.cleared, &CQVCOMDoc::m_mapVvtIn);
    m.ByteMap(at(3), &CQVCOMDoc::m_mapFuel);
    m.Axis(at(4), &CQVCOMDoc::m_axisA, false, 20);
    m.Axis(at(5), &CQVCOMDoc::m_axisA, true, 20);

    if (m1)
        Clear(r.cleared, Fuel, {0, 1});
    else
        Positions(m, at(7), Fuel, {0, 1});
    Positions(m, at(8), Fuel,
              m0 ? Join({Range(2, 13), Range(22, 33)}) : Join({Range(22, 33), Range(2, 13)}));
    Positions(m, at(9), Fuel, Range(42, 53));
    Positions(m, at(10), Fuel, Range(56, 69));
    Positions(m, at(11), Fuel, Range(71, 76));
    Positions(m, at(12), Fuel, {77, 78, 79, 81, 82, 83, 85, 86});
    if (m0) {
        Clear(r.cleared, Fuel, Join({Range(88, 99), Range(102, 107), Range(109, 114)}));
    } else {
        Positions(m, at(13), Fuel, Range(88, 99));
        Positions(m, at(14), Fuel, Join({Range(102, 107), Range(109, 114)}));
    }
    Positions(m, at(15), Fuel, Range(116, 127));
    Positions(m, at(16), Fuel, Range(144, 148));
    Positions(m, at(17), Fuel, Join({Range(150, 159), Range(162, 171)}));
    Positions(m, at(18), Fuel, Range(174, 176));
    Positions(m, at(19), Fuel, Range(178, 183));

    if (m0) {
        Positions(m, at(20), Ignition, Range(0, 3));
        Positions(m, at(25), Ignition, Range(17, 24));
        Clear(r.cleared, Ignition, Range(25, 32));
    } else {
        Clear(r.cleared, Ignition, Join({Range(0, 3), Range(17, 24)}));
        Positions(m, at(26), Ignition, Range(25, 32));
    }
    Positions(m, at(21), Ignition, Range(4, 7));
    Positions(m, at(22), Ignition, {9, 10});
    Positions(m, at(23), Ignition, {12, 13});
    Positions(m, at(24), Ignition, {15, 16});
    Positions(m, at(27), Ignition, {33, 34, 35, 37, 38, 39});
    Positions(m, at(28), Ignition, Range(41, 46));
    Positions(m, at(29), Ignition, Range(55, 60));

    const auto psWord = [](std::size_t k) {
        return [k](const CQVCOMDoc& d) { return d.m_abPressureSensor.awTable[k]; };
    };
    const DocByte psSelect = [](const CQVCOMDoc& d) { return int{d.m_abPressureSensor.bySelect}; };
    const auto axisWord = [](std::size_t k) {
        return [k](const CQVCOMDoc& d) { return d.m_awAirFlowAxis[k]; };
    };
    const auto dataWord = [](std::size_t set, std::size_t k) {
        return [set, k](const CQVCOMDoc& d) { return d.m_awAirFlowData[set][k]; };
    };
    const DocByte airFlowSelect = [](const CQVCOMDoc& d) { return int{d.m_byAirFlowSelect}; };
    if (m1) {
        m.NextBlock();
        for (std::size_t k = 0; k < 10; ++k)
            m.Word(at(30) + 2 * k, psWord(k));
        m.Add(at(30) + 22, psSelect);
        for (std::size_t k = 0; k < 32; ++k) {
            ClearWord(r.cleared, axisWord(k));
            for (std::size_t set = 0; set < 5; ++set)
                ClearWord(r.cleared, dataWord(set, k));
        }
        r.cleared.push_back(airFlowSelect);
    } else {
        m.NextBlock();
        for (std::size_t k = 0; k < 32; ++k)
            m.Word(at(31) + 2 * k, axisWord(k));
        for (std::size_t set = 0; set < 5; ++set) {
            m.NextBlock();
            for (std::size_t k = 0; k < 32; ++k)
                m.Word(at(32 + static_cast<int>(set)) + 2 * k, dataWord(set, k));
        }
        m.NextBlock();
        m.Add(at(37), airFlowSelect);
        for (std::size_t k = 0; k < 10; ++k)
            ClearWord(r.cleared, psWord(k));
        r.cleared.push_back(psSelect);
    }
    r.memosBlank = !m1;

    // Alarm 1 the injector, alarm 2 the air-flow meter, alarm 3 knock.
    if (m2) {
        m.NextBlock();
        Alarm(m, at(41), 0);
        m.Word(at(41) + 4, WarningValue(1));
        m.Add(at(41) + 6, WarningTime(1));
        r.kept.push_back(WarningFlag(1));
    } else {
        m.NextBlock();
        Alarm(m, at(38), 0);
        if (m0) {
            m.NextBlock();
            Alarm(m, at(39), 1);
        } else {
            ClearAlarm(r.cleared, 1);
        }
    }
    m.NextBlock();
    Alarm(m, at(40), 2);

    m.NextBlock();
    m.Add(at(42),
          settingsref::ZeroExtended([](const CQVCOMDoc& d) { return d.m_abO2Feedback.nEnable; }));
    m.Word(at(43), [](const CQVCOMDoc& d) { return d.m_abO2Feedback.wValue; });
    m.ByteImage(at(44), &CQVCOMDoc::m_abBoostSetting, Range(0, 10));
    const DocByte idleIg =
        settingsref::ZeroExtended([](const CQVCOMDoc& d) { return d.m_abIdleIg; });
    if (m0) {
        r.cleared.push_back(idleIg);
    } else {
        m.NextBlock();
        m.Add(at(45), idleIg);
    }
    m.NextBlock();
    for (std::size_t k = 0; k < 10; ++k)
        m.Add(at(46) + k,
              settingsref::ZeroExtended([k](const CQVCOMDoc& d) { return d.m_anKerrolLock[k]; }));
    m.NextBlock();
    m.Add(at(48), [](const CQVCOMDoc& d) { return int{d.m_byUnitInfo}; });

    // Not in the format at all.
    r.kept.push_back([](const CQVCOMDoc& d) { return int{d.m_abRevSetting[16]}; });
    r.kept.push_back(
        [](const CQVCOMDoc& d) { return int{static_cast<std::uint8_t>(d.m_mapVvtEx[7])}; });
    r.kept.push_back(
        settingsref::ZeroExtended([](const CQVCOMDoc& d) { return d.m_anKerrolLock[12]; }));
    return r;
}

}  // namespace datref
