/*
 * Gives tests a hand-written expectation of what the transmit selection shows and sends for each
 * unit variant. A test takes a row from Variants(), uses its boxes as the middle set or passes the
 * row to FullBoxes for the full set, then hands a box's group with the row's code to GroupFrames
 * to get the expected frames. IgnitionCalls and FuelCalls supply the page sequences that differ
 * between variants. Nothing here is derived from the program's table, so a change there must be
 * entered here by hand. Frames are built from the document as it stands at the call, so it must
 * already hold its final values.
 */
#pragma once

#include <string>
#include <vector>

#include "resources/TransmitSelectionTable.h"
#include "tests/document/blocks/transmit_reference.h"

// The transmit selection, written out for the tests apart from the program's
// table: per unit variant a unit of that variant, its two check lists and
// their boxes in send order with their captions, and what each group sends.
namespace selref {

using G = TransmitGroup;

// The rows fill this by position, so the field order must stay as it is or every row has to change
// with it.
struct Box {
    // An id has meaning only within its variant: 1025 is InjectionMap for code 21, IgnitionMap2
    // for 30, VvtExMap for 50 and PressureTiming for 91. Look boxes up by id inside one row, not
    // across rows.
    int id;
    G group;
    // The exact text, including full-width characters as in "Ｏ２"; a half-width spelling would be a
    // different string.
    const char* japanese;
    // Null in rows with middleEnglish false and in the boxes FullBoxes adds, so test it before
    // building a std::string from it.
    const char* english;  // the caption of the English form of the middle set, if it has one
};

// One row per unit variant. The rows are also filled by position, and four neighbouring ints are
// easy to swap without a compile error.
struct Variant {
    // In these rows it equals model * 10 + modelVariant: model 9, variant 1 gives 91, and model
    // 10, variant 0 gives 100.
    int code;  // m_aVariant index 24
    int model;
    int modelVariant;
    // The list for the middle set; for code 0 it is 273, the list the run fault tests expect
    // without ExtendedSettings.
    int middleTemplate;
    int fullTemplate;
    // Not the same in every row: code 30 has the two words in the opposite order.
    const char* middleCaption;
    // True in just the rows whose boxes carry English captions; keep the two in step when adding a
    // row.
    bool middleEnglish;
    // The order is part of the expectation, since it is the order of sending; a new box goes where
    // its group is sent, not where its id would sort.
    std::vector<Box> boxes;  // of the middle set
};

// The table is built on the first call, so it can also be used while other statics are being
// initialized, as test parameter lists are. The reference stays valid until the program's statics
// are destroyed.
inline const std::vector<Variant>& Variants() {
    static const std::vector<Variant> variants = {
        {0,
         0,
         0,
         273,
         471,
         "送信選択",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1013, G::IgnitionMap, "点火マップ", "IGNITION MAP"},
          {1015, G::FuelMap, "燃料マップ", "FUEL MAP"},
          {1024, G::AirFlow, "エアフロ", "AIR FLOW"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "RPM SYSTEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"}}},
        {10,
         1,
         0,
         272,
         472,
         "送信選択",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1013, G::IgnitionMap, "点火マップ", "IGNITION MAP"},
          {1014, G::InjectionMap, "燃料噴射時間マップ", "FUEL JET TIME MAP"},
          {1015, G::FuelMap, "燃料マップ", "FUEL MAP"},
          {1024, G::PressureSensor, "圧力センサ", "PRESSURE SENSOR"},
          {1016, G::Idle, "アイドル", "IDLE"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "RPM SYSTEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"}}},
        {20,
         2,
         0,
         271,
         468,
         "送信選択",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1013, G::IgnitionMap, "点火マップ", "IGNITION MAP"},
          {1014, G::VvtInMap, "ＶＴマップ", "VT MAP"},
          {1015, G::FuelMap, "燃料マップ", "FUEL MAP"},
          {1024, G::AirFlow, "エアフロ", "AIR FLOW"},
          {1016, G::Idle, "アイドル", "IDLE"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "RPM SYSTEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"}}},
        {21,
         2,
         1,
         350,
         464,
         "送信選択",
         false,
         {{1087, G::Axes, "負荷軸，回転軸", nullptr},
          {1013, G::IgnitionMap, "点火マップ", nullptr},
          {1014, G::VvtInMap, "ＶＴマップ", nullptr},
          {1015, G::FuelMap, "燃料補正係数マップ", nullptr},
          {1024, G::AirFlow, "エアフロ", nullptr},
          {1016, G::Idle, "アイドル", nullptr},
          {1017, G::IgnitionSystem, "点火系", nullptr},
          {1018, G::FuelSystem, "燃料系", nullptr},
          {1019, G::Rev, "回転系", nullptr},
          {1020, G::Boost, "ブースト", nullptr},
          {1021, G::O2, "Ｏ２", nullptr},
          {1022, G::Warning, "ワーニング", nullptr},
          {1023, G::Kerrol, "ケロル", nullptr},
          {1025, G::InjectionMap, "燃料噴射時間マップ", nullptr}}},
        {30,
         3,
         0,
         300,
         470,
         "選択送信",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1013, G::IgnitionMap, "点火マップ (Ld)", "IGNITION MAP"},
          {1025, G::IgnitionMap2, "点火マップ (Sc)", "IGNITION MAP (Sc)"},
          {1014, G::InjectionMap, "燃料噴射時間マップ", "FUEL JET TIME MAP"},
          {1015, G::FuelMap, "燃料補正マップ", "FUEL CORRECTION MAP"},
          {1024, G::PressureSensor, "圧力センサ電圧", "PRESSURE SENSOR"},
          {1016, G::Idle, "アイドル", "IDLE"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "REV SYSTEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1027, G::Sequential, "シーケンシャル", "SEQUENTIAL"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"},
          {1026, G::Fan, "ファン", "FAN"}}},
        {40,
         4,
         0,
         322,
         467,
         "送信選択",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1088, G::AxesLo, "負荷軸，回転軸 Lo", "LOAD AXIS, RPM AXIS (Lo-V/T)"},
          {1089, G::AxesHi, "負荷軸，回転軸 Hi", "LOAD AXIS, RPM AXIS (Hi-V/T)"},
          {1013, G::IgnitionMap, "点火マップ", "IGNITION MAP"},
          {1014, G::InjectionMap, "燃料噴射時間マップ Lo-V/T", "FUEL JET TIME MAP (LO)"},
          {1064, G::InjectionMapHi, "燃料噴射時間マップ Hi-V/T", "FUEL JET TIME MAP (HI)"},
          {1015, G::FuelMap, "燃料マップ", "FUEL MAP"},
          {1024, G::PressureSensor, "圧力センサ", "PRESSURE SENSOR"},
          {1016, G::Idle, "アイドル", "IDLE"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "RPM SYSYEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"}}},
        {50,
         5,
         0,
         326,
         465,
         "送信選択",
         false,
         {{1087, G::Axes, "負荷軸，回転軸", nullptr},
          {1013, G::IgnitionMap, "点火マップ", nullptr},
          {1014, G::VvtInMap, "inＶＴマップ", nullptr},
          {1025, G::VvtExMap, "exＶＴマップ", nullptr},
          {1015, G::FuelMap, "燃料補正係数マップ", nullptr},
          {1024, G::AirFlow, "エアフロ", nullptr},
          {1016, G::Idle, "アイドル", nullptr},
          {1017, G::IgnitionSystem, "点火系", nullptr},
          {1018, G::FuelSystem, "燃料系", nullptr},
          {1019, G::Rev, "回転系", nullptr},
          {1021, G::O2, "Ｏ２", nullptr},
          {1022, G::Warning, "ワーニング", nullptr},
          {1023, G::Kerrol, "ケロル", nullptr},
          {1026, G::InjectionMap, "燃料噴射時間マップ", nullptr}}},
        {80,
         8,
         0,
         368,
         463,
         "送信選択",
         false,
         {{1087, G::Axes, "負荷軸，回転軸", nullptr},
          {1013, G::IgnitionMap, "点火マップ", nullptr},
          {1026, G::IgnitionMap2, "点火マップ(R)", nullptr},
          {1014, G::VvtInMap, "ＶＴマップ", nullptr},
          {1015, G::FuelMap, "燃料補正係数マップ", nullptr},
          {1024, G::AirFlow, "エアフロ", nullptr},
          {1016, G::Idle, "アイドル", nullptr},
          {1017, G::IgnitionSystem, "点火系", nullptr},
          {1018, G::FuelSystem, "燃料系", nullptr},
          {1019, G::Rev, "回転系", nullptr},
          {1020, G::Boost, "ブースト", nullptr},
          {1021, G::O2, "Ｏ２", nullptr},
          {1022, G::Warning, "ワーニング", nullptr},
          {1023, G::Kerrol, "ケロル", nullptr},
          {1025, G::InjectionMap, "燃料噴射時間マップ", nullptr}}},
        {91,
         9,
         1,
         389,
         466,
         "送信選択",
         true,
         {{1087, G::Axes, "負荷軸，回転軸", "LOAD AXIS, RPM AXIS"},
          {1013, G::IgnitionMap, "点火マップ", "IGNITION MAP"},
          {1014, G::InjectionMap, "燃料噴射時間マップ", "FUEL JET TIME MAP"},
          {1015, G::FuelMap, "燃料マップ", "FUEL MAP"},
          {1024, G::PressureSensor, "圧力センサ", "PRESSURE SENSOR"},
          {1016, G::Idle, "アイドル", "IDLE"},
          {1017, G::IgnitionSystem, "点火系", "IGNITION SYSTEM"},
          {1018, G::FuelSystem, "燃料系", "FUEL SYSTEM"},
          {1019, G::Rev, "回転系", "RPM SYSTEM"},
          {1020, G::Boost, "ブースト", "BOOST"},
          {1021, G::O2, "Ｏ２", "O2"},
          {1022, G::Warning, "ワーニング", "WARNING"},
          {1023, G::Kerrol, "ケロル", "KERROL"},
          {1025, G::PressureTiming, "圧力読み込みタイミング", "PRESSURE READ TIMING"}}},
        {100,
         10,
         0,
         399,
         469,
         "送信選択",
         false,
         {{1087, G::Axes, "負荷軸，回転軸", nullptr},
          {1189, G::IgnitionMap, "点火マップ", nullptr},
          {1190, G::VvtInMap, "ＶＴマップ", nullptr},
          {1191, G::FuelMap, "燃料マップ", nullptr},
          {1192, G::AirFlow, "エアフロ", nullptr},
          {1193, G::Idle, "アイドル", nullptr},
          {1194, G::IgnitionSystem, "点火系", nullptr},
          {1195, G::FuelSystem, "燃料系", nullptr},
          {1196, G::Rev, "回転系", nullptr},
          {1197, G::Boost, "ブースト", nullptr},
          {1198, G::O2, "Ｏ２", nullptr},
          {1199, G::Warning, "ワーニング", nullptr},
          {1200, G::Kerrol, "ケロル", nullptr},
          {1201, G::LockUp, "ロックアップ", nullptr},
          {1203, G::Slt, "ＳＬＴ", nullptr},
          {1204, G::ShiftMap, "シフトマップ＆ロックアップ", nullptr}}},
    };
    return variants;
}

// The full set: the middle set's boxes, then load, IDLE-D and, except for
// variant 30, the fan temperatures.
inline std::vector<Box> FullBoxes(const Variant& v) {
    // A copy, because the row belongs to the shared static table and must not grow with each call.
    std::vector<Box> boxes = v.boxes;
    boxes.push_back({1270, G::Load, "負荷系", nullptr});
    boxes.push_back({1271, G::IdleD, "ＩＤＬＥ－Ｄ", nullptr});
    // Variant 30 already has a box with this caption in its middle set, 1026 for G::Fan, which is
    // a separate group. It therefore ends with 16 + 2 = 18 boxes, while variant 0 ends with 11 + 3
    // = 14.
    if (v.code != 30)
        boxes.push_back({1273, G::FanTemperatures, "ファン", nullptr});
    return boxes;
}

using sendref::Calls;
using sendref::Frames;

// The calls in sending order, the page first in each pair. Variants differ in how many pages they
// have and in which page is called a second time with 4.
inline Calls IgnitionCalls(int code) {
    // Pages 0 to 6, with page 2 called twice: eight calls.
    if (code == 0)
        return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    // As for code 0 with page 7 added: nine calls.
    if (code == 30)
        return {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    // Every other code lands here, a newly added one too: pages 0 to 5, with page 1 called twice
    // instead of page 2. A variant that differs needs its own branch above.
    return {{0, 0}, {1, 0}, {1, 4}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
}

// The set matters for code 30 alone; the other codes give the same calls whatever full is.
inline Calls FuelCalls(int code, bool full) {
    using sendref::PageRun;
    using sendref::Then;
    // Page 0 is called with 2 before it is called with 0; the order is part of the expected
    // sequence.
    if (code == 0)
        return Then({{0, 2}, {0, 0}}, PageRun(1, 7));
    if (code == 30) {
        // {0, 0} stands both first and last on purpose of the sequence, so the repeat must not be
        // merged away. The middle set has {0, 16} before the closing call, and the full set goes
        // without it.
        const Calls page0 =
            full ? Calls{{0, 0}, {0, 10}, {0, 0}} : Calls{{0, 0}, {0, 10}, {0, 16}, {0, 0}};
        // The page run is split in two so that the extra call {7, 6} falls between the run that
        // starts at page 1 and the one that starts at page 8.
        return Then(Then(Then(page0, PageRun(1, 7)), {{7, 6}}), PageRun(8, 11));
    }
    return Then({{0, 2}, {0, 0}}, PageRun(1, 9));
}

// What ticking one group sends, for the unit variant code and set.
inline Frames GroupFrames(const CQVCOMDoc& doc, G group, int code, bool full) {
    using namespace sendref;
    // Whether the variant has a box for the group is not checked here, so callers should take
    // groups from that variant's boxes. The code and the set affect only IgnitionSystem and
    // FuelSystem.
    switch (group) {
        case G::Axes:
            // The three axis groups share one builder and differ in the command byte and the axis
            // set they read.
            return Axes(0x8A, doc.m_axisA);
        case G::AxesLo:
            return Axes(0x60, doc.m_axisB);
        case G::AxesHi:
            return Axes(0x61, doc.m_axisC);
        case G::IgnitionMap:
            return IgnitionMap(doc);
        case G::IgnitionMap2:
            return IgnitionMap2(doc);
        case G::VvtInMap:
            return ByteMap(0x71, doc.m_mapVvtIn);
        case G::VvtExMap:
            return ByteMap(0x6C, doc.m_mapVvtEx);
        case G::InjectionMap:
            return WordMap(0xB0, doc.m_mapInjection);
        case G::InjectionMapHi:
            return WordMap(0x63, doc.m_mapInjectionHi);
        case G::FuelMap:
            // The byte passed is the first block's command. The fuel map's blocks run from 0x86 to
            // 0x89, the range the run fault tests keep for this box.
            return ByteMap(0x86, doc.m_mapFuel);
        case G::AirFlow:
            return AirFlow(doc);
        case G::PressureSensor:
            return sendref::PressureSensor(doc);
        case G::Idle:
            // Idle and IdleD are separate groups with separate builders; IdleD is reached only
            // through the box FullBoxes adds.
            return IdleIg(doc);
        // The extension frames follow the pages, and only in the full set.
        case G::IgnitionSystem: {
            Frames frames = IgnitionPages(doc, IgnitionCalls(code));
            if (full)
                Append(frames, IgnitionExtension(doc));
            return frames;
        }
        // Here the full set is not always the middle set plus extensions: for code 30, FuelCalls
        // also leaves out {0, 16}. That is why full is passed on as well as tested below.
        case G::FuelSystem: {
            Frames frames = FuelPages(doc, FuelCalls(code, full));
            if (full)
                Append(frames, FuelExtensions(doc));
            return frames;
        }
        case G::Rev:
            return Rev(doc);
        case G::Boost:
            return Boost(doc);
        case G::Sequential:
            return Sequential(doc);
        case G::O2:
            return O2(doc);
        case G::Warning:
            return Warning(doc);
        case G::Kerrol:
            return Kerrol(doc);
        case G::Fan:
            return Fan(doc);
        case G::PressureTiming:
            return PressureReadTiming(doc);
        case G::LockUp:
            return LockUp(doc);
        case G::Slt:
            return Slt(doc);
        case G::ShiftMap:
            return ShiftMaps(doc);
        case G::Load:
            return LoadBlocks(doc);
        case G::IdleD:
            return sendref::IdleD(doc);
        case G::FanTemperatures:
            return FanTemperatures(doc);
    }
    // Reached only by a group without a case, which then expects no frames at all. A new group
    // needs a case above, and the absence of a default label lets compilers warn about a missing
    // one.
    return {};
}

}  // namespace selref
