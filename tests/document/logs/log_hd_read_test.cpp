/*
 * Logs are built byte by byte with the fixture's builders, written to the test directory and read
 * through LoadLogHD1 or LoadLogHD0, and then the document's fields are compared with the values
 * that went into the file. One suite varies the number of records for each unit and file kind,
 * another varies the header, and a few single tests patch individual words of a record. A test
 * chooses the file and announces any message box before it loads, because the load is what reads
 * the file and raises the box. Stale values are planted beforehand wherever a test must tell a
 * cleared field from an untouched one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

// Selects the builder, the load call and the file name together, so one test body serves both
// formats.
enum class Kind { Hl1, Hl0 };

Bytes Build(Kind kind, Layout layout, const HeaderContent& header, int records) {
    return kind == Kind::Hl1 ? BuildHl1(layout, header, records)
                             : BuildHl0(layout, header, records);
}

int Load(CQVCOMDoc& doc, Kind kind) {
    return kind == Kind::Hl1 ? doc.LoadLogHD1() : doc.LoadLogHD0();
}

const char* FileName(Kind kind) {
    return kind == Kind::Hl1 ? "run.hl1" : "run.hl0";
}

// Whether sample i of a log of count samples is cleared by the end-of-data step.
bool EndOfDataClears(int count, int i) {
    // A log of 100 samples loses samples 97, 98 and 99. With 3 samples all are cleared, while with
    // 2, or with the full 60000, none are.
    return count >= 3 && count < 60000 && i >= count - 3;
}

// The first sample that differs from what a log of count samples reads as,
// or an empty text.
std::string FirstWrongSample(const CQVCOMDoc& doc, int channels, bool analog, int count) {
    // The scan covers all 60000 places whatever the count, so stale data behind the last sample is
    // found too. Returning text instead of asserting gives one readable failure rather than
    // thousands.
    for (int i = 0; i < 60000; ++i) {
        const bool zero = i >= count || EndOfDataClears(count, i);
        for (int k = 0; k < channels; ++k) {
            const std::uint16_t expected = zero ? 0 : ChannelWord(k, i);
            if (doc.m_awSample[k][i] != expected)
                return "channel " + std::to_string(k) + " sample " + std::to_string(i) + ": " +
                       std::to_string(doc.m_awSample[k][i]) + " instead of " +
                       std::to_string(expected);
        }
        // The analog test sits in the loop condition, so for Hl1 logs the analog rows are skipped
        // altogether.
        for (int a = 0; analog && a < 4; ++a) {
            const std::uint16_t expected = zero ? 0 : AnalogWord(a, i);
            if (doc.m_awAnalogSample[a][i] != expected)
                return "AN" + std::to_string(a + 1) + " sample " + std::to_string(i);
        }
    }
    return {};
}

struct CountCase {
    Kind kind;
    int unit;  // index into kUnits
    int records;
};

std::vector<CountCase> AllCounts() {
    std::vector<CountCase> cases;
    for (Kind kind : {Kind::Hl1, Kind::Hl0}) {
        for (int unit = 0; unit < 3; ++unit) {
            // The counts sit on the edges: an empty log, one too short for the end-of-data step,
            // one that the step clears whole, an ordinary one, the exact limit and one record past
            // it. With two kinds and three units this makes 36 cases.
            for (int records : {0, 2, 3, 100, 60000, 60001})
                cases.push_back({kind, unit, records});
        }
    }
    return cases;
}

class HdRecordCountTest : public LogFileTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(HdRecordCountTest, ReadsEverySampleTheLayoutHoldsUpTo60000) {
    const CountCase& c = GetParam();
    const TestUnit& unit = kUnits[c.unit];
    WriteFile(FileName(c.kind), Build(c.kind, unit.layout, HeaderContent(unit.code), c.records));
    Use(FileName(c.kind));

    ASSERT_EQ(Load(*doc, c.kind), 1);

    // Record 60001 is dropped without an error, so the largest case still loads with 60000
    // samples.
    const int count = std::min(c.records, 60000);
    EXPECT_EQ(doc->m_nSampleCount, count);
    // Only the wide layout fills rows 15 to 17 from the file, so the other layouts are compared
    // over their first 15 rows.
    const int channels = unit.layout == Layout::Wide ? 18 : 15;
    EXPECT_EQ(FirstWrongSample(*doc, channels, c.kind == Kind::Hl0, count), "");
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    // Records are read one after another until one does not read whole, so
    // the highest offset read is one record past the samples, unless the
    // 60000th ends the reading.
    const std::size_t header = Build(c.kind, unit.layout, HeaderContent(unit.code), 0).size();
    const std::size_t record =
        Build(c.kind, unit.layout, HeaderContent(unit.code), 1).size() - header;
    // With a 180-byte header and 30-byte records, 2 records give 180 + 30 * 3 = 270, which lies
    // beyond the end of the file. For 60000 and 60001 records the minimum holds the factor at
    // 60000.
    EXPECT_EQ(static_cast<std::size_t>(doc->m_nFileReadEnd),
              header + record * static_cast<std::size_t>(std::min(c.records + 1, 60000)));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, HdRecordCountTest, ::testing::ValuesIn(AllCounts()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique, so kind, unit name and count are
                             // joined without separators.
                             return std::string(info.param.kind == Kind::Hl1 ? "Hl1" : "Hl0") +
                                    kUnits[info.param.unit].name +
                                    std::to_string(info.param.records);
                         });

struct LayoutCase {
    Kind kind;
    int unit;
};

class HdHeaderTest : public LogFileTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    const TestUnit& Unit() const { return kUnits[GetParam().unit]; }
    Kind GetKind() const { return GetParam().kind; }
    // Writes the log and selects it but leaves the load to the test, which can still plant
    // document values or announce a message box in between.
    void WriteLog(const HeaderContent& header, int records) {
        WriteFile(FileName(GetKind()), Build(GetKind(), Unit().layout, header, records));
        Use(FileName(GetKind()));
    }
};

TEST_P(HdHeaderTest, TakesTheUnitAndGraphSettingsOfTheHeader) {
    const HeaderContent header(Unit().code);
    WriteLog(header, 10);
    // The Hl1 header carries 20 load and 20 rpm values. These marks in entry 20 show whether the
    // reader copies one too many.
    doc->m_axisA.awLoad[20] = 0x5151;
    doc->m_axisA.awRpm[20] = 0x5252;

    ASSERT_EQ(Load(*doc, GetKind()), 1);

    EXPECT_EQ(doc->m_strEngineCode, Unit().code);
    EXPECT_EQ(doc->m_nUnitModel, Unit().model);
    // The length counts 36 bytes for the wide layout and 30 for the others, plus four 2-byte
    // analog words in Hl0. It is not always the size of a record in the file: a Model3 Hl1 record
    // takes 34 bytes, yet 30 is expected here.
    const int monitorLength =
        (Unit().layout == Layout::Wide ? 36 : 30) + (GetKind() == Kind::Hl0 ? 8 : 0);
    EXPECT_EQ(doc->m_wRecordLen, monitorLength);
    EXPECT_EQ(doc->m_bLogHasSettings, 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], header.traces[k]) << k;
    EXPECT_EQ(doc->m_strSampling, "200");
    EXPECT_EQ(doc->m_strLiveSampling, "200");
    EXPECT_EQ(doc->m_strDisplayRange, "6.25");
    // The number of scale entries in the header depends on the layout. The loop runs over all 40
    // places, so for Model3 entries 0 to 21 must match the header and entries 22 to 39 must be 0.
    const int scaled = Unit().layout == Layout::Wide     ? 26
                       : Unit().layout == Layout::Model3 ? 22
                                                         : 20;
    for (int j = 0; j < 40; ++j) {
        EXPECT_EQ(doc->m_awScaleMax[j], j < scaled ? header.scaleMax[j] : 0) << j;
        EXPECT_EQ(doc->m_awScaleMin[j], j < scaled ? header.scaleMin[j] : 0) << j;
    }
    EXPECT_EQ(doc->m_nScaleCount, 12);
    // The two headers differ here: Hl1 stores the load and rpm axis, Hl0 the sensor types and
    // ranges of the analog inputs.
    if (GetKind() == Kind::Hl1) {
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(doc->m_axisA.awLoad[k], header.load[k]) << k;
            EXPECT_EQ(doc->m_axisA.awRpm[k], header.rpm[k]) << k;
        }
        EXPECT_EQ(doc->m_axisA.awLoad[20], 0x5151);
        EXPECT_EQ(doc->m_axisA.awRpm[20], 0x5252);
    } else {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(doc->m_anAnalogSensor[k], header.sensors[k]) << k;
            // Ranges are stored as pairs with the maximum first, so input 2 takes its maximum from
            // entry 4 and its minimum from entry 5.
            EXPECT_EQ(doc->m_afAnalogMax[k], header.ranges[2 * k]) << k;
            EXPECT_EQ(doc->m_afAnalogMin[k], header.ranges[2 * k + 1]) << k;
        }
    }
}

TEST_P(HdHeaderTest, EachSamplingCodeHasItsTextAndAnyOtherRefusesTheLog) {
    // A null text marks a code that must refuse the log. The codes on both sides of the accepted 3
    // to 5 are included, as are both ends of the byte.
    const struct {
        std::uint8_t code;
        const char* text;
    } kCodes[] = {{3, "50"},    {4, "100"},   {5, "200"},    {0, nullptr},
                  {2, nullptr}, {6, nullptr}, {255, nullptr}};
    for (const auto& c : kCodes) {
        // Each code gets a new document, so a sampling text or traces left by the previous round
        // cannot make this one pass.
        MakeDocument();
        HeaderContent header(Unit().code);
        header.samplingCode = c.code;
        // The traces are given distinct values of their own, so finding 27 in the last place
        // proves they were taken from this header even when the load is refused.
        header.traces = {20, 21, 22, 23, 24, 25, 26, 27};
        WriteLog(header, 5);
        if (c.text == nullptr)
            toolkit.ExpectMessageBox(platform::kIdOk, kBadSampling);

        EXPECT_EQ(Load(*doc, GetKind()), c.text ? 1 : 0) << int{c.code};

        if (c.text) {
            EXPECT_EQ(doc->m_strSampling, c.text);
        }
        // The traces come before the sampling time in the block.
        EXPECT_EQ(doc->m_anTrace[7], 27);
        // An announced box that never appeared would still be pending, so this checks that a
        // refused code really raised its message.
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }
}

// Unlike an unknown sampling code, an unknown display range does not refuse the log: the load
// returns 1 and the text set before it stays.
TEST_P(HdHeaderTest, EachDisplayRangeCodeHasItsTextAndAnyOtherKeepsThePreviousOne) {
    const struct {
        std::uint8_t code;
        const char* text;
    } kCodes[] = {{1, "12.5"}, {2, "25"},     {3, "50"},     {4, "100"},     {5, "200"},
                  {6, "6.25"}, {0, "before"}, {7, "before"}, {255, "before"}};
    for (const auto& c : kCodes) {
        MakeDocument();
        doc->m_strDisplayRange = "before";
        HeaderContent header(Unit().code);
        header.rangeCode = c.code;
        WriteLog(header, 5);

        EXPECT_EQ(Load(*doc, GetKind()), 1);
        EXPECT_EQ(doc->m_strDisplayRange, c.text) << int{c.code};
    }
}

// Values up to 40 are kept as they are, and anything larger becomes 40, so 41 and 255 both read as
// 40.
TEST_P(HdHeaderTest, ATraceChannelAbove40IsNoChannel) {
    HeaderContent header(Unit().code);
    header.traces = {0, 39, 40, 41, 100, 200, 255, 7};
    WriteLog(header, 5);

    ASSERT_EQ(Load(*doc, GetKind()), 1);

    const int expected[8] = {0, 39, 40, 40, 40, 40, 40, 7};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], expected[k]) << k;
}

// The limit is 40 here too, but a value beyond it falls back to 0 instead of 40: 40 stays 40,
// while 41 and 0xFFFF become 0.
TEST_P(HdHeaderTest, AMarkedChannelBeyondTheChannelListMarksNone) {
    for (const auto& [word, expected] :
         {std::pair{40, 40}, {41, 0}, {0xFFFF, 0}, {0, 0}, {39, 39}}) {
        MakeDocument();
        HeaderContent header(Unit().code);
        header.markedChannel = static_cast<std::uint16_t>(word);
        WriteLog(header, 5);

        EXPECT_EQ(Load(*doc, GetKind()), 1);
        EXPECT_EQ(doc->m_nScaleCount, expected) << word;
    }
}

TEST_P(HdHeaderTest, AnUnsupportedEngineCodeRefusesTheLog) {
    WriteLog(HeaderContent("NOSUCH"), 5);
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    EXPECT_EQ(Load(*doc, GetKind()), 0);

    // A refused code leaves -1 as the unit model, not the index of some unit, and no samples are
    // counted.
    EXPECT_EQ(doc->m_nUnitModel, -1);
    EXPECT_EQ(doc->m_nSampleCount, 0);
}

// Without the engine-code table no code can be looked up: the message says
// the table is missing, not that this good log's code is unsupported.
TEST_P(HdHeaderTest, WithoutTheEngineCodeTableTheMessageNamesTheTable) {
    WriteLog(HeaderContent(Unit().code), 5);
    // The table goes after the log is written and before it is loaded, so the log itself is
    // complete and the load has to notice the missing table.
    std::filesystem::remove(dir / "engine_codes.txt");
    toolkit.ExpectMessageBox(platform::kIdOk, "エンジンコード表が読み込めません。【" +
                                                  (dir / "engine_codes.txt").string() + "】");

    EXPECT_EQ(Load(*doc, GetKind()), 0);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

TEST_P(HdHeaderTest, AFileShorterThanItsHeaderIsALogWithoutSamplesOrSettings) {
    const HeaderContent header(Unit().code);
    const Bytes whole = Build(GetKind(), Unit().layout, header, 3);
    // The offset at which the records begin is also the size of the header, so one byte less is
    // the longest file that still counts as cut short.
    const std::size_t headerSize =
        GetKind() == Kind::Hl1 ? Hl1Shape(Unit().layout).records : Hl0Shape(Unit().layout).records;
    // The first 8 bytes hold just the engine code, which is enough to settle the unit. That is why
    // the model is expected even for the shortest file.
    for (const std::size_t length : {std::size_t{8}, std::size_t{20}, headerSize - 1}) {
        MakeDocument();
        // Samples and traces are filled with stale values because they are treated differently:
        // the samples must be cleared, the traces must stay at 5.
        FillSamplesWith(0x7777);
        doc->m_anTrace.fill(5);
        WriteFile(FileName(GetKind()), Bytes(whole.begin(), whole.begin() + length));
        Use(FileName(GetKind()));

        EXPECT_EQ(Load(*doc, GetKind()), 1) << length;

        EXPECT_EQ(doc->m_nSampleCount, 0);
        EXPECT_EQ(doc->m_nUnitModel, Unit().model);
        // The opener then takes the graph settings from the option file.
        EXPECT_EQ(doc->m_bLogHasSettings, 0);
        EXPECT_EQ(doc->m_anTrace[0], 5);
        // The complete header would have given "200", so "100" shows that the sampling time was
        // not taken from the partial header.
        EXPECT_EQ(doc->m_strSampling, "100");
        EXPECT_EQ(doc->m_awSample[0][0], 0);
        // The rows extend beyond the 60000 samples a log can fill, and clearing must reach index
        // 60001 of the last row the reader owns.
        EXPECT_EQ(doc->m_awSample[17][60001], 0);
    }
}

TEST_P(HdHeaderTest, ALogOfNoSamplesClearsEverySampleOfItsRows) {
    FillSamplesWith(0x7777);
    WriteLog(HeaderContent(Unit().code), 0);

    ASSERT_EQ(Load(*doc, GetKind()), 1);

    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(doc->m_awSample[k][0], 0) << k;
        EXPECT_EQ(doc->m_awSample[k][60001], 0) << k;
    }
    // An Hl1 log has no analog words, so loading one leaves the analog rows as they were, while
    // Hl0 clears them.
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(doc->m_awAnalogSample[a][0], GetKind() == Kind::Hl0 ? 0 : 0x7777) << a;
    // Rows 18 and 19 are not the reader's.
    EXPECT_EQ(doc->m_awSample[18][0], 0x7777);
}

TEST_P(HdHeaderTest, ARecordCutShortAtTheEndIsNotASample) {
    Bytes file = Build(GetKind(), Unit().layout, HeaderContent(Unit().code), 101);
    // Taking one byte from 101 records leaves 100 whole ones, and the partial last record must not
    // be counted.
    file.resize(file.size() - 1);
    WriteFile(FileName(GetKind()), file);
    Use(FileName(GetKind()));

    ASSERT_EQ(Load(*doc, GetKind()), 1);

    EXPECT_EQ(doc->m_nSampleCount, 100);
}

TEST_P(HdHeaderTest, AMissingFileIsReportedAndRefused) {
    Use("absent.log");
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf("absent.log")));

    EXPECT_EQ(Load(*doc, GetKind()), 0);
}

// A directory exists under the chosen name, so a check for mere existence would let it through. It
// must give the same message as a missing file.
TEST_P(HdHeaderTest, ADirectoryIsNoLog) {
    std::filesystem::create_directory(dir / "folder.hl1");
    Use("folder.hl1");
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf("folder.hl1")));

    EXPECT_EQ(Load(*doc, GetKind()), 0);
}

TEST_P(HdHeaderTest, RemembersTheFileItReadAndEndsTheWaitCursor) {
    WriteLog(HeaderContent(Unit().code), 3);
    EXPECT_EQ(Load(*doc, GetKind()), 1);
    // A depth of 0 means that each wait cursor begun during the load was also ended.
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    EXPECT_EQ(doc->m_strDataFile, PathOf(FileName(GetKind())));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, HdHeaderTest,
                         ::testing::Values(LayoutCase{Kind::Hl1, 0}, LayoutCase{Kind::Hl1, 1},
                                           LayoutCase{Kind::Hl1, 2}, LayoutCase{Kind::Hl0, 0},
                                           LayoutCase{Kind::Hl0, 1}, LayoutCase{Kind::Hl0, 2}),
                         [](const auto& info) {
                             return std::string(info.param.kind == Kind::Hl1 ? "Hl1" : "Hl0") +
                                    kUnits[info.param.unit].name;
                         });

using Hl0Test = LogFileTest;

TEST_F(Hl0Test, AMissingConversionTableRefusesTheLogBeforeItIsOpened) {
    std::filesystem::remove(dir / "Boost.phy");
    // The file holds LOGM00, so finding "before" afterwards shows that the load stopped ahead of
    // reading the header.
    doc->m_strEngineCode = "before";
    WriteFile("run.hl0", BuildHl0(Layout::Basic, HeaderContent("LOGM00"), 5));
    Use("run.hl0");
    toolkit.ExpectMessageBox(platform::kIdOk, kPhyMissing);

    EXPECT_EQ(doc->LoadLogHD0(), 0);

    EXPECT_EQ(doc->m_strEngineCode, "before");
}

TEST_F(Hl0Test, TheFourthInputOfAWideRecordIsWord21) {
    Bytes file = BuildHl0(Layout::Wide, HeaderContent("LOGM10"), 10);
    // The offset is header, one whole record, then the word: 160 + 44 + 42 = 246, the last word of
    // sample 1. The 18 channel words come first, so the four inputs are words 18 to 21.
    Put16(file, 160 + 44 * 1 + 2 * 21, 0x03FF);
    // Word 15 is a channel of its own in the wide layout. A distinct value there shows that the
    // reader does not take the fourth input from it.
    Put16(file, 160 + 44 * 1 + 2 * 15, 0xABCD);
    WriteFile("run.hl0", file);
    Use("run.hl0");

    ASSERT_EQ(doc->LoadLogHD0(), 1);

    EXPECT_EQ(doc->m_awAnalogSample[3][1], 0x03FF);
    EXPECT_EQ(doc->m_awSample[15][1], 0xABCD);
}

TEST_F(Hl0Test, ARangeThatIsNoNumberTakesTheSensorTypesDefault) {
    HeaderContent header("LOGM00");
    header.sensors = {0, 1, 2, 3};
    // Entry 0 is the maximum of input 0 and entry 3 the minimum of input 1. Their partners in
    // entries 1 and 2 stay valid, so the test also shows that each bound is replaced on its own.
    header.ranges[0] = std::numeric_limits<float>::quiet_NaN();
    header.ranges[3] = std::numeric_limits<float>::infinity();
    WriteFile("run.hl0", BuildHl0(Layout::Basic, header, 5));
    Use("run.hl0");

    ASSERT_EQ(doc->LoadLogHD0(), 1);

    EXPECT_EQ(doc->m_afAnalogMax[0], doc->ChannelSensorHigh(0));
    EXPECT_EQ(doc->m_afAnalogMin[0], header.ranges[1]);
    EXPECT_EQ(doc->m_afAnalogMax[1], header.ranges[2]);
    EXPECT_EQ(doc->m_afAnalogMin[1], doc->ChannelSensorLow(1));
}

using Hl1Test = LogFileTest;

TEST_F(Hl1Test, ChannelSevenOfAModel3LogIsRebuiltFromItsTwoByteWords) {
    Bytes file = BuildHl1(Layout::Model3, HeaderContent("LOGM03"), 10);
    // This is the start of sample 2 at 188 + 68 = 256. Among 10 samples it lies well before the
    // last three, which the end-of-data step clears.
    const std::size_t record = 188 + 34 * 2;
    Put16(file, record + 2 * 7, 0x1111);  // not used
    // Word 15 supplies the high byte and word 16 the low byte, so 0x00AB and 0x00CD combine to
    // 0xABCD.
    Put16(file, record + 2 * 15, 0x00AB);
    Put16(file, record + 2 * 16, 0x00CD);
    WriteFile("run.hl1", file);
    Use("run.hl1");

    ASSERT_EQ(doc->LoadLogHD1(), 1);

    EXPECT_EQ(doc->m_awSample[7][2], 0xABCD);
}

}  // namespace
