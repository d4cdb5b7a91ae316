/*
 * Checks the catalogue of unit commands against a second, hand-written table whose conditions are
 * short phrases instead of code. One test compares the fixed facts of each row; another evaluates
 * each phrase with a small parser and compares the answer with the catalogue's own condition over
 * many units, both from the engine records and made up. The last test leaves the table aside and
 * looks in the catalogue itself for two blocks that would use the same command byte for one unit.
 * A change to the catalogue therefore has to be made in the table here as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/blocks/UnitCommands.h"
#include "document/link/EngineRecords.h"

namespace {

using B = UnitBlock;

// The catalogue written out again for the tests. Conditions in words:
// "always", "Vk a b" (code k is a or b), "Vk not a b", "Xk" (extension code
// k is not -1), "model m", joined by " and "; "never" for a direction the
// block does not use.
struct Expected {
    // The key of the row: the tests look the catalogue up by it, so the order of the rows below
    // does not matter to them.
    B block;
    int command;
    int dataBytes;
    const char* transfers;  // R short read, B block read, W write frame, C cell write
    // Reading and writing have separate conditions because they can differ: FuelDeadTime2 is read
    // for "V15 30" but written for "model 3".
    const char* read;
    const char* write;
};

// One row for each block; the first test compares the number of rows with kUnitBlockCount. A
// command byte may stand in two rows if their conditions exclude each other in each direction, as
// 0xB8 does for "V17 10 21" and "V17 100". Maps travel in pieces of 100 bytes: four make 400 cells
// of one byte, eight make 400 cells of two bytes. The cell rows beside them are write-only, so
// their read condition is "never".
const Expected kExpected[] = {
    {B::MapAxes, 0x8A, 80, "RW", "always", "always"},
    {B::MapAxesLo, 0x60, 80, "RW", "V0 40", "V0 40"},
    {B::MapAxesHi, 0x61, 80, "RW", "V1 40", "V1 40"},
    {B::FuelMapCell, 0x85, 1, "C", "never", "V8 0"},
    {B::FuelMap1, 0x86, 100, "BW", "V8 0", "V8 0"},
    {B::FuelMap2, 0x87, 100, "BW", "V8 0", "V8 0"},
    {B::FuelMap3, 0x88, 100, "BW", "V8 0", "V8 0"},
    {B::FuelMap4, 0x89, 100, "BW", "V8 0", "V8 0"},
    {B::IgnitionMapCell, 0x80, 1, "C", "never", "V2 0 30"},
    {B::IgnitionMap1, 0x81, 100, "BW", "V2 0 30", "V2 0 30"},
    {B::IgnitionMap2, 0x82, 100, "BW", "V2 0 30", "V2 0 30"},
    {B::IgnitionMap3, 0x83, 100, "BW", "V2 0 30", "V2 0 30"},
    {B::IgnitionMap4, 0x84, 100, "BW", "V2 0 30", "V2 0 30"},
    {B::IgnitionMap2Cell, 0x75, 1, "C", "never", "V3 30 80"},
    {B::IgnitionMap2Block1, 0x76, 100, "BW", "V3 30 80", "V3 30 80"},
    {B::IgnitionMap2Block2, 0x77, 100, "BW", "V3 30 80", "V3 30 80"},
    {B::IgnitionMap2Block3, 0x78, 100, "BW", "V3 30 80", "V3 30 80"},
    {B::IgnitionMap2Block4, 0x79, 100, "BW", "V3 30 80", "V3 30 80"},
    {B::VvtInMapCell, 0x70, 1, "C", "never", "V4 20 50"},
    {B::VvtInMap1, 0x71, 100, "BW", "V4 20 50", "V4 20 50"},
    {B::VvtInMap2, 0x72, 100, "BW", "V4 20 50", "V4 20 50"},
    {B::VvtInMap3, 0x73, 100, "BW", "V4 20 50", "V4 20 50"},
    {B::VvtInMap4, 0x74, 100, "BW", "V4 20 50", "V4 20 50"},
    {B::VvtExMapCell, 0x6B, 1, "C", "never", "V5 50"},
    {B::VvtExMap1, 0x6C, 100, "BW", "V5 50", "V5 50"},
    {B::VvtExMap2, 0x6D, 100, "BW", "V5 50", "V5 50"},
    {B::VvtExMap3, 0x6E, 100, "BW", "V5 50", "V5 50"},
    {B::VvtExMap4, 0x6F, 100, "BW", "V5 50", "V5 50"},
    {B::InjectionMapCell, 0xAF, 2, "C", "never", "V6 10 40"},
    {B::InjectionMap1, 0xB0, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap2, 0xB1, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap3, 0xB2, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap4, 0xB3, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap5, 0xB4, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap6, 0xB5, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap7, 0xB6, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMap8, 0xB7, 100, "BW", "V6 10 40", "V6 10 40"},
    {B::InjectionMapHiCell, 0x62, 2, "C", "never", "V7 40"},
    {B::InjectionMapHi1, 0x63, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi2, 0x64, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi3, 0x65, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi4, 0x66, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi5, 0x67, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi6, 0x68, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi7, 0x69, 100, "BW", "V7 40", "V7 40"},
    {B::InjectionMapHi8, 0x6A, 100, "BW", "V7 40", "V7 40"},

    {B::FuelExtraCell, 0x8C, 2, "RW", "V15 0 20", "V15 0 20"},
    {B::FuelInjectorCorrection, 0x8D, 24, "RW", "always", "always"},
    {B::FuelStartInjection, 0x8E, 12, "RW", "always", "always"},
    {B::FuelLowWaterTemp, 0x8F, 14, "RW", "always", "always"},
    {B::FuelHighWaterTemp, 0x90, 6, "RW", "always", "always"},
    {B::FuelHighIntakeTemp, 0x91, 8, "RW", "always", "always"},
    {B::FuelIntakeTemp, 0xB9, 12, "RW", "V15 10 20 21 30 40 50", "V15 10 20 21 30 40 50"},
    {B::FuelThrottle, 0xBA, 12, "RW", "V15 10 20 21 30 40 50", "V15 10 20 21 30 40 50"},
    {B::FuelDeadTime, 0x92, 12, "RW", "always", "always"},
    {B::FuelDeadTime2, 0x9F, 12, "RW", "V15 30", "model 3"},
    {B::FuelAccelEnrichment, 0x93, 25, "RW", "always", "always"},
    {B::FuelAccelCorrection, 0x94, 9, "RW", "always", "always"},
    {B::FuelSecondaryInjection, 0x7B, 6, "RW", "V15 30", "V15 30"},
    {B::FuelTempCorrection, 0x7C, 9, "RW", "V15 30", "V15 30"},
    {B::FuelMopHighWaterTemp, 0x7E, 6, "RW", "V15 30", "V15 30"},
    {B::PrimaryInjMinTime, 0x39, 2, "RW", "V15 30 and X6", "V15 30 and X6"},

    {B::IgnitionStartTiming, 0x95, 4, "RW", "V14 0", "V14 0"},
    {B::IgnitionLowWaterTemp, 0x96, 4, "RW", "always", "always"},
    {B::IgnitionRetardLoad, 0x97, 2, "RW", "always", "always"},
    {B::IgnitionHighWaterTemp, 0x98, 4, "RW", "always", "always"},
    {B::IgnitionThrottle0, 0x99, 8, "RW", "V14 0", "V14 0"},
    {B::IgnitionThrottle, 0xBB, 8, "RW", "V14 10 20 30", "V14 10 20 30"},
    {B::IgnitionIntakeTemp, 0x9A, 6, "RW", "always", "always"},
    {B::IgnitionCoilDwell, 0x9B, 6, "RW", "always", "always"},
    {B::IgnitionCoilDwellTr, 0x9E, 6, "RW", "V14 30", "V14 30"},
    {B::IgnitionCoilDwellCorrection, 0x9C, 6, "RW", "always", "always"},
    {B::IgnitionColdIdleTarget, 0x9D, 4, "RW", "V14 30", "V14 30"},
    {B::FuelCutRecoveryRetard, 0x35, 2, "RW", "X3", "X3"},

    {B::RevSetting0, 0x8B, 12, "RW", "V17 0", "V17 0"},
    {B::RevSetting, 0xB8, 14, "RW", "V17 10 21", "V17 10 21"},
    {B::RevSetting100, 0xB8, 18, "RW", "V17 100", "V17 100"},
    {B::RevSetting40, 0xBF, 16, "RW", "V17 40", "V17 40"},
    {B::RevSetting90, 0x7A, 16, "RW", "V17 90", "V17 90"},
    {B::AirFlowAlarm, 0xA7, 4, "RW", "V22 0 60", "V22 0 60"},
    {B::InjectorAlarm, 0xA8, 4, "RW", "V22 0 10 60", "V22 0 10 60"},
    {B::KnockAlarm, 0xA9, 4, "RW", "V22 not 80 81", "V22 not 80 81"},
    {B::InjectorAirFlowAlarm, 0xAE, 7, "RW", "V22 20", "V22 20"},
    {B::AlarmSet, 0x5E, 10, "RW", "V22 80 81", "V22 80 81"},
    {B::RegularJudgement, 0x5F, 1, "RW", "V22 80", "V22 80"},
    {B::KerrolSetting, 0xAC, 10, "RW", "always", "V23 not 100"},
    {B::KerrolSetting100, 0xAC, 14, "W", "never", "V23 100"},
    {B::O2Feedback, 0xAA, 3, "RW", "V20 0", "V20 0"},
    {B::BoostSetting, 0xAB, 11, "RW", "V18 0 30", "V18 0 30"},
    {B::Sequential, 0x7D, 9, "RW", "model 3", "V19 30"},
    {B::FanSetting, 0x7F, 3, "RW", "V21 30", "V21 30"},
    {B::AirFlowAxis, 0xA0, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowData1, 0xA1, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowData2, 0xA2, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowData3, 0xA3, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowData4, 0xA4, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowData5, 0xA5, 64, "RW", "V10 0 60", "V10 0 60"},
    {B::AirFlowSelect, 0xA6, 1, "RW", "V10 0 60", "V10 0 60"},
    {B::PressureSensor, 0xBC, 20, "RW", "V11 10", "V11 10"},
    {B::PressureSensorSelect, 0xBD, 1, "RW", "V11 10", "V11 10"},
    {B::IdleIg, 0xBE, 1, "RW", "V13 10", "V13 10"},
    {B::IdleIgnitionTiming, 0x34, 1, "RW", "X2", "X2"},

    {B::PredictedLoad, 0x30, 8, "RW", "X0", "X0"},
    {B::LowRevLoadLimit, 0x31, 3, "RW", "X0", "X0"},
    {B::IdleD, 0x32, 16, "RW", "X1", "X1"},
    {B::LoadFuelCut, 0x36, 4, "RW", "X0", "X0"},
    {B::FuelCutRecovery, 0x37, 2, "RW", "X4", "X4"},
    {B::DecelReduction, 0x38, 9, "RW", "X5", "X5"},
    {B::WaterTempRev, 0x3B, 12, "RW", "X7", "X7"},
    {B::IdleAirLearnTemp, 0x3C, 1, "RW", "X8", "X5"},
    {B::IdleAirInitial, 0x3D, 12, "RW", "X9", "X5"},
    {B::FanTemperatures, 0x3F, 4, "RW", "X10", "X10"},

    {B::ShiftMapUp, 0x40, 24, "RW", "V30 100", "V30 100"},
    {B::ShiftMapDown, 0x41, 24, "RW", "V30 100", "V30 100"},
    {B::LockUpFull, 0x42, 12, "RW", "V30 100", "V30 100"},
    {B::LockUpFlex, 0x43, 12, "RW", "V30 100", "V30 100"},
    {B::SltDuty, 0x44, 9, "RW", "V32 100", "V32 100"},
    {B::LockUpDisplay, 0x4E, 1, "RW", "V31 100", "V31 100"},
    {B::FullLockUpMode, 0x4F, 1, "RW", "V31 100", "V31 100"},
    {B::PressureReadTiming, 0x5F, 15, "RW", "V12 91", "V12 91"},
};

// The condition words above, read independently of the catalogue's code.
bool ConditionHolds(const std::string& condition, const BlockVariants& v, const ExtVariants& x,
                    int model) {
    // Evaluates a phrase from left to right. The result starts as true and each term can only turn
    // it false, so the terms joined by "and" must all hold.
    std::istringstream words(condition);
    std::string word;
    bool holds = true;
    while (words >> word) {
        if (word == "and")
            continue;
        if (word == "always")
            continue;
        // Ends the evaluation at once, as no later term could make the phrase true again.
        if (word == "never")
            return false;
        // Tested before the single letters, as this term is a whole word with its number in the
        // next one: "model 3" takes 3 from the stream and holds for model 3 alone.
        if (word == "model") {
            int m = 0;
            words >> m;
            holds = holds && model == m;
        } else if (word[0] == 'X') {
            // The digits after the letter are the index: "X10" looks at x[10]. Any value but -1
            // counts as present, 0 included.
            holds = holds && x[std::stoul(word.substr(1))] != -1;
        } else if (word[0] == 'V') {
            // The index may have two digits: "V15 30" compares v[15] with the codes that follow.
            const int code = v[std::stoul(word.substr(1))];
            bool negate = false;
            // Set once a code of the list equals the unit's code; the list is an "or", unlike the
            // terms around it.
            bool listed = false;
            // Codes run until the next "and" or the end.
            while (words >> word && word != "and") {
                if (word == "not") {
                    negate = true;
                    continue;
                }
                // Only numbers may get here, since std::stoi throws on other words. The loop also
                // takes the "and" that ends the list: in "V15 30 and X6" it consumes 30 and "and",
                // and the outer loop goes on with X6.
                listed = listed || std::stoi(word) == code;
            }
            // With "not" the match is inverted. For "V22 not 80 81", code 80 is listed and
            // negated, which gives false; code 0 is not listed but negated, which gives true.
            // Without "not", the term holds just when the code is listed.
            holds = holds && listed != negate;
        } else {
            // A misspelt word fails the test instead of passing as a term that holds.
            ADD_FAILURE() << "unknown condition word " << word;
        }
    }
    return holds;
}

// Turns the letters into the catalogue's bit set: "BW" becomes kBlockRead | kWriteFrame. Any
// letter other than R, B or W counts as C, so a mistyped one is not reported here.
unsigned TransfersOf(const std::string& letters) {
    unsigned bits = 0;
    for (char c : letters) {
        bits |= c == 'R' ? kShortRead : c == 'B' ? kBlockRead : c == 'W' ? kWriteFrame : kCellWrite;
    }
    return bits;
}

TEST(UnitCommandCatalogueTest, EveryRowHasTheTablesCommandLengthAndTransfers) {
    // The loop visits only the rows written here, so a block added to the catalogue without a row
    // would go unnoticed but for this count.
    ASSERT_EQ(std::size(kExpected), static_cast<std::size_t>(kUnitBlockCount));
    for (const Expected& e : kExpected) {
        const UnitCommandDef& def = CommandDef(e.block);
        SCOPED_TRACE(static_cast<int>(e.block));
        // Makes sure the lookup returned the block's own row; a shifted catalogue would otherwise
        // show only as wrong values.
        EXPECT_EQ(def.block, e.block);
        EXPECT_EQ(def.command, e.command);
        EXPECT_EQ(def.dataBytes, e.dataBytes);
        // The whole bit set is compared, so a transfer too many fails as well as a missing one.
        EXPECT_EQ(def.transfers, TransfersOf(e.transfers));
    }
}

// Units to try the conditions on: every EngineRecord, with and without the
// extension blocks, and the first record with each index set to each code
// the tables name, for unit models 0, 3 and 8.
struct TryUnit {
    // The codes are held by value, so a made-up unit can change one of them without touching the
    // engine records.
    BlockVariants variants;
    ExtVariants ext;
    int model;
};

// Builds two groups: each record of models 0 to 10 in both variants, combined with each row of
// ExtVariantTable, and then made-up units, 16 codes times 3 models = 48 for each variant index.
// FindEngineRecord is dereferenced unchecked, so it must find a record for each of these models
// and variants.
std::vector<TryUnit> UnitsToTry() {
    std::vector<TryUnit> units;
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            for (const ExtVariants& ext : ExtVariantTable)
                units.push_back({*FindEngineRecord(model, variant), ext, model});
        }
    }
    // The codes -1, 1 and 11 stand in no condition of the table; they try values that a plain list
    // must reject and a "not" list must accept. A new code in a condition belongs here too, or its
    // match may never be tried.
    const int codes[] = {-1, 0, 1, 10, 11, 20, 21, 30, 40, 50, 60, 80, 81, 90, 91, 100};
    for (int index = 0; index < kBlockVariantCount; ++index) {
        for (int code : codes) {
            for (int model : {0, 3, 8}) {
                // A fresh copy each time, so that just one variant code differs from the record of
                // model 0, variant 0.
                BlockVariants variants = *FindEngineRecord(0, 0);
                variants[static_cast<std::size_t>(index)] = code;
                ExtVariants ext = ExtVariantTable[0];
                // Any value but -1 makes an extension block present, so 0 switches this one on.
                // The remainder keeps the index within the extension codes when there are more
                // variant indexes than those.
                ext[static_cast<std::size_t>(index % kExtVariantCount)] = 0;
                units.push_back({variants, ext, model});
            }
        }
    }
    return units;
}

// Tries each block on each unit in both directions. The expected side comes from the parser above,
// so a mistake in the catalogue's condition code cannot hide by being used on both sides.
TEST(UnitCommandCatalogueTest, PresenceFollowsTheTablesConditions) {
    const std::vector<TryUnit> units = UnitsToTry();
    for (const Expected& e : kExpected) {
        const UnitCommandDef& def = CommandDef(e.block);
        for (const TryUnit& u : units) {
            const UnitCodes codes{u.variants, u.ext, u.model};
            // ASSERT ends the test at the first difference, as one wrong condition would fail for
            // many units. The message gives the block and the phrase, not the unit.
            ASSERT_EQ(def.readWhen.Holds(codes), ConditionHolds(e.read, u.variants, u.ext, u.model))
                << "block " << static_cast<int>(e.block) << " read: " << e.read;
            ASSERT_EQ(def.writeWhen.Holds(codes),
                      ConditionHolds(e.write, u.variants, u.ext, u.model))
                << "block " << static_cast<int>(e.block) << " write: " << e.write;
        }
    }
}

// A byte with two meanings is never both for one unit: 0x5F is the
// regular-fuel judgement of warning layout 80 or the pressure read timing of
// code 91, and no unit of the EngineRecord table has both.
TEST(UnitCommandCatalogueTest, NoUnitHasTwoFormsOfOneCommandInOneDirection) {
    // Takes only units built from the engine records, with each row of extension codes, and not
    // the made-up ones of UnitsToTry, where a changed code may give a combination that no record
    // has.
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            for (const ExtVariants& ext : ExtVariantTable) {
                const UnitCodes codes{*FindEngineRecord(model, variant), ext, model};
                for (const UnitCommandDef& a : UnitCommandCatalogue()) {
                    for (const UnitCommandDef& b : UnitCommandCatalogue()) {
                        // A row is told from itself by its address, which needs
                        // UnitCommandCatalogue() to give the same rows on both calls; with copies,
                        // each row would clash with itself. Each pair is met twice, once in either
                        // order.
                        if (&a == &b || a.command != b.command)
                            continue;
                        // The directions are checked apart because two forms may share a byte
                        // across them: with V23 at 100, 0xAC is read as KerrolSetting with 10
                        // bytes and written as KerrolSetting100 with 14. The int{} prints the
                        // command as a number even where its type is as small as a character.
                        EXPECT_FALSE(a.readWhen.Holds(codes) && b.readWhen.Holds(codes))
                            << model << "/" << variant << " reads 0x" << std::hex << int{a.command};
                        EXPECT_FALSE(a.writeWhen.Holds(codes) && b.writeWhen.Holds(codes))
                            << model << "/" << variant << " writes 0x" << std::hex
                            << int{a.command};
                    }
                }
            }
        }
    }
}

}  // namespace
