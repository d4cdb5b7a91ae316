// The Scale command: which dialog it opens, when it is enabled, and what it
// keeps in the option file.

#include <algorithm>
#include <cmath>
#include <limits>

#include "resources/CommandIds.h"
#include "scales/ScaleCommand.h"
#include "tests/scales/scale_fixture.h"

namespace {

// One unit as the document describes it and the template id of the dialog the command must open
// for it. The three unit values go into the document as they stand, out-of-range ones included.
struct DispatchCase {
    const char* name;
    int model;
    int extInput;
    int extraItems;
    int dialog;  // 0: none opens
};

// The two flags are read differently: any nonzero extraItems counts as having the extra items (7
// opens 419 just as 1 does), while extInput must be exactly 0 or 1, so 2 opens nothing. Models
// outside 0 to 10 open nothing either, whatever the flags say.
const DispatchCase kDispatchCases[] = {
    {"Plain", 0, 0, 0, 234},
    {"Extra", 0, 0, 1, 419},
    {"AnyNonZeroExtraItems", 0, 0, 7, 419},
    {"Analog", 0, 1, 0, 236},
    {"AnalogExtra", 0, 1, 1, 456},
    {"Model3AnalogExtra", 3, 1, 1, 455},
    {"Model3Extra", 3, 0, 1, 435},
    {"Model4", 4, 0, 0, 309},
    {"Model10Analog", 10, 1, 0, 394},
    {"Model9AnalogExtra", 9, 1, 1, 458},
    {"InputFlagTwo", 3, 2, 0, 0},
    {"ModelEleven", 11, 0, 0, 0},
    {"ModelBelowZero", -1, 1, 0, 0},
};

class ScaleDispatchTest : public ScaleTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(ScaleDispatchTest, TheUnitChoosesTheDialog) {
    const DispatchCase& c = GetParam();
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // The channel table is loaded for a model clamped to 0-10, and the case's real model is
    // written over it afterwards. Model 11 thus runs with the channels of model 10, and -1 with
    // those of model 0, so only the command's own choice of dialog is tested.
    UseUnit(std::clamp(c.model, 0, 10), c.extInput, c.extraItems);
    doc->m_nUnitModel = c.model;
    doc->m_afAnalogMax[0] = 6000;  // repaired only on the way to an analog dialog
    // With dialog 0 nothing is announced to the toolkit, so a dialog that opened all the same
    // would be reported through onUnexpected and fail the test.
    if (c.dialog != 0)
        toolkit.ExpectDialog(c.dialog, [](platform::Dialog&) { return platform::kIdCancel; });
    EXPECT_TRUE(doc->OnCommand(cmdid::kScale));
    EXPECT_EQ(toolkit.DialogIds(), c.dialog ? std::vector<int>{c.dialog} : std::vector<int>{});
    // 20 is the upper end of sensor type 0, which the fixture gives to AN1. Forms without analog
    // rows must leave the 6000 alone, which shows that the repair belongs to the analog path and
    // not to the command as a whole.
    EXPECT_EQ(doc->m_afAnalogMax[0], c.dialog != 0 && c.extInput == 1 ? 20.0f : 6000.0f);
    // Cancel, or no dialog at all: nothing saved; without a dialog nothing
    // redrawn either (what a dialog's opening repairs is redrawn, below).
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
    // Only the cases without a dialog are held to this: in the others the opening may repair a
    // value and redraw even though the answer is Cancel.
    if (c.dialog == 0) {
        EXPECT_TRUE(view.hints.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleDispatchTest, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, AnalogRangesBeyondFiveThousandAreRepairedBeforeTheDialog) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    UseUnit(0, 1, 0);
    // AN1 type 0 (8-20), AN2 type 1 (10-30), AN3 type 2 (-760 to 2.5), AN4 type 3 (300-1200).
    doc->m_afAnalogMax = {6000.0f, 5000.0f, std::numeric_limits<float>::quiet_NaN(), 900.0f};
    doc->m_afAnalogMin = {-5000.5f, -5000.0f, 0.0f, -7000.0f};
    toolkit.ExpectDialog(236, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(1005), "20.0");  // AN1 maximum, as replaced
        EXPECT_EQ(dialog.GetItemText(1008), "8.0");
        return platform::kIdCancel;
    });
    scales::OnScaleSetting(*doc);
    EXPECT_EQ(doc->m_afAnalogMax, (std::array<float, 4>{20.0f, 5000.0f, 2.5f, 900.0f}));
    EXPECT_EQ(doc->m_afAnalogMin, (std::array<float, 4>{8.0f, -5000.0f, 0.0f, 300.0f}));
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
}

// A model-3 log whose intake pressure scale (three decimals, channel maximum
// 6.553) runs to 19.936: the opening cuts it to the channel's maximum, word
// 6552 (6.553 in single precision × 1000), and the graphs redraw with it
// before the dialog shows it; OK without a change then keeps it, and so
// does Cancel.
TEST_F(ScaleTest, AScaleBeyondItsChannelIsCutWhenTheDialogOpensAndOkKeepsIt) {
    // Both answers start from the same unrepaired words, because UseUnit and the two assignments
    // run again on each pass.
    for (const int answer : {platform::kIdOk, platform::kIdCancel}) {
        // The file has to exist for the OK pass: saving without it would bring up a message box,
        // and the test expects none.
        WriteOptionFile(PatternBytes(kOptionFileSize));
        UseUnit(3);
        doc->m_awScaleMax[1] = 19936;
        doc->m_awScaleMin[1] = 379;
        view.hints.clear();
        const scaleform::ScaleForm* form = scales::SelectScaleForm(*doc);
        ASSERT_NE(form, nullptr);
        // The control ids differ from form to form, so the row of channel 1 is looked up for its
        // two boxes instead of writing their ids here.
        const auto row = std::find_if(form->rows.begin(), form->rows.end(),
                                      [](const scaleform::ScaleRow& r) { return r.channel == 1; });
        ASSERT_NE(row, form->rows.end());
        toolkit.ExpectDialog(form->templateId, [&](platform::Dialog& dialog) {
            EXPECT_EQ(view.hints, std::vector<long>{0}) << "redrawn before it shows";
            EXPECT_EQ(dialog.GetItemText(row->maxId), "6.552");
            EXPECT_EQ(dialog.GetItemText(row->minId), "0.379");
            dialog.OnControl(answer, platform::notify::kClicked);
            return answer;
        });
        scales::OnScaleSetting(*doc);
        EXPECT_EQ(doc->m_awScaleMax[1], 6552) << answer;
        EXPECT_EQ(doc->m_awScaleMin[1], 379) << answer;
        // The repair at the opening redraws once for either answer. OK adds a second redraw after
        // saving, so it ends with two and Cancel with one.
        EXPECT_EQ(view.hints.size(), answer == platform::kIdOk ? 2u : 1u);
        EXPECT_TRUE(Messages().empty());
    }
    // Opened again, nothing is left to repair: Cancel redraws nothing.
    view.hints.clear();
    // The words are still those the Cancel pass left behind, already cut to 6552, so this opening
    // starts from a repaired document.
    toolkit.ExpectDialog(scales::SelectScaleForm(*doc)->templateId,
                         [](platform::Dialog&) { return platform::kIdCancel; });
    scales::OnScaleSetting(*doc);
    EXPECT_TRUE(view.hints.empty());
}

// A unit whose table the test states: channel 0 linear (0-1000), 1 water
// temperature, 2 boost, 3 AN1, then empty records. Words of the other
// channels are written as they stand.
class ScaleSaveTest : public ScaleTest {
protected:
    static constexpr int kModel = 2;
    // Scale records are 200 bytes apart from offset 1000, so the one of model 2 starts at 1400.
    static constexpr std::size_t kRecord = 1000 + 200 * kModel;

    ScaleSaveTest() {
        // This has to come first: it loads the channel table, scale words and analog ranges of
        // model 2, which the lines below then replace. Model 2 with analog inputs and no extra
        // items leads to dialog 226.
        UseUnit(kModel, 1, 0);
        for (ChannelDef& channel : doc->m_aChannel)
            channel = ChannelDef{};
        doc->m_aChannel[0] = Channel(0, 0, 1000, "CH0");
        doc->m_aChannel[1] = Channel(5, -80, 175, "TEMP");
        doc->m_aChannel[2] = Channel(4, 0, 65535, "BOOST");
        doc->m_aChannel[3] = Channel(6, 0, 65535, "AN1");
        for (int i = 0; i < kMonitorChannels; ++i) {
            // Each filler word is unique, maxima from 0x0A00 and minima from 0x0B00, so a word
            // saved for the wrong channel or on the wrong side shows up in the file comparison.
            doc->m_awScaleMax[i] = static_cast<std::uint16_t>(0x0A00 + i);
            doc->m_awScaleMin[i] = static_cast<std::uint16_t>(0x0B00 + i);
        }
        doc->m_awScaleMax[0] = 800;
        doc->m_awScaleMin[0] = 100;
        // Temperature words lie 30 above the degrees they stand for: 150 - 30 = 120 and 20 - 30 =
        // -10.
        doc->m_awScaleMax[1] = 150;  // 120 °C
        doc->m_awScaleMin[1] = 20;   // -10 °C
        doc->m_awScaleMax[2] = 176;  // 1.00
        doc->m_awScaleMin[2] = 30;   // -460
        // All eight values lie within ±5000, so the opening repairs nothing and the save is the
        // only thing that can redraw. Only AN1 has a channel in this table; the other three ranges
        // are expected in the file unchanged.
        doc->m_afAnalogMax = {15.5f, 1.0f, 2.0f, 3.0f};
        doc->m_afAnalogMin = {9.5f, -1.0f, -2.0f, -3.0f};
        doc->m_nScaleCount = 7;
    }

    static ChannelDef Channel(int kind, double min, double max, const char* name) {
        ChannelDef channel;
        channel.m_nKind = kind;
        channel.m_dMinimum = min;
        channel.m_dMaximum = max;
        channel.m_nTextWidth = 5;
        channel.m_astrName[0] = name;
        return channel;
    }

    // The option file after a save: the scale record of the model and its
    // analog record over the pattern, little-endian, field by field.
    Bytes Expected(const std::array<std::uint16_t, 40>& max,
                   const std::array<std::uint16_t, 40>& min) const {
        // Starting from the full pattern makes the comparison cover the whole file: a save that
        // touched a byte outside the fields below, such as another model's record, would fail.
        Bytes bytes = PatternBytes(kOptionFileSize);
        Put16(bytes, kRecord, 111);
        for (int i = 0; i < 40; ++i) {
            // Maximum and minimum alternate, four bytes to a channel. For channel 1 they are at
            // 1406 and 1408, and the 40 pairs end just before the count at 1562.
            Put16(bytes, kRecord + 2 + 4 * i, max[i]);
            Put16(bytes, kRecord + 4 + 4 * i, min[i]);
        }
        Put16(bytes, kRecord + 162, 7);
        const std::array<float, 4> analogMax = {15.5f, 1.0f, 2.0f, 3.0f};
        const std::array<float, 4> analogMin = {9.5f, -1.0f, -2.0f, -3.0f};
        for (int k = 0; k < 4; ++k) {
            // The analog pairs follow the count, eight bytes to an input: AN1 has its maximum at
            // 1564 and its minimum at 1568. The last float ends 196 bytes into the record, and the
            // four bytes up to the next one keep the pattern.
            PutFloat(bytes, kRecord + 164 + 8 * k, analogMax[k]);
            PutFloat(bytes, kRecord + 168 + 8 * k, analogMin[k]);
        }
        return bytes;
    }

    // States the constructor's words a second time instead of reading them from the document, so
    // that a dialog which changed a word by mistake could not change the expectation along with
    // it. StoredMin does the same for the minima.
    std::array<std::uint16_t, 40> StoredMax() const {
        std::array<std::uint16_t, 40> words{};
        for (int i = 0; i < 40; ++i)
            words[i] = static_cast<std::uint16_t>(0x0A00 + i);
        words[0] = 800;
        words[1] = 150;
        words[2] = 176;
        return words;
    }
    std::array<std::uint16_t, 40> StoredMin() const {
        std::array<std::uint16_t, 40> words{};
        for (int i = 0; i < 40; ++i)
            words[i] = static_cast<std::uint16_t>(0x0B00 + i);
        words[0] = 100;
        words[1] = 20;
        words[2] = 30;
        return words;
    }
};

TEST_F(ScaleSaveTest, OkWritesTheScalesOfTheModelAndRedraws) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    toolkit.ExpectDialog(226, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(1002), "800");
        EXPECT_EQ(dialog.GetItemText(1007), "120");
        EXPECT_EQ(dialog.GetItemText(1009), "-10");
        EXPECT_EQ(dialog.GetItemText(1010), "1.00");
        EXPECT_EQ(dialog.GetItemText(1011), "-460");
        EXPECT_EQ(dialog.GetItemText(1005), "15.5");
        dialog.SetItemText(1002, "900");
        // The click makes the dialog take its texts back; the value returned afterwards is what
        // the caller sees as the dialog's result. A handler that only returned kIdOk would hand
        // nothing over.
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    scales::OnScaleSetting(*doc);
    std::array<std::uint16_t, 40> max = StoredMax();
    max[0] = 900;
    // Only the word of channel 0 differs from the start. The other items went out as text and came
    // back, so this also proves that 120, -10, 1.00 and -460 turn into the same words again.
    EXPECT_EQ(ReadOptionFile(), Expected(max, StoredMin()));
    EXPECT_EQ(view.hints, std::vector<long>{0});
}

TEST_F(ScaleSaveTest, OkWithEveryItemRejectedStillWritesAndRedraws) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // One box for each rejected item, in channel order. The boost and AN1 messages use fixed
    // wording, not the names BOOST and AN1 given in the table.
    toolkit.ExpectMessageBox(platform::kIdOk, "CH0の最大値と最小値が無効です");
    toolkit.ExpectMessageBox(platform::kIdOk, "TEMPの最大値と最小値が無効です");
    toolkit.ExpectMessageBox(platform::kIdOk, "ブーストの最大値と最小値が無効です");
    toolkit.ExpectMessageBox(platform::kIdOk, "AN1:A/F(堀場) の最大値と最小値が異常です。");
    toolkit.ExpectDialog(226, [](platform::Dialog& dialog) {
        // A maximum equal to its minimum is no valid range, so "0" in both boxes of a row is
        // refused for all four items. Each refused item keeps its former values, and the record is
        // written from those.
        for (int id : {1002, 1004, 1007, 1009, 1010, 1011, 1005, 1008})
            dialog.SetItemText(id, "0");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    scales::OnScaleSetting(*doc);
    EXPECT_EQ(ReadOptionFile(), Expected(StoredMax(), StoredMin()));
    EXPECT_EQ(view.hints, std::vector<long>{0});
}

TEST_F(ScaleSaveTest, WithoutTheOptionFileTheUserIsToldAndNothingIsCreated) {
    // No WriteOptionFile here: the save finds no file, reports its path and must not create one.
    // The redraw still happens, since the document has taken the scales over by then.
    toolkit.ExpectDialog(226, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "初期設定ファイルに書き込めません。【" + optionFile + "】");
    scales::OnScaleSetting(*doc);
    EXPECT_FALSE(OptionFileExists());
    EXPECT_EQ(view.hints, std::vector<long>{0});
}

TEST_F(ScaleSaveTest, WithoutAKnownOptionFileItsNameIsShown) {
    // With no path in the document, the message falls back to the bare name qv.ini.
    doc->m_strOptionFile.clear();
    toolkit.ExpectDialog(226, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    toolkit.ExpectMessageBox(platform::kIdOk, "初期設定ファイルに書き込めません。【qv.ini】");
    scales::OnScaleSetting(*doc);
    EXPECT_EQ(view.hints, std::vector<long>{0});
}

// ---- Enabling ---------------------------------------------------------------

struct EnableCase {
    // A document state and whether the Scale command is enabled in it. The monitor flag counts
    // only in online mode, where the monitor must be stopped; a sensorPolling of exactly 1
    // disables the command online and with a log file, while 2 does not.
    const char* name;
    int mode;
    int sensorPolling;
    int monitorStopped;
    bool enabled;
};

const EnableCase kEnableCases[] = {
    {"OnlineStopped", ModeOnline, 0, 1, true},
    {"OnlineRecording", ModeOnline, 0, 0, false},
    {"OnlineSensorViewPolls", ModeOnline, 1, 1, false},
    {"LogFileRecordingFlagIgnored", ModeLogFile, 0, 0, true},
    {"LogFileSensorViewPolls", ModeLogFile, 1, 1, false},
    {"SettingFile", ModeSettingFile, 0, 0, true},
    {"SensorPollingOtherThanOne", ModeLogFile, 2, 0, true},
};

class ScaleEnableTest : public ScaleTest, public ::testing::WithParamInterface<EnableCase> {
protected:
    // The mode goes through the constructor because the base fixture sets it in the application
    // before it creates the document.
    ScaleEnableTest() : ScaleTest(GetParam().mode) {}
};

TEST_P(ScaleEnableTest, FollowsTheMonitorState) {
    const EnableCase& c = GetParam();
    doc->m_bSensorPolling = c.sensorPolling;
    doc->m_bStartEnabled = c.monitorStopped;
    platform::CommandUi ui(cmdid::kScale);
    // The return value says that the command was handled, which holds for a disabled command too;
    // the state itself is in ui.
    EXPECT_TRUE(doc->OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleEnableTest, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleTest, StopAndStartOfTheMonitorSwitchTheCommand) {
    // The fixture made the document in log file mode, where the recording flag is ignored, so the
    // mode is switched and the session reset before the monitor runs.
    ScaleTest::app.m_nOperatingMode = ModeOnline;
    doc->ResetSession();
    doc->m_wRecordLen = 30;  // the layout the connect read
    // Asks with a new CommandUi on each call, so no answer is left over from the one before.
    const auto enabled = [&] {
        platform::CommandUi ui(cmdid::kScale);
        doc->OnUpdateCommand(ui);
        return ui.Enabled();
    };
    EXPECT_TRUE(enabled());
    doc->OnMonitorStart();
    EXPECT_FALSE(enabled());
    doc->OnMonitorStop();
    EXPECT_TRUE(enabled());
}

}  // namespace
