// The fuel-map cell a sample falls into, and its readout.

#include <string>
#include <vector>

#include "tests/monitor/view_fixture.h"

namespace {

using platform::headless::RecordingSurface;

// The order of calls matters: fill the axes, run ComputeCellMidpoints, then MapCellIndex for a
// sample, and only then draw the readout, which shows the cell found last.
class MapCellTest : public MonitorViewTest {
protected:
    // rpm axis 0, 500, ... 9500; load axis 0, 100, ... 1900.
    void RegularAxes() {
        for (int i = 0; i < 20; ++i) {
            doc.m_axisA.awRpm[i] = static_cast<std::uint16_t>(500 * i);
            doc.m_axisA.awLoad[i] = static_cast<std::uint16_t>(100 * i);
        }
    }
    // Returns each drawn text with its position, so wording and placement are compared together.
    // The texts sit at x0 + 40 and x0 + 120, both at y0 + 440.
    std::vector<std::string> Readout(int x0, int y0) {
        RecordingSurface surface;
        platform::Canvas canvas(surface);
        view.DrawMapCellText(canvas, x0, y0);
        std::vector<std::string> texts;
        for (const auto& call : surface.Calls())
            texts.push_back(call.text + " @" + std::to_string(call.points[0].x) + "," +
                            std::to_string(call.points[0].y));
        return texts;
    }
};

// Midpoint i lies between axis values i and i + 1, so 20 values end at midpoint 18: (9000 + 9500)
// / 2 = 9250.
TEST_F(MapCellTest, MidpointsBetweenNeighbouringAxisValues) {
    RegularAxes();
    view.ComputeCellMidpoints();
    EXPECT_EQ(view.m_awRpmMidpoint[0], 250);
    EXPECT_EQ(view.m_awRpmMidpoint[18], 9250);
    EXPECT_EQ(view.m_awLoadMidpoint[0], 50);
    EXPECT_EQ(view.m_awLoadMidpoint[18], 1850);
    EXPECT_EQ(view.m_byAxesPresent, 1);
}

TEST_F(MapCellTest, MidpointsDoNotOverflow) {
    // 65535 + 65535 does not fit in 16 bits, so the sum has to be formed in a wider type before it
    // is halved.
    doc.m_axisA.awRpm.fill(65535);
    doc.m_axisA.awLoad[0] = 65535;
    doc.m_axisA.awLoad[1] = 65533;
    view.ComputeCellMidpoints();
    EXPECT_EQ(view.m_awRpmMidpoint[5], 65535);
    EXPECT_EQ(view.m_awLoadMidpoint[0], 65534);
}

TEST_F(MapCellTest, AxesAllZero) {
    // Set beforehand to prove that the computation clears the flag when the axes hold nothing; the
    // readout then shows dashes instead of a cell.
    view.m_byAxesPresent = 1;
    view.ComputeCellMidpoints();
    EXPECT_EQ(view.m_byAxesPresent, 0);
    view.MapCellIndex(0);
    EXPECT_EQ(Readout(0, 0), (std::vector<std::string>{"回転 = -- @40,440", "負荷 = -- @120,440"}));
}

TEST_F(MapCellTest, CellIndexes) {
    RegularAxes();
    view.ComputeCellMidpoints();
    struct Case {
        std::uint16_t rpm, load;
        int rpmIndex, loadIndex;
    };
    // A value equal to a midpoint belongs to the upper cell: rpm 249 gives 0 and 250 gives 1. 4900
    // lies between 4750 and 5250, hence cell 10, and anything from the last midpoint up stays in
    // cell 19.
    const Case cases[] = {
        {0, 0, 0, 0},         {249, 49, 0, 0},        {250, 50, 1, 1},      {251, 149, 1, 1},
        {9250, 1850, 19, 19}, {65535, 65535, 19, 19}, {4900, 1000, 10, 10},
    };
    for (const Case& c : cases) {
        doc.m_awSample[0][12] = c.rpm;
        doc.m_awSample[1][12] = c.load;
        // The load cell is the return value; the rpm cell is left only in m_nCellRpm.
        EXPECT_EQ(view.MapCellIndex(12), c.loadIndex) << c.rpm << " " << c.load;
        EXPECT_EQ(view.m_nCellRpm, c.rpmIndex) << c.rpm;
        EXPECT_EQ(view.m_nCellLoad, c.loadIndex) << c.load;
    }
}

TEST_F(MapCellTest, TheWalkStopsAtTheFirstMidpointAboveTheValue) {
    doc.m_axisA.awRpm[0] = 1000;
    doc.m_axisA.awRpm[1] = 1000;  // midpoint 0: 1000
    doc.m_axisA.awRpm[2] = 0;     // midpoints 1 and 2 below
    // 600 is below midpoint 0, so the walk ends there, although midpoints 1 (500) and 2 (0) lie
    // below 600.
    doc.m_awSample[0][0] = 600;
    view.ComputeCellMidpoints();
    view.MapCellIndex(0);
    EXPECT_EQ(view.m_nCellRpm, 0);
}

TEST_F(MapCellTest, ReadoutIsOneBased) {
    RegularAxes();
    view.ComputeCellMidpoints();
    // 4900 falls into cell 10 and is shown as 11; load 60 lies between 50 and 150, cell 1, shown
    // as 2.
    doc.m_awSample[0][2] = 4900;
    doc.m_awSample[1][2] = 60;
    view.MapCellIndex(2);
    EXPECT_EQ(Readout(30, 7),
              (std::vector<std::string>{"回転 = 11 @70,447", "負荷 =  2 @150,447"}));
}

TEST_F(MapCellTest, AbsolutePressureLoadAxis) {
    RegularAxes();
    // This variant entry changes only the label of the load axis; the cell is found as before.
    doc.m_aVariant[28] = 10;
    view.ComputeCellMidpoints();
    view.MapCellIndex(0);
    EXPECT_EQ(Readout(0, 0),
              (std::vector<std::string>{"回転 =  1 @40,440", "絶対圧 =  1 @120,440"}));
}

}  // namespace
