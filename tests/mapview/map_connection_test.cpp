#include <gtest/gtest.h>

#include <algorithm>

#include "mapview/FmapView.h"
#include "platform/frame.h"
#include "tests/document/link/connect_fixture.h"
#include "tests/support/sim_catalogue.h"

namespace {

// The whole road online: the connect sequence with a simulated unit of
// model 4, then the map view's drawings.
class MapConnectionTest : public connecttest::ConnectTest {
protected:
    MapConnectionTest() {
        UseCode("T04-0");
        blocks->Attach(Unit());
    }
    ~MapConnectionTest() override { view.reset(); }

    void Connect() {
        unitPort.ExpectPortDialog();
        ASSERT_EQ(Doc().ConnectUnit(), 1);
    }
    void OpenMapView() {
        Doc().m_nFontSize = 120;
        view = std::make_unique<CFmapView>();
        ASSERT_TRUE(view->Create(&Doc(), frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
    }
    void DrawAgain() {
        view->Invalidate();
        toolkit.RunUntilIdle();
    }
    // Requests of the fuel map's first block the unit has seen.
    long FuelMapReads() {
        const std::vector<int> commands = Commands();
        return std::count(commands.begin(), commands.end(), 0x86);
    }

    std::unique_ptr<unitsim::CatalogueUnit> blocks = unitsim::CatalogueUnit::ForModel(4, 0, false);
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

TEST_F(MapConnectionTest, EachConnectionDownloadsOnceAndThenAllowsThePoll) {
    Connect();
    EXPECT_EQ(Doc().m_bPollAllowed, 0) << "nothing polls before the download";
    OpenMapView();
    EXPECT_EQ(FuelMapReads(), 1);
    EXPECT_EQ(Doc().m_bPollAllowed, 1);
    EXPECT_TRUE(Messages().empty());
    // The unit's maps are the document's now, the Hi map included.
    EXPECT_EQ(std::vector<std::uint16_t>(Doc().m_mapInjectionHi.begin(),
                                         Doc().m_mapInjectionHi.begin() + 400),
              blocks->MapCells(UnitBlock::InjectionMapHi1));

    DrawAgain();
    EXPECT_EQ(FuelMapReads(), 1);

    Connect();
    DrawAgain();
    EXPECT_EQ(FuelMapReads(), 2);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
