/*
 * A document is filled as a recording would leave it and saved with SaveLogHD1 or SaveLogHD0. The
 * file is then either compared byte for byte with what the fixture's builders produce or loaded
 * into a new document. Further tests make the save fail, to check that an earlier file keeps its
 * content and that nothing else is left in the directory. Record has to run before Save, since the
 * engine code it looks up decides the layout that is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

enum class WriteKind { Hl1, Hl0 };

// Loading a log sets 30, 36, 38 or 44. The other values match no length that a load gives, and the
// writer must ignore them all.
constexpr std::uint16_t kMonitorLengths[] = {30, 34, 36, 38, 40, 42, 44, 48};

class HdWriteTest : public LogFileTest {
protected:
    // The document as a recording of `samples` samples left it: the unit of
    // the engine code, the header's settings, every channel row filled.
    void Record(const HeaderContent& header, int samples) {
        // The array starts out zeroed, so a shorter code is padded to the eight bytes handed to
        // CheckEngineCode. A code must not be longer than that.
        std::array<std::uint8_t, 8> code{};
        std::copy(header.code.begin(), header.code.end(), code.begin());
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because Record returns void.
        ASSERT_EQ(doc->CheckEngineCode(code.data()), 1);
        for (int k = 0; k < 8; ++k)
            doc->m_anTrace[k] = header.traces[k];
        doc->m_strSampling = "200";
        doc->m_strDisplayRange = "6.25";
        for (int j = 0; j < 40; ++j) {
            // No layout holds more than 26 scale entries. The rest get 0xEEEE instead of 0, so
            // they would stand out if they reached the file.
            doc->m_awScaleMax[j] = j < 26 ? header.scaleMax[j] : 0xEEEE;
            doc->m_awScaleMin[j] = j < 26 ? header.scaleMin[j] : 0xEEEE;
        }
        doc->m_nScaleCount = header.markedChannel;
        std::copy(header.load.begin(), header.load.end(), doc->m_axisA.awLoad.begin());
        std::copy(header.rpm.begin(), header.rpm.end(), doc->m_axisA.awRpm.begin());
        for (int k = 0; k < 4; ++k) {
            doc->m_anAnalogSensor[k] = header.sensors[k];
            doc->m_afAnalogMax[k] = header.ranges[2 * k];
            doc->m_afAnalogMin[k] = header.ranges[2 * k + 1];
        }
        for (int i = 0; i < samples; ++i) {
            // All 20 rows are filled although the widest layout stores 18, so a writer that takes
            // too many rows produces a file that differs from the expected one.
            for (int k = 0; k < 20; ++k)
                doc->m_awSample[k][i] = ChannelWord(k, i);
            for (int a = 0; a < 4; ++a)
                doc->m_awAnalogSample[a][i] = AnalogWord(a, i);
        }
        doc->m_nSampleCount = samples;
    }
    // Whether the log was put on disk in the file's place.
    bool Save(WriteKind kind) {
        return (kind == WriteKind::Hl1 ? doc->SaveLogHD1() : doc->SaveLogHD0()) ==
               platform::Committed::OnDisk;
    }
    int Load(WriteKind kind) {
        return kind == WriteKind::Hl1 ? doc->LoadLogHD1() : doc->LoadLogHD0();
    }
    std::vector<std::string> DirectoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no fixed order, so they are sorted to be
        // comparable with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

struct WrittenCase {
    WriteKind kind;
    int unit;
    // Each scale entry takes 4 bytes, a maximum and a minimum word. With 20, 22 and 26 entries
    // that is 80, 88 and 104 bytes, on top of 100 other bytes in Hl1 and 56 in Hl0.
    std::size_t header;
    // The records hold 15, 17 or 18 words of 2 bytes, and Hl0 adds four analog words: 34 + 8 = 42
    // for unit 1.
    std::size_t record;
};

// File sizes of each layout: header + record × samples.
const WrittenCase kWritten[] = {
    {WriteKind::Hl1, 0, 180, 30}, {WriteKind::Hl1, 1, 188, 34}, {WriteKind::Hl1, 2, 204, 36},
    {WriteKind::Hl0, 0, 136, 38}, {WriteKind::Hl0, 1, 144, 42}, {WriteKind::Hl0, 2, 160, 44},
};

class HdWrittenTest : public HdWriteTest, public ::testing::WithParamInterface<WrittenCase> {
protected:
    const TestUnit& Unit() const { return kUnits[GetParam().unit]; }
    Bytes Expected(const HeaderContent& header, int samples) const {
        return GetParam().kind == WriteKind::Hl1 ? BuildHl1(Unit().layout, header, samples)
                                                 : BuildHl0(Unit().layout, header, samples);
    }
};

TEST_P(HdWrittenTest, WritesTheLayoutTheReaderTakesForTheUnitWhateverTheMonitorLength) {
    const HeaderContent header(Unit().code);
    for (const std::uint16_t monitorLength : kMonitorLengths) {
        for (const int samples : {0, 3, 100}) {
            MakeDocument();
            Record(header, samples);
            // Set after Record, so nothing done there can replace the length under test.
            doc->m_wRecordLen = monitorLength;
            Use("saved.log");

            ASSERT_TRUE(Save(GetParam().kind));

            const Bytes written = ReadFile("saved.log");
            EXPECT_EQ(written.size(), GetParam().header + GetParam().record * samples);
            // The last three samples are expected in the file with their real values, because
            // clearing them is the reader's step and not the writer's.
            EXPECT_TRUE(written == Expected(header, samples))
                << "MonitorLength " << monitorLength << ", " << samples << " samples";
            EXPECT_EQ(doc->m_nSaveSamples, samples);
            EXPECT_EQ(doc->m_nLogWritePos, static_cast<int>(written.size()));
            EXPECT_EQ(doc->m_nFileWriteEnd, static_cast<int>(written.size()));
        }
    }
}

TEST_P(HdWrittenTest, AFullRecordingReadsBackWithEveryChannelItsLayoutHolds) {
    // At exactly 60000 samples the reader clears nothing at the end, so each sample can be
    // compared.
    Record(HeaderContent(Unit().code), 60000);
    Use("full.log");
    ASSERT_TRUE(Save(GetParam().kind));

    MakeDocument();
    Use("full.log");
    ASSERT_EQ(Load(GetParam().kind), 1);

    ASSERT_EQ(doc->m_nSampleCount, 60000);
    const int channels = Unit().layout == Layout::Wide ? 18 : 15;
    const bool analog = GetParam().kind == WriteKind::Hl0;
    // Mismatches are counted and checked once, since the wide Hl0 case alone makes 60000 * 22
    // comparisons.
    int wrong = 0;
    for (int i = 0; i < 60000; ++i) {
        for (int k = 0; k < channels; ++k)
            wrong += doc->m_awSample[k][i] != ChannelWord(k, i);
        for (int a = 0; analog && a < 4; ++a)
            wrong += doc->m_awAnalogSample[a][i] != AnalogWord(a, i);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_P(HdWrittenTest, AShortRecordingReadsBackAsWrittenUpToItsEndOfData) {
    const HeaderContent header(Unit().code);
    Record(header, 10);
    // These differ from the "200" and "6.25" that Record sets, so both texts must have passed
    // through the file.
    doc->m_strSampling = "50";
    doc->m_strDisplayRange = "25";
    Use("short.log");
    ASSERT_TRUE(Save(GetParam().kind));

    MakeDocument();
    Use("short.log");
    ASSERT_EQ(Load(GetParam().kind), 1);

    EXPECT_EQ(doc->m_nSampleCount, 10);
    EXPECT_EQ(doc->m_strSampling, "50");
    EXPECT_EQ(doc->m_strDisplayRange, "25");
    EXPECT_EQ(doc->m_nUnitModel, Unit().model);
    const int channels = Unit().layout == Layout::Wide ? 18 : 15;
    for (int i = 0; i < 10; ++i) {
        // Of 10 samples, 7, 8 and 9 come back as 0 from the end-of-data step.
        for (int k = 0; k < channels; ++k)
            EXPECT_EQ(doc->m_awSample[k][i], i < 7 ? ChannelWord(k, i) : 0) << k << " " << i;
    }
}

TEST_P(HdWrittenTest, ASaveThatFailsLeavesTheEarlierFileAsItWasAndNoTraces) {
    // A write primitive that fails from the nth write on, as a full disk does.
    class FailingDoc : public CQVCOMDoc {
    public:
        bool WriteFileAt(platform::BinaryFile& file, std::uint64_t offset,
                         std::span<const std::uint8_t> data) override {
            // The call is counted before the comparison, so with m_failFrom at 3 two writes go
            // through and the third fails, as do all later ones.
            if (++m_writes >= m_failFrom)
                return false;
            return CQVCOMDoc::WriteFileAt(file, offset, data);
        }
        int m_writes = 0;
        int m_failFrom = 0;
    };
    const Bytes before = {'o', 'l', 'd'};
    // The failures strike at the first write, shortly after it and well into the file. Reaching a
    // 50th write needs a log of some length, hence the 100 samples.
    for (const int failFrom : {1, 3, 50}) {
        WriteFile("kept.log", before);
        MakeDocument<FailingDoc>();
        static_cast<FailingDoc&>(*doc).m_failFrom = failFrom;
        Record(HeaderContent(Unit().code), 100);
        Use("kept.log");

        EXPECT_FALSE(Save(GetParam().kind)) << failFrom;

        EXPECT_EQ(ReadFile("kept.log"), before);
        // Equality shows both that the failing write was reached and that the writer gave up there
        // without trying another.
        EXPECT_EQ(static_cast<FailingDoc&>(*doc).m_writes, failFrom);
    }
    // Only the fixture's own files and kept.log may remain, so a leftover partial file would show
    // up here. A file added to the fixture has to be added to this list in sorted order.
    EXPECT_EQ(DirectoryEntries(),
              std::vector<std::string>({"AF_hrb.phy", "AF_ngk.phy", "Boost.phy", "Extmp.phy",
                                        "Press.phy", "Temp.phy", "engine_codes.txt", "kept.log",
                                        "volt1.phy", "volt2.phy"}));
}

TEST_P(HdWrittenTest, ReplacesALongerEarlierFileWhole) {
    // The old file is far longer than any log of 3 samples, so old bytes remaining behind the new
    // end would show in the size.
    WriteFile("over.log", Bytes(100000, 0x55));
    Record(HeaderContent(Unit().code), 3);
    Use("over.log");

    ASSERT_TRUE(Save(GetParam().kind));

    EXPECT_EQ(ReadFile("over.log").size(), GetParam().header + 3 * GetParam().record);
}

TEST_P(HdWrittenTest, AFolderThatDoesNotExistTakesNoLog) {
    Record(HeaderContent(Unit().code), 3);
    doc->SetFilePath((dir / "missing" / "run.log").string());

    EXPECT_FALSE(Save(GetParam().kind));

    // The save must fail without creating the folder on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, HdWrittenTest, ::testing::ValuesIn(kWritten),
                         [](const auto& info) {
                             return std::string(info.param.kind == WriteKind::Hl1 ? "Hl1" : "Hl0") +
                                    kUnits[info.param.unit].name;
                         });

TEST_F(HdWriteTest, AnEngineCodeIsCutToItsEightBytes) {
    Record(HeaderContent("LOGM00"), 0);
    // Replaced after Record, which needs a code that CheckEngineCode accepts.
    doc->m_strEngineCode = "ABCDEFGHIJ";
    Use("code.hl1");

    ASSERT_EQ(doc->SaveLogHD1(), platform::Committed::OnDisk);

    const Bytes written = ReadFile("code.hl1");
    EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "ABCDEFGH");
    // The traces follow directly after the code, so an uncut code would have put its ninth letter
    // here.
    EXPECT_EQ(written[8], 3);  // the first trace
}

}  // namespace
