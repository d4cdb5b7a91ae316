/*
 * Works out, from a document's contents, the frames a transmit is expected to put on the wire, for
 * tests to compare with what the unit received. Small helpers turn image cells into data bytes,
 * the block functions choose commands and byte order by the layout entries in m_aVariant and
 * m_aExtVariant, and SendAllFrames joins their results in send order. Nothing is kept between
 * calls, so build the expected frames after the last change to the document. Order and repeats
 * count as much as content, because the result is a plain list.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "document/QVCOMDoc.h"
#include "tests/document/blocks/blocks_setup_reference.h"
#include "tests/support/unit_frame.h"

// The frames a settings file's blocks go out in, written out for the tests
// apart from the program's senders: the command of every frame and where each
// data byte comes from in the document.
namespace sendref {

using Bytes = std::vector<std::uint8_t>;
using Frames = std::vector<Bytes>;

// None of the lists SendAllFrames passes contains -1, so an entry of -1 leaves its block out
// without a separate test.
inline bool OneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// Low byte first: 0x1357 goes as 57 13. Bits above the sixteenth are dropped, which lets callers
// pass a signed or wider cell as it is.
inline void PutWord(Bytes& data, int word) {
    data.push_back(static_cast<std::uint8_t>(word & 0xFF));
    data.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

// The two arguments must be different objects, as inserting a vector's own range into itself is
// undefined. An empty list adds nothing, so block functions can return one for "not sent".
inline void Append(Frames& frames, const Frames& more) {
    frames.insert(frames.end(), more.begin(), more.end());
}

// The order of the positions is the order on the wire, not the order in the image. Positions are
// used unchecked, so they must lie inside the image.
inline Bytes Gather(std::span<const std::uint8_t> image, const setupref::Positions& positions) {
    Bytes data;
    for (int p : positions)
        data.push_back(image[static_cast<std::size_t>(p)]);
    return data;
}

// Wraps a single frame as a list so that blocks of one frame and of several can be joined by
// Append alike.
inline Frames One(std::uint8_t command, const Bytes& data) {
    return {unitsim::MakeFrame(command, data)};
}

// ---- Maps and axes ---------------------------------------------------------------

inline Frames Axes(std::uint8_t command, const MapAxes& axes) {
    // 80 data bytes in all: the load words fill bytes 0-39 and the rpm words 40-79.
    Bytes data;
    for (int i = 0; i < 20; ++i)
        PutWord(data, axes.awLoad[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 20; ++i)
        PutWord(data, axes.awRpm[static_cast<std::size_t>(i)]);
    return One(command, data);
}

// Four blocks of 100 cells, the low byte of each.
inline Frames ByteMap(std::uint8_t firstCommand, const MapTable& map) {
    // Block k = 2 carries cells 200-299 under firstCommand + 2, so the map needs 400 cells. A cell
    // wider than a byte loses its high part: 0x1FF goes as FF.
    Frames frames;
    for (int k = 0; k < 4; ++k) {
        Bytes data;
        for (int i = 0; i < 100; ++i)
            data.push_back(static_cast<std::uint8_t>(map[static_cast<std::size_t>(100 * k + i)]));
        frames.push_back(unitsim::MakeFrame(static_cast<std::uint8_t>(firstCommand + k), data));
    }
    return frames;
}

// Eight blocks of 50 word cells.
inline Frames WordMap(std::uint8_t firstCommand, const MapTable& map) {
    // The same 400 cells as in ByteMap, but whole: at two bytes a cell a block again has 100 data
    // bytes, hence eight commands instead of four. From 0xB0 the last block, cells 350-399, goes
    // out as 0xB7.
    Frames frames;
    for (int k = 0; k < 8; ++k) {
        Bytes data;
        for (int i = 0; i < 50; ++i)
            PutWord(data, map[static_cast<std::size_t>(50 * k + i)]);
        frames.push_back(unitsim::MakeFrame(static_cast<std::uint8_t>(firstCommand + k), data));
    }
    return frames;
}

// Set A is 0x81-0x84, set B 0x76-0x79; model 3 keeps map 1 in set B and map
// 2 in set A, model 8 map 2 in set B.
inline Frames IgnitionMap(const CQVCOMDoc& doc) {
    // SendAllFrames appends map 1 before map 2, so on model 3 set B precedes set A when both go
    // out.
    return ByteMap(doc.m_nUnitModel == 3 ? 0x76 : 0x81, doc.m_mapIgnition);
}
inline Frames IgnitionMap2(const CQVCOMDoc& doc) {
    return ByteMap(doc.m_nUnitModel == 8 ? 0x76 : 0x81, doc.m_mapIgnition2);
}

// ---- Setup blocks ----------------------------------------------------------------

inline Frames AirFlow(const CQVCOMDoc& doc) {
    // Seven frames: the axis, five data sets and the selection byte.
    Frames frames;
    Bytes axis;
    for (int i = 0; i < 32; ++i)
        PutWord(axis, doc.m_awAirFlowAxis[static_cast<std::size_t>(i)]);
    Append(frames, One(0xA0, axis));
    for (int set = 0; set < 5; ++set) {
        Bytes data;
        for (int i = 0; i < 32; ++i)
            PutWord(
                data,
                doc.m_awAirFlowData[static_cast<std::size_t>(set)][static_cast<std::size_t>(i)]);
        // Set 4 lands on 0xA5, just below the selection's 0xA6.
        Append(frames, One(static_cast<std::uint8_t>(0xA1 + set), data));
    }
    // The braces make a vector of one byte holding the value; parentheses would make one of that
    // many zeros.
    Append(frames, One(0xA6, {doc.m_byAirFlowSelect}));
    return frames;
}

// The table goes before the selection byte, though the selection has the higher command and its
// own frame.
inline Frames PressureSensor(const CQVCOMDoc& doc) {
    Bytes table;
    for (std::uint16_t w : doc.m_abPressureSensor.awTable)
        PutWord(table, w);
    Frames frames = One(0xBC, table);
    Append(frames, One(0xBD, {doc.m_abPressureSensor.bySelect}));
    return frames;
}

// Five groups of (byte i, word i); the image holds the bytes, then the words.
inline Frames PressureReadTiming(const CQVCOMDoc& doc) {
    // Word i starts at image byte 5 + 2i, after the five single bytes. Group 1 is therefore image
    // bytes 1, 7, 8, and the whole frame has 15 data bytes. The two bytes of a word keep their
    // image order.
    const auto& image = doc.m_abPressureReadTiming;
    Bytes data;
    for (int i = 0; i < 5; ++i) {
        data.push_back(image[static_cast<std::size_t>(i)]);
        data.push_back(image[static_cast<std::size_t>(5 + 2 * i)]);
        data.push_back(image[static_cast<std::size_t>(6 + 2 * i)]);
    }
    // Warning uses this command too, for item 80 and with one data byte, so a filter by command
    // number catches both.
    return One(0x5F, data);
}

// The IDLE-IG stop flag, then the idle ignition timing of units with X2.
inline Frames IdleIg(const CQVCOMDoc& doc) {
    // The low byte alone travels: 0x5501 goes as 01.
    Frames frames = One(0xBE, {static_cast<std::uint8_t>(doc.m_abIdleIg & 0xFF)});
    // SendAllFrames calls this function on m_aVariant entry 13, so the timing needs both that
    // entry and this one.
    if (doc.m_aExtVariant[2] != -1)
        Append(frames, One(0x34, {doc.m_byIdleIgnitionTiming}));
    return frames;
}

// Holds where the data comes from but not which image; the caller supplies that, so the positions
// must belong to the image it passes.
struct PageFrame {
    std::uint8_t command;
    setupref::BlockRef ref;
};

inline Bytes FrameOf(const PageFrame& frame, std::span<const std::uint8_t> image) {
    return unitsim::MakeFrame(frame.command, Gather(image, frame.ref.positions));
}

// The frame a fuel page and cell send, by fuel layout (m_aVariant index 15).
inline std::optional<Bytes> FuelPageFrame(const CQVCOMDoc& doc, int page, int cell) {
    using namespace setupref;
    // The result is a finished frame and not a PageFrame, since the 0x39 word comes from its own
    // field and not from the fuel image. No value means that the page or cell sends nothing.
    const int layout = doc.m_aVariant[15];
    const bool layout0 = layout == 0;
    // The explicit optional return type is what lets the conditional expressions below pair a
    // frame with std::nullopt.
    auto frame = [&doc](std::uint8_t command, const BlockRef& ref) -> std::optional<Bytes> {
        return FrameOf({command, ref}, doc.m_abFuelSetting);
    };
    switch (page) {
        case 0:
            // Cell 0 is a block of its own here, while any of cells 1-12 sends the whole
            // correction block.
            if (layout == 0 || layout == 20) {
                if (cell == 0)
                    return frame(0x8C, FuelExtraCell());
                return cell <= 12 ? frame(0x8D, FuelInjectorCorrection()) : std::nullopt;
            }
            // Three blocks share this page: cells 0-9, cells 10-15, and the single word after
            // them. Any cell of a block sends all of that block.
            if (layout == 30) {
                if (cell <= 9)
                    return frame(0x8D, FuelInjectorCorrection30());
                if (cell <= 15)
                    return frame(0x7B, FuelSecondaryInjection());
                // The word exists only for units with extension entry 6. Send-all asks for cells 0
                // and 10 of this page, so it yields no 0x39.
                if (doc.m_aExtVariant[6] == -1)
                    return std::nullopt;
                Bytes word;
                PutWord(word, doc.m_wPrimaryInjMinTime);
                return unitsim::MakeFrame(0x39, word);
            }
            // Cell 0 is part of the correction block in the remaining layouts, so cells 0 and 2
            // both give 0x8D.
            return cell <= 11 ? frame(0x8D, FuelInjectorCorrection()) : std::nullopt;
        case 1:
            return frame(0x8E, FuelStartInjection());
        case 2:
            return frame(0x8F, FuelLowWaterTemp());
        case 3:
            return frame(0x90, FuelHighWaterTemp());
        case 4:
            return frame(0x91, FuelHighIntakeTemp());
        // Layout 0 has no intake temperature or throttle page. Its dead time and the two
        // acceleration pages therefore sit at 5-7, and the other layouts have the same blocks at
        // 7-9 under the same commands.
        case 5:
            return layout0 ? frame(0x92, FuelDeadTime()) : frame(0xB9, FuelIntakeTemp());
        case 6:
            return layout0 ? frame(0x93, FuelAccelEnrichment()) : frame(0xBA, FuelThrottle());
        case 7:
            if (layout0)
                return frame(0x94, FuelAccelCorrection());
            // On model 3 this page holds two dead-time blocks, split at cell 6. On other models
            // cell 6 gives 0x92 again.
            if (cell >= 6 && doc.m_nUnitModel == 3)
                return frame(0x9F, FuelDeadTime2());
            return frame(0x92, FuelDeadTime());
        case 8:
            return layout0 ? std::nullopt : frame(0x93, FuelAccelEnrichment());
        case 9:
            return layout0 ? std::nullopt : frame(0x94, FuelAccelCorrection());
        case 10:
            return layout == 30 ? frame(0x7C, FuelTempCorrection()) : std::nullopt;
        case 11:
            return layout == 30 ? frame(0x7E, FuelMopHighWaterTemp()) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// The frame an ignition page and cell send, by ignition layout (index 14).
inline std::optional<PageFrame> IgnitionPageFrame(const CQVCOMDoc& doc, int page, int cell) {
    using namespace setupref;
    // Fuel pages and ignition pages number their layouts separately: this is entry 14, the fuel
    // one entry 15.
    const int layout = doc.m_aVariant[14];
    // One page with two blocks: cells 0-3 send 0x98 and cells 4-5 send 0x97. A caller that wants
    // both must ask twice, as the send-all list does with cells 0 and 4.
    auto highWater = [cell]() -> std::optional<PageFrame> {
        if (cell <= 3)
            return PageFrame{0x98, IgnitionHighWaterTemp()};
        if (cell <= 5)
            return PageFrame{0x97, IgnitionRetardLoad()};
        return std::nullopt;
    };
    // This layout has its own throttle block, 0x99, where the others use 0xBB.
    if (layout == 0) {
        switch (page) {
            case 0:
                return PageFrame{0x95, IgnitionStartTiming()};
            case 1:
                return PageFrame{0x96, IgnitionLowWaterTemp()};
            case 2:
                return highWater();
            case 3:
                return PageFrame{0x99, IgnitionThrottle0()};
            case 4:
                return PageFrame{0x9A, IgnitionIntakeTemp()};
            case 5:
                return PageFrame{0x9B, IgnitionCoilDwell()};
            case 6:
                return PageFrame{0x9C, IgnitionCoilDwellCorrection()};
            default:
                return std::nullopt;
        }
    }
    // Page 6 is extra here and moves the coil dwell correction to page 7. Page 0 is the cold idle
    // target in place of the start timing.
    if (layout == 30) {
        switch (page) {
            case 0:
                return PageFrame{0x9D, IgnitionColdIdleTarget()};
            case 1:
                return PageFrame{0x96, IgnitionLowWaterTemp()};
            case 2:
                return highWater();
            case 3:
                return PageFrame{0xBB, IgnitionThrottle()};
            case 4:
                return PageFrame{0x9A, IgnitionIntakeTemp()};
            case 5:
                return PageFrame{0x9B, IgnitionCoilDwell()};
            case 6:
                return PageFrame{0x9E, IgnitionCoilDwellTr()};
            case 7:
                return PageFrame{0x9C, IgnitionCoilDwellCorrection()};
            default:
                return std::nullopt;
        }
    }
    // With no page ahead of the low water temperature, the pages are numbered one lower than
    // above, so the high water page is 1 and not 2.
    switch (page) {  // 10, 20
        case 0:
            return PageFrame{0x96, IgnitionLowWaterTemp()};
        case 1:
            return highWater();
        case 2:
            return PageFrame{0xBB, IgnitionThrottle()};
        case 3:
            return PageFrame{0x9A, IgnitionIntakeTemp()};
        case 4:
            return PageFrame{0x9B, IgnitionCoilDwell()};
        case 5:
            return PageFrame{0x9C, IgnitionCoilDwellCorrection()};
        default:
            return std::nullopt;
    }
}

using Calls = std::vector<setupref::PageCell>;

// A call without a frame is skipped and leaves no gap, while two calls that hit the same block
// give its frame twice.
inline Frames FuelPages(const CQVCOMDoc& doc, const Calls& calls) {
    Frames frames;
    for (const auto& call : calls)
        if (auto frame = FuelPageFrame(doc, call.page, call.cell))
            frames.push_back(*frame);
    return frames;
}

// The ignition image is bound here, since IgnitionPageFrame returns positions alone.
inline Frames IgnitionPages(const CQVCOMDoc& doc, const Calls& calls) {
    Frames frames;
    for (const auto& call : calls)
        if (auto frame = IgnitionPageFrame(doc, call.page, call.cell))
            frames.push_back(FrameOf(*frame, doc.m_abIgnitionSetting));
    return frames;
}

// (first, cell), (first + 1, cell), ... (last, cell)
inline Calls PageRun(int first, int last) {
    // The cell is 0 throughout: PageRun(1, 7) gives (1, 0) to (7, 0). The list is empty if first
    // is above last.
    Calls calls;
    for (int p = first; p <= last; ++p)
        calls.push_back({p, 0});
    return calls;
}

// Takes its first list by value, so nested calls can extend temporaries and the caller's own list
// stays unchanged.
inline Calls Then(Calls calls, const Calls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

// 0x38 (X5): byte 0, word 0, byte 1, word 1, byte 2, word 2 of an image of
// three bytes then three words; 0x37 (X4): the fuel-cut recovery word.
inline Frames FuelExtensions(const CQVCOMDoc& doc) {
    // The order is 0x38 then 0x37, against both the command numbers and the entry numbers.
    Frames frames;
    if (doc.m_aExtVariant[5] != -1)
        Append(frames, One(0x38, Gather(doc.m_abDecelReduction, {0, 3, 4, 1, 5, 6, 2, 7, 8})));
    if (doc.m_aExtVariant[4] != -1) {
        Bytes data;
        PutWord(data, doc.m_wFuelCutRecovery);
        Append(frames, One(0x37, data));
    }
    return frames;
}

// Without extension entry 3 the list is empty, which Append takes as nothing to send.
inline Frames IgnitionExtension(const CQVCOMDoc& doc) {
    if (doc.m_aExtVariant[3] == -1)
        return {};
    return One(0x35, {doc.m_abIgnitionExt[0], doc.m_abIgnitionExt[1]});
}

// By rev layout (index 17): its command and the image words in data order.
inline Frames Rev(const CQVCOMDoc& doc) {
    const int layout = doc.m_aVariant[17];
    std::uint8_t command = 0xB8;  // 10, 21, 100
    if (layout == 0)
        command = 0x8B;
    else if (layout == 40)
        command = 0xBF;
    else if (layout == 90)
        command = 0x7A;
    // The positions come from the reference for reading the block, so one table serves both
    // directions. Only the first block of the layout is used, and there must be at least one.
    const setupref::LayoutRead read = setupref::RevRead(layout);
    return One(command, Gather(doc.m_abRevSetting, read.blocks.front().positions));
}

// The whole image goes out in image order, so the frame's length follows the array's size.
inline Frames Boost(const CQVCOMDoc& doc) {
    return One(0xAB, Bytes(doc.m_abBoostSetting.begin(), doc.m_abBoostSetting.end()));
}
inline Frames Sequential(const CQVCOMDoc& doc) {
    return One(0x7D, Bytes(doc.m_abSequential.begin(), doc.m_abSequential.end()));
}
// Three data bytes: an enable of 0x4401 with the value 0xC2C3 goes as 01 C3 C2.
inline Frames O2(const CQVCOMDoc& doc) {
    Bytes data{static_cast<std::uint8_t>(doc.m_abO2Feedback.nEnable & 0xFF)};
    PutWord(data, doc.m_abO2Feedback.wValue);
    return One(0xAA, data);
}
inline Frames Fan(const CQVCOMDoc& doc) {
    return One(0x7F, Bytes(doc.m_abFanSetting.begin(), doc.m_abFanSetting.end()));
}

// Alarm k (1-3) as low byte of its flag, value word, time.
inline Frames Warning(const CQVCOMDoc& doc) {
    // The lambdas count alarms from 1 and the arrays from 0, hence the k - 1.
    const WarningSetting& w = doc.m_abWarningSetting;
    auto flag = [&w](int k) {
        return static_cast<std::uint8_t>(w.anFlag[static_cast<std::size_t>(k - 1)] & 0xFF);
    };
    // Kept apart from the flag because the combined frames carry alarms 2 and 3 without theirs.
    auto valueTime = [&w](Bytes& data, int k) {
        PutWord(data, w.awValue[static_cast<std::size_t>(k - 1)]);
        data.push_back(w.abTime[static_cast<std::size_t>(k - 1)]);
    };
    auto alarm = [&](int k) {
        Bytes data{flag(k)};
        valueTime(data, k);
        return data;
    };
    Frames frames;
    switch (doc.m_aVariant[22]) {
        // Alarm 2 comes first, as it has the lowest command of the three.
        case 0:
        case 60:
            Append(frames, One(0xA7, alarm(2)));
            Append(frames, One(0xA8, alarm(1)));
            Append(frames, One(0xA9, alarm(3)));
            break;
        case 10:
            Append(frames, One(0xA8, alarm(1)));
            Append(frames, One(0xA9, alarm(3)));
            break;
        // Seven data bytes: alarm 1 with its flag, then the value and time of alarm 2. Alarm 3
        // keeps its own frame.
        case 20: {
            Bytes data = alarm(1);
            valueTime(data, 2);
            Append(frames, One(0xAE, data));
            Append(frames, One(0xA9, alarm(3)));
            break;
        }
        // Ten data bytes, 4 + 3 + 3, with the flag of alarm 1 alone. Item 80 adds the flag of
        // alarm 3 in a second frame; item 81 does not.
        case 80:
        case 81: {
            Bytes data = alarm(1);
            valueTime(data, 2);
            valueTime(data, 3);
            Append(frames, One(0x5E, data));
            if (doc.m_aVariant[22] == 80)
                Append(frames, One(0x5F, {flag(3)}));
            break;
        }
        default:
            break;
    }
    return frames;
}

// Ten lock flags, fourteen for item set 100, each as its low byte.
inline Frames Kerrol(const CQVCOMDoc& doc) {
    // Send-all calls this for entries 0, 20, 30 and 50, so there it always sends ten flags. A flag
    // of 0x301 goes as 01.
    const int count = doc.m_aVariant[23] == 100 ? 14 : 10;
    Bytes data;
    for (int i = 0; i < count; ++i)
        data.push_back(
            static_cast<std::uint8_t>(doc.m_anKerrolLock[static_cast<std::size_t>(i)] & 0xFF));
    return One(0xAC, data);
}

inline Frames LockUp(const CQVCOMDoc& doc) {
    Frames frames = One(0x4E, {doc.m_byLockUpDisplay});
    Append(frames, One(0x4F, {doc.m_byFullLockUpMode}));
    return frames;
}

// Byte 0, word 0, byte 1, word 1, a zero in place of byte 2, word 2.
inline Frames Slt(const CQVCOMDoc& doc) {
    // The image has the shape of the 0x38 block, three bytes and then three words, but image byte
    // 2 must not travel. The data is therefore built in two parts around the zero.
    Bytes data = Gather(doc.m_abSltDuty, {0, 3, 4, 1, 5, 6});
    data.push_back(0);
    data.push_back(doc.m_abSltDuty[7]);
    data.push_back(doc.m_abSltDuty[8]);
    return One(0x44, data);
}

// Up, down, then FLEX before FULL.
inline Frames ShiftMaps(const CQVCOMDoc& doc) {
    Frames frames = One(0x40, Bytes(doc.m_abShiftMapUp.begin(), doc.m_abShiftMapUp.end()));
    Append(frames, One(0x41, Bytes(doc.m_abShiftMapDown.begin(), doc.m_abShiftMapDown.end())));
    // 0x43 goes before 0x42, so sorting these by command would break the comparison.
    Append(frames, One(0x43, Bytes(doc.m_abLockUpFlex.begin(), doc.m_abLockUpFlex.end())));
    Append(frames, One(0x42, Bytes(doc.m_abLockUpFull.begin(), doc.m_abLockUpFull.end())));
    return frames;
}

// By load layout (index 33): -1 the low-rev limit and the fuel cut, 0 the
// fuel cut and the predicted load, otherwise the fuel cut alone.
inline Frames LoadBlocks(const CQVCOMDoc& doc) {
    const Frames lowRev =
        One(0x31, Bytes(doc.m_abLowRevLoadLimit.begin(), doc.m_abLowRevLoadLimit.end()));
    const Frames fuelCut = One(0x36, Bytes(doc.m_abLoadFuelCut.begin(), doc.m_abLoadFuelCut.end()));
    const Frames predicted =
        One(0x30, Bytes(doc.m_abPredictedLoad.begin(), doc.m_abPredictedLoad.end()));
    Frames frames;
    // Here -1 is a layout of its own and not a sign that the block is absent. Whether load blocks
    // go out at all is decided in SendAllFrames by extension entry 0.
    switch (doc.m_aVariant[33]) {
        case -1:
            Append(frames, lowRev);
            Append(frames, fuelCut);
            break;
        case 0:
            Append(frames, fuelCut);
            Append(frames, predicted);
            break;
        default:
            Append(frames, fuelCut);
            break;
    }
    return frames;
}

// Four (pressure word, value word) pairs; the pressure word is
// (mmHg + 760) / 0.076 truncated.
inline Frames IdleD(const CQVCOMDoc& doc) {
    // Four pairs make 16 data bytes; pressures and values after the fourth are not sent.
    Bytes data;
    for (std::size_t i = 0; i < 4; ++i) {
        // The factor stands for 1 / 0.076. As the product is truncated, a change in its last
        // digits can lower a word by one where the result is close to a whole number, as at 0 mmHg
        // with 10000. Example: 100.5 mmHg gives 860.5 * 13.1578... = 11322.36, so 11322 or 0x2C3A,
        // sent as 3A 2C.
        const double raw =
            (static_cast<double>(doc.m_IdleD.afPressure[i]) + 760.0) * 13.157894736842104;
        PutWord(data, static_cast<int>(std::trunc(raw)));
        PutWord(data, doc.m_IdleD.awValue[i]);
    }
    return One(0x32, data);
}

inline Frames FanTemperatures(const CQVCOMDoc& doc) {
    return One(0x3F, Bytes(doc.m_abFanTemperatures.begin(), doc.m_abFanTemperatures.end()));
}

// ---- Send-all ----------------------------------------------------------------------

inline Calls IgnitionSendAllCalls(int layout) {
    // The high water page is listed twice, with cells 0 and 4, to reach both of its blocks. It is
    // page 2 in layouts 0 and 30 and page 1 in the default.
    switch (layout) {
        case 0:
            return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
        case 30:
            return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
        default:
            return {{0, 0}, {1, 0}, {1, 4}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    }
}

inline Calls FuelSendAllCalls(int layout) {
    switch (layout) {
        case 0:
            // (0, 2) before (0, 0) puts the injector correction 0x8D ahead of 0x8C. The run ends
            // at 7 because this layout has no later pages.
            return Then({{0, 2}, {0, 0}}, PageRun(1, 7));
        case 30:
            // (0, 10) reaches the secondary injection, and (7, 6) the second dead time of model 3,
            // directly after the first.
            return Then(Then(Then({{0, 0}, {0, 10}}, PageRun(1, 7)), {{7, 6}}), PageRun(8, 11));
        case 50:
            return PageRun(0, 9);
        default:
            // Layout 20 gets 0x8D and 0x8C from the two page 0 calls. Layouts 10, 21 and 40 get
            // 0x8D from both, so that frame is expected twice in a row; layout 50 above asks once.
            return Then({{0, 2}, {0, 0}}, PageRun(1, 9));
    }
}

// The 30 steps of send-all in their order, each with its condition.
inline Frames SendAllFrames(const CQVCOMDoc& doc) {
    const auto& v = doc.m_aVariant;
    const auto& x = doc.m_aExtVariant;
    Frames f;
    // The main axes are the one block with no condition.
    Append(f, Axes(0x8A, doc.m_axisA));
    if (v[0] == 40)
        Append(f, Axes(0x60, doc.m_axisB));
    if (v[1] == 40)
        Append(f, Axes(0x61, doc.m_axisC));
    if (OneOf(v[2], {0, 30}))
        Append(f, IgnitionMap(doc));
    if (OneOf(v[3], {30, 80}))
        Append(f, IgnitionMap2(doc));
    if (OneOf(v[4], {20, 50}))
        Append(f, ByteMap(0x71, doc.m_mapVvtIn));
    if (v[5] == 50)
        Append(f, ByteMap(0x6C, doc.m_mapVvtEx));
    if (OneOf(v[6], {10, 40}))
        Append(f, WordMap(0xB0, doc.m_mapInjection));
    if (v[7] == 40)
        Append(f, WordMap(0x63, doc.m_mapInjectionHi));
    if (v[8] == 0)
        Append(f, ByteMap(0x86, doc.m_mapFuel));
    if (OneOf(v[10], {0, 60}))
        Append(f, AirFlow(doc));
    if (v[11] == 10)
        Append(f, PressureSensor(doc));
    if (v[12] == 91)
        Append(f, PressureReadTiming(doc));
    if (v[13] == 10)
        Append(f, IdleIg(doc));
    if (OneOf(v[14], {0, 10, 20, 30}))
        Append(f, IgnitionPages(doc, IgnitionSendAllCalls(v[14])));
    // The complete fuel step is expected twice in succession. For layout 0 that is nine page
    // frames a pass, 18 in all before any extension frames.
    for (int pass = 0; pass < 2; ++pass) {
        if (OneOf(v[15], {0, 10, 20, 21, 30, 40, 50})) {
            Append(f, FuelPages(doc, FuelSendAllCalls(v[15])));
            // The extension frames belong to the pass, so they repeat with it and come after its
            // pages. The file's flag is tested first, then FuelExtensions tests the entries.
            if (doc.m_byExtSettings != 0)
                Append(f, FuelExtensions(doc));
        }
    }
    if (OneOf(v[17], {0, 10, 21, 40, 90}))
        Append(f, Rev(doc));
    if (OneOf(v[18], {0, 30}))
        Append(f, Boost(doc));
    if (v[19] == 30)
        Append(f, Sequential(doc));
    if (v[20] == 0)
        Append(f, O2(doc));
    if (v[21] == 30)
        Append(f, Fan(doc));
    if (OneOf(v[22], {0, 10, 20, 60, 80, 81}))
        Append(f, Warning(doc));
    if (OneOf(v[23], {0, 20, 30, 50}))
        Append(f, Kerrol(doc));
    if (v[31] == 100)
        Append(f, LockUp(doc));
    if (v[32] != -1)
        Append(f, Slt(doc));
    // The shift maps follow SLT although their entry number is lower; the order of these steps is
    // the order on the wire.
    if (v[30] != -1)
        Append(f, ShiftMaps(doc));
    // From here on the extension entries decide, and m_byExtSettings is not tested again, so the
    // two must agree in the document.
    if (x[0] != -1)
        Append(f, LoadBlocks(doc));
    if (x[1] != -1)
        Append(f, IdleD(doc));
    // Model 3 is left out even when its extension entry is set.
    if (x[10] != -1 && doc.m_nUnitModel != 3)
        Append(f, FanTemperatures(doc));
    return f;
}

}  // namespace sendref
