// Every setup and extension block a unit has, read from it and sent back
// unchanged, reaches the unit as it came: byte for byte, except where the
// frame forces a value (words 1-2 of 0x3B go out as 0; item set 100 writes 14
// Kerrol flags, of which the unit reports 10).

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "tests/document/blocks/blocks_setup_units.h"

namespace {

using B = UnitBlock;
using namespace setupref;

// The test relies on the order of the enum: whatever comes up to and including InjectionMapHi8
// counts as a map block. A setup block added before that value would drop out of HeldBlocks and no
// longer be compared.
bool IsMapBlock(const UnitCommandDef& def) {
    return def.block <= B::InjectionMapHi8;
}

class SetupRoundTripTest : public SetupBlocksTest {
protected:
    // The index picks a code from the unit's EngineRecord, and the list gives the code values for
    // which the block is read or sent here; Has(18, {0, 30}) is false for a unit whose code 18 is
    // -1.
    bool Has(int index, std::initializer_list<int> codes) const {
        return std::find(codes.begin(), codes.end(), GetParam().Code(index)) != codes.end();
    }

    // The reads the map view's first drawing makes for this unit.
    void ReadEverySetupBlock() {
        doc.ReadFuelSetting();
        doc.ReadIgnitionSetting();
        doc.ReadRevSetting();
        doc.ReadWarningSetting();
        doc.ReadKerrolSetting();
        doc.ReadO2Feedback();
        if (Has(18, {0, 30}))
            doc.ReadBoostSetting();
        if (Has(21, {30}))
            doc.ReadFanSetting();
        if (Has(10, {0, 60}))
            doc.ReadAirFlowData();
        if (Has(11, {10}))
            doc.ReadPressureSensor();
        if (Has(13, {10}))
            doc.ReadIdleIg();
        if (!GetParam().extensions)
            return;
        doc.ReadIdleIgnitionTiming();
        doc.ReadPredictedLoad();
        doc.ReadLowRevLoadLimit();
        doc.ReadLoadFuelCut();
        doc.ReadIdleD();
        doc.ReadWaterTempRev();
        doc.ReadDecelReduction();
        doc.ReadFuelCutRecovery();
        doc.ReadIdleAirLearnTemp();
        doc.ReadIdleAirInitial();
        doc.ReadFanTemperatures();
    }

    // Every frame of every block, page by page as send-all walks them, and
    // the frames send-all leaves out (0x39, 0x35).
    void SendEverySetupBlock() {
        // Code 15 decides which page and cell pairs make up the fuel setting, so one block can go
        // out in several frames.
        const int fuelLayout = GetParam().Code(15);
        for (const PageCell& call : FuelSendAll(fuelLayout))
            doc.SendFuelSetting(call.page, call.cell);
        if (fuelLayout == 30)
            doc.SendFuelSetting(0, 16);
        for (const PageCell& call : IgnitionSendAll(GetParam().Code(14)))
            doc.SendIgnitionSetting(0, call.page, call.cell);
        doc.SendIgnitionSetting(1, 0, 0);
        doc.SendRevSetting();
        doc.SendWarningSetting();
        doc.SendKerrolSetting();
        doc.SendO2Feedback();
        if (Has(18, {0, 30}))
            doc.SendBoostSetting();
        // ReadEverySetupBlock makes no matching read call, so the comparison of commands holds
        // only if this command is among those already requested.
        if (GetParam().model == 3)
            doc.SendSequential();
        if (Has(21, {30}))
            doc.SendFanSetting();
        if (Has(10, {0, 60}))
            for (int item = 1; item <= 7; ++item)
                doc.SendAirFlowData(item);
        if (Has(11, {10}))
            doc.SendPressureSensor();
        if (Has(13, {10}))
            doc.SendIdleIg();
        // Unlike the reads, these sends do not depend on the extensions flag. On a unit without
        // extension blocks they must put no unrequested command on the line, or the comparison of
        // written and read commands fails.
        doc.SendIdleIgnitionTiming();
        doc.SendPredictedLoad();
        doc.SendLowRevLoadLimit();
        doc.SendLoadFuelCut();
        doc.SendIdleD();
        doc.SendWaterTempRev();
        doc.SendFuelExtension(0, 0);
        doc.SendFuelExtension(1, 0);
        doc.SendIdleAirLearnTemp();
        doc.SendIdleAirInitial();
        doc.SendFanTemperatures();
    }

    std::map<B, std::vector<std::uint8_t>> HeldBlocks() {
        std::map<B, std::vector<std::uint8_t>> held;
        for (const UnitCommandDef& def : UnitCommandCatalogue())
            if (!IsMapBlock(def) && blocks->Has(def.block))
                held[def.block] = Held(def.block);
        return held;
    }
};

TEST_P(SetupRoundTripTest, ABlockReadAndSentBackReachesTheUnitAsItCame) {
    // Taken before any traffic, because the sends overwrite the data held by the simulated unit.
    std::map<B, std::vector<std::uint8_t>> expected = HeldBlocks();
    ReadEverySetupBlock();
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    const std::vector<std::uint8_t> read = Requests();

    SendEverySetupBlock();
    EXPECT_TRUE(Messages().empty());

    // Sets are compared because a block may be written in several frames; only the command byte
    // counts here, not order or number.
    std::set<std::uint8_t> written;
    for (const auto& frame : WrittenFrames())
        written.insert(frame[0]);
    EXPECT_EQ(written, std::set<std::uint8_t>(read.begin(), read.end()))
        << "every block read is written back";

    // Words are two bytes and counted from 0, so words 1-2 are bytes 2 to 5. The condition
    // matters: on a missing block, operator[] would insert an empty vector and the fill would run
    // past its end.
    if (GetParam().extensions)
        std::fill_n(expected[B::WaterTempRev].begin() + 2, 4, 0);
    // The reply carries ten flags, so bytes 10 to 13 never reach the document and go out as 0.
    if (GetParam().Code(23) == 100)
        std::fill_n(expected[B::KerrolSetting100].begin() + 10, 4, 0);
    // The whole map is compared, so a write that strays into another setup block fails too.
    EXPECT_EQ(HeldBlocks(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, SetupRoundTripTest, ::testing::ValuesIn(EveryUnitKind()),
                         UnitKindName);

}  // namespace
