#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "tests/document/files/settings_fixture.h"

namespace {

using namespace settingstest;

constexpr char kQuestion[] = "エンジンコードを変更します。";
constexpr char kOtherUnitModel[] =
    "接続中のユニットと機種が異なるため、このエンジンコードには変更できません。";

class EngineCodeChangeTest : public SettingsFileTest {
public:
    // A model 0 settings file, opened.
    CQVCOMDoc& Opened(const std::string& name = "unit.hd1") {
        const settingsref::UnitCase& unit = settingsref::kUnits[0];
        settingsref::FileMap map = settingsref::FixedPart(unit);
        settingsref::AddExtensionBlock(map, unit.extBase);
        file = settingsref::BuildFile(unit, map);
        WriteFile(name, file);
        CQVCOMDoc& doc = Open(name);
        EXPECT_EQ(doc.m_nOpenCancelled, 0);
        return doc;
    }
    // The user keeps or types a code, presses OK and answers the question.
    void ExpectChange(const std::string& code, int answer = platform::kIdYes) {
        ExpectEngineCode(code);
        toolkit.ExpectMessageBox(answer, kQuestion);
    }
    void Change(CQVCOMDoc& doc) {
        EXPECT_TRUE(doc.OnCommand(cmdid::kEngineCodeChange));
        EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }

    Bytes file;
};

TEST_F(EngineCodeChangeTest, TheSameCodeRewritesTheSameBytes) {
    CQVCOMDoc& doc = Opened();
    std::string shown;
    toolkit.ExpectDialog(kEngineCodeDialog, [&shown](platform::Dialog& dialog) {
        shown = dialog.GetItemText(kCodeCombo);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    toolkit.ExpectMessageBox(platform::kIdYes, kQuestion);
    doc.m_nTraceNameState = 0;

    Change(doc);
    EXPECT_EQ(shown, "T00-0   ");
    EXPECT_EQ(ReadFile("unit.hd1"), file);
    EXPECT_EQ(doc.m_strEngineCode, "T00-0   ");
    EXPECT_EQ(doc.m_nTraceNameState, 1);
}

TEST_F(EngineCodeChangeTest, AnotherCodeIsWrittenOverTheFirstEightBytesOnly) {
    CQVCOMDoc& doc = Opened();
    ExpectChange("T00-1");

    Change(doc);
    Bytes expected = file;
    std::copy_n("T00-1   ", 8, expected.begin());
    EXPECT_EQ(ReadFile("unit.hd1"), expected);
    EXPECT_EQ(doc.m_strEngineCode, "T00-1");
    EXPECT_EQ(doc.m_nUnitModel, 0);
    EXPECT_EQ(doc.m_nModelVariant, 1);
}

TEST_F(EngineCodeChangeTest, AnUnsupportedCodeChangesNothing) {
    CQVCOMDoc& doc = Opened();
    ExpectChange("NOSUCH");
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    Change(doc);
    EXPECT_EQ(ReadFile("unit.hd1"), file);
    EXPECT_EQ(doc.m_strEngineCode, "T00-0   ");
    EXPECT_EQ(doc.m_nUnitModel, 0);
    EXPECT_EQ(doc.m_nModelVariant, 0);
}

TEST_F(EngineCodeChangeTest, ACodeLongerThanEightCharactersIsNotSupported) {
    CQVCOMDoc& doc = Opened();
    ExpectChange("T00-1XYZW");
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    Change(doc);
    EXPECT_EQ(ReadFile("unit.hd1"), file);
    EXPECT_EQ(doc.m_nModelVariant, 0);
}

TEST_F(EngineCodeChangeTest, CancelOrNoChangesNothing) {
    CQVCOMDoc& doc = Opened();
    ExpectEngineCodeCancelled();
    Change(doc);
    ExpectChange("T00-1", platform::kIdNo);
    Change(doc);

    EXPECT_EQ(ReadFile("unit.hd1"), file);
    EXPECT_EQ(doc.m_strEngineCode, "T00-0   ");
    EXPECT_EQ(doc.m_nModelVariant, 0);
}

struct FileCase {
    const char* name;
    const char* file;
    bool written;
};

// Only formats that keep the engine code in their first 8 bytes.
const FileCase kFiles[] = {
    {"SettingsFile", "run.hd1", true},
    {"LogUpperCase", "run.HL1", true},
    {"AnalogLog", "run.hl0", true},
    {"SectionLog", "run.hl2", true},
    {"SectionLog3", "run.hl3", true},
    {"CardLog", "run.cl0", true},
    {"OldSettingsFile", "run.dat", false},
    {"OldLog", "run.log", false},
    {"FolderNamedLikeALog", "x.hl1/run.dat", false},
};

class EngineCodeFileTest : public EngineCodeChangeTest,
                           public ::testing::WithParamInterface<FileCase> {};

TEST_P(EngineCodeFileTest, IsMarkedOnlyWhenItKeepsTheCodeFirst) {
    CQVCOMDoc& doc = Opened();
    const Bytes other(40, 'x');
    WriteFile(GetParam().file, other);
    doc.SetFilePath(PathOf(GetParam().file));
    ExpectChange("T00-1");

    Change(doc);
    Bytes expected = other;
    if (GetParam().written)
        std::copy_n("T00-1   ", 8, expected.begin());
    EXPECT_EQ(ReadFile(GetParam().file), expected);
    EXPECT_EQ(doc.m_nModelVariant, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, EngineCodeFileTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineCodeChangeTest, WithoutAFileNothingIsCreated) {
    CQVCOMDoc& doc = Doc();
    doc.SetFilePath(PathOf("never-saved.hd1"));
    ExpectChange("T03-0");

    Change(doc);
    EXPECT_FALSE(std::filesystem::exists(dir / "never-saved.hd1"));
    EXPECT_EQ(doc.m_nUnitModel, 3);
}

// A model 0 file given a model 3 code lacks model 3's own blocks: a save asks
// first, as for a file of an earlier version, and No writes nothing.
TEST_F(EngineCodeChangeTest, ASaveForAnotherModelAsksFirst) {
    CQVCOMDoc& doc = Opened();
    ExpectChange("T03-0");
    Change(doc);
    toolkit.ExpectFileDialog([this](platform::FileDialogRequest& request) {
        request.path = PathOf("model3.hd1");
        return true;
    });
    toolkit.ExpectMessageBox(platform::kIdNo,
                             "このファイルにない項目は初期値で保存されます。保存しますか？");

    EXPECT_TRUE(doc.OnCommand(cmdid::kSave));
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "model3.hd1"));
}

TEST_F(EngineCodeChangeTest, SamplingAndPollingResumeAfterwards) {
    CQVCOMDoc& doc = Opened();
    doc.m_bSampling = 1;
    doc.m_bPollAllowed = 1;
    int samplingDuringDialog = -1;
    int pollingDuringDialog = -1;
    toolkit.ExpectDialog(kEngineCodeDialog, [&](platform::Dialog&) {
        samplingDuringDialog = doc.m_bSampling;
        pollingDuringDialog = doc.m_bPollAllowed;
        return platform::kIdCancel;
    });

    Change(doc);
    EXPECT_EQ(samplingDuringDialog, 0);
    EXPECT_EQ(pollingDuringDialog, 0);
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bPollAllowed, 1);
}

// Online the connected unit decides which frames are built.
struct OnlineCase {
    const char* name;
    const char* code;
    bool accepted;
};

const OnlineCase kOnline[] = {
    {"SameModelAndVariant", "T08-0", true},
    {"OtherVariant", "T08-1", false},
    {"OtherModel", "T03-0", false},
};

class OnlineEngineCodeTest : public EngineCodeChangeTest,
                             public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(OnlineEngineCodeTest, OnlyACodeOfTheConnectedUnitsKind) {
    app.m_nOperatingMode = ModeOnline;
    CQVCOMDoc& doc = Doc();
    const std::array<std::uint8_t, 8> connected = {'T', '0', '8', '-', '0', ' ', ' ', ' '};
    ASSERT_EQ(doc.CheckEngineCode(connected.data()), 1);
    ExpectChange(GetParam().code);
    if (!GetParam().accepted)
        toolkit.ExpectMessageBox(platform::kIdOk, kOtherUnitModel);

    Change(doc);
    EXPECT_EQ(doc.m_nUnitModel, 8);
    EXPECT_EQ(doc.m_nModelVariant, 0);
    EXPECT_EQ(doc.m_strEngineCode, GetParam().accepted ? GetParam().code : "T08-0   ");
}

INSTANTIATE_TEST_SUITE_P(Codes, OnlineEngineCodeTest, ::testing::ValuesIn(kOnline),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
