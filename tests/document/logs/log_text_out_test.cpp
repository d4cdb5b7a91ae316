/*
 * Runs the Text Out command on documents filled by hand and compares the exported file byte for
 * byte with text assembled here. TextOutTest sets up the application mode, engine code, channels
 * and traces; a test then adds samples, queues the answers to the file dialog and message boxes,
 * and calls TextOut. The answers must be queued first, because the command asks for them while it
 * runs. Other tests follow the proposed name, the overwrite question and the cases in which
 * nothing is written.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/QVCOMApp.h"
#include "resources/ChannelTable.h"
#include "resources/CommandIds.h"
#include "tests/document/logs/log_fixture.h"

namespace {

using namespace logtest;

// CP932 bytes of the texts the export writes, from the code page's table.
const Bytes kHeadingLabel = {0x83, 0x47, 0x83, 0x93, 0x83, 0x57, 0x83, 0x93,
                             0x8c, 0x5e, 0x8e, 0xae, 0x20, 0x3a, 0x20};  // "エンジン型式 : "
const Bytes kTimeLabel = {0x81, 0x40, 0x81, 0x40, 0x8e, 0x9e, 0x8a,
                          0xd4, 0x81, 0x40, 0x81, 0x40, 0x2c, 0x20};  // "　　時間　　, "
const Bytes kWideSpace = {0x81, 0x40};                                // "　"
const Bytes kEngineSpeed = {0x83, 0x47, 0x83, 0x93, 0x83, 0x57, 0x83,
                            0x93, 0x89, 0xf1, 0x93, 0x5d, 0x90, 0x94};
const Bytes kEngineLoad = {0x83, 0x47, 0x83, 0x93, 0x83, 0x57, 0x83, 0x93, 0x95, 0x89, 0x89, 0xd7};
const Bytes kFuelCorrection = {0x94, 0x52, 0x97, 0xbf, 0x95, 0xe2, 0x90, 0xb3, 0x97, 0xca};
const Bytes kWaterTemp = {0x90, 0x85, 0x89, 0xb7};
const Bytes kKnockLevel = {0xc9, 0xaf, 0xb8, 0xda, 0xcd, 0xde, 0xd9};  // half-width katakana
const Bytes kBattery = {0xca, 0xde, 0xaf, 0xc3, 0xd8, 0xb0, 0x93, 0x64, 0x88, 0xb3};
// Dialog texts are compared as they stand in this source, while the exported file is compared as
// CP932 bytes.
constexpr char kOverwriteQuestion[] = "ファイルを上書きしてもよいですか？";

// Channels of UnitModel 0 on the traces: speed (word 0), load (word 1),
// fuel correction (word 5 / 256, "%1.02f"), water temperature (low byte of
// word 9 less 80, "***" at 175), knock level (low byte of word 10), battery
// (high byte of word 10 / 10, "%2.01f"), AN1 (no inputs: blank), none.
constexpr std::array<int, 8> kTraces = {0, 1, 7, 12, 14, 16, 22, 40};

// Joins plain ASCII and ready-made CP932 bytes in one buffer without converting either. Appending
// "" adds nothing and merely marks the column of the trace that has no channel.
struct Builder {
    Bytes bytes;
    Builder& operator<<(const std::string& ascii) {
        bytes.insert(bytes.end(), ascii.begin(), ascii.end());
        return *this;
    }
    Builder& operator<<(const Bytes& cp932) {
        bytes.insert(bytes.end(), cp932.begin(), cp932.end());
        return *this;
    }
};

class TextOutTest : public LogFileTest {
protected:
    TextOutTest() { UseMode(ModeLogFile); }

    // The old document is destroyed before the application object is replaced, and the mode is set
    // before the new document is made. No log is loaded, so the model, its channels and the engine
    // code are filled in directly. Everything set on an earlier document is lost.
    void UseMode(int mode) {
        doc.reset();
        app = std::make_unique<CQVCOMApp>();
        app->m_nOperatingMode = mode;
        MakeDocument();
        doc->m_strEngineCode = "LOGM00";
        doc->m_nUnitModel = 0;
        CopyModelChannels(0, doc->m_aChannel);
        std::copy(kTraces.begin(), kTraces.end(), doc->m_anTrace.begin());
        doc->m_strSampling = "200";
        Use("trip.hl1");
    }

    // Five samples whose value texts the golden lines below give.
    void SetFiveSamples() {
        // For i = 2, word 5 is 384 and 384 / 256 prints as 1.50; word 9 is 102, less 80 gives 22;
        // word 10 holds 122 and 7, a battery of 12.2 and a knock level of 7. The last sample has
        // 255 in word 9, so its temperature is 175 and prints as "***".
        for (int i = 0; i < 5; ++i) {
            doc->m_awSample[0][i] = static_cast<std::uint16_t>(1000 + 500 * i);
            doc->m_awSample[1][i] = static_cast<std::uint16_t>(20 + i);
            doc->m_awSample[5][i] = static_cast<std::uint16_t>(256 + 64 * i);
            doc->m_awSample[9][i] = static_cast<std::uint16_t>(i == 4 ? 255 : 100 + i);
            doc->m_awSample[10][i] = static_cast<std::uint16_t>((120 + i) << 8 | (5 + i));
        }
        doc->m_nSampleCount = 5;
    }

    // The heading names the exported file, not the log, so the expected bytes depend on the path
    // chosen. An empty line separates it from the column names, which makes three line ends in
    // all.
    Bytes Heading(const std::string& path) const {
        Builder b;
        b << kHeadingLabel << "LOGM00"
          << "     " << path << "\r\n\r\n";
        b << kTimeLabel << kEngineSpeed << " , " << kEngineLoad << " , " << kFuelCorrection << " , "
          << kWaterTemp << " , " << kKnockLevel << " , " << kBattery << " , "
          << "AN1"
          << " , "
          << ""
          << " \r\n";
        return b.bytes;
    }

    // The value texts are written out, so a change in the exporter's number formats can't also
    // change the expectation. AN1 prints as six blanks without its inputs, and trace code 40
    // leaves its column empty between the separators.
    static Bytes Line(const std::string& time, int i) {
        const char* speed[] = {" 1000 ", " 1500 ", " 2000 ", " 2500 ", " 3000 "};
        const char* load[] = {"   20 ", "   21 ", "   22 ", "   23 ", "   24 "};
        const char* fuel[] = {" 1.00 ", " 1.25 ", " 1.50 ", " 1.75 ", " 2.00 "};
        const char* water[] = {"   20 ", "   21 ", "   22 ", "   23 ", "  *** "};
        const char* knock[] = {"    5 ", "    6 ", "    7 ", "    8 ", "    9 "};
        const char* battery[] = {" 12.0 ", " 12.1 ", " 12.2 ", " 12.3 ", " 12.4 "};
        Builder b;
        b << time << "   ," << kWideSpace << speed[i] << "  ,  " << load[i] << "  ,  " << fuel[i]
          << "  ,  " << water[i] << "  ,  " << knock[i] << "  ,  " << battery[i] << "  ,  "
          << "      "
          << "  ,  "
          << ""
          << "  \r\n";
        return b.bytes;
    }

    // The user names path in the Text Out dialog.
    void ChooseInDialog(const std::string& path) {
        // Returning true confirms the dialog with the path put into the request; false, as below,
        // cancels it.
        toolkit.ExpectFileDialog([path](platform::FileDialogRequest& request) {
            request.path = path;
            return true;
        });
    }
    void CancelDialog() {
        toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
    }
    // The command counts as handled even when the user cancels or the mode exports nothing, so
    // success here doesn't mean that a file was written.
    void TextOut() { ASSERT_TRUE(doc->OnCommand(cmdid::kTextOut)); }

    std::unique_ptr<CQVCOMApp> app;
};

struct SamplingCase {
    const char* sampling;
    const char* times[5];
};

// The time step is the sampling text in milliseconds, shown in hundredths of a second: sample 3 at
// "50" is 150 ms, or 0:00:00.15.
const SamplingCase kSamplings[] = {
    {"50", {"0:00:00.00", "0:00:00.05", "0:00:00.10", "0:00:00.15", "0:00:00.20"}},
    {"100", {"0:00:00.00", "0:00:00.10", "0:00:00.20", "0:00:00.30", "0:00:00.40"}},
    {"200", {"0:00:00.00", "0:00:00.20", "0:00:00.40", "0:00:00.60", "0:00:00.80"}},
};

class TextOutSamplingTest : public TextOutTest,
                            public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(TextOutSamplingTest, WritesTheGoldenFile) {
    SetFiveSamples();
    doc->m_strSampling = GetParam().sampling;
    ChooseInDialog(PathOf("trip.txt"));

    TextOut();

    Bytes expected = Heading(PathOf("trip.txt"));
    for (int i = 0; i < 5; ++i) {
        const Bytes line = Line(GetParam().times[i], i);
        expected.insert(expected.end(), line.begin(), line.end());
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both byte arrays.
    EXPECT_TRUE(ReadFile("trip.txt") == expected);
}

INSTANTIATE_TEST_SUITE_P(EverySamplingTime, TextOutSamplingTest, ::testing::ValuesIn(kSamplings),
                         [](const auto& info) { return std::string("Ms") + info.param.sampling; });

// The exporter writes the heading even without samples, so the file is created and not empty.
TEST_F(TextOutTest, AnEmptyLogGivesTheTwoHeadingLinesOnly) {
    doc->m_nSampleCount = 0;
    ChooseInDialog(PathOf("empty.txt"));

    TextOut();

    EXPECT_TRUE(ReadFile("empty.txt") == Heading(PathOf("empty.txt")));
}

// Sixty thousand samples at 200 ms last 3 hours 20 minutes. Sample 18000 falls on 3600 s, which
// tests the carry into the hours, and sample 59999 on 11999.8 s, or 3:19:59.80.
TEST_F(TextOutTest, TheTimeColumnOfAFullLogAt200Ms) {
    doc->m_nSampleCount = 60000;
    ChooseInDialog(PathOf("full.txt"));

    TextOut();

    const Bytes file = ReadFile("full.txt");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splitting at CR LF works on the raw bytes, since the second byte of a CP932 character is
    // 0x40 or higher and can't be mistaken for a line end.
    for (std::size_t i = 0; i + 1 < file.size(); ++i) {
        if (file[i] == '\r' && file[i + 1] == '\n') {
            lines.emplace_back(file.begin() + start, file.begin() + i);
            start = i + 2;
        }
    }
    ASSERT_EQ(lines.size(), 3u + 60000u);
    const auto timeOf = [&](int sample) {
        return lines[3 + sample].substr(0, lines[3 + sample].find(' '));
    };
    EXPECT_EQ(timeOf(0), "0:00:00.00");
    EXPECT_EQ(timeOf(1), "0:00:00.20");
    EXPECT_EQ(timeOf(18000), "1:00:00.00");
    EXPECT_EQ(timeOf(36000), "2:00:00.00");
    EXPECT_EQ(timeOf(59999), "3:19:59.80");
}

// The last extension alone is replaced, so "run.hl1.log" becomes "run.hl1.txt", and a dot in a
// directory name is no extension: "/logs.d/trip" gains ".txt". Cancelling keeps the test from
// writing to these paths.
TEST_F(TextOutTest, ProposesTheLogsNameWithTheTextExtensionAndKeepsTheLogAsTheDocumentsFile) {
    const struct {
        std::string log;
        std::string proposed;
    } kNames[] = {
        {"/logs/trip.hl1", "/logs/trip.txt"}, {"/logs/trip.hl2", "/logs/trip.txt"},
        {"/logs/trip.CL0", "/logs/trip.txt"}, {"/logs/run.hl1.log", "/logs/run.hl1.txt"},
        {"/logs/trip", "/logs/trip.txt"},     {"/logs.d/trip", "/logs.d/trip.txt"},
        {"/logs/trip.txt", "/logs/trip.txt"},
    };
    for (const auto& name : kNames) {
        doc->SetFilePath(name.log);
        doc->m_strOpenPath = name.log;
        CancelDialog();

        TextOut();

        // The toolkit keeps the requests of earlier rounds, so the newest is at the back.
        const platform::FileDialogRequest& request = toolkit.FileDialogs().back().request;
        EXPECT_EQ(request.initialName, name.proposed);
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.filters,
                  (std::vector<platform::FileFilter>{{"ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "*.txt"}}));
        EXPECT_EQ(doc->GetFilePath(), name.log);
        EXPECT_EQ(doc->m_strOpenPath, name.log);
    }
}

TEST_F(TextOutTest, AConfirmedExportLeavesTheDocumentsFileAlone) {
    ChooseInDialog(PathOf("out"));

    TextOut();

    // The dialog adds the extension to a name typed without one.
    EXPECT_TRUE(std::filesystem::exists(dir / "out.txt"));
    EXPECT_EQ(doc->GetFilePath(), PathOf("trip.hl1"));
}

// Refusing to overwrite brings the dialog up again, so a second answer has to be queued; none left
// pending proves that it was asked for. The old byte survives until the user agrees, and then the
// whole content is replaced.
TEST_F(TextOutTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    WriteFile("kept.txt", {'k'});
    ChooseInDialog(PathOf("kept.txt"));
    toolkit.ExpectMessageBox(platform::kIdCancel, kOverwriteQuestion);
    // The dialog stays open; the user gives up.
    CancelDialog();

    TextOut();

    EXPECT_EQ(ReadFile("kept.txt"), Bytes{'k'});
    EXPECT_EQ(toolkit.PendingFileDialogs(), 0);

    ChooseInDialog(PathOf("kept.txt"));
    toolkit.ExpectMessageBox(platform::kIdOk, kOverwriteQuestion);

    TextOut();

    EXPECT_TRUE(ReadFile("kept.txt") == Heading(PathOf("kept.txt")));
}

// No question is expected, since the names differ in case. This relies on a file system that tells
// upper and lower case apart; elsewhere both names would be one file.
TEST_F(TextOutTest, ANameInAnotherCaseIsAnotherFile) {
    WriteFile("Trip.txt", {'k'});
    ChooseInDialog(PathOf("trip.txt"));

    TextOut();

    EXPECT_EQ(ReadFile("Trip.txt"), Bytes{'k'});
    EXPECT_TRUE(ReadFile("trip.txt") == Heading(PathOf("trip.txt")));
}

// The directory doesn't exist, so opening the file fails. The export reports the full path and
// must not create the directory.
TEST_F(TextOutTest, AFileThatCannotBeWrittenIsReported) {
    const std::string path = (dir / "missing" / "trip.txt").string();
    ChooseInDialog(path);
    toolkit.ExpectMessageBox(platform::kIdOk, "ファイルが書き込めません。【" + path + "】");

    TextOut();

    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The samples are set so that an empty log can't be the reason for the missing dialog.
TEST_F(TextOutTest, OtherModesExportNothing) {
    for (const int mode : {ModeOnline, ModeSettingFile}) {
        UseMode(mode);
        SetFiveSamples();

        TextOut();

        EXPECT_TRUE(toolkit.FileDialogs().empty());
    }
}

// The accented letter takes two bytes in the UTF-8 name but becomes a single question mark in the
// heading. The file on disk keeps its real name, under which it is read back.
TEST_F(TextOutTest, APathCp932CannotHoldIsWrittenWithQuestionMarks) {
    const std::string name = "trip\xC3\xA9.txt";  // "tripé.txt"
    ChooseInDialog(PathOf(name));

    TextOut();

    const Bytes file = ReadFile(name);
    const std::string text(file.begin(), file.end());
    EXPECT_NE(text.find("trip?.txt\r\n\r\n"), std::string::npos);
}

}  // namespace
