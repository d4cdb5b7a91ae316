// The per-map value rules of the map view: ranges, shown texts, typed values,
// short cell texts, axis sets and the senders of the current map.

#include <optional>
#include <string>
#include <vector>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/number.h"

namespace maptest {
namespace {

// Records which whole-map and axis senders ran.
class SenderLogDoc : public CQVCOMDoc {
public:
    // The names in the order of the calls, so that a test can check order and repeats as well as
    // which sender ran.
    std::vector<std::string> sent;
    void SendFuelMap() override { sent.push_back("fuel"); }
    void SendIgnitionMap() override { sent.push_back("ignition"); }
    void SendIgnitionMap2() override { sent.push_back("ignition2"); }
    void SendVvtInMap() override { sent.push_back("vvtin"); }
    void SendVvtExMap() override { sent.push_back("vvtex"); }
    void SendInjectionMap() override { sent.push_back("injection"); }
    void SendInjectionMapHi() override { sent.push_back("injectionhi"); }
    // The last letter of the three axis names is the set's letter in the axis test, which builds
    // the expected entry as "axes" plus that letter.
    void SendMapAxes() override { sent.push_back("axesA"); }
    void SendMapAxesLo() override { sent.push_back("axesB"); }
    void SendMapAxesHi() override { sent.push_back("axesC"); }
};

class MapValuesTest : public MapViewTest {
protected:
    MapValuesTest() {
        auto logging = std::make_unique<SenderLogDoc>();
        // The plain pointer stays good after the move below: moving a unique_ptr hands over
        // ownership and leaves the object where it is. It gives access to sent, which the base
        // type does not have.
        log = logging.get();
        logging->m_nFontSize = kFontSize;
        FillAxes(*logging);
        // Done in the constructor, so that the logging document is in place before a test calls
        // Open().
        doc = std::move(logging);
    }

    std::string Shown(int kind, std::uint16_t raw) {
        view->m_nMapKind = kind;
        std::string text;
        // The last argument 0 asks for raw to text; the number before it is not needed in that
        // direction.
        view->ConvertMapValue(raw, text, 0, 0);
        return text;
    }
    // The raw value of a typed text, as the entries read it.
    int Typed(int kind, const std::string& text) {
        view->m_nMapKind = kind;
        const std::optional<float> x = platform::ParseTypedNumber(text);
        // A text that does not parse is reported but does not stop the helper, hence the
        // value_or(0) below.
        EXPECT_TRUE(x) << text;
        // Larger than the highest limit of any map tested, 12500, so a conversion that leaves raw
        // untouched cannot pass for a right result.
        std::uint16_t raw = 0xFFFF;
        std::string typed = text;
        // The text goes along with the number because a minus may stand at its end: on model 3 the
        // ignition text "5-" means minus 5, and "-5-" turns the sign twice and gives plus 5.
        view->ConvertMapValue(raw, typed, x.value_or(0), 1);
        return raw;
    }

    SenderLogDoc* log = nullptr;
};

struct ShownCase {
    int model;
    int kind;
    std::uint16_t raw;
    const char* text;
};

// Fuel is (raw + 128) / 256, so 255 shows 1.496. Ignition on model 3 is raw - 25 with the minus at
// the end: 20 shows "5-". On model 0 it is the raw value in two digits. Injection counts steps of
// 0.004: 1250 shows 5.000.
TEST_F(MapValuesTest, ShownTextsOfRawValues) {
    const ShownCase cases[] = {
        {0, MapKindFuelTable, 0, "0.500"},       {0, MapKindFuelTable, 128, "1.000"},
        {0, MapKindFuelTable, 255, "1.496"},     {3, MapKindIgnitionTable, 0, "25-"},
        {3, MapKindIgnitionTable, 20, "5-"},     {3, MapKindIgnition2Table, 25, "0"},
        {3, MapKindIgnitionTable, 80, "55"},     {0, MapKindIgnitionTable, 5, "05"},
        {0, MapKindIgnition2Table, 35, "35"},    {0, MapKindIgnitionTable, 7, "07"},
        {0, MapKindVvtInTable, 7, "  7"},        {0, MapKindVvtExTable, 60, " 60"},
        {0, MapKindJetTimeTable, 1250, "5.000"}, {3, MapKindJetTimeHiTable, 575, "2.300"},
        {0, MapKindJetTimeTable, 1, "0.004"},
    };
    Open();
    for (const ShownCase& c : cases) {
        // The model must be set before the conversion, because the ignition texts depend on it.
        doc->m_nUnitModel = c.model;
        EXPECT_EQ(Shown(c.kind, c.raw), c.text) << "kind " << c.kind << " raw " << c.raw;
    }
}

struct TypedCase {
    int model;
    int kind;
    const char* text;
    int raw;
};

// Fuel 1.2 is 1.2 * 256 - 128 = 179.2 and gives 179. Ignition "60" on model 3 is 85, limited to
// 80. An injection time of 20.1 is 5025 steps, which model 3 accepts and model 0 limits to 5000.
// The text 0.0039 is 0.975 of a step and must give 0, so rounding to the nearest step would fail,
// while 0.7, which has no exact binary form, must still reach 175.
TEST_F(MapValuesTest, RawValuesOfTypedTextsAreLimitedToTheMapsRange) {
    const TypedCase cases[] = {
        {0, MapKindFuelTable, "0.4", 0},         {0, MapKindFuelTable, "1.2", 179},
        {0, MapKindFuelTable, "1.497", 255},     {0, MapKindFuelTable, "1.498", 255},
        {0, MapKindFuelTable, "2", 255},         {0, MapKindFuelTable, "1e30", 255},
        {0, MapKindFuelTable, "-1e30", 0},       {3, MapKindIgnitionTable, "30", 55},
        {3, MapKindIgnitionTable, "60", 80},     {3, MapKindIgnition2Table, "30-", 0},
        {3, MapKindIgnitionTable, "5-", 20},     {3, MapKindIgnitionTable, "-5", 20},
        {3, MapKindIgnitionTable, "-5-", 30},    {0, MapKindIgnitionTable, "60", 55},
        {0, MapKindIgnitionTable, "-3", 0},      {0, MapKindIgnition2Table, "07", 7},
        {0, MapKindVvtInTable, "61", 60},        {0, MapKindVvtExTable, "-1", 0},
        {0, MapKindJetTimeTable, "20.1", 5000},  {3, MapKindJetTimeTable, "20.1", 5025},
        {3, MapKindJetTimeHiTable, "99", 12500}, {0, MapKindJetTimeTable, "0.0039", 0},
        {0, MapKindJetTimeTable, "0.004", 1},    {0, MapKindJetTimeHiTable, "2.3", 575},
        {0, MapKindJetTimeTable, "5.0", 1250},   {0, MapKindJetTimeTable, "0.7", 175},
    };
    Open();
    for (const TypedCase& c : cases) {
        doc->m_nUnitModel = c.model;
        // The texts 1e30 and -1e30 need the limit applied while the value is still a
        // floating-point number: converting a number that does not fit to an integer type is
        // undefined in C++.
        EXPECT_EQ(Typed(c.kind, c.text), c.raw)
            << "model " << c.model << " kind " << c.kind << " \"" << c.text << "\"";
    }
}

struct RoundTrip {
    int model;
    int kind;
    // The highest raw value of the map on that model; the loop includes it.
    int maximum;
};

// Every shown text, typed back, gives the raw value it came from.
TEST_F(MapValuesTest, EveryRawValueSurvivesItsShownText) {
    const RoundTrip trips[] = {
        {0, MapKindFuelTable, 255},      {3, MapKindIgnitionTable, 80},
        {0, MapKindIgnition2Table, 55},  {0, MapKindVvtInTable, 60},
        {3, MapKindJetTimeTable, 12500}, {0, MapKindJetTimeHiTable, 5000},
    };
    Open();
    for (const RoundTrip& trip : trips) {
        doc->m_nUnitModel = trip.model;
        for (int raw = 0; raw <= trip.maximum; ++raw) {
            const std::string text = Shown(trip.kind, static_cast<std::uint16_t>(raw));
            // The shown text has lost digits, so the way back has to make up for it. Fuel 255 is
            // 1.49609 but shows 1.496, which is 254.976 in raw units; cutting that off would give
            // 254. The assertion stops at the first mismatch instead of reporting thousands.
            ASSERT_EQ(Typed(trip.kind, text), raw) << "kind " << trip.kind << " text " << text;
        }
    }
}

struct ShortCase {
    int model;
    int kind;
    std::uint16_t raw;
    const char* text;
};

// The cells have room for three characters. Fuel is a percentage cut to a whole number: (255 * 100
// + 12800) / 256 is 149.6 and shows 149. The minus of ignition stands in front here, unlike in the
// full text. Injection shows tenths without the point: 25 steps are 0.1 and show "01".
TEST_F(MapValuesTest, ShortCellTexts) {
    const ShortCase cases[] = {
        {0, MapKindFuelTable, 0, " 50"},       {0, MapKindFuelTable, 128, "100"},
        {0, MapKindFuelTable, 255, "149"},     {3, MapKindIgnitionTable, 20, " -5"},
        {0, MapKindIgnition2Table, 20, " 20"}, {0, MapKindVvtExTable, 9, "  9"},
        {0, MapKindJetTimeTable, 25, " 01"},   {0, MapKindJetTimeHiTable, 250, " 10"},
        {0, MapKindJetTimeTable, 1250, " 50"},
    };
    Open();
    for (const ShortCase& c : cases) {
        doc->m_nUnitModel = c.model;
        view->m_nMapKind = c.kind;
        MapTable* map = nullptr;
        std::uint16_t low = 0, high = 0;
        view->GetMapRange(map, low, high);
        // The next line writes through the pointer, so a kind without a table must end the test
        // here.
        ASSERT_NE(map, nullptr);
        (*map)[3 * 20 + 4] = c.raw;
        // The old content makes sure that the text is replaced and not appended to.
        std::string text = "old";
        // Column 3, row 4 is index 3 * 20 + 4 = 64. With unequal numbers, a swap of column and row
        // would read index 83 and be noticed.
        view->CellValueText(3, 4, text);
        EXPECT_EQ(text, c.text) << "kind " << c.kind << " raw " << c.raw;
    }
}

TEST_F(MapValuesTest, RangesOfTheTableKinds) {
    struct Range {
        int kind;
        // A pointer to member, so that the list can name a table without a document at hand.
        MapTable CQVCOMDoc::*map;
        int ordinary;
        int model3;
    };
    const Range ranges[] = {
        {1, &CQVCOMDoc::m_mapFuel, 255, 255},    {3, &CQVCOMDoc::m_mapIgnition, 55, 80},
        {5, &CQVCOMDoc::m_mapVvtIn, 60, 60},     {7, &CQVCOMDoc::m_mapInjection, 5000, 12500},
        {9, &CQVCOMDoc::m_mapIgnition2, 55, 80}, {11, &CQVCOMDoc::m_mapInjectionHi, 5000, 12500},
        {12, &CQVCOMDoc::m_mapVvtEx, 60, 60},
    };
    Open();
    for (const Range& range : ranges) {
        for (const int model : {0, 3}) {
            doc->m_nUnitModel = model;
            view->m_nMapKind = range.kind;
            MapTable* map = nullptr;
            // Started at 7 so that the expected low limit of 0 proves that it was written.
            std::uint16_t low = 7, high = 7;
            view->GetMapRange(map, low, high);
            // The addresses are compared: the caller must get the document's own table, as it
            // writes cells through this pointer.
            EXPECT_EQ(map, &(doc.get()->*range.map)) << range.kind;
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, model == 3 ? range.model3 : range.ordinary) << range.kind;
        }
    }
}

TEST_F(MapValuesTest, GraphAndTargetKindsLeaveEveryOutputAlone) {
    // Online, so that an empty log at the end cannot be put down to the mode.
    app.m_nOperatingMode = ModeOnline;
    Open();
    for (const int kind : {0, 2, 4, 6, 8, 10, 13, 14, 15}) {
        view->m_nMapKind = kind;
        MapTable* map = nullptr;
        // Three different values, none of them 0, so that a cleared or swapped output shows up.
        std::uint16_t low = 7, high = 9, raw = 11;
        std::string text = "keep";
        view->GetMapRange(map, low, high);
        view->ConvertMapValue(raw, text, 1.5f, 0);
        view->ConvertMapValue(raw, text, 1.5f, 1);
        EXPECT_EQ(map, nullptr);
        EXPECT_EQ(low, 7);
        EXPECT_EQ(high, 9);
        EXPECT_EQ(raw, 11);
        EXPECT_EQ(text, "keep");
        // The one exception: the cell text is emptied, not kept. The call comes last because it
        // changes the text checked above.
        view->CellValueText(0, 0, text);
        EXPECT_EQ(text, "");
        view->SendCurrentMap();
    }
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(MapValuesTest, SendCurrentMapUsesTheKindsSenderWhateverTheMode) {
    Open();
    for (const int kind : {1, 3, 5, 7, 9, 11, 12}) {
        view->m_nMapKind = kind;
        view->SendCurrentMap();
    }
    // The whole list is compared, so a sender that runs twice, out of turn or in addition fails
    // the test. No mode is chosen before Open(), as SendCurrentMap does not depend on it.
    EXPECT_EQ(log->sent, (std::vector<std::string>{"fuel", "ignition", "vvtin", "injection",
                                                   "ignition2", "injectionhi", "vvtex"}));
}

// With -1 in 24, each kind tried here uses set A, whatever 0 and 1 hold. Otherwise fuel and
// ignition use A, the injection map uses B and the injection Hi map C, each of these two only if
// its own entry is not -1. The VVT maps and the second ignition map then have no set at all.
struct ValuesAxisCase {
    int ownAxes;  // BlockVariant 24
    int axesLo;   // BlockVariant 0
    int axesHi;   // BlockVariant 1
    int kind;
    const char* set;  // "A", "B", "C" or "" for none
};

// A graph kind uses the axis set of its table kind.
TEST_F(MapValuesTest, AxisSetOfTheCurrentMap) {
    const ValuesAxisCase cases[] = {
        {-1, 40, 40, MapKindJetTimeTable, "A"},   {-1, -1, -1, MapKindVvtExGraph, "A"},
        {-1, -1, -1, MapKindTargetAfTable, "A"},  {40, 40, 40, MapKindFuelTable, "A"},
        {40, 40, 40, MapKindIgnitionGraph, "A"},  {40, 40, 40, MapKindJetTimeTable, "B"},
        {40, 40, 40, MapKindJetTimeGraph, "B"},   {40, 40, 40, MapKindJetTimeHiTable, "C"},
        {40, 40, 40, MapKindJetTimeHiGraph, "C"}, {40, -1, 40, MapKindJetTimeTable, ""},
        {40, 40, -1, MapKindJetTimeHiGraph, ""},  {40, 40, 40, MapKindVvtInTable, ""},
        {40, 40, 40, MapKindVvtExGraph, ""},      {40, 40, 40, MapKindIgnition2Table, ""},
    };
    // SendAxisGrid sends nothing in setting-file mode, so the log checks below need the online
    // mode.
    app.m_nOperatingMode = ModeOnline;
    Open();
    for (const ValuesAxisCase& c : cases) {
        // The cases share one document; this clears what the last case left.
        doc->m_aVariant.fill(-1);
        doc->m_aVariant[24] = c.ownAxes;
        doc->m_aVariant[0] = c.axesLo;
        doc->m_aVariant[1] = c.axesHi;
        view->m_nMapKind = c.kind;
        log->sent.clear();
        std::uint16_t* rpm = nullptr;
        std::uint16_t* load = nullptr;
        // The second argument picks the axis: 0 for rpm, 1 for load.
        const bool hasRpm = view->GetAxisArrays(rpm, 0);
        const bool hasLoad = view->GetAxisArrays(load, 1);
        // Called before the split below, because a map without an axis set must send nothing.
        view->SendAxisGrid();
        const std::string set = c.set;
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " set " + set);
        EXPECT_EQ(hasRpm, !set.empty());
        EXPECT_EQ(hasLoad, !set.empty());
        if (set.empty()) {
            EXPECT_EQ(rpm, nullptr);
            EXPECT_TRUE(log->sent.empty());
            continue;
        }
        const MapAxes& axes = set == "A" ? doc->m_axisA : set == "B" ? doc->m_axisB : doc->m_axisC;
        // Again the addresses count: an edit of a heading has to land in the document's own axes.
        EXPECT_EQ(rpm, axes.awRpm.data());
        EXPECT_EQ(load, axes.awLoad.data());
        EXPECT_EQ(log->sent, std::vector<std::string>{"axes" + set});
    }
}

// The check of the mode lies in SendAxisGrid itself: the log would record a sender as soon as it
// was called. SendCurrentMap has no such check, so its callers must decide whether to send.
TEST_F(MapValuesTest, AxisGridIsSentOnlyOnline) {
    app.m_nOperatingMode = ModeSettingFile;
    Open();
    view->m_nMapKind = MapKindFuelTable;
    view->SendAxisGrid();
    EXPECT_TRUE(log->sent.empty());
}

}  // namespace
}  // namespace maptest
