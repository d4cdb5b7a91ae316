// The sensor and switch display through the headless backend: its labels,
// values and marks by the unit's layout, its own poll on its timer, and what
// it keeps closed while it is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "app/ViewCatalogue.h"
#include "document/QVCOMDoc.h"
#include "monitor/SensView.h"
#include "platform/frame.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/headless/recording_surface.h"
#include "platform/main_frame.h"
#include "platform/resources.h"
#include "resources/CommandIds.h"
#include "resources/ProgramResources.h"
#include "tests/monitor/sensor_unit.h"
#include "tests/support/serial_line.h"

namespace {

using platform::Point;
using platform::headless::DrawCall;
using platform::headless::DrawKind;
using sensortest::SensorUnit;

// A 12-pixel display font: on the recording surface "あ" is 12 x 12.
constexpr int kFontSize = 120;
// The size of one character cell on the recording surface. The expected positions in this file are
// built from it, often in half cells, because a half-width character takes half of kCx.
constexpr int kCx = 12;
constexpr int kCy = 12;
constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

// The top of a display row: the rows begin three cells down plus 4 pixels and stand two cells
// apart. Row 0 is at 40, row 1 at 64 and row 11 at 304.
int RowY(int row) {
    return 3 * kCy + 2 * row * kCy + 4;
}

// The fill clears what an earlier, longer code left behind, so a test can replace the fixture's
// "S100" with "FAN" and leave no tail. The copy has no bound of its own: the code must not be
// longer than N, and at exactly N characters no terminator remains.
template <std::size_t N>
void SetLabel(std::array<char, N>& label, const std::string& code) {
    label.fill('\0');
    std::copy(code.begin(), code.end(), label.begin());
}

// Holds the application, document and frame that a display needs, but opens no display: a test
// first changes the document and then calls Open, so the view starts with the test's codes,
// variant and values.
class SensViewTest : public ::testing::Test {
protected:
    // A call the toolkit did not expect becomes a test failure instead of passing unseen. The
    // labels run from S100 to S111 and from W10 to W33, so a label found in the wrong place shows
    // which index was drawn there.
    SensViewTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_nFontSize = kFontSize;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
        doc->m_strEngineCode = "T00-0";
        doc->m_strSampling = "100";
        for (int i = 0; i < 12; ++i)
            SetLabel(doc->m_aszSensorCode[static_cast<std::size_t>(i)],
                     "S" + std::to_string(100 + i));
        for (int j = 0; j < 24; ++j)
            SetLabel(doc->m_aszSwitchCode[static_cast<std::size_t>(j)],
                     "W" + std::to_string(10 + j));
    }
    // The view was given the document as a plain pointer, so it has to go first.
    ~SensViewTest() override {
        view.reset();
        doc.reset();
    }

    // A test that opens the display twice must reset view first: the assignment here would
    // construct the new view while the old one still lives, and destroying the old one afterwards
    // would lower the open flags.
    CSensView& Open() {
        view = std::make_unique<CSensView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        return *view;
    }
    platform::headless::RecordingSurface& Surface() {
        return platform::headless::HeadlessToolkit::SurfaceOf(*view);
    }
    // Work still queued runs before the recording is cleared, so what the tests then read comes
    // from this one draw pass and not from earlier painting.
    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }
    // The text calls at the point, in order.
    std::vector<const DrawCall*> TextsAt(Point at) {
        std::vector<const DrawCall*> calls;
        // The pointers lead into the surface's own recording and are good only until it is
        // cleared, which the next Draw does.
        for (const DrawCall& call : Surface().Calls()) {
            if (call.kind == DrawKind::Text && call.points.front() == at)
                calls.push_back(&call);
        }
        return calls;
    }
    // The last text drawn at a point is what a user would see there. An empty string means that
    // nothing was drawn at that point.
    std::string TextAt(Point at) {
        const std::vector<const DrawCall*> calls = TextsAt(at);
        return calls.empty() ? std::string() : calls.back()->text;
    }
    // Searches by a part of the text, wherever it stands: "(" finds the labels, "v" the voltages
    // and "○" the open marks.
    std::vector<std::string> TextsWith(const std::string& part) {
        std::vector<std::string> texts;
        for (const std::string& text : Surface().Texts()) {
            if (text.find(part) != std::string::npos)
                texts.push_back(text);
        }
        return texts;
    }

    // The toolkit is declared first so that it is destroyed last: the application, document, frame
    // and view all go while it is still there.
    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;  // online
    std::unique_ptr<CQVCOMDoc> doc;
    platform::FrameWindow frame;
    std::unique_ptr<CSensView> view;
};

struct LayoutCase {
    int variant;
    int rows;
};

// Variant entry 27 chooses the layout: 100 gives 12 rows, while 0, 99 and -1 give 8. A row holds
// one sensor and two switches, so there are 36 or 24 labels, counted by their brackets.
TEST_F(SensViewTest, TheLayoutCodeGivesTheRowsAndSwitchColumns) {
    for (const LayoutCase c : {LayoutCase{100, 12}, {0, 8}, {99, 8}, {-1, 8}}) {
        doc->m_aVariant[27] = c.variant;
        Open();
        Draw();
        EXPECT_EQ(TextsWith("(").size(), static_cast<std::size_t>(3 * c.rows)) << c.variant;
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(TextAt({kCx, RowY(i)}), "S" + std::to_string(100 + i) + "():") << i;
        for (int j = 0; j < 2 * c.rows; ++j) {
            // The switches fill the column at cell 20 from top to bottom before the one at cell 39
            // begins. With 8 rows, switch 9 is therefore in the second column on row 1.
            const int x = (j < c.rows ? 20 : 39) * kCx;
            EXPECT_EQ(TextAt({x, RowY(j % c.rows)}), "W" + std::to_string(10 + j) + "():") << j;
        }
        view.reset();
    }
}

TEST_F(SensViewTest, ValuesStandBesideTheirLabelsInVoltsAndRedOnBit15) {
    SetLabel(doc->m_aszSensorCode[0], "WTRT");  // "水温ｾﾝｻ": 7 bytes, label 14 half cells
    // Bit 15 asks for red and the low bits are hundredths of a volt, so 291 reads as 2.91v. In the
    // next word bits 9 to 14 are set as well and must affect neither the number nor the color.
    doc->m_awSensor[0] = 0x8000 | 291;
    doc->m_awSensor[1] = 0x7E05;  // only bits 0-8 are volts: 5
    // Marks the values as new, as a stored reply does. Without it the display would show labels
    // only; the last check sees that the flag has been taken down again.
    doc->m_wSensorNew = 1;
    Open();
    Draw();

    EXPECT_EQ(TextAt({kCx, RowY(0)}), "WTRT(水温ｾﾝｻ):");
    // A value starts right after its label, so its x depends on the label's width: 14 half cells
    // of 6 pixels after the left margin of 12 give 96.
    const std::vector<const DrawCall*> first = TextsAt({kCx + 14 * kCx / 2, RowY(0)});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->text, "2.91v");
    EXPECT_EQ(first[0]->state.textColor, kRed);
    // "S101" has no name: 7 half cells.
    const std::vector<const DrawCall*> second = TextsAt({kCx + 7 * kCx / 2, RowY(1)});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->text, "0.05v");
    EXPECT_NE(second[0]->state.textColor, kRed);
    EXPECT_EQ(doc->m_wSensorNew, 0);
}

// Bit j belongs to switch j. 0x0005 sets bits 0 and 2, so those two marks are filled and the other
// fourteen are open.
TEST_F(SensViewTest, SwitchBitsShowAsFilledMarks) {
    doc->m_dwSwitchBits = 0x0005;
    doc->m_wSensorNew = 1;
    Open();
    Draw();
    // A switch without a name: 6 half cells.
    for (int j = 0; j < 16; ++j) {
        const int x = (j < 8 ? 20 : 39) * kCx + 6 * kCx / 2;
        EXPECT_EQ(TextAt({x, RowY(j % 8)}), j == 0 || j == 2 ? "●" : "○") << j;
    }
}

// The code is drawn as stored, including the leading blank of " O2S", although its name is still
// found. A code without a name keeps its brackets with nothing between them.
TEST_F(SensViewTest, CodesTakeTheirNamesFromTheTablesAndTheEngineCode) {
    SetLabel(doc->m_aszSensorCode[0], "AIRT");
    SetLabel(doc->m_aszSensorCode[1], " O2S");
    SetLabel(doc->m_aszSensorCode[2], "ZZZZ");
    SetLabel(doc->m_aszSwitchCode[0], "FAN");
    SetLabel(doc->m_aszSwitchCode[1], "STR");
    SetLabel(doc->m_aszSwitchCode[2], "VTC");
    doc->m_strEngineCode = "NOTLISTD";
    Open();
    Draw();
    EXPECT_EQ(TextAt({kCx, RowY(0)}), "AIRT(吸気温ｾﾝｻ):");
    EXPECT_EQ(TextAt({kCx, RowY(1)}), " O2S(O2ｾﾝｻ):");
    EXPECT_EQ(TextAt({kCx, RowY(2)}), "ZZZZ():");
    EXPECT_EQ(TextAt({20 * kCx, RowY(0)}), "FAN(補助電動ﾌｧﾝ):");
    EXPECT_EQ(TextAt({20 * kCx, RowY(1)}), "STR(ｽﾀｰﾀｽｲｯﾁ):");
    EXPECT_EQ(TextAt({20 * kCx, RowY(2)}), "VTC(可変ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ):");
}

// Opening raises one flag in the document and one in the application, and destroying the view
// lowers both. The document's flag is the one that holds back the monitor's own poll, so it must
// not stay set after the display has gone.
TEST_F(SensViewTest, TheHeadingTitleAndFlags) {
    Open();
    Draw();
    EXPECT_EQ(TextAt({kCx, kCy / 3}), "ＳＥＮＳＯＲ　ＶＩＥＷ");
    EXPECT_EQ(TextAt({41 * kCx / 2, kCy / 2}), "T00-0");
    EXPECT_EQ(frame.GetWindowText(), "Sensor View - T00-0");
    EXPECT_EQ(doc->m_bSensorPolling, 1);
    EXPECT_EQ(app.m_bSensViewOpen, 1);
    view.reset();
    EXPECT_EQ(doc->m_bSensorPolling, 0);
    EXPECT_EQ(app.m_bSensViewOpen, 0);
}

// The same commands are asked three times: they are available before the display opens, refused
// while it is open and available again once it is destroyed.
TEST_F(SensViewTest, WhileItIsOpenTheSettingViewsAndStartAreOffered) {
    // These settings make the commands available to begin with, so a refusal later in the test can
    // only come from the open display.
    app.m_bFmapViewOpen = 1;
    doc->m_aVariant[30] = 0;  // the unit has the shift map block
    doc->m_bStartEnabled = 1;
    const int commands[] = {cmdid::kFuelSetting, cmdid::kIgnitionSetting, cmdid::kAirFlowSetting,
                            cmdid::kShiftMapSetting, cmdid::kSensorDisplay};
    // A command without a row in the view catalogue counts as not offered, which also keeps the
    // null row from being used.
    auto offered = [&](int command) {
        const ViewInfo* row = FindOpenViewCommand(command);
        return row && row->enabled(app, *doc);
    };
    // Start is not looked up in the catalogue: the document sets its state through a fresh
    // CommandUi, so no earlier answer carries over.
    auto startEnabled = [&] {
        platform::CommandUi ui(cmdid::kMonitorStart);
        doc->OnUpdateCommand(ui);
        return ui.Enabled();
    };
    for (int command : commands)
        EXPECT_TRUE(offered(command)) << command;
    EXPECT_TRUE(startEnabled());

    Open();
    Draw();
    for (int command : commands)
        EXPECT_FALSE(offered(command)) << command;
    EXPECT_FALSE(startEnabled());

    view.reset();
    for (int command : commands)
        EXPECT_TRUE(offered(command)) << command;
    EXPECT_TRUE(startEnabled());
}

TEST_F(SensViewTest, ItsOwnCommandAndCloseAreGreyedOpenAndSaveOnlyOffline) {
    Open();
    // The display's own command and Close stay grey in both modes, while New and Save depend on
    // the mode: grey online, enabled with a log file.
    for (int mode : {ModeOnline, ModeLogFile}) {
        app.m_nOperatingMode = mode;
        // The first element spells out its type so that the list's type can be deduced; the plain
        // braces after it are then converted to that type.
        for (const auto& [command, enabled] : {std::pair{cmdid::kSensorDisplay, false},
                                               {platform::cmd::kFileClose, false},
                                               {platform::cmd::kFileNew, mode != ModeOnline},
                                               {cmdid::kSave, mode != ModeOnline}}) {
            platform::CommandUi ui(command);
            // The view must report the command as handled, otherwise the state checked next would
            // not be its answer.
            EXPECT_TRUE(view->OnUpdateCommand(ui)) << command;
            EXPECT_EQ(ui.Enabled(), enabled) << command << " mode " << mode;
        }
    }
}

// The view polls the simulated unit on its own timer and shows what came.
class SensViewPollTest : public SensViewTest {
protected:
    // The port runs on the toolkit's clock, so AdvanceTime moves the display's timer and the bytes
    // on the line together. The plain pointer is taken before the document becomes the owner,
    // because the unique_ptr is empty after the move.
    SensViewPollTest() {
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnitOverLine(*port, unit);
        doc->m_hPort = std::move(fake);
        doc->m_nAuxPollId = sensortest::kPollId;
    }
    unitsim::UnitSimulator unit;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
};

TEST_F(SensViewPollTest, TheTimerPollsAndTheNewValuesAreDrawn) {
    SensorUnit sensors(unit, 8, {0x02, 0x00});
    Open();
    Draw();
    // Opening starts exactly one timer. Before the first reply there are labels but no voltages,
    // since no values are marked as new yet.
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
    EXPECT_TRUE(TextsWith("v").empty());
    // No Draw follows before the checks, so the repaint with the new values has to come from the
    // timer run itself.
    toolkit.AdvanceTime(200);  // the request, then its reply
    // Reply 0: sensor 3 is 3 hundredths of a volt; switch 1 is on.
    EXPECT_EQ(TextAt({kCx + 7 * kCx / 2, RowY(3)}), "0.03v");
    EXPECT_EQ(TextAt({20 * kCx + 6 * kCx / 2, RowY(1)}), "●");
    // A later repaint keeps the values it has.
    Draw();
    EXPECT_FALSE(TextsWith("v").empty());
}

// A poll command of 0 means that the unit has none. Half a second passes without a single write,
// and the 8 rows show their 24 labels without voltages or marks.
TEST_F(SensViewPollTest, WithoutAPollCommandOnlyTheLabelsAreShown) {
    SensorUnit sensors(unit, 8, {0x02, 0x00});
    doc->m_nAuxPollId = 0;
    Open();
    Draw();
    toolkit.AdvanceTime(500);
    Draw();
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_EQ(TextsWith("(").size(), 24u);
    EXPECT_TRUE(TextsWith("v").empty());
    EXPECT_TRUE(TextsWith("○").empty());
}

TEST_F(SensViewPollTest, TheWideLayoutPollsThirtyByteReplies) {
    doc->m_aVariant[27] = 100;
    // The fourth byte's low nibble carries switches 20 to 23, so 0x08 sets bit 23. The high nibble
    // of the second byte, 0xF0, must be ignored; were it used, other bits would be set too.
    SensorUnit sensors(unit, 12, {0x00, 0xF0, 0x00, 0x08});  // switch 23 only
    Open();
    Draw();
    toolkit.AdvanceTime(200);
    EXPECT_EQ(doc->m_dwSwitchBits, 1u << 23);
    EXPECT_EQ(TextAt({kCx + 7 * kCx / 2, RowY(11)}), "0.11v");
    // Switch 23 is the last of the second column: 23 - 12 = 11 is its row.
    EXPECT_EQ(TextAt({39 * kCx + 6 * kCx / 2, RowY(11)}), "●");
    EXPECT_EQ(TextAt({39 * kCx + 6 * kCx / 2, RowY(0)}), "○");
}

constexpr char kNoAnswer[] = "ユニットからの応答がありません";

// The display's poll says in the status bar when the unit stops answering,
// as the monitor's poll does, and shows no box.
class SensViewNoAnswerTest : public SensViewPollTest {
protected:
    // The status bar is created on the main frame while the local pointer still owns it; only then
    // does the application take the frame over. "Ready" stands for the ordinary text that a notice
    // replaces and that has to come back.
    SensViewNoAnswerTest() {
        auto mainFrame = std::make_unique<platform::MdiFrame>();
        EXPECT_TRUE(mainFrame->LoadFrame(kMainFrameId));
        EXPECT_TRUE(statusBar.Create(mainFrame.get()));
        statusBar.SetIndicators({0});
        statusBar.SetPaneText(0, "Ready");
        app.SetMainWindow(std::move(mainFrame));
    }
    // The display goes while the status bar it may write to is still there.
    ~SensViewNoAnswerTest() override { view.reset(); }
    std::string Status() const { return statusBar.GetPaneText(0); }

    static constexpr int kMainFrameId = 128;
    SensorUnit sensors{unit, 8, {0x02, 0x00}};
    platform::StatusBar statusBar;
};

struct NoAnswerCase {
    const char* name;
    unitsim::Fault fault;
    const char* notice;
};

constexpr char kRejected[] = "ユニットからの応答が正しくありません（データを受信できません）";

// Any reply that fails a check shows nothing new: it counts as no answer, and
// the notice says that the unit answers with replies that cannot be used.
const NoAnswerCase kNoAnswers[] = {
    {"Silence", unitsim::Fault::Silence(), kNoAnswer},
    {"BadChecksum", unitsim::Fault::BadChecksum(), kRejected},
    {"ShortReply", unitsim::Fault::Truncated(), kRejected},
    {"LengthByteOneTooLarge", unitsim::Fault::WrongLength(), kRejected},
    {"FourBytesLonger", unitsim::Fault::Longer(), kRejected},
};

class SensViewNoAnswerCaseTest : public SensViewNoAnswerTest,
                                 public ::testing::WithParamInterface<NoAnswerCase> {};

// Follows one fault from working polls to the notice and back. The notice appears only after three
// seconds without a usable answer, and a good reply takes it down without the display being
// reopened.
TEST_P(SensViewNoAnswerCaseTest, AUnitWithoutAnswersIsShownUntilItsAnswersReturn) {
    Open();
    Draw();
    toolkit.AdvanceTime(1000);
    // Proves that replies were arriving before the fault, so the wait is measured from a good
    // answer and not from the opening.
    ASSERT_FALSE(TextsWith("v").empty());
    EXPECT_EQ(Status(), "Ready");

    unit.InjectAlways(GetParam().fault);
    toolkit.AdvanceTime(2500);
    EXPECT_EQ(Status(), "Ready") << "not yet three seconds without an answer";
    // Brings the time under the fault to 3.5 seconds, past the limit of three that the 2.5 seconds
    // before had not reached.
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Status(), GetParam().notice);
    EXPECT_TRUE(toolkit.MessageBoxes().empty()) << "no box: the polls go on";

    unit.ClearFaults();
    toolkit.AdvanceTime(500);
    EXPECT_EQ(Status(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(Faults, SensViewNoAnswerCaseTest, ::testing::ValuesIn(kNoAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Both directions of the port fail, so neither a request nor a reply gets through. The language
// can stay English at the end because the fixture sets Japanese again for the next test.
TEST_F(SensViewNoAnswerTest, ALostPortIsShownInEnglishToo) {
    platform::SetLanguage(platform::Language::English);
    Open();
    Draw();
    toolkit.AdvanceTime(500);
    port->FailReads(true);
    port->FailWrites(true);
    toolkit.AdvanceTime(4000);
    EXPECT_EQ(Status(), "No answer from the unit");
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// The ten seconds before opening must not count as silence, or the notice would already stand at
// the first check, 2.5 seconds after the display opens.
TEST_F(SensViewNoAnswerTest, SilenceCountsFromTheDisplaysOpening) {
    toolkit.AdvanceTime(10000);  // connected long before the display opens
    unit.InjectAlways(unitsim::Fault::Silence());
    Open();
    Draw();
    toolkit.AdvanceTime(2500);
    EXPECT_EQ(Status(), "Ready");
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Status(), kNoAnswer);
}

// The notice belongs to the display: its destruction puts the ordinary text back, even though the
// unit is still silent.
TEST_F(SensViewNoAnswerTest, ClosingTheDisplayTakesTheNoticeDown) {
    unit.InjectAlways(unitsim::Fault::Silence());
    Open();
    Draw();
    toolkit.AdvanceTime(4000);
    ASSERT_EQ(Status(), kNoAnswer);
    view.reset();
    EXPECT_EQ(Status(), "Ready");
}

}  // namespace
