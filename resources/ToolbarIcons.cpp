/*
 * Holds the picture of every toolbar button as small vector drawings and ties each to its command.
 * Small helpers make single shapes, named shape lists combine them into symbols, and operator+
 * lays one symbol over another. Coordinates follow a grid of about 16 by 16 with y growing
 * downward, and within a list later shapes are meant to cover earlier ones, so order matters.
 * ToolbarIcons puts the symbols into one table on its first call and returns that same table
 * afterwards.
 */
#include "resources/ToolbarIcons.h"

#include "platform/command.h"
#include "resources/CommandIds.h"

using namespace cmdid;
namespace fw = platform::cmd;

namespace {

using platform::Color;
using platform::IconShape;
using platform::Point;
using platform::Rgb;
using Kind = IconShape::Kind;
using Shapes = std::vector<IconShape>;

// The palette is shared by all symbols, so changing a colour here changes every icon that uses it.
constexpr Color kInk = Rgb(50, 50, 50);
constexpr Color kGrey = Rgb(130, 130, 130);
constexpr Color kPaper = Rgb(255, 255, 255);
// Fill and edge of the spark; the fill also colours the warning triangle.
constexpr Color kSparkFill = Rgb(255, 205, 0);
constexpr Color kSparkEdge = Rgb(190, 90, 0);
constexpr Color kValve = Rgb(120, 60, 170);
// Also the general blue of the disk, fan, information, question, undo, redo and revert pictures,
// not just of the injector.
constexpr Color kInjector = Rgb(30, 90, 200);
constexpr Color kFuel = Rgb(40, 150, 60);
constexpr Color kAir = Rgb(60, 150, 210);
constexpr Color kRed = Rgb(210, 40, 30);
constexpr Color kGreen = Rgb(40, 170, 60);
// Gold fill goes with the brown edge below in the padlock, key, ruler and folder.
constexpr Color kGold = Rgb(220, 170, 40);
constexpr Color kBrown = Rgb(140, 100, 20);
constexpr Color kSteel = Rgb(170, 175, 185);

// An open path through the points in order: it is not closed and gets no fill of its own. Only
// lines can choose their width; the filled shapes below have an outline of 1.
IconShape Line(Color color, std::vector<Point> points, int width = 1) {
    return {Kind::Line, {platform::PenStyle::Solid, width, color}, {}, std::move(points)};
}

// The points are the corners in order; the last need not repeat the first, as the shape closes
// itself.
IconShape Polygon(Color edge, Color fill, std::vector<Point> points) {
    return {Kind::Polygon, {platform::PenStyle::Solid, 1, edge}, {false, fill}, std::move(points)};
}

// The two points are opposite corners of the rectangle around the ellipse, not a centre and a
// radius.
IconShape Ellipse(Color edge, Color fill, Point from, Point to) {
    return {Kind::Ellipse, {platform::PenStyle::Solid, 1, edge}, {false, fill}, {from, to}};
}

IconShape Box(Color edge, Color fill, Point from, Point to) {
    return {Kind::Box, {platform::PenStyle::Solid, 1, edge}, {false, fill}, {from, to}};
}

// Takes the first list by value and appends to that copy, so the shared symbols stay unchanged.
// The right operand ends up on top: in kTableForm + kSpark the five table shapes come first and
// the spark sixth, covering the grid where both reach x 6 to 7.
Shapes operator+(Shapes first, const Shapes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The two forms a map is shown in, drawn in the top right corner of its
// buttons: a table grid or a graph's curve.
const Shapes kTableForm = {
    Box(kGrey, kPaper, {6, 0}, {15, 9}), Line(kGrey, {{9, 0}, {9, 9}}),
    Line(kGrey, {{12, 0}, {12, 9}}),     Line(kGrey, {{6, 3}, {15, 3}}),
    Line(kGrey, {{6, 6}, {15, 6}}),
};
// The axes run down the left and along the bottom of the same area as the table's box, x 6 to 15
// and y 0 to 9, so each subject symbol fits with either form.
const Shapes kGraphForm = {
    Line(kGrey, {{6, 0}, {6, 9}, {15, 9}}),
    Line(kRed, {{7, 8}, {9, 7}, {11, 4}, {13, 2}, {15, 1}}),
};

// What a map or setting is about, drawn in the bottom left corner.
const Shapes kSpark = {
    Polygon(kSparkEdge, kSparkFill, {{4, 3}, {0, 10}, {3, 10}, {1, 15}, {7, 7}, {4, 7}, {6, 3}}),
};
// Like the other subjects, it stays within x 0 to 7 and y 3 to 15, which leaves the bottom right
// of a map button free.
const Shapes kValveSymbol = {
    Line(kValve, {{3, 3}, {3, 12}}, 2),
    Polygon(kValve, kValve, {{0, 15}, {2, 13}, {5, 13}, {7, 15}}),
};
const Shapes kInjectorSymbol = {
    Box(kInjector, kInjector, {1, 3}, {6, 8}),
    Polygon(kInjector, kInjector, {{2, 9}, {5, 9}, {4, 11}, {3, 11}}),
    Line(kInjector, {{3, 12}, {1, 15}}),
    Line(kInjector, {{4, 12}, {6, 15}}),
};
const Shapes kDrop = {
    Polygon(kFuel, kFuel, {{3, 3}, {4, 3}, {7, 9}, {7, 12}, {5, 14}, {2, 14}, {0, 12}, {0, 9}}),
};

// Symbols that fill the whole button.
const Shapes kTraceSymbol = {
    Box(kGrey, kPaper, {0, 0}, {15, 15}),
    Line(kGrey, {{5, 0}, {5, 15}}),
    Line(kGrey, {{10, 0}, {10, 15}}),
    Line(kGrey, {{0, 5}, {15, 5}}),
    Line(kGrey, {{0, 10}, {15, 10}}),
    Line(kRed, {{2, 13}, {4, 9}, {8, 8}, {11, 4}, {13, 2}}, 2),
};
// Three axes meet at (3, 12), the slanting one suggesting depth. The arc ends at (7, 2), inside
// the arrowhead, so no gap shows between them.
const Shapes kAngleSymbol = {
    Line(kInk, {{3, 1}, {3, 12}, {15, 12}}),
    Line(kInk, {{3, 12}, {0, 15}}),
    Line(kInjector, {{13, 8}, {12, 5}, {10, 3}, {7, 2}}, 2),
    Polygon(kInjector, kInjector, {{5, 2}, {8, 0}, {8, 4}}),
};
// Three buttons use this symbol: alone, with kCheckMark, and with the letters "ID". A change here
// alters all of them.
const Shapes kAirSymbol = {
    Line(kAir, {{0, 3}, {7, 3}, {9, 2}, {9, 0}}, 2),
    Line(kAir, {{0, 7}, {12, 7}, {14, 5}, {13, 3}}, 2),
    Line(kAir, {{0, 11}, {8, 11}, {10, 13}, {9, 15}}, 2),
};
// Made to lie over another symbol, in the bottom right; kAirFlowSelect adds it last so that it
// stays visible above the air lines.
const Shapes kCheckMark = {
    Line(kGreen, {{8, 12}, {10, 14}, {15, 8}}, 2),
};
// The face comes first because its fill would hide the ticks and needle. The needle ends on the
// tick at (12, 4) and covers it.
const Shapes kGauge = {
    Ellipse(kInk, kPaper, {0, 0}, {15, 15}),
    Line(kInk, {{3, 10}, {4, 9}}),
    Line(kInk, {{3, 4}, {4, 5}}),
    Line(kInk, {{8, 2}, {8, 3}}),
    Line(kInk, {{12, 4}, {11, 5}}),
    Line(kRed, {{7, 8}, {12, 4}}, 2),
};
// One bent line makes both hands: from (8, 3) to the centre at (8, 8), then right to (12, 8),
// showing three o'clock.
const Shapes kClock = {
    Ellipse(kInk, Rgb(255, 245, 200), {0, 0}, {15, 15}),
    Line(kInk, {{8, 3}, {8, 8}, {12, 8}}, 2),
};
// The red knob comes last, so it covers the upper end of the middle slot.
const Shapes kShiftGate = {
    Line(kInk, {{2, 2}, {2, 13}}, 2),    Line(kInk, {{7, 2}, {7, 13}}, 2),
    Line(kInk, {{12, 2}, {12, 13}}, 2),  Line(kInk, {{2, 8}, {12, 8}}, 2),
    Ellipse(kRed, kRed, {6, 1}, {9, 4}),
};
// Two equal pulses, high at x 2 to 6 and 9 to 13. The wave keeps to the upper half, y 1 to 7; both
// buttons that use it add letters.
const Shapes kSquareWave = {
    Line(kInjector,
         {{0, 7}, {2, 7}, {2, 1}, {6, 1}, {6, 7}, {9, 7}, {9, 1}, {13, 1}, {13, 7}, {15, 7}}, 2),
};
// The body starts at y 5 and the ring ends at y 6, so the body, drawn second, overlaps the ring
// and the two look joined.
const Shapes kWeight = {
    Ellipse(kInk, kPaper, {5, 1}, {10, 6}),
    Polygon(kInk, kInk, {{2, 14}, {4, 5}, {11, 5}, {13, 14}}),
};
// The plug is a stack of boxes whose rows follow one another without overlap: 0 to 1, 2 to 6, 7 to
// 9 and 10 to 12. Moving one means moving those below it, the electrode and the thread line at y
// 11.
const Shapes kSparkPlug = {
    Box(kInk, kInk, {6, 0}, {8, 1}),
    Box(kGrey, kPaper, {5, 2}, {9, 6}),
    Box(kInk, kSteel, {3, 7}, {11, 9}),
    Box(kInk, kSteel, {5, 10}, {9, 12}),
    Line(kInk, {{5, 11}, {9, 11}}),
    Line(kInk, {{7, 13}, {7, 15}, {10, 15}}),
    Polygon(kSparkEdge, kSparkFill, {{12, 11}, {13, 13}, {15, 12}, {14, 14}, {15, 15}, {12, 15}}),
};
const Shapes kFuelPump = {
    Box(kInk, kRed, {1, 1}, {9, 15}),
    Box(kInk, kPaper, {3, 3}, {7, 6}),
    Line(kInk, {{9, 5}, {12, 5}, {13, 7}, {13, 12}, {15, 12}, {15, 3}, {13, 1}}),
};
// The needle starts at (8, 10), and the hub box drawn after it covers that end.
const Shapes kTacho = {
    Ellipse(kInk, kPaper, {0, 2}, {15, 17}),
    Line(kRed, {{12, 5}, {14, 8}}, 2),
    Line(kInk, {{2, 9}, {3, 9}}),
    Line(kInk, {{4, 5}, {5, 6}}),
    Line(kInk, {{8, 3}, {8, 4}}),
    Line(kInk, {{8, 10}, {4, 6}}, 2),
    Box(kInk, kInk, {7, 9}, {9, 11}),
};
// The outlet comes first so that the round housing covers its inner corner and both read as one
// casing. The two ellipses share the centre (6.5, 8.5).
const Shapes kTurbo = {
    Box(kInk, kSteel, {9, 0}, {15, 5}),
    Ellipse(kInk, kSteel, {0, 2}, {13, 15}),
    Ellipse(kInk, kPaper, {4, 6}, {9, 11}),
    Line(kInk, {{6, 8}, {7, 9}}),
};
const Shapes kSequence = {
    Box(kInk, kSteel, {0, 0}, {4, 4}),
    Box(kInk, kSteel, {11, 0}, {15, 4}),
    Line(kInk, {{5, 2}, {9, 2}}),
    Polygon(kInk, kInk, {{8, 0}, {10, 2}, {8, 4}}),
};
// The arc's last point, (14, 5), lies inside the arrowhead, which makes the loop run clockwise.
const Shapes kLoop = {
    Line(kGreen, {{3, 8}, {2, 5}, {4, 2}, {8, 1}, {12, 2}, {14, 5}}, 2),
    Polygon(kGreen, kGreen, {{11, 5}, {15, 8}, {15, 4}}),
};
// The hub is last, to cover the place where the three blades meet.
const Shapes kFan = {
    Polygon(kInjector, kInjector, {{7, 6}, {4, 2}, {6, 0}, {10, 1}, {9, 6}}),
    Polygon(kInjector, kInjector, {{9, 8}, {14, 7}, {15, 10}, {12, 13}, {8, 10}}),
    Polygon(kInjector, kInjector, {{6, 9}, {4, 13}, {2, 13}, {1, 9}, {5, 7}}),
    Ellipse(kInk, kInk, {6, 6}, {9, 9}),
};
const Shapes kWarning = {
    Polygon(kInk, kSparkFill, {{7, 1}, {8, 1}, {15, 14}, {0, 14}}),
    Line(kInk, {{7, 5}, {7, 9}}, 2),
    Line(kInk, {{7, 11}, {7, 12}}, 2),
};
const Shapes kHandheld = {
    Box(kInk, kGrey, {3, 0}, {12, 15}), Box(kInk, Rgb(190, 230, 170), {5, 2}, {10, 6}),
    Box(kInk, kInk, {5, 9}, {6, 10}),   Box(kInk, kInk, {9, 9}, {10, 10}),
    Box(kInk, kInk, {5, 12}, {6, 13}),  Box(kInk, kInk, {9, 12}, {10, 13}),
};
// The shackle's ends reach y 7, the top edge of the body, which is drawn over them.
const Shapes kPadlock = {
    Line(kInk, {{4, 7}, {4, 4}, {6, 1}, {9, 1}, {11, 4}, {11, 7}}, 2),
    Box(kBrown, kGold, {2, 7}, {13, 15}),
    Line(kInk, {{7, 10}, {7, 12}}, 2),
};
// The arrow's tip at (9, 8) touches the left edge of the unit's box.
const Shapes kSendToUnit = {
    Box(kInk, kInk, {9, 2}, {15, 13}),
    Box(kPaper, kGreen, {11, 4}, {13, 6}),
    Line(kRed, {{0, 8}, {6, 8}}, 2),
    Polygon(kRed, kRed, {{5, 4}, {9, 8}, {5, 12}}),
};
const Shapes kKey = {
    Ellipse(kBrown, kGold, {0, 4}, {6, 10}), Line(kBrown, {{6, 7}, {15, 7}}, 2),
    Line(kBrown, {{12, 8}, {12, 10}}, 2),    Line(kBrown, {{14, 8}, {14, 11}}, 2),
    Box(kBrown, kBrown, {2, 6}, {3, 8}),
};
// Here the arrowhead sits on the line's first point, (11, 2), so the arrow reads from (4, 11) up
// and round to the right.
const Shapes kRestart = {
    Line(kRed, {{11, 2}, {8, 1}, {4, 2}, {2, 5}, {2, 8}, {4, 11}}, 2),
    Polygon(kRed, kRed, {{9, 0}, {13, 2}, {10, 5}}),
};
const Shapes kLamps = {
    Ellipse(kInk, kGreen, {0, 0}, {6, 6}),
    Ellipse(kInk, kRed, {9, 0}, {15, 6}),
    Box(kInk, kSteel, {0, 9}, {15, 15}),
    Box(kInk, kInk, {1, 10}, {7, 14}),
};
const Shapes kChart = {
    Line(kInk, {{1, 0}, {1, 14}, {15, 14}}),
    Line(kRed, {{2, 11}, {5, 6}, {8, 9}, {11, 3}, {14, 5}}, 2),
    Line(kInjector, {{2, 13}, {6, 11}, {10, 12}, {14, 9}}),
};
// Marks stand every 3 rows, alternately long (to x 9) and short (to x 7).
const Shapes kRuler = {
    Box(kBrown, kGold, {5, 0}, {11, 15}), Line(kInk, {{5, 2}, {9, 2}}),
    Line(kInk, {{5, 5}, {7, 5}}),         Line(kInk, {{5, 8}, {9, 8}}),
    Line(kInk, {{5, 11}, {7, 11}}),       Line(kInk, {{5, 14}, {9, 14}}),
};

// Drawn in place of the theme's standard icons where the theme lacks them.
const Shapes kFolder = {
    Polygon(kBrown, kGold, {{0, 3}, {5, 3}, {7, 5}, {15, 5}, {15, 14}, {0, 14}}),
};
const Shapes kDisk = {
    Box(kInk, kInjector, {1, 1}, {14, 14}),
    Box(kInk, kPaper, {4, 1}, {11, 6}),
    Box(kInk, kSteel, {4, 10}, {11, 14}),
};
// The lower sheet comes after the body so that it appears to hang out in front of it.
const Shapes kPrinter = {
    Box(kInk, kPaper, {4, 0}, {11, 5}),
    Box(kInk, kSteel, {0, 5}, {15, 11}),
    Box(kInk, kPaper, {3, 9}, {12, 15}),
};
const Shapes kInfo = {
    Ellipse(kInjector, kInjector, {0, 0}, {15, 15}),
    Box(kPaper, kPaper, {7, 3}, {8, 4}),
    Box(kPaper, kPaper, {7, 6}, {8, 12}),
};
const Shapes kQuestion = {
    Ellipse(kInjector, kInjector, {0, 0}, {15, 15}),
    Line(kPaper, {{5, 5}, {6, 3}, {9, 3}, {10, 5}, {8, 8}, {8, 9}}, 2),
    Box(kPaper, kPaper, {7, 11}, {8, 12}),
};
const Shapes kPlay = {Polygon(kGreen, kGreen, {{3, 1}, {13, 8}, {3, 14}})};
const Shapes kStopSquare = {Box(kRed, kRed, {2, 2}, {13, 13})};
const Shapes kPauseBars = {Box(kInk, kInk, {3, 2}, {6, 13}), Box(kInk, kInk, {9, 2}, {12, 13})};
const Shapes kUndoArrow = {
    Line(kInjector, {{13, 13}, {13, 8}, {11, 6}, {4, 6}}, 2),
    Polygon(kInjector, kInjector, {{0, 6}, {5, 2}, {5, 10}}),
};
// The mirror image of kUndoArrow: every x becomes 15 - x, so 13 turns into 2 and the tip moves
// from 0 to 15. Change the two together to keep them a pair.
const Shapes kRedoArrow = {
    Line(kInjector, {{2, 13}, {2, 8}, {4, 6}, {11, 6}}, 2),
    Polygon(kInjector, kInjector, {{15, 6}, {10, 2}, {10, 10}}),
};
const Shapes kRevert = {
    Line(kInjector, {{4, 3}, {8, 2}, {12, 4}, {13, 8}, {11, 12}, {7, 13}, {4, 11}}, 2),
    Polygon(kInjector, kInjector, {{1, 1}, {6, 1}, {5, 6}}),
};

}  // namespace

// The reference stays valid until the program's static objects are destroyed. The first call
// copies the symbols above, which are themselves set up at start-up, so it must not come from
// another file's static initialiser, where they may still be empty.
const std::vector<platform::ToolIcon>& ToolbarIcons() {
    // Each row gives the command, the theme icon's name (empty if there is none to ask for), the
    // drawn shapes and the letters that tell similar buttons apart. The table and graph rows of
    // one map share their subject and letters and differ only in the form: kVvtInMapTable and
    // kVvtInMapGraph both have the valve and "IN".
    static const std::vector<platform::ToolIcon> icons = {
        // Standard actions: the theme's icon, drawn where it has none.
        {fw::kFileNew, "document-open", kFolder, ""},
        {kSave, "document-save", kDisk, ""},
        {fw::kFilePrint, "document-print", kPrinter, ""},
        {fw::kAppAbout, "help-about", kInfo, ""},
        {fw::kContextHelp, "help-whatsthis", kQuestion, ""},
        {kMonitorStart, "media-playback-start", kPlay, ""},
        {kMonitorStop, "media-playback-stop", kStopSquare, ""},
        {kMonitorPause, "media-playback-pause", kPauseBars, ""},
        {kUndo, "edit-undo", kUndoArrow, ""},
        {kRedo, "edit-redo", kRedoArrow, ""},
        {kReset, "document-revert", kRevert, ""},
        // Monitor.
        {kGraphSetting, "", kChart, ""},
        {kScale, "", kRuler, ""},
        // Maps: what the map is about, whether a table or a graph, and which of its kind.
        {kGhostMapTrace, "", kTraceSymbol, ""},
        {kIgnitionMapTable, "", kTableForm + kSpark, ""},
        {kIgnitionMapGraph, "", kGraphForm + kSpark, ""},
        {kIgnitionMap2Table, "", kTableForm + kSpark, "Tr"},
        {kIgnitionMap2Graph, "", kGraphForm + kSpark, "Tr"},
        {kIgnitionMapRegularTable, "", kTableForm + kSpark, "R"},
        {kIgnitionMapRegularGraph, "", kGraphForm + kSpark, "R"},
        {kVvtInMapTable, "", kTableForm + kValveSymbol, "IN"},
        {kVvtInMapGraph, "", kGraphForm + kValveSymbol, "IN"},
        {kVvtExMapTable, "", kTableForm + kValveSymbol, "EX"},
        {kVvtExMapGraph, "", kGraphForm + kValveSymbol, "EX"},
        {kJetTimeMapTable, "", kTableForm + kInjectorSymbol, ""},
        {kJetTimeMapGraph, "", kGraphForm + kInjectorSymbol, ""},
        {kJetTimeHiMapTable, "", kTableForm + kInjectorSymbol, "Hi"},
        {kJetTimeHiMapGraph, "", kGraphForm + kInjectorSymbol, "Hi"},
        {kFuelMapTable, "", kTableForm + kDrop, ""},
        {kFuelMapGraph, "", kGraphForm + kDrop, ""},
        {kGraphAngle, "", kAngleSymbol, ""},
        // Setup items and setting views.
        {kAirFlowSetting, "", kAirSymbol, ""},
        {kAirFlowSelect, "", kAirSymbol + kCheckMark, ""},
        {kPressureSensor, "", kGauge, "P"},
        {kPressureReadTiming, "", kClock, "P"},
        {kIdleIgSetting, "", kSpark, "ID"},
        {kIgnitionSetting, "", kSparkPlug, ""},
        {kFuelSetting, "", kFuelPump, ""},
        {kShiftMapSetting, "", kShiftGate, ""},
        {kSltDutySetting, "", kSquareWave, "SLT"},
        {kIdleDSetting, "", kSquareWave, "ID"},
        {kLoadSetting, "", kWeight, ""},
        {kRevSetting, "", kTacho, ""},
        {kBoostSetting, "", kTurbo, ""},
        {kSequentialSetting, "", kSequence, "SEQ"},
        {kO2Feedback, "", kLoop, "O2"},
        {kFanSetting, "", kFan, ""},
        {kWarningSetting, "", kWarning, ""},
        {kKerrolSetting, "", kHandheld, ""},
        {kLockUpSetting, "", kPadlock, ""},
        {kIdleAirSetting, "", kAirSymbol, "ID"},
        {kQvTransmit, "", kSendToUnit, ""},
        {kPasswordSetting, "", kKey, ""},
        {kInitialization, "", kRestart, "INI"},
        {kSensorDisplay, "", kLamps, ""},
    };
    return icons;
}
