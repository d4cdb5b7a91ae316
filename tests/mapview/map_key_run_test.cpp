// Keys pressed on the map while a cell's send is under way: each press waits
// for the send before it and then reaches the view, in order, so that every
// press reaches the unit, however late the unit acknowledges.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/link/EngineRecords.h"
#include "mapview/MapKinds.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/keys.h"
#include "tests/mapview/mapview_fixture.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

constexpr std::uint8_t kFuelCell = 0x85;  // a fuel map cell's write

class KeyRunTest : public ::testing::Test {
protected:
    KeyRunTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeOnline;
        doc.m_nFontSize = kFontSize;
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(port);
        blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
        blocks->Attach(unit);
        doc.m_nUnitModel = 0;
        doc.m_nModelVariant = 0;
        doc.m_aVariant = *FindEngineRecord(0, 0);
        view = std::make_unique<CFmapView>();
        EXPECT_TRUE(view->Create(&doc, frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
        view->m_nMapKind = MapKindFuelTable;
        view->m_nCellCol = 3;
        view->m_nCellRow = 4;
    }
    ~KeyRunTest() override { view.reset(); }

    // The cell writes the unit received.
    std::vector<std::vector<std::uint8_t>> CellFrames() const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const unitsim::ReceivedFrame& frame : unit.FramesReceived()) {
            if (frame.bytes[0] == kFuelCell)
                frames.push_back(frame.bytes);
        }
        return frames;
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

// Five Page Up presses 0.15 s apart; the unit acknowledges each cell at once
// or half a second late (each send then outlasts the progress dialog's delay).
class KeyRunDelayTest : public KeyRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyRunDelayTest, EveryPressReachesTheUnitInOrder) {
    unit.InjectAlways(unitsim::Fault::Slow(static_cast<std::uint32_t>(GetParam())));
    const std::uint64_t start = toolkit.Clock().NowMs();
    for (int press = 0; press < 5; ++press)
        toolkit.PressKeyAt(start + 150 * static_cast<std::uint64_t>(press), *view,
                           platform::key::kPrior);
    toolkit.AdvanceTime(10000);

    EXPECT_EQ(toolkit.PendingKeyPresses(), 0);
    const std::vector<std::vector<std::uint8_t>> frames = CellFrames();
    ASSERT_EQ(frames.size(), 5u);
    // [0x85][5][cell 64][0][value][checksum]: one cell, a step up each time.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i][2], 64);
        EXPECT_GT(frames[i][4], frames[i - 1][4]) << "press " << i;
    }
    EXPECT_EQ(blocks->MapCells(UnitBlock::FuelMap1)[64], doc.m_mapFuel[64]);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(AckDelays, KeyRunDelayTest, ::testing::Values(0, 500),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// Page Up held down for two seconds while the unit acknowledges half a
// second late: the value steps while the key is down, one send after
// another, each a step higher, and nothing is sent once it has gone up.
TEST_F(KeyRunTest, AHeldKeyStepsWhileDownAndStopsWhenReleased) {
    unit.InjectAlways(unitsim::Fault::Slow(500));
    const std::uint64_t start = toolkit.Clock().NowMs();
    toolkit.HoldKeyAt(start, start + 2000, *view, platform::key::kPrior);
    toolkit.AdvanceTime(2000);
    const std::size_t atRelease = CellFrames().size();
    toolkit.AdvanceTime(30000);

    const std::vector<std::vector<std::uint8_t>> frames = CellFrames();
    EXPECT_EQ(frames.size(), atRelease) << "a send after the key went up";
    EXPECT_GE(frames.size(), 3u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GT(frames[i][4], frames[i - 1][4]) << "step " << i;
    EXPECT_EQ(blocks->MapCells(UnitBlock::FuelMap1)[64], doc.m_mapFuel[64]);
}

// Escape while a cell's send waits for its acknowledgement cancels the run,
// and the key pressed during it is not meant for after it.
TEST_F(KeyRunTest, EscapeDuringASendDropsTheKeysHeldBehindIt) {
    unit.InjectAlways(unitsim::Fault::Slow(700));
    const std::uint64_t start = toolkit.Clock().NowMs();
    toolkit.PressKeyAt(start, *view, platform::key::kPrior);
    toolkit.PressKeyAt(start + 100, *view, platform::key::kPrior);
    toolkit.PressKeyAt(start + 500, *view, platform::key::kEscape);
    toolkit.AdvanceTime(10000);

    EXPECT_EQ(CellFrames().size(), 1u);
}

}  // namespace
}  // namespace maptest
