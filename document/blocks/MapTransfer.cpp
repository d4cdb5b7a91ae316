// The seven maps to and from the unit: block reads, whole-map writes and
// single-cell writes, with the two ignition maps routed by UnitModel.

#include "document/blocks/MapTransfer.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "document/AppMessage.h"
#include "document/link/LinkIo.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/UnitTransfer.h"
#include "platform/resources.h"

namespace {

constexpr int kBlockBytes = 100;

// How a map travels: its first block (the others follow it in the catalogue)
// and its cell write. The cell's value width makes it a byte or a word map.
struct MapWire {
    UnitBlock firstBlock;
    UnitBlock cell;

    int Width() const { return CommandDef(cell).dataBytes; }
    int CellsPerBlock() const { return kBlockBytes / Width(); }
    int Blocks() const { return kMapCells / CellsPerBlock(); }
};

constexpr MapWire kFuelWire{UnitBlock::FuelMap1, UnitBlock::FuelMapCell};
constexpr MapWire kIgnitionSetA{UnitBlock::IgnitionMap1, UnitBlock::IgnitionMapCell};
constexpr MapWire kIgnitionSetB{UnitBlock::IgnitionMap2Block1, UnitBlock::IgnitionMap2Cell};
constexpr MapWire kVvtInWire{UnitBlock::VvtInMap1, UnitBlock::VvtInMapCell};
constexpr MapWire kVvtExWire{UnitBlock::VvtExMap1, UnitBlock::VvtExMapCell};
constexpr MapWire kInjectionWire{UnitBlock::InjectionMap1, UnitBlock::InjectionMapCell};
constexpr MapWire kInjectionHiWire{UnitBlock::InjectionMapHi1, UnitBlock::InjectionMapHiCell};

// A map of the document on one wire set; without a wire nothing travels.
struct MapRoute {
    const MapWire* wire;
    MapHistoryIndex map;
};

// The two ignition maps change places with the UnitModel.
struct IgnitionRouting {
    int unitModel;  // -1: every model not listed
    MapRoute readMap, readMap2, sendMap, sendMap2, sendCell, sendCell2;
};

constexpr MapRoute kSetAToMap1{&kIgnitionSetA, kHistoryIgnition};
constexpr MapRoute kSetAToMap2{&kIgnitionSetA, kHistoryIgnition2};
constexpr MapRoute kSetBToMap1{&kIgnitionSetB, kHistoryIgnition};
constexpr MapRoute kSetBToMap2{&kIgnitionSetB, kHistoryIgnition2};
constexpr MapRoute kNowhere{nullptr, kHistoryIgnition2};

constexpr IgnitionRouting kIgnitionRoutings[] = {
    {3, kSetAToMap2, kSetBToMap1, kSetBToMap1, kSetAToMap2, kSetBToMap1, kSetAToMap2},
    {8, kSetAToMap1, kSetBToMap2, kSetAToMap1, kSetBToMap2, kSetAToMap1, kNowhere},
    {-1, kSetAToMap1, kSetBToMap1, kSetAToMap1, kSetAToMap2, kSetAToMap1, kNowhere},
};

const IgnitionRouting& RoutingFor(int unitModel) {
    for (const IgnitionRouting& routing : kIgnitionRoutings)
        if (routing.unitModel == unitModel)
            return routing;
    return kIgnitionRoutings[std::size(kIgnitionRoutings) - 1];
}

// Names in the refusal of an incomplete map.
constexpr LocalText kMapNames[kMapHistoryCount] = {
    {"燃料マップ", "Fuel map"},
    {"点火マップ(1)", "Ignition map (1)"},
    {"バルブタイミングマップ(1)", "Valve timing map (1)"},
    {"燃料噴射時間マップ(1)", "Fuel jet time map (1)"},
    {"点火マップ(2)", "Ignition map (2)"},
    {"燃料噴射時間マップ(2)", "Fuel jet time map (2)"},
    {"バルブタイミングマップ(2)", "Valve timing map (2)"},
};

// The document's map of each MapHistoryIndex.
MapTable& MapOf(CQVCOMDoc& doc, MapHistoryIndex map) {
    switch (map) {
        case kHistoryFuel:
            return doc.m_mapFuel;
        case kHistoryIgnition:
            return doc.m_mapIgnition;
        case kHistoryVvtIn:
            return doc.m_mapVvtIn;
        case kHistoryInjection:
            return doc.m_mapInjection;
        case kHistoryIgnition2:
            return doc.m_mapIgnition2;
        case kHistoryInjectionHi:
            return doc.m_mapInjectionHi;
        case kHistoryVvtEx:
            return doc.m_mapVvtEx;
        case kMapHistoryCount:
            break;
    }
    return doc.m_mapFuel;
}

// Failure texts: "失敗。" + name + "(%04d)" with the block number from
// firstNumber on.
struct ReadTexts {
    const char* name;
    int firstNumber;
};

void ReadMap(CQVCOMDoc& doc, const MapRoute& route, const ReadTexts& texts) {
    MapTable& cells = MapOf(doc, route.map);
    cells.fill(0);
    if (doc.OperatingMode() != ModeOnline)
        return;
    const MapWire& wire = *route.wire;
    const int width = wire.Width();
    bool complete = true;
    for (int k = 0; k < wire.Blocks(); ++k) {
        if (ReadMapBlock(doc, MapBlock(wire.firstBlock, k)) != 1) {
            char text[128];
            std::snprintf(text, sizeof text, "失敗。%s(%04d)", texts.name, texts.firstNumber + k);
            ShowAppMessage(text);
            complete = false;
            continue;
        }
        const int first = k * wire.CellsPerBlock();
        for (int i = 0; i < wire.CellsPerBlock(); ++i) {
            const std::uint8_t* at = doc.m_abBlock + i * width;
            cells[static_cast<std::size_t>(first + i)] = width == 2 ? WordAt(at) : at[0];
        }
    }
    doc.m_abMapIncomplete[route.map] = !complete;
}

void SendMap(CQVCOMDoc& doc, const MapRoute& route, const char* failureText) {
    if (doc.m_bSendInhibit != 0)
        return;
    if (doc.m_abMapIncomplete[route.map]) {
        ShowIncompleteRefusal(kMapNames[route.map]);
        return;
    }
    const MapTable& cells = MapOf(doc, route.map);
    const MapWire& wire = *route.wire;
    const int width = wire.Width();
    for (int k = 0; k < wire.Blocks(); ++k) {
        const int first = k * wire.CellsPerBlock();
        std::uint8_t* data = doc.m_abFrame + kFrameDataOffset;
        for (int i = 0; i < wire.CellsPerBlock(); ++i) {
            const std::uint16_t cell = cells[static_cast<std::size_t>(first + i)];
            if (width == 2) {
                PutWord(data + i * 2, cell);
            } else {
                data[i] = static_cast<std::uint8_t>(cell & 0xFF);
            }
        }
        const int total = SealFrame(doc, MapBlock(wire.firstBlock, k));
        // Only the first block waits for the link's pacing.
        SendBuiltFrame(doc, total, failureText, k);
    }
}

// [command][width + 4][index low][index high][value][checksum]
void SendCell(CQVCOMDoc& doc, const MapRoute& route, int cell, const char* failureText) {
    if (doc.m_bSendInhibit != 0 || route.wire == nullptr)
        return;
    if (cell < 0 || cell >= kMapCells)
        return;
    const UnitCommandDef& def = CommandDef(route.wire->cell);
    const std::uint16_t value = MapOf(doc, route.map)[static_cast<std::size_t>(cell)];
    std::uint8_t* frame = doc.m_abFrame;
    frame[0] = def.command;
    frame[1] = static_cast<std::uint8_t>(def.dataBytes + 4);
    PutWord(frame + 2, static_cast<std::uint16_t>(cell));
    if (def.dataBytes == 2) {
        PutWord(frame + 4, value);
    } else {
        frame[4] = static_cast<std::uint8_t>(value & 0xFF);
    }
    const int checksumAt = 4 + def.dataBytes;
    unsigned sum = 0;
    for (int i = 0; i < checksumAt; ++i)
        sum += frame[i];
    frame[checksumAt] = unitlink::ChecksumOf(sum);
    SendBuiltFrame(doc, checksumAt + 1, failureText);
}

constexpr const char* kIgnitionBlockError1 =
    "点火マップブロック送信エラー(1):接続の確認をしてください。";
constexpr const char* kIgnitionBlockError2 =
    "点火マップブロック送信エラー(2):接続の確認をしてください。";

}  // namespace

void ShowIncompleteRefusal(const LocalText& name) {
    const bool english = platform::CurrentLanguage() == platform::Language::English && name.en;
    ShowAppMessage(english ? std::string(name.en) +
                                 " was not read completely from the unit; it is not sent."
                           : std::string(name.ja) + "の読込が完了していないため送信できません。");
}

void CQVCOMDoc::ReadFuelMap() {
    ReadMap(*this, {&kFuelWire, kHistoryFuel}, {"燃料マップデータ読込", 1});
}

void CQVCOMDoc::ReadIgnitionMap() {
    ReadMap(*this, RoutingFor(m_nUnitModel).readMap, {"点火マップデータ読込", 1});
}

void CQVCOMDoc::ReadIgnitionMap2() {
    ReadMap(*this, RoutingFor(m_nUnitModel).readMap2, {"点火マップデータ読込", 11});
}

void CQVCOMDoc::ReadVvtInMap() {
    ReadMap(*this, {&kVvtInWire, kHistoryVvtIn}, {"ＶＴマップデータ", 1});
}

void CQVCOMDoc::ReadVvtExMap() {
    ReadMap(*this, {&kVvtExWire, kHistoryVvtEx}, {"ＶＴマップデータ", 11});
}

void CQVCOMDoc::ReadInjectionMap() {
    ReadMap(*this, {&kInjectionWire, kHistoryInjection}, {"燃料噴射マップデータ読込", 1});
    if (m_aVariant[7] != -1)
        ReadInjectionMapHi();
}

void CQVCOMDoc::ReadInjectionMapHi() {
    ReadMap(*this, {&kInjectionHiWire, kHistoryInjectionHi}, {"燃料噴射マップデータ読込", 11});
}

void CQVCOMDoc::SendFuelMap() {
    SendMap(*this, {&kFuelWire, kHistoryFuel}, "燃料マップ送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendIgnitionMap() {
    SendMap(*this, RoutingFor(m_nUnitModel).sendMap, kIgnitionBlockError1);
}

void CQVCOMDoc::SendIgnitionMap2() {
    SendMap(*this, RoutingFor(m_nUnitModel).sendMap2, kIgnitionBlockError2);
}

void CQVCOMDoc::SendVvtInMap() {
    SendMap(*this, {&kVvtInWire, kHistoryVvtIn},
            "バルブタイミングマップブロック送信エラー(1)：接続の確認をしてください。");
}

void CQVCOMDoc::SendVvtExMap() {
    SendMap(*this, {&kVvtExWire, kHistoryVvtEx},
            "バルブタイミングマップブロック送信エラー(2)：接続の確認をしてください。");
}

void CQVCOMDoc::SendInjectionMap() {
    SendMap(*this, {&kInjectionWire, kHistoryInjection},
            "燃料噴射時間マップブロック送信エラー(1)：接続の確認をしてください。");
}

void CQVCOMDoc::SendInjectionMapHi() {
    SendMap(*this, {&kInjectionHiWire, kHistoryInjectionHi},
            "燃料噴射時間マップブロック送信エラー(2)：接続の確認をしてください。");
}

void CQVCOMDoc::SendFuelMapCell(int cell) {
    SendCell(*this, {&kFuelWire, kHistoryFuel}, cell,
             "燃料系設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendIgnitionMapCell(int cell) {
    SendCell(*this, RoutingFor(m_nUnitModel).sendCell, cell,
             "点火マップ送信エラー(1)：接続の確認をしてください。");
}

void CQVCOMDoc::SendIgnitionMap2Cell(int cell) {
    SendCell(*this, RoutingFor(m_nUnitModel).sendCell2, cell,
             "点火マップ送信エラー(2)：接続の確認をしてください。");
}

void CQVCOMDoc::SendVvtInMapCell(int cell) {
    SendCell(*this, {&kVvtInWire, kHistoryVvtIn}, cell,
             "バルブタイミングマップ送信エラー(1)：接続の確認をしてください。");
}

void CQVCOMDoc::SendVvtExMapCell(int cell) {
    SendCell(*this, {&kVvtExWire, kHistoryVvtEx}, cell,
             "バルブタイミングマップ送信エラー(2)：接続の確認をしてください。");
}

void CQVCOMDoc::SendInjectionMapCell(int cell) {
    SendCell(*this, {&kInjectionWire, kHistoryInjection}, cell,
             "燃料噴射時間マップ送信エラー(1)：接続の確認をしてください。");
}

void CQVCOMDoc::SendInjectionMapHiCell(int cell) {
    SendCell(*this, {&kInjectionHiWire, kHistoryInjectionHi}, cell,
             "燃料噴射時間マップ送信エラー(2)：接続の確認をしてください。");
}
