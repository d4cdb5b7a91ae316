// What the fuel page painters show: value formats, graph scales and their
// labels, axis ticks, the cursor limit and the highlighted cells.

#include <string>
#include <vector>

#include "fuel_fixture.h"

namespace fueltest {
namespace {

// The painters mark a highlighted cell with a blue box and white text, so the tests recognise a
// highlight by these two colours. White also appears as the brush of markers that erase.
constexpr platform::Color kBlue = platform::Rgb(0, 0, 255);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);

// Each test writes raw counts into the document, opens the view, shows a tab and then reads the
// result back from the recorded draw calls. The helpers turn those calls into quarter cells,
// labels or marker centres, so an expectation depends on where something was drawn and not on how
// the painter is built.
class FuelPagesTest : public FuelViewTest {
protected:
    // The text drawn at a quarter-cell point (the last one).
    std::string TextAt(int xQ, int yQ) const {
        const std::vector<std::string> texts = TextsAt({Q(xQ), Q(yQ)});
        return texts.empty() ? std::string("<none>") : texts.back();
    }
    // The six scale labels at quarter-cell x, k = 0..5.
    std::vector<std::string> ScaleLabels(int xQ, int scale) const {
        std::vector<std::string> labels;
        for (int k = 0; k <= 5; ++k) {
            // Labels start half a cell above the baseline at 21 cells and climb 13 cells in five
            // steps. The division comes last so that the truncation falls on whole pixels: with
            // 12-pixel cells and scale 5, label 1 is 156 / 5 = 31 pixels up, at y = 246 - 31 =
            // 215. The scale must be at least 5, or scale / 5 becomes 0 and all six labels are
            // looked for at one point.
            const int y = 41 * kCell / 2 - (scale / 5) * 13 * kCell * k / scale;
            const std::vector<std::string> texts = TextsAt({Q(xQ), y});
            labels.push_back(texts.empty() ? "<none>" : texts.back());
        }
        return labels;
    }
    // The blue boxes drawn, as quarter-cell rectangles.
    std::vector<platform::Rect> BlueBoxes() const {
        std::vector<platform::Rect> boxes;
        for (const DrawCall* call : CallsOf(DrawKind::Rectangle)) {
            // The brush is the one recorded with the call, so boxes filled in other colours drop
            // out. Dividing by 3 undoes Q(), which makes three pixels of a quarter cell.
            if (call->state.brush.color == kBlue)
                boxes.push_back({call->rect.left / 3, call->rect.top / 3, call->rect.right / 3,
                                 call->rect.bottom / 3});
        }
        return boxes;
    }
    // The red point markers' centres in document pixels.
    std::vector<platform::Point> RedPoints() const {
        std::vector<platform::Point> points;
        for (const DrawCall* call : CallsOf(DrawKind::Ellipse)) {
            if (call->state.brush.color == platform::Rgb(255, 0, 0))
                points.push_back({call->rect.left + 3, call->rect.top + 3});
        }
        return points;
    }
};

// A coefficient is its count divided by 32768, cut off and not rounded: 65535 gives 1.99997 and
// shows 1.999. An offset is the distance from 32768 in steps of 0.004 ms, so 250 counts above show
// 1.000 and count 0 shows -131.072. The sign keeps a column of its own, hence the blank in "-
// 1.000".
TEST_F(FuelPagesTest, InjectorCoefficientsAndTimeOffsets) {
    UseUnit(kLayout10);
    const int coefficients[] = {32768, 65535, 16384, 40000, 0, 1};
    const int offsets[] = {32768, 32768 + 250, 32768 - 250, 0, 65535, 32767};
    for (int k = 0; k < 6; ++k) {
        // The values are words, so consecutive cells lie two bytes apart.
        SetWord(pos::kCoefficients + 2 * k, coefficients[k]);
        SetWord(pos::kOffsets + 2 * k, offsets[k]);
    }
    Open();
    const char* shownCoefficients[] = {" 1.000", " 1.999", " 0.500", " 1.220", " 0.000", " 0.000"};
    const char* shownOffsets[] = {"  0.000",  "  1.000",  "- 1.000",
                                  "-131.072", " 131.068", "- 0.004"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(TextAt(79, 55 + 6 * k), shownCoefficients[k]) << k;
        EXPECT_EQ(TextAt(99, 55 + 6 * k), shownOffsets[k]) << k;
    }
    // No conversion coefficient without the 0x8C cell.
    EXPECT_EQ(FindText("燃料噴射時間変換係数"), nullptr);
}

TEST_F(FuelPagesTest, TheInjectorPageHighlightsTheCursorAndTheRangeEitherWay) {
    UseUnit(kLayout10);
    Open();
    struct Case {
        int cursor, first, last;
        std::vector<int> rows;  // coefficient rows highlighted
    };
    // The range 3 to 1 must light the same rows as 1 to 3, because a drag upwards leaves the ends
    // in that order. A first end of -1 means there is no range, and only the cursor's row lights
    // up even though the last end still holds 2.
    const Case cases[] = {
        {0, 0, 0, {0}}, {1, 1, 3, {1, 2, 3}}, {1, 3, 1, {1, 2, 3}}, {4, -1, 2, {4}}};
    for (const Case& c : cases) {
        view->m_nCursor = c.cursor;
        view->m_nSelFirst = c.first;
        view->m_nSelLast = c.last;
        Draw();
        std::vector<platform::Rect> expected;
        for (int row : c.rows)
            expected.push_back({76, 54 + 6 * row, 96, 60 + 6 * row});
        EXPECT_EQ(BlueBoxes(), expected) << c.cursor;
        for (int row : c.rows) {
            const std::vector<const DrawCall*> texts = CallsOf(DrawKind::Text);
            for (const DrawCall* call : texts) {
                // Only the text drawn at the value's own point in a highlighted row has to be
                // white; captions and the other rows are passed over.
                if (call->points.front() == platform::Point{Q(79), Q(55 + 6 * row)}) {
                    EXPECT_EQ(call->state.textColor, kWhite);
                }
            }
        }
    }
}

// Each field has its own unit: 2501 counts of 4 µs show 10.004 ms, the ratio 123 is in tenths, the
// load byte 10 counts in steps of 256 and shows 2560, and the primary minimum time 100 shows 400
// µs. The last of these appears only when the third argument of UseUnit is true.
TEST_F(FuelPagesTest, ThePrimarySecondaryFormShowsItsUnits) {
    UseUnit(kLayout30, 0, true);
    SetWord(36, 2501);  // 0x8D word 9: secondary minimum time
    SetWord(34, 123);   // word 8: valve-open ratio
    SetByte(186, 10);   // reduction wait load
    doc->m_wPrimaryInjMinTime = 100;
    Open();
    EXPECT_EQ(TextAt(28, 81), "10.004");
    EXPECT_EQ(TextAt(28, 101), "12.3");
    EXPECT_EQ(TextAt(88, 87), " 2560");
    EXPECT_EQ(TextAt(148, 81), "  400");
    EXPECT_NE(FindText("ﾌﾟﾗｲﾏﾘINJ最低噴射時間"), nullptr);

    // The unit changes beneath the open view, and one repaint has to remove both the caption and
    // the value.
    UseUnit(kLayout30);
    Draw();
    EXPECT_EQ(FindText("ﾌﾟﾗｲﾏﾘINJ最低噴射時間"), nullptr);
    EXPECT_EQ(TextAt(148, 81), "<none>");
}

TEST_F(FuelPagesTest, StartInjectionScaleAndCursorLimit) {
    UseUnit(kLayout10);
    Open();
    view->m_nCursor = 9;
    ShowTab(1);
    // The cursor is set again after the page change so that the next paint surely meets a value
    // beyond the six cells. The painter writes the limited cursor, 5, back into the view as well
    // as highlighting that cell: row 5 starts at quarter cell 42 + 5 * 6 = 72.
    view->m_nCursor = 9;
    Draw();
    EXPECT_EQ(view->m_nCursor, 5);
    EXPECT_EQ(BlueBoxes(), (std::vector<platform::Rect>{{120, 72, 140, 78}}));
    // All zero: full scale 5.
    EXPECT_EQ(view->m_anGraphMax[2], 5);
    EXPECT_EQ(ScaleLabels(20, 5),
              (std::vector<std::string>{"  0", "  1", "  2", "  3", "  4", "  5"}));
    for (const platform::Point& p : RedPoints())
        EXPECT_EQ(p.y, 21 * kCell);

    // 1500 counts (6 ms): t = 7, full scale 10; 999 (3.996 ms) plots at the 3 ms level.
    SetWord(pos::kStart, 1500);
    SetWord(pos::kStart + 2, 999);
    // The graph and its scale come from the view's snapshot, not straight from the document. After
    // a write behind the view's back the snapshot has to be retaken before the paint, or the old
    // curve and scale would be drawn.
    view->SnapshotPage();
    Draw();
    EXPECT_EQ(view->m_anGraphMax[2], 10);
    EXPECT_EQ(ScaleLabels(20, 10),
              (std::vector<std::string>{"  0", "  2", "  4", "  6", "  8", " 10"}));
    EXPECT_EQ(TextAt(124, 43), "  6.000");
    const std::vector<platform::Point> points = RedPoints();
    ASSERT_EQ(points.size(), 6u);
    // Index 4 is row 1, since the last row is drawn first. The plot uses whole milliseconds: 999 *
    // 4 / 1000 gives 3, and 3 * 156 / 10 = 46 pixels puts the marker at y = 252 - 46 = 206.
    EXPECT_EQ(points[4], (platform::Point{17 * kCell, 21 * kCell - 3 * 13 * kCell / 10}));
}

// A correction byte is a number of 64ths with the third decimal cut off: 10 gives 0.156 and 150
// gives 2.343. The byte at offset 12 counts in steps of 256, so 16 shows 4096. The scale leaves a
// fifth of headroom: 2.34375 * 1.2 is 281 hundredths, and 300 is the full scale that holds it.
TEST_F(FuelPagesTest, LowWaterCorrectionsAndTheirScale) {
    UseUnit(kLayout10);
    SetByte(pos::kLowWater, 10);
    SetByte(pos::kLowWater + 1, 100);
    SetByte(pos::kLowWater + 6, 150);
    SetByte(pos::kLowWater + 12, 16);
    doc->m_aVariant[28] = 10;
    Open();
    ShowTab(2);
    EXPECT_EQ(TextAt(126, 43), "0.156");
    EXPECT_EQ(TextAt(126, 49), "1.562");
    EXPECT_EQ(TextAt(146, 43), "2.343");
    EXPECT_EQ(TextAt(120, 85), " 4096");
    EXPECT_NE(FindText("低絶対圧"), nullptr);
    EXPECT_NE(FindText("絶対圧"), nullptr);
    EXPECT_NE(FindText("補正量"), nullptr);
    // Largest 150: t = 281, full scale 300.
    EXPECT_EQ(view->m_anGraphMax[3], 300);
    EXPECT_EQ(ScaleLabels(18, 300),
              (std::vector<std::string>{"0.00", "0.60", "1.20", "1.80", "2.40", "3.00"}));
}

// A temperature byte is the value in °C plus 80. The first breakpoint is left at 0, which would be
// -80 °C, and the view writes 140 (60 °C) into the document itself, so showing this page can
// change data. The bottom label is the text "0  " and not a formatted 0.00.
TEST_F(FuelPagesTest, HighWaterTemperaturesBelow60AreRaisedAndTheScaleStartsBlank) {
    UseUnit(kLayout10);
    SetByte(pos::kHighWaterTemp + 1, 200);
    SetByte(pos::kHighWaterCorrection, 128);
    Open();
    ShowTab(3);
    EXPECT_EQ(Byte(pos::kHighWaterTemp), 140);
    EXPECT_EQ(TextAt(118, 43), " 60");
    EXPECT_EQ(TextAt(118, 49), "120");
    EXPECT_EQ(view->m_anGraphMax[0], 150);
    EXPECT_EQ(ScaleLabels(18, 150),
              (std::vector<std::string>{"0  ", "0.30", "0.60", "0.90", "1.20", "1.50"}));
    // Row 1 (200, 120 °C) at x 16 cells.
    const std::vector<platform::Point> points = RedPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 16 * kCell);
}

// One row of three breakpoints and the axis it must produce. The temperatures are raw bytes, 80
// above the value in °C, while the ticks are in °C from left to right.
struct IntakeTicksCase {
    int temps[3];
    int ticks[5];
};

TEST_F(FuelPagesTest, HighIntakeTicksFitTheBreakpoints) {
    UseUnit(kLayout10);
    Open();
    // The inner ticks advance by a quarter of the span cut to whole degrees, and the last tick is
    // the upper end itself. The final case shows the difference: from -90 to -40 the step is 50 /
    // 4 = 12, giving -78, -66 and -54, and then -40 where a further step would give -42.
    const IntakeTicksCase cases[] = {{{140, 120, 100}, {10, 25, 40, 55, 70}},
                                     {{0, 0, 0}, {-90, -85, -80, -75, -70}},
                                     {{133, 110, 95}, {-10, 10, 30, 50, 70}},
                                     {{15, 10, 5}, {-90, -78, -66, -54, -40}}};
    for (const IntakeTicksCase& c : cases) {
        for (int k = 0; k < 3; ++k)
            SetByte(pos::kHighIntakeTemp + k, c.temps[k]);
        ShowTab(4);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(view->m_anIntakeTicks[static_cast<std::size_t>(k)], c.ticks[k]) << c.temps[0];
    }
    // 60, 40, 20 °C at 9⅙, 13.5 and 17⅚ cells (row 2 first).
    for (int k = 0; k < 3; ++k)
        SetByte(pos::kHighIntakeTemp + k, 140 - 20 * k);
    // These bytes equal the first case above, so the axis runs from 10 to 70 °C over 156 pixels
    // starting at x = 84. The middle breakpoint, 40 °C, lies halfway, at 84 + 78 = 162.
    ShowTab(4);
    const std::vector<platform::Point> points = RedPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 110);  // (20 × 12 × 13) / 60 + 84
    EXPECT_EQ(points[1].x, 162);
    EXPECT_EQ(points[2].x, 214);
}

TEST_F(FuelPagesTest, HighIntakePointsStandOnTheAxisWhenTheRowsAreOutOfOrder) {
    UseUnit(kLayout10);
    Open();
    // Row 0 lowest: hi - lo <= 0.
    SetByte(pos::kHighIntakeTemp, 90);
    SetByte(pos::kHighIntakeTemp + 1, 150);
    SetByte(pos::kHighIntakeTemp + 2, 200);
    ShowTab(4);
    // This guards the test's own premise. With a span of zero or less a position cannot be scaled
    // between the axis ends, so every marker has to fall back to the left axis at 7 cells.
    ASSERT_LE(view->m_anIntakeTicks[4] - view->m_anIntakeTicks[0], 0);
    for (const platform::Point& p : RedPoints())
        EXPECT_EQ(p.x, 7 * kCell);
    // The eraser uses the same points.
    view->m_nCursor = 3;
    Key(platform::key::kPrior);
    for (const DrawCall* call : CallsOf(DrawKind::Ellipse)) {
        // A white marker wipes out an old one. It has to use the same fallback as the red markers,
        // or the old ones would stay on the screen.
        if (call->state.brush.color == kWhite) {
            EXPECT_EQ(call->rect.left + 3, 7 * kCell);
        }
    }
}

// An intake coefficient counts in 256ths: 256 shows 1.000 and 320 is 1.25. With a fifth of
// headroom 1.25 becomes 1.5, which is exactly the full scale of 1500 thousandths. For 65535 no
// scale entry is large enough, and the choice has to stop at the last one.
TEST_F(FuelPagesTest, IntakeCoefficientsAndTheirScale) {
    UseUnit(kLayout10);
    SetWord(pos::kIntake, 256);
    SetWord(pos::kIntake + 2, 320);
    Open();
    ShowTab(5);
    EXPECT_EQ(TextAt(122, 43), " 1.000");
    EXPECT_EQ(view->m_anGraphMax[2], 1500);
    EXPECT_EQ(ScaleLabels(18, 1500),
              (std::vector<std::string>{" 0.0", " 0.3", " 0.6", " 0.9", " 1.2", " 1.5"}));
    SetWord(pos::kIntake, 65535);
    view->SnapshotPage();
    Draw();
    EXPECT_EQ(TextAt(122, 43), "255.996");
    // Beyond the last scale entry: the last entry.
    EXPECT_EQ(view->m_anGraphMax[2], 65535);
}

// A voltage byte spans 5 V over 256 steps, so the largest, 255, shows 4.980 and never 5.000. A
// correction byte counts in 128ths: 140 is 1.09375 and is cut to 1.093.
TEST_F(FuelPagesTest, ThrottleVoltagesAndCorrections) {
    UseUnit(kLayout10);
    SetByte(pos::kThrottleVolts, 255);
    SetByte(pos::kThrottleVolts + 1, 51);
    SetByte(pos::kThrottleCorrection, 128);
    SetByte(pos::kThrottleCorrection + 1, 140);
    Open();
    ShowTab(6);
    EXPECT_EQ(TextAt(104, 43), "4.980");
    EXPECT_EQ(TextAt(104, 49), "0.996");
    EXPECT_EQ(TextAt(126, 43), "1.000");
    EXPECT_EQ(TextAt(126, 49), "1.093");
}

TEST_F(FuelPagesTest, DeadTimeValuesScaleAndBothRows) {
    UseUnit(kLayout30);
    SetWord(pos::kDeadTime, 65535);
    SetWord(pos::kDeadTime + 2, 1);
    Open();
    ShowTab(7);
    EXPECT_EQ(TextAt(128, 43), "262.140");
    EXPECT_EQ(TextAt(128, 49), "0.004");

    // 1100 counts are 4.4 ms; with a fifth of headroom that is 528 hundredths, and the next full
    // scale is 750. The cursor is deliberately placed outside the range 2 to 4.
    SetWord(pos::kDeadTime, 1100);
    view->m_nCursor = 7;
    view->m_nSelFirst = 2;
    view->m_nSelLast = 4;
    view->SnapshotPage();
    Draw();
    EXPECT_EQ(view->m_anGraphMax[1], 750);
    EXPECT_EQ(ScaleLabels(18, 750),
              (std::vector<std::string>{"0.00", "1.50", "3.00", "4.50", "6.00", "7.50"}));
    // The range lights cells 2 to 4 in the first column, and the cursor lights its own cell as
    // well. Cell 7 is row 1 of the second column, because each column holds six cells.
    EXPECT_EQ(BlueBoxes(),
              (std::vector<platform::Rect>{
                  {120, 54, 144, 60}, {120, 60, 144, 66}, {120, 66, 144, 72}, {144, 48, 168, 54}}));
    // The cursor's marker sits on point 1 of the secondary curve (x 17 cells, baseline).
    const std::vector<const DrawCall*> ellipses = CallsOf(DrawKind::Ellipse);
    // The check stops the test before back() is called on an empty list.
    ASSERT_FALSE(ellipses.empty());
    EXPECT_EQ(ellipses.back()->state.brush.color, kBlue);
    EXPECT_EQ(ellipses.back()->rect.left + 3, 17 * kCell);
    EXPECT_EQ(ellipses.back()->rect.top + 3, 21 * kCell);
    // Six red markers for each of the two curves. The blue cursor marker is drawn on top of its
    // red one and does not replace it, so the count stays at twelve.
    EXPECT_EQ(RedPoints().size(), 12u);
}

// This unit has only the first dead time row, so the cursor is held at 5, whereas the two-row unit
// above accepts 7. With all values zero the scale takes its smallest entry, 5 hundredths of a
// millisecond, so there is no division by zero.
TEST_F(FuelPagesTest, DeadTimeAllZeroAndTheCursorLimitOfOneRow) {
    UseUnit(kLayout10);
    Open();
    ShowTab(7);
    view->m_nCursor = 9;
    Draw();
    EXPECT_EQ(view->m_nCursor, 5);
    EXPECT_EQ(view->m_anGraphMax[1], 5);
    EXPECT_EQ(ScaleLabels(18, 5),
              (std::vector<std::string>{"0.00", "0.01", "0.02", "0.03", "0.04", "0.05"}));
}

// A speed byte counts in steps of 40, so 150 shows 6000. The acceleration points use a quarter of
// the throttle page's voltage step, 5 / 1024 V: 255 shows 1.245 and 200 shows 0.976.
TEST_F(FuelPagesTest, AccelerationPagesShowSpeedsVoltagesAndCoefficients) {
    UseUnit(kLayout10);
    SetByte(pos::kAccelSpeed, 150);
    SetByte(pos::kAccelPoints, 255);
    SetByte(pos::kAccelPoints + 1, 200);
    SetWord(pos::kAccelCoefficients, 256);
    Open();
    ShowTab(8);
    EXPECT_EQ(TextAt(104, 43), " 6000");
    EXPECT_EQ(RedPoints()[0].x, 14 * kCell + kCell / 2);
    EXPECT_EQ(view->m_anGraphMax[5], 5);
    EXPECT_EQ(ScaleLabels(18, 5),
              (std::vector<std::string>{" 0.0", " 0.1", " 0.2", " 0.3", " 0.4", " 0.5"}));
    ShowTab(9);
    EXPECT_EQ(TextAt(118, 43), "1.245");
    EXPECT_EQ(TextAt(118, 49), "0.976");
    EXPECT_EQ(TextAt(138, 43), "1.000");
    EXPECT_EQ(view->m_anGraphMax[6], 100);
    EXPECT_NE(FindText(" .2"), nullptr);
}

// The fuel temperature coefficients count in 256ths, the MOP ones in 128ths, so 256 on one page
// and 128 on the other both show 1.000. The largest, 300, is 1.17; with headroom that is 140
// hundredths, and 150 is chosen.
TEST_F(FuelPagesTest, FuelTemperatureAndMopCoefficients) {
    UseUnit(kLayout30);
    const int points[] = {200, 150, 100};  // 120, 70, 20 °C
    const int coefficients[] = {300, 256, 200};
    for (int k = 0; k < 3; ++k) {
        SetByte(pos::kFuelTempPoints + k, points[k]);
        SetWord(pos::kFuelTempCoefficients + 2 * k, coefficients[k]);
    }
    // The lowest byte shows -80: the 80-degree offset applies here too, and this page does not
    // raise a low point.
    SetByte(pos::kMopPoints, 0);
    SetByte(pos::kMopCoefficients, 128);
    SetByte(pos::kMopCoefficients + 1, 255);
    Open();
    ShowTab(10);
    EXPECT_EQ(TextAt(138, 49), "1.000");
    EXPECT_EQ(view->m_anGraphMax[4], 150);
    EXPECT_EQ(ScaleLabels(18, 150),
              (std::vector<std::string>{"0.00", "0.30", "0.60", "0.90", "1.20", "1.50"}));
    ShowTab(11);
    EXPECT_EQ(TextAt(138, 43), "1.000");
    EXPECT_EQ(TextAt(138, 49), "1.992");
    EXPECT_EQ(TextAt(118, 43), "-80");
}

// 250 counts of 4 µs show 1000. White text proves that the value stands in the highlighted cell.
TEST_F(FuelPagesTest, FuelCutRecoveryShowsMicrosecondsInItsBox) {
    UseUnit(kLayout10, 0, true);
    doc->m_wFuelCutRecovery = 250;
    Open();
    ShowTab(1, true);
    EXPECT_NE(FindText(" 1000"), nullptr);
    EXPECT_EQ(FindText(" 1000")->state.textColor, kWhite);

    // With -1 here the page has no value to show. The painter then has to pull the cursor back
    // from 3 to 0, so that no key acts on a cell that is not there.
    doc->m_aExtVariant[4] = -1;
    view->m_nCursor = 3;
    Draw();
    EXPECT_EQ(FindText(" 1000"), nullptr);
    EXPECT_EQ(view->m_nCursor, 0);
}

}  // namespace
}  // namespace fueltest
