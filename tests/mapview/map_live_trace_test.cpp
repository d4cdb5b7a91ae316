// The live cell trace against the simulated unit's monitor records: the
// live panel values, the live cell marker, the Ghost Map Trace's trail with
// its knock colours, the pause and the graph cross.

#include <gtest/gtest.h>

#include "mapview/LiveCell.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/keys.h"
#include "resources/ChannelTable.h"
#include "resources/CommandIds.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

using platform::Color;
using platform::Rgb;

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kMagenta = Rgb(255, 0, 255);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr int kKnockChannel = 16;  // unit model 1
constexpr int kKnockLevel = 40;    // the warning's knock level threshold

// The axis values of set A (FillAxes): rpm 500 + 400 k, load 10 + 10 k;
// the midpoints are rpm 700 + 400 k and load 15 + 10 k.
std::uint16_t RpmOf(int col) {
    return static_cast<std::uint16_t>(500 + 400 * col);
}
std::uint16_t LoadOf(int row) {
    return static_cast<std::uint16_t>(10 + 10 * row);
}

TEST(LiveIndex, AValueOnAMidpointGoesToTheUpperPoint) {
    std::array<std::uint16_t, 19> mid{};
    for (int i = 0; i < 19; ++i)
        mid[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(700 + 400 * i);
    EXPECT_EQ(LiveIndex(mid, 699), 0);
    EXPECT_EQ(LiveIndex(mid, 0), 0);
    EXPECT_EQ(LiveIndex(mid, 2700), 6) << "equal to midpoint 5";
    EXPECT_EQ(LiveIndex(mid, 2699), 5);
    EXPECT_EQ(LiveIndex(mid, 7900), 19);
    EXPECT_EQ(LiveIndex(mid, 65535), 19);
}

// An online map view of unit model 1 whose unit answers each monitor
// request with the next queued record: rpm word, load word, knock byte.
class LiveTraceTest : public MapViewTest {
protected:
    struct Record {
        std::uint16_t rpm;
        std::uint16_t load;
        std::uint16_t knock;  // word 10; its low byte is the knock channel
    };

    LiveTraceTest() {
        app.m_nOperatingMode = ModeOnline;
        doc->m_nUnitModel = 1;
        CopyModelChannels(1, doc->m_aChannel);
        doc->m_wRecordLen = 30;
        doc->m_abWarningSetting.awValue[2] = kKnockLevel;
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnit(*fake, unit);
        doc->m_hPort = std::move(fake);
        unit.AddResponder([this](unitsim::UnitSimulator&, const std::vector<std::uint8_t>& frame)
                              -> std::optional<std::vector<std::uint8_t>> {
            if (frame.size() != 3 || frame[0] != 0xF0)
                return std::nullopt;
            std::vector<std::uint8_t> bytes(30, 0);
            bytes[0] = static_cast<std::uint8_t>(current.rpm & 0xFF);
            bytes[1] = static_cast<std::uint8_t>(current.rpm >> 8);
            bytes[2] = static_cast<std::uint8_t>(current.load & 0xFF);
            bytes[3] = static_cast<std::uint8_t>(current.load >> 8);
            bytes[20] = static_cast<std::uint8_t>(current.knock & 0xFF);
            bytes[21] = static_cast<std::uint8_t>(current.knock >> 8);
            return unitsim::MakeFrame(0xF0, bytes);
        });
    }

    void OpenOnTable() {
        Open();
        view->m_nMapKind = MapKindFuelTable;
        Draw();
        doc->m_bPollAllowed = 1;
    }

    // The unit answers a monitor request with this record and the document
    // processes the answer; the recording shows what the view drew for it.
    void SampleRaw(std::uint16_t rpm, std::uint16_t load, int knock = 0) {
        current = {rpm, load, static_cast<std::uint16_t>(knock)};
        doc->m_nPollPhase = 0;
        doc->PollMonitor();  // the request
        toolkit.AdvanceTime(50);
        Surface().Clear();
        doc->PollMonitor();  // its answer, and the next request
        // The answer to that next request is not the next sample's.
        toolkit.AdvanceTime(50);
        port->Purge();
    }
    void Sample(int col, int row, int knock = 0) { SampleRaw(RpmOf(col), LoadOf(row), knock); }

    // The last box drawn over a cell's inside, with its fill and text colours.
    struct Box {
        Color fill;
        Color text;
        bool drawn;
    };
    Box LastBox(int col, int row) {
        const DrawCall* box = LastRectangle(Surface(), CellInsideAt(col, row));
        if (!box)
            return {{}, {}, false};
        const DrawCall* text = LastTextAt(Surface(), CellTextAt(col, row));
        return {box->state.brush.color, text ? text->state.textColor : Color{}, true};
    }

    void Key(int key) { view->OnKeyDown(key, 1, 0); }

    unitsim::UnitSimulator unit;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by the document
    Record current{};
};

TEST_F(LiveTraceTest, TheKnockChannelIsTheOneTheTraceReads) {
    EXPECT_EQ(doc->m_aChannel[kKnockChannel].m_astrName[0], "ノックレベル");
    EXPECT_EQ(doc->m_aChannel[kKnockChannel].m_nPosition, 20);
}

TEST_F(LiveTraceTest, TheMarkerMovesAndTheOldCellIsRestored) {
    OpenOnTable();
    Sample(3, 4);
    EXPECT_EQ(view->m_nLiveCol, 3);
    EXPECT_EQ(view->m_nLiveRow, 4);
    EXPECT_EQ(LastBox(3, 4).fill, kRed);
    EXPECT_EQ(LastBox(3, 4).text, kWhite);

    Sample(3, 5);
    EXPECT_EQ(LastBox(3, 4).fill, kWhite) << "the old marker is cleared";
    EXPECT_EQ(LastBox(3, 5).fill, kRed);
    EXPECT_EQ(view->m_nMarkRow, 5);
}

TEST_F(LiveTraceTest, TheLiveCellInTheSelectionIsMagenta) {
    OpenOnTable();
    view->m_nCellCol = 3;
    view->m_nCellRow = 5;
    view->m_nBlockCol = 3;
    view->m_nBlockRow = 5;
    Sample(3, 5);
    EXPECT_EQ(LastBox(3, 5).fill, kMagenta);
}

TEST_F(LiveTraceTest, ABlockDraggedBackwardsHoldsTheLiveCellToo) {
    OpenOnTable();
    view->m_nCellCol = 6;
    view->m_nCellRow = 8;
    view->m_bBlock = 1;
    view->m_bSelectActive = 1;
    view->m_nBlockCol = 2;
    view->m_nBlockRow = 3;
    Sample(4, 5);
    EXPECT_EQ(LastBox(4, 5).fill, kMagenta);
}

TEST_F(LiveTraceTest, TheTrailKeepsKnockGreenUntilAQuietVisit) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    ASSERT_EQ(app.m_bMapTrace, 1);

    Sample(2, 2, kKnockLevel + 1);
    EXPECT_EQ(LastBox(2, 2).fill, kGreen);
    EXPECT_EQ(LastBox(2, 2).text, kBlack);
    EXPECT_EQ(view->m_awTraceHits[2 * 20 + 2], kTraceKnocked);

    Sample(2, 3, kKnockLevel);
    EXPECT_EQ(LastBox(2, 3).fill, kRed) << "at the threshold is not above it";
    EXPECT_EQ(LastBox(2, 2).drawn, false) << "the trail stays as it is";

    Sample(2, 2, 3);
    EXPECT_EQ(LastBox(2, 2).fill, kRed);
    EXPECT_EQ(view->m_awTraceHits[2 * 20 + 2], kTraceVisited);
}

TEST_F(LiveTraceTest, AKnockInTheSelectionIsBlackWithWhiteText) {
    OpenOnTable();
    view->m_nCellCol = 7;
    view->m_nCellRow = 7;
    view->OnCommand(cmdid::kGhostMapTrace);
    Sample(7, 7, 200);
    EXPECT_EQ(LastBox(7, 7).fill, kBlack);
    EXPECT_EQ(LastBox(7, 7).text, kWhite);
}

TEST_F(LiveTraceTest, TheRepaintDrawsTheTrail) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    Sample(1, 1, 200);
    Sample(9, 9);
    Draw();
    EXPECT_EQ(LastBox(1, 1).fill, kGreen);
    EXPECT_EQ(LastBox(9, 9).fill, kRed);
}

// With the trace off, a repaint keeps the live cell's box red (magenta in the
// selection) with white text; while samples are recorded, a knock byte (the
// low byte of sample word 10, unit model 1's knock channel) above the
// threshold in the latest sample turns only the text's background green. The
// knock channel's value text plays no part: each case gives it the opposite
// story.
TEST_F(LiveTraceTest, TheRepaintShowsARecordedKnockOnlyBehindTheText) {
    const struct {
        const char* what;
        int sampling;
        int earlierKnock;  // the sample before the latest
        int knock;         // the latest sample's word 10
        bool selected;
        Color box;
        Color background;
    } cases[] = {
        {"knock above the threshold", 1, 0, kKnockLevel + 1, false, kRed, kGreen},
        {"knock at the threshold", 1, 0, kKnockLevel, false, kRed, kRed},
        {"only the earlier sample knocked", 1, 200, 3, false, kRed, kRed},
        {"only the low byte counts: 0x0105", 1, 0, 0x0105, false, kRed, kRed},
        {"knock in the selection", 1, 0, 200, true, kMagenta, kMagenta},
        {"quiet in the selection", 1, 0, 3, true, kMagenta, kMagenta},
        {"knock while not recording", 0, 200, 200, false, kRed, kRed},
    };
    doc->m_mapFuel[4 * 20 + 6] = 128;
    OpenOnTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->m_nCellCol = view->m_nBlockCol = c.selected ? 4 : 0;
        view->m_nCellRow = view->m_nBlockRow = c.selected ? 6 : 0;
        doc->m_bSampling = c.sampling;
        Sample(4, 6, c.earlierKnock);
        Sample(4, 6, c.knock);
        const bool knocks = (c.knock & 0xFF) > kKnockLevel;
        doc->m_astrValue[kKnockChannel] = knocks ? "0" : "255";
        Surface().Clear();
        Draw();

        EXPECT_EQ(LastBox(4, 6).fill, c.box);
        const DrawCall* text = LastTextAt(Surface(), CellTextAt(4, 6));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "100") << "fuel raw 128";
        EXPECT_EQ(text->state.textColor, kWhite);
        EXPECT_EQ(text->state.backgroundMode, platform::BackgroundMode::Opaque);
        EXPECT_EQ(text->state.backgroundColor, c.background);
    }
}

TEST_F(LiveTraceTest, TabPausesTheMarkerButNotThePanel) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    Sample(1, 1);
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 1);
    EXPECT_NE(FindText(Surface(), "一時停止　"), nullptr);

    Sample(4, 4);
    EXPECT_FALSE(LastBox(4, 4).drawn);
    EXPECT_EQ(view->m_awTraceHits[4 * 20 + 4], 0);
    EXPECT_NE(LastTextAt(Surface(), {kCx / 2 + kCx + kCx * view->m_anLivePanelWidth[0] / 2,
                                     2 * kCy + kCy / 2 + kCy / 4}),
              nullptr)
        << "the rpm value is still written";

    Key(platform::key::kTab);
    EXPECT_EQ(view->m_bTracePaused, 0);
    EXPECT_NE(FindText(Surface(), "トレース中"), nullptr);
    Sample(4, 4);
    EXPECT_EQ(LastBox(4, 4).fill, kRed);
}

TEST_F(LiveTraceTest, ThePanelShowsEachValueWithItsUnit) {
    OpenOnTable();
    Sample(5, 5);
    // The rpm channel stands first in the panel: its value after the name column.
    const int x = kCx / 2 + kCx + kCx * view->m_anLivePanelWidth[0] / 2;
    const int y = 2 * kCy + kCy / 2 + kCy / 4;
    ASSERT_EQ(doc->m_aChannel[0].m_nPanel, 0);
    const DrawCall* value = LastTextAt(Surface(), {x, y});
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, doc->m_astrValue[0]);
    const DrawCall* unitText = LastTextAt(Surface(), {x + kCx * 7 / 2, y});
    ASSERT_NE(unitText, nullptr);
    EXPECT_EQ(unitText->text, doc->m_aChannel[0].m_strUnit);
}

TEST_F(LiveTraceTest, TurningTheTraceOffClearsTheTrailAndRepaints) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    Sample(1, 1);
    Sample(2, 2);
    Surface().Clear();
    view->OnCommand(cmdid::kGhostMapTrace);
    EXPECT_EQ(app.m_bMapTrace, 0);
    EXPECT_NE(FindText(Surface(), "　　　　　"), nullptr);
    for (const std::uint16_t hit : view->m_awTraceHits)
        EXPECT_EQ(hit, 0);
    Draw();
    EXPECT_FALSE(LastBox(1, 1).drawn) << "no trail after the repaint";
    EXPECT_EQ(LastBox(2, 2).fill, kRed) << "only the live cell";

    view->OnCommand(cmdid::kGhostMapTrace);
    Sample(3, 3);
    int marked = 0;
    for (const std::uint16_t hit : view->m_awTraceHits)
        marked += hit != 0 ? 1 : 0;
    EXPECT_EQ(marked, 1) << "a new trail starts empty";
}

TEST_F(LiveTraceTest, WhileTracingTheSettingCommandsAreOff) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    for (const int id : {cmdid::kFuelSetting, cmdid::kIgnitionSetting, cmdid::kAirFlowSetting,
                         cmdid::kPasswordSetting, cmdid::kInitialization, cmdid::kSensorDisplay}) {
        platform::CommandUi ui(id);
        ASSERT_TRUE(view->OnUpdateCommand(ui)) << id;
        EXPECT_FALSE(ui.Enabled()) << id;
    }
}

TEST_F(LiveTraceTest, AnAxisEditMovesTheMidpointsAtTheNextSample) {
    OpenOnTable();
    Sample(3, 3);
    // Rpm 1700 lies on axis point 3; with point 3 raised to 2100 the
    // midpoint between 2 and 3 becomes 1700, which goes to the upper point.
    doc->m_axisA.awRpm[3] = 2100;
    SampleRaw(1699, LoadOf(3));
    EXPECT_EQ(view->m_nLiveCol, 2);
    SampleRaw(1700, LoadOf(3));
    EXPECT_EQ(view->m_nLiveCol, 3);
}

// ---- Graphs ----------------------------------------------------------------------

std::vector<const DrawCall*> PolylinesIn(const RecordingSurface& surface, Color color) {
    std::vector<const DrawCall*> lines;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Polyline)) {
        if (call->state.pen.color == color)
            lines.push_back(call);
    }
    return lines;
}

TEST_F(LiveTraceTest, AGraphShowsARedCrossMagentaOnTheSelectedLine) {
    OpenOnTable();
    view->m_nMapKind = MapKindFuelGraph;
    Draw();
    view->m_nCellCol = 6;
    view->m_nCellRow = 2;
    Sample(6, 9);
    EXPECT_EQ(PolylinesIn(Surface(), kMagenta).size(), 1u) << "the column on the selected column";
    EXPECT_EQ(PolylinesIn(Surface(), kRed).size(), 1u);
    EXPECT_EQ(view->m_nMarkCol, 6);
    EXPECT_EQ(view->m_nMarkRow, 9);
}

TEST_F(LiveTraceTest, AGraphWhileTracingDrawsNoCross) {
    OpenOnTable();
    view->OnCommand(cmdid::kGhostMapTrace);
    view->m_nMapKind = MapKindFuelGraph;
    Sample(6, 9);
    EXPECT_TRUE(PolylinesIn(Surface(), kRed).empty());
    EXPECT_TRUE(PolylinesIn(Surface(), kMagenta).empty());
}

TEST_F(LiveTraceTest, TheInjectionGraphOfAUnitWithItsOwnAxesUsesSetB) {
    doc->m_aVariant[0] = 40;
    doc->m_aVariant[6] = 10;
    OpenOnTable();
    view->m_nMapKind = MapKindJetTimeGraph;
    Draw();
    // Set B: rpm 2000 + 300 k, load 101 + k; the load midpoints (203 + 2 k) / 2
    // are the lower points themselves, so load 104 counts four of them.
    SampleRaw(2900, 104);
    EXPECT_EQ(view->m_nLiveCol, 3);
    EXPECT_EQ(view->m_nLiveRow, 4);
}

}  // namespace
}  // namespace maptest
