#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/blocks/MapTransfer.h"
#include "document/link/EngineRecords.h"
#include "mapview_fixture.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/message_box.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

using Log = std::vector<std::string>;

constexpr char kNotAnswering[] = "ユニットからの応答がありません。接続を確認してください。";

// What a failed download's message of a model 0 unit ends with: the maps and
// setting groups of the blocks not read (with axisSet when the axes were
// not read either), and how to read them.
std::string NotReadOfModel0(const std::string& axisSet = {}) {
    return "\n\n読み込めなかった項目：燃料マップ、点火マップ(1)、" + axisSet +
           "燃料系、点火系、回転系、ワーニング、ケロル、Ｏ２、ブースト、エアフロ\n"
           "これらは変更も送信もできません。\n"
           "読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";
}

// One read of the download as the document saw it.
struct ReadSeen {
    std::string name;
    int pollAllowed;
    int waitCursorDepth;
};

// A document that notes every block read (and goes on to read it).
class ReadLogDoc : public CQVCOMDoc {
public:
    explicit ReadLogDoc(platform::headless::HeadlessToolkit& toolkit) : m_toolkit(toolkit) {}

    void Note(const char* name) {
        reads.push_back({name, m_bPollAllowed, m_toolkit.WaitCursorDepth()});
    }
    Log Names() const {
        Log names;
        for (const ReadSeen& read : reads)
            names.push_back(read.name);
        return names;
    }

#define LOGGED_READ(name)  \
    void name() override { \
        Note(#name);       \
        CQVCOMDoc::name(); \
    }
    LOGGED_READ(ReadMapAxes)
    LOGGED_READ(ReadFuelMap)
    LOGGED_READ(ReadVvtInMap)
    LOGGED_READ(ReadVvtExMap)
    LOGGED_READ(ReadInjectionMap)
    LOGGED_READ(ReadInjectionMapHi)
    LOGGED_READ(ReadIgnitionMap)
    LOGGED_READ(ReadIgnitionMap2)
    LOGGED_READ(ReadFuelSetting)
    LOGGED_READ(ReadIgnitionSetting)
    LOGGED_READ(ReadAirFlowData)
    LOGGED_READ(ReadPressureSensor)
    LOGGED_READ(ReadPressureReadTiming)
    LOGGED_READ(ReadIdleIg)
    LOGGED_READ(ReadIdleIgnitionTiming)
    LOGGED_READ(ReadWarningSetting)
    LOGGED_READ(ReadO2Feedback)
    LOGGED_READ(ReadKerrolSetting)
    LOGGED_READ(ReadBoostSetting)
    LOGGED_READ(ReadRevSetting)
    LOGGED_READ(ReadFanSetting)
    LOGGED_READ(ReadFanTemperatures)
    LOGGED_READ(ReadLockUpDisplay)
    LOGGED_READ(ReadFullLockUpMode)
    LOGGED_READ(ReadSltDuty)
    LOGGED_READ(ReadShiftMapUp)
    LOGGED_READ(ReadShiftMapDown)
    LOGGED_READ(ReadLockUpFlex)
    LOGGED_READ(ReadLockUpFull)
    LOGGED_READ(ReadWaterTempRev)
    LOGGED_READ(ReadDecelReduction)
    LOGGED_READ(ReadFuelCutRecovery)
    LOGGED_READ(ReadIdleD)
    LOGGED_READ(ReadLoadFuelCut)
    LOGGED_READ(ReadPredictedLoad)
    LOGGED_READ(ReadLowRevLoadLimit)
#undef LOGGED_READ

    std::vector<ReadSeen> reads;

private:
    platform::headless::HeadlessToolkit& m_toolkit;
};

// The map view's midpoint step, noted among the reads.
class LoggingMapView : public CFmapView {
public:
    void DrawAxisLabels() override {
        if (auto* doc = dynamic_cast<ReadLogDoc*>(GetDocument()))
            doc->Note("DrawAxisLabels");
        CFmapView::DrawAxisLabels();
    }
};

// Online: a document of a unit of the catalogue, connected over a fake port
// to the simulated unit, that has just connected.
class DownloadTest : public ::testing::Test {
protected:
    DownloadTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeOnline;
        doc.m_nFontSize = kFontSize;
        // A block made deaf is not answered at all, one made noisy with bytes
        // that answer nothing; from the first request of silentFrom on the
        // unit sends nothing.
        unit.AddResponder([this](unitsim::UnitSimulator& u, const std::vector<std::uint8_t>& frame)
                              -> std::optional<std::vector<std::uint8_t>> {
            if (silentFrom && frame[0] == *silentFrom)
                u.InjectAlways(unitsim::Fault::Silence());
            if (deaf.count(frame[0]) != 0)
                return std::vector<std::uint8_t>{};
            if (noisy.count(frame[0]) != 0)
                return std::vector<std::uint8_t>{0x55, 0x55, 0x55};
            if (faultAt && frame[0] == *faultAt) {
                if (fault) {
                    u.InjectOnce(*fault);
                } else {  // the adapter pulled out: nothing reads or writes any more
                    port->FailReads(true);
                    port->FailWrites(true);
                }
            }
            return std::nullopt;
        });
        auto owned = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = owned.get();
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(owned);
    }
    ~DownloadTest() override { view.reset(); }

    void UseCodes(const BlockVariants& codes, bool extensions, int model) {
        blocks = std::make_unique<unitsim::CatalogueUnit>(
            codes, ExtVariantTable[extensions ? 1 : 0], model);
        blocks->Attach(unit);
        doc.m_nUnitModel = model;
        doc.m_aVariant = codes;
        doc.m_aExtVariant = ExtVariantTable[extensions ? 1 : 0];
    }
    void UseUnit(int model, int variant, bool extensions) {
        doc.m_nModelVariant = variant;
        UseCodes(*FindEngineRecord(model, variant), extensions, model);
    }

    // The connection is made; the user opens the map view, which draws.
    void OpenMapView() {
        doc.m_bDownloadDone = 1;
        view = std::make_unique<LoggingMapView>();
        ASSERT_TRUE(view->Create(&doc, frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
    }
    void DrawAgain() {
        view->Invalidate();
        toolkit.RunUntilIdle();
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::set<std::uint8_t> deaf;
    std::set<std::uint8_t> noisy;
    std::optional<std::uint8_t> silentFrom;
    // Every answer to faultAt spoilt by fault; without one, the port is lost there.
    std::optional<std::uint8_t> faultAt;
    std::optional<unitsim::Fault> fault;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by the document
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    ReadLogDoc doc{toolkit};
    platform::FrameWindow frame;
    std::unique_ptr<LoggingMapView> view;
};

struct OrderCase {
    const char* name;
    int model;
    int variant;
    bool extensions;
    Log reads;
};

// The reads of the download for units of the EngineRecord table, from their
// codes and the download's table of conditions.
const OrderCase kOrders[] = {
    {"Model0",
     0,
     0,
     false,
     {"ReadMapAxes", "ReadFuelMap", "ReadIgnitionMap", "DrawAxisLabels", "ReadFuelSetting",
      "ReadIgnitionSetting", "ReadAirFlowData", "ReadWarningSetting", "ReadO2Feedback",
      "ReadKerrolSetting", "ReadBoostSetting", "ReadRevSetting"}},
    // No fan block but the fan temperatures; no code 33: IDLE-D, and the
    // low-rpm load limit before the load fuel cut.
    {"Model0Extended",
     0,
     0,
     true,
     {"ReadMapAxes",         "ReadFuelMap",         "ReadIgnitionMap",     "DrawAxisLabels",
      "ReadFuelSetting",     "ReadIgnitionSetting", "ReadAirFlowData",     "ReadIdleIgnitionTiming",
      "ReadWarningSetting",  "ReadO2Feedback",      "ReadKerrolSetting",   "ReadBoostSetting",
      "ReadRevSetting",      "ReadFanTemperatures", "ReadWaterTempRev",    "ReadDecelReduction",
      "ReadFuelCutRecovery", "ReadIdleD",           "ReadLowRevLoadLimit", "ReadLoadFuelCut"}},
    // No air-flow data: the pressure sensor; code 33 is 0: load fuel cut and predicted load.
    {"Model1Extended", 1, 0, true, {"ReadMapAxes",         "ReadFuelMap",
                                    "ReadInjectionMap",    "ReadIgnitionMap",
                                    "DrawAxisLabels",      "ReadFuelSetting",
                                    "ReadIgnitionSetting", "ReadPressureSensor",
                                    "ReadIdleIg",          "ReadIdleIgnitionTiming",
                                    "ReadWarningSetting",  "ReadO2Feedback",
                                    "ReadKerrolSetting",   "ReadBoostSetting",
                                    "ReadRevSetting",      "ReadFanTemperatures",
                                    "ReadWaterTempRev",    "ReadDecelReduction",
                                    "ReadFuelCutRecovery", "ReadLoadFuelCut",
                                    "ReadPredictedLoad"}},
    // The second ignition map and the fan block; code 33 is 1: the load fuel cut only.
    {"Model3Extended",
     3,
     0,
     true,
     {"ReadMapAxes",        "ReadFuelMap",       "ReadInjectionMap",       "ReadIgnitionMap",
      "ReadIgnitionMap2",   "DrawAxisLabels",    "ReadFuelSetting",        "ReadIgnitionSetting",
      "ReadPressureSensor", "ReadIdleIg",        "ReadIdleIgnitionTiming", "ReadWarningSetting",
      "ReadO2Feedback",     "ReadKerrolSetting", "ReadBoostSetting",       "ReadRevSetting",
      "ReadFanSetting",     "ReadWaterTempRev",  "ReadDecelReduction",     "ReadFuelCutRecovery",
      "ReadLoadFuelCut"}},
    // The injection read brings the Hi map along.
    {"Model4",
     4,
     0,
     false,
     {"ReadMapAxes", "ReadFuelMap", "ReadInjectionMap", "ReadInjectionMapHi", "ReadIgnitionMap",
      "DrawAxisLabels", "ReadFuelSetting", "ReadIgnitionSetting", "ReadPressureSensor",
      "ReadIdleIg", "ReadWarningSetting", "ReadO2Feedback", "ReadKerrolSetting", "ReadBoostSetting",
      "ReadRevSetting"}},
    // Both valve timings; no boost block.
    {"Model5",
     5,
     0,
     false,
     {"ReadMapAxes", "ReadFuelMap", "ReadVvtInMap", "ReadVvtExMap", "ReadInjectionMap",
      "ReadIgnitionMap", "DrawAxisLabels", "ReadFuelSetting", "ReadIgnitionSetting",
      "ReadAirFlowData", "ReadIdleIg", "ReadWarningSetting", "ReadO2Feedback", "ReadKerrolSetting",
      "ReadRevSetting"}},
    {"Model8",
     8,
     0,
     false,
     {"ReadMapAxes", "ReadFuelMap", "ReadVvtInMap", "ReadInjectionMap", "ReadIgnitionMap",
      "ReadIgnitionMap2", "DrawAxisLabels", "ReadFuelSetting", "ReadIgnitionSetting",
      "ReadAirFlowData", "ReadIdleIg", "ReadWarningSetting", "ReadO2Feedback", "ReadKerrolSetting",
      "ReadBoostSetting", "ReadRevSetting"}},
    {"Model9Variant1",
     9,
     1,
     false,
     {"ReadMapAxes", "ReadFuelMap", "ReadInjectionMap", "ReadIgnitionMap", "DrawAxisLabels",
      "ReadFuelSetting", "ReadIgnitionSetting", "ReadPressureSensor", "ReadPressureReadTiming",
      "ReadIdleIg", "ReadWarningSetting", "ReadO2Feedback", "ReadKerrolSetting", "ReadBoostSetting",
      "ReadRevSetting"}},
    // The transmission blocks.
    {"Model10", 10, 0, false, {"ReadMapAxes",         "ReadFuelMap",     "ReadVvtInMap",
                               "ReadIgnitionMap",     "DrawAxisLabels",  "ReadFuelSetting",
                               "ReadIgnitionSetting", "ReadAirFlowData", "ReadIdleIg",
                               "ReadWarningSetting",  "ReadO2Feedback",  "ReadKerrolSetting",
                               "ReadBoostSetting",    "ReadRevSetting",  "ReadLockUpDisplay",
                               "ReadFullLockUpMode",  "ReadSltDuty",     "ReadShiftMapUp",
                               "ReadShiftMapDown",    "ReadLockUpFlex",  "ReadLockUpFull"}},
};

class DownloadOrderTest : public DownloadTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DownloadOrderTest, TheFirstDrawingReadsTheUnitsBlocksInOrder) {
    const OrderCase& c = GetParam();
    UseUnit(c.model, c.variant, c.extensions);
    OpenMapView();
    EXPECT_EQ(doc.Names(), c.reads);
    EXPECT_TRUE(toolkit.MessageBoxes().empty()) << "the unit answered every read";
}

INSTANTIATE_TEST_SUITE_P(Units, DownloadOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnitCase {
    int model;
    int variant;
    bool extensions;
};

std::vector<UnitCase> EveryUnit() {
    std::vector<UnitCase> units;
    for (int model = 0; model <= 10; ++model) {
        for (int variant = 0; variant <= 1; ++variant) {
            for (bool extensions : {false, true})
                units.push_back({model, variant, extensions});
        }
    }
    return units;
}

class DownloadEveryUnitTest : public DownloadTest,
                              public ::testing::WithParamInterface<UnitCase> {};

TEST_P(DownloadEveryUnitTest, OnceUnderTheWaitCursorWithThePollHeldOff) {
    const UnitCase& c = GetParam();
    UseUnit(c.model, c.variant, c.extensions);
    OpenMapView();

    ASSERT_FALSE(doc.reads.empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty()) << "the download reads only blocks the unit has";
    for (const ReadSeen& read : doc.reads) {
        EXPECT_EQ(read.pollAllowed, 0) << read.name;
        EXPECT_GT(read.waitCursorDepth, 0) << read.name;
    }
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bDownloadDone, 0);
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    // What the unit holds is what the document now shows.
    EXPECT_EQ(std::vector<std::uint16_t>(doc.m_mapFuel.begin(), doc.m_mapFuel.begin() + 400),
              blocks->MapCells(UnitBlock::FuelMap1));

    const std::size_t framesBefore = unit.FramesReceived().size();
    doc.reads.clear();
    DrawAgain();
    EXPECT_TRUE(doc.reads.empty()) << "a second drawing reads nothing";
    EXPECT_EQ(unit.FramesReceived().size(), framesBefore);
}

INSTANTIATE_TEST_SUITE_P(Units, DownloadEveryUnitTest, ::testing::ValuesIn(EveryUnit()),
                         [](const auto& info) {
                             return "Model" + std::to_string(info.param.model) + "Variant" +
                                    std::to_string(info.param.variant) +
                                    (info.param.extensions ? "Extended" : "");
                         });

TEST_F(DownloadTest, TheMidpointsComeFromTheAxesJustRead) {
    UseUnit(0, 0, false);
    OpenMapView();
    // The catalogue unit's axis set A: every value stands in the midpoint
    // of its neighbours.
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(view->m_awRpmMid[static_cast<std::size_t>(i)],
                  (doc.m_axisA.awRpm[i] + doc.m_axisA.awRpm[i + 1]) / 2);
        EXPECT_EQ(view->m_awLoadMid[static_cast<std::size_t>(i)],
                  (doc.m_axisA.awLoad[i] + doc.m_axisA.awLoad[i + 1]) / 2);
    }
    EXPECT_NE(doc.m_axisA.awRpm[1], 0) << "the axes were read";
}

TEST_F(DownloadTest, CodeThirtyThreeOfTwoReadsTheLowRpmLimitBeforeTheFuelCutAndNoPrediction) {
    BlockVariants codes = *FindEngineRecord(0, 0);
    codes[33] = 2;
    UseCodes(codes, true, 0);
    toolkit.onUnexpected = nullptr;  // the catalogue unit may lack blocks of this made-up code
    OpenMapView();
    const Log names = doc.Names();
    const Log tail(names.end() - 2, names.end());
    EXPECT_EQ(tail, (Log{"ReadLowRevLoadLimit", "ReadLoadFuelCut"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReadPredictedLoad"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ReadIdleD"), 0);
}

// A block the unit answers with bytes that are no reply has its three
// attempts and its own message; the download goes on.
// A block answered wrongly ends the download as a silent one does: its
// retries, then nothing more asked, and one message naming it and the cause.
TEST_F(DownloadTest, AFailedReadEndsTheDownloadWithOneMessage) {
    UseUnit(0, 0, false);
    noisy.insert(0x87);  // the fuel map's second block
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "失敗。燃料マップデータ読込(0002)\n"
                             "ユニットからの応答が正しくありません。接続を確認してください。" +
                                 NotReadOfModel0());
    OpenMapView();
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(unit.CountReceived(0x87), 3);
    EXPECT_EQ(unit.CountReceived(0x88), 0);
    EXPECT_EQ(unit.FramesReceived().back().bytes[0], 0x87);
    EXPECT_TRUE(MapUnread(doc, kHistoryIgnition)) << "blocks not read stay marked so";
    EXPECT_EQ(doc.Names().back(), "ReadRevSetting");
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bDownloadDone, 0);
}

// The link lost after two map blocks: the third is tried three times, each
// attempt over at the end of its window, and nothing is asked after it.
TEST_F(DownloadTest, AUnitThatFallsSilentEndsTheDownloadSoonWithOneMessage) {
    UseUnit(0, 0, false);
    silentFrom = 0x88;  // the fuel map's third block
    toolkit.ExpectMessageBox(platform::kIdOk, std::string("失敗。燃料マップデータ読込(0003)\n") +
                                                  kNotAnswering + NotReadOfModel0());
    const std::uint64_t start = toolkit.Clock().NowMs();
    OpenMapView();
    EXPECT_LT(toolkit.Clock().NowMs() - start, 5000u);
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    ASSERT_FALSE(unit.FramesReceived().empty());
    EXPECT_EQ(unit.FramesReceived().back().bytes[0], 0x88);
    EXPECT_EQ(unit.CountReceived(0x88), 3);
    // The axes came in; the fuel map and every map after it are marked not read.
    EXPECT_FALSE(doc.BlockUnread(UnitBlock::MapAxes));
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
    EXPECT_TRUE(MapUnread(doc, kHistoryIgnition));
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bDownloadDone, 0);
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
}

TEST_F(DownloadTest, ADeafUnitEndsTheDownloadWithOneMessageAndThePollAllowed) {
    UseUnit(0, 0, false);
    for (int command = 0; command < 256; ++command)
        deaf.insert(static_cast<std::uint8_t>(command));
    // The axis set's own read failure text, then the cause.
    toolkit.ExpectMessageBox(platform::kIdOk, std::string("kosi失敗0\n") + kNotAnswering +
                                                  NotReadOfModel0("マップ格子データ、"));
    OpenMapView();
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    // The axis request, three times, is all the unit was asked.
    EXPECT_EQ(unit.FramesReceived().size(), 3u);
    EXPECT_TRUE(doc.BlockUnread(UnitBlock::MapAxes));
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bDownloadDone, 0);
}

struct ReadFaultCase {
    const char* name;
    std::optional<unitsim::Fault> fault;  // none: the port is lost
    const char* cause;
    int attempts;
};

const ReadFaultCase kReadFaults[] = {
    {"BadChecksum", unitsim::Fault::BadChecksum(),
     "ユニットからの応答が壊れています（チェックサム不一致）。接続を確認してください。", 3},
    {"Garbage", unitsim::Fault::Stray(40),
     "ユニットからの応答が正しくありません。接続を確認してください。", 3},
    {"ShortReply", unitsim::Fault::Truncated(),
     "ユニットからの応答が正しくありません。接続を確認してください。", 3},
    {"PortLost", std::nullopt, "シリアルポートの読み書きに失敗しました。接続を確認してください。",
     1},
};

class DownloadFaultTest : public DownloadTest,
                          public ::testing::WithParamInterface<ReadFaultCase> {};

// The fuel map's second block fails mid-download: its retries, nothing asked
// after it, one message naming it and the cause, the blocks not read marked
// so, and the live poll allowed again.
TEST_P(DownloadFaultTest, AFailedBlockEndsTheDownloadWithOneMessage) {
    UseUnit(0, 0, false);
    faultAt = 0x87;
    fault = GetParam().fault;
    toolkit.ExpectMessageBox(platform::kIdOk, std::string("失敗。燃料マップデータ読込(0002)\n") +
                                                  GetParam().cause + NotReadOfModel0());
    OpenMapView();
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(unit.CountReceived(0x87), GetParam().attempts);
    ASSERT_FALSE(unit.FramesReceived().empty());
    EXPECT_EQ(unit.FramesReceived().back().bytes[0], 0x87) << "nothing asked after it";
    EXPECT_FALSE(doc.BlockUnread(UnitBlock::MapAxes));
    EXPECT_TRUE(MapUnread(doc, kHistoryFuel));
    EXPECT_TRUE(MapUnread(doc, kHistoryIgnition));
    EXPECT_EQ(doc.m_bPollAllowed, 1);
    EXPECT_EQ(doc.m_bDownloadDone, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, DownloadFaultTest, ::testing::ValuesIn(kReadFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, ANewConnectionDownloadsAgain) {
    UseUnit(0, 0, false);
    OpenMapView();
    const std::size_t first = doc.reads.size();
    doc.reads.clear();
    doc.m_bDownloadDone = 1;  // what a connection does
    DrawAgain();
    EXPECT_EQ(doc.reads.size(), first);
}

TEST_F(DownloadTest, OutsideTheOnlineModeTheFlagIsClearedWithoutReading) {
    app.m_nOperatingMode = ModeSettingFile;
    UseUnit(0, 0, false);
    OpenMapView();
    EXPECT_TRUE(doc.reads.empty());
    EXPECT_TRUE(unit.FramesReceived().empty());
    EXPECT_EQ(doc.m_bDownloadDone, 0);
    EXPECT_EQ(doc.m_bPollAllowed, 0);
}

}  // namespace
}  // namespace maptest
