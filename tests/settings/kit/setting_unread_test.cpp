// Setting views on a unit that was silent on one block of their pages: an
// edit whose send would reach that block is refused before the page changes,
// with one message, and the unit receives nothing; an edit whose send holds
// only blocks the unit gave goes as before. The values of the block not read
// show as dashes under the heading's not-read mark.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "settings/air/AirView.h"
#include "settings/engine/LoadView.h"
#include "settings/fuel/FuelView.h"
#include "settings/idle/IDLRView.h"
#include "settings/ignition/IgniteView.h"
#include "tests/settings/kit/setting_view_fixture.h"

namespace settingtest {
namespace {

constexpr char kHowToReadAgain[] =
    "\n\n読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";

std::string Refusal(const std::string& group) {
    return group + "の読込が完了していないため送信できません。" + kHowToReadAgain;
}

using Doc = CQVCOMDoc;
using View = SettingView;

struct UnreadCase {
    const char* name;
    int model;
    bool extensions;
    std::uint8_t silent;
    std::function<void(Doc&)> read;  // the reads of the page's blocks
    std::function<std::unique_ptr<View>()> make;
    std::function<void(View&)> show;                      // the page and cell on show
    std::vector<int> before;                              // keys or commands before the one tried
    int tried;                                            // the key or command tried
    std::vector<int> sent;                                // what the unit receives from it
    std::string message;                                  // its one message; empty: none
    std::function<std::vector<std::uint8_t>(Doc&)> page;  // the page's values
    friend void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }
};

// A key is sent to the view; anything else is a command.
constexpr int kPageUp = platform::key::kPrior;
constexpr int kLearnDialog = -1;

template <class T>
std::vector<std::uint8_t> Bytes(const T& image) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&image);
    return {first, first + sizeof image};
}

template <class T>
std::unique_ptr<View> Make() {
    return std::make_unique<T>();
}

// The fuel or ignition page behind a tab, the cursor on a cell.
std::function<void(View&)> FuelAt(int tab, int cell) {
    return [tab, cell](View& v) {
        auto& fuel = static_cast<CFuelView&>(v);
        fuel.CurrentTab() = tab;
        fuel.SnapshotPage();
        fuel.m_nCursor = fuel.m_nSelFirst = fuel.m_nSelLast = cell;
    };
}
std::function<void(View&)> IgnitionAt(int tab, int cell) {
    return [tab, cell](View& v) {
        auto& ignition = static_cast<CIgniteView&>(v);
        ignition.CurrentTab() = tab;
        ignition.LoadPageBuffer();
        ignition.m_nCursor = cell;
    };
}

const auto kFuelImage = [](Doc& d) { return Bytes(d.m_abFuelSetting); };
const auto kIgnitionImage = [](Doc& d) { return Bytes(d.m_abIgnitionSetting); };
const auto kReadFuel = [](Doc& d) { d.ReadFuelSetting(); };
const auto kReadIgnition = [](Doc& d) { d.ReadIgnitionSetting(); };
const auto kNoShow = [](View&) {};

// Fuel layout 0, tab 0: cell 0 travels in 0x8C, cells 1-12 in 0x8D.
// Ignition layout 0, tab 2: cells 0-3 travel in 0x98, cells 4-5 in 0x97.
// Load layout -1, page 0: the rev and limit in 0x31, the cut and return in 0x36.
const UnreadCase kCases[] = {
    {"FuelStepOnACellNotRead",
     0,
     false,
     0x8D,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(0, 1),
     {},
     kPageUp,
     {},
     Refusal("燃料系"),
     kFuelImage},
    {"FuelStepOnTheReadCellOfTheSamePage",
     0,
     false,
     0x8D,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(0, 0),
     {},
     kPageUp,
     {0x8C},
     "",
     kFuelImage},
    {"FuelUndoOfAPageNotReadWhole",
     0,
     false,
     0x8D,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(0, 0),
     {kPageUp},
     cmdid::kUndo,
     {},
     Refusal("燃料系"),
     kFuelImage},
    {"FuelResetOfAPageNotReadWhole",
     0,
     false,
     0x8D,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(0, 0),
     {kPageUp},
     cmdid::kReset,
     {},
     Refusal("燃料系"),
     kFuelImage},
    {"FuelStepOnAReadBlockBesideACellNotRead",
     0,
     false,
     0x8C,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(0, 3),
     {},
     kPageUp,
     {0x8D},
     "",
     kFuelImage},
    {"FuelUndoOfAPageReadWhole",
     0,
     false,
     0x8C,
     kReadFuel,
     Make<CFuelView>,
     FuelAt(1, 0),
     {kPageUp},
     cmdid::kUndo,
     {0x8E},
     "",
     kFuelImage},
    {"IgnitionStepOnACellNotRead",
     0,
     false,
     0x97,
     kReadIgnition,
     Make<CIgniteView>,
     IgnitionAt(2, 4),
     {},
     kPageUp,
     {},
     Refusal("点火系"),
     kIgnitionImage},
    {"IgnitionStepOnTheReadCellOfTheSamePage",
     0,
     false,
     0x97,
     kReadIgnition,
     Make<CIgniteView>,
     IgnitionAt(2, 2),
     {},
     kPageUp,
     {0x98},
     "",
     kIgnitionImage},
    {"IgnitionUndoOfAPageNotReadWhole",
     0,
     false,
     0x97,
     kReadIgnition,
     Make<CIgniteView>,
     IgnitionAt(2, 2),
     {kPageUp},
     cmdid::kUndo,
     {},
     Refusal("点火系"),
     kIgnitionImage},
    {"LoadStepOnAReadItemOfAPageNotReadWhole",
     0,
     true,
     0x36,
     [](Doc& d) {
         d.ReadLowRevLoadLimit();
         d.ReadLoadFuelCut();
     },
     Make<CLoadView>,
     kNoShow,
     {},
     kPageUp,
     {},
     Refusal("負荷系"),
     [](Doc& d) {
         std::vector<std::uint8_t> bytes = Bytes(d.m_abLowRevLoadLimit);
         const std::vector<std::uint8_t> cut = Bytes(d.m_abLoadFuelCut);
         bytes.insert(bytes.end(), cut.begin(), cut.end());
         return bytes;
     }},
    {"AirFlowStepOnADataSetNotRead",
     0,
     false,
     0xA1,
     [](Doc& d) { d.ReadAirFlowData(); },
     Make<CAirView>,
     [](View& v) { static_cast<CAirView&>(v).m_nPage = 2; },
     {},
     kPageUp,
     {},
     Refusal("エアフロ"),
     [](Doc& d) { return Bytes(d.m_awAirFlowData); }},
    {"IdleLearningDialogOverABlockNotRead",
     0,
     true,
     0x3C,
     [](Doc& d) {
         d.ReadIdleAirInitial();
         d.ReadIdleAirLearnTemp();
     },
     Make<CIDLRView>,
     kNoShow,
     {},
     kLearnDialog,
     {},
     Refusal("アイドル"),
     [](Doc& d) {
         std::vector<std::uint8_t> bytes = Bytes(d.m_awIdleAirInitial);
         bytes.push_back(d.m_byIdleAirLearnTemp);
         return bytes;
     }},
};

class SettingUnreadTest : public SettingViewTest<View>,
                          public ::testing::WithParamInterface<UnreadCase> {
protected:
    void Try(int what) {
        if (what == kPageUp) {
            Key(kPageUp);
        } else if (what == kLearnDialog) {
            static_cast<CIDLRView&>(*view).EditLearnValues();
        } else {
            ASSERT_TRUE(view->OnCommand(what));
        }
        Draw();
    }
};

TEST_P(SettingUnreadTest, AnEditReachingABlockNotReadChangesAndSendsNothing) {
    const UnreadCase& c = GetParam();
    UseUnit(c.model, 0, c.extensions, ModeOnline);
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, c.silent});
    toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
    c.read(*doc);
    view = c.make();
    ASSERT_TRUE(view->Create(doc.get(), frame));
    view->OnInitialUpdate();
    c.show(*view);
    Draw();
    for (int what : c.before)
        Try(what);
    const std::size_t frames = SentFrames().size();
    const std::size_t messages = Messages().size();
    const std::vector<std::uint8_t> page = c.page(*doc);
    if (!c.message.empty())
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);

    Try(c.tried);

    std::vector<int> sent;
    for (std::size_t k = frames; k < SentFrames().size(); ++k)
        sent.push_back(SentFrames()[k][0]);
    EXPECT_EQ(sent, c.sent);
    const std::vector<std::string> all = Messages();
    const std::vector<std::string> shown(all.begin() + static_cast<long>(messages), all.end());
    if (c.message.empty()) {
        EXPECT_TRUE(shown.empty());
    } else {
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(c.page(*doc), page);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, SettingUnreadTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FuelUnreadLookTest : public SettingViewTest<CFuelView> {};

TEST_F(FuelUnreadLookTest, TheCellsNotReadShowDashesUnderTheMark) {
    UseUnit(0, 0, false, ModeOnline);
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8D});
    toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
    doc->ReadFuelSetting();
    Open();

    EXPECT_NE(FindText("燃料系：未読込"), nullptr);
    // The conversion factor (0x8C) shows its value; the coefficients and
    // times of 0x8D show dashes.
    EXPECT_EQ(TextsAt({Q(90), Q(36)}).size(), 1u);
    EXPECT_NE(TextsAt({Q(90), Q(36)}), std::vector<std::string>{"---"});
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(TextsAt({Q(79), Q(55 + 6 * k)}), std::vector<std::string>{"---"});
        EXPECT_EQ(TextsAt({Q(99), Q(55 + 6 * k)}), std::vector<std::string>{"---"});
    }
}

TEST_F(FuelUnreadLookTest, APageTheUnitGaveWholeHasNoMark) {
    UseUnit(0, 0, false, ModeOnline);
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8D});
    toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
    doc->ReadFuelSetting();
    Open();
    view->CurrentTab() = 1;  // start injection, 0x8E
    view->SnapshotPage();
    Draw();

    EXPECT_EQ(FindText("燃料系：未読込"), nullptr);
    EXPECT_EQ(FindText("---"), nullptr);
}

// Where a text drawn on the recording surface ends: its top-left plus its
// extent (CP932 bytes of half the character height each).
int RightOf(const DrawCall& call) {
    return call.points.front().x +
           platform::Cp932Width(call.text) * std::abs(call.state.font.height) / 2;
}

// The heading's not-read mark: the one text that holds the mark's words.
const DrawCall* UnreadMarkIn(const RecordingSurface& surface, std::string_view words) {
    const DrawCall* found = nullptr;
    for (const DrawCall& call : surface.Calls()) {
        if (call.kind == DrawKind::Text && call.text.find(words) != std::string::npos) {
            EXPECT_EQ(found, nullptr) << "one mark";
            found = &call;
        }
    }
    return found;
}

struct MarkPlace {
    const char* name;
    platform::Language language;
    int width;    // the window's client width
    int scrollX;  // scrolled sideways by
};

// A wide window, the fuel view tiled (about 490 pixels) in either language,
// scrolled sideways, and narrower still.
const MarkPlace kMarkPlaces[] = {
    {"Wide", platform::Language::Japanese, 800, 0},
    {"TiledJapanese", platform::Language::Japanese, 490, 0},
    {"TiledEnglish", platform::Language::English, 490, 0},
    {"TiledScrolled", platform::Language::Japanese, 490, 100},
    {"Narrow", platform::Language::English, 330, 0},
};

class FuelUnreadMarkPlaceTest : public FuelUnreadLookTest,
                                public ::testing::WithParamInterface<MarkPlace> {};

// The words that say why values show dashes stay in sight: inside the
// window's width, right of the title (whose letters are 12 + 3 pixels high),
// on the heading's row above the rule at 2 cells, and no further right than
// the rule's end (half a cell + 50 cells).
TEST_P(FuelUnreadMarkPlaceTest, TheMarkStaysInSightRightOfTheTitle) {
    const MarkPlace& place = GetParam();
    platform::SetLanguage(place.language);
    UseUnit(0, 0, false, ModeOnline);
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8D});
    toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
    doc->ReadFuelSetting();
    Open();
    auto& peer = platform::headless::HeadlessToolkit::PeerOf(*view);
    peer.SetClientSize({place.width, 600});
    peer.ScrollTo({place.scrollX, 0});
    Draw();
    ASSERT_EQ(view->ScrollPosition().x, place.scrollX);

    const DrawCall* title = FindText("ＦＵＥＬ　ＳＥＴＴＩＮＧ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::abs(title->state.font.height), 15);
    const char* words = place.language == platform::Language::English ? ": not read" : "：未読込";
    const DrawCall* mark = UnreadMarkIn(Surface(), words);
    ASSERT_NE(mark, nullptr);
    EXPECT_GE(mark->points.front().x, RightOf(*title));
    EXPECT_GT(mark->points.front().x, 0);
    EXPECT_LE(RightOf(*mark), place.width);
    EXPECT_LE(RightOf(*mark), kCell / 2 + 50 * kCell - place.scrollX);
    EXPECT_GE(mark->points.front().y, 0);
    EXPECT_LE(mark->points.front().y + std::abs(mark->state.font.height), 2 * kCell);
    platform::SetLanguage(platform::Language::Japanese);
}

INSTANTIATE_TEST_SUITE_P(Windows, FuelUnreadMarkPlaceTest, ::testing::ValuesIn(kMarkPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The air-flow view on a unit that did not give its data-set choice (0xA6):
// the placeholder choice is no fact, so no data set is marked as the one the
// unit uses, neither on its tab nor by its page's frame, and the heading
// says that the choice was not read, beside the page's own mark when the
// page was not read either, in sight in a tiled window.
class AirUnreadChoiceTest : public SettingViewTest<CAirView> {
protected:
    // The polylines in the colour of the set in use.
    int SetMarks() const {
        int marks = 0;
        for (const DrawCall* call : CallsOf(DrawKind::Polyline))
            marks += call->state.pen.color == platform::Rgb(250, 50, 100) ? 1 : 0;
        return marks;
    }
    // The unit uses data set 3.
    void ReadWithSilent(std::vector<std::uint8_t> silent) {
        UseUnit(0, 0, false, ModeOnline);
        blocks->Data(UnitBlock::AirFlowSelect)[0] = 2;
        for (const std::uint8_t command : silent) {
            unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, command});
            toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
        }
        doc->ReadAirFlowData();
    }
    void ShowPage(int page) {
        view->m_nPage = page;
        view->LoadPageBuffer();
        Draw();
    }
};

TEST_F(AirUnreadChoiceTest, AChoiceTheUnitGaveIsMarked) {
    ReadWithSilent({});
    ASSERT_EQ(doc->m_byAirFlowSelect, 2);
    Open();
    EXPECT_EQ(SetMarks(), 1) << "the tab of data set 3";
    ShowPage(4);
    EXPECT_EQ(SetMarks(), 3) << "its tab, and its page's outline and frame";
    EXPECT_EQ(UnreadMarkIn(Surface(), "未読込"), nullptr);
}

TEST_F(AirUnreadChoiceTest, AChoiceNotReadMarksNoSetAndSaysSo) {
    ReadWithSilent({0xA6});
    Open();
    EXPECT_EQ(SetMarks(), 0);
    const DrawCall* mark = UnreadMarkIn(Surface(), "未読込");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "エアフロ選択：未読込");
    ShowPage(2);
    EXPECT_EQ(SetMarks(), 0) << "the page of the placeholder 0 is framed in black";
    EXPECT_EQ(FindText("---"), nullptr) << "the data the unit gave shows its values";

    platform::SetLanguage(platform::Language::English);
    Draw();
    mark = UnreadMarkIn(Surface(), "not read");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text, "AIR FLOW SELECTION: not read");
    platform::SetLanguage(platform::Language::Japanese);
}

TEST_F(AirUnreadChoiceTest, BothMarksStayInSightOfATiledWindow) {
    ReadWithSilent({0xA1, 0xA6});
    Open();
    platform::headless::HeadlessToolkit::PeerOf(*view).SetClientSize({490, 600});
    ShowPage(2);
    const DrawCall* title = FindText("ＡＩＲ　ＦＬＯＷ　ＳＥＴＴＩＮＧ");
    ASSERT_NE(title, nullptr);
    const DrawCall* mark = UnreadMarkIn(Surface(), "エアフロ選択：未読込");
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark->text.find("エアフロ：未読込"), std::string::npos) << mark->text;
    EXPECT_GE(mark->points.front().x, RightOf(*title));
    EXPECT_LE(RightOf(*mark), 490);
    EXPECT_EQ(SetMarks(), 0);
}

// The graph of a page plots the page's values: a page the unit did not give
// plots no curve, where a page it gave plots its curves.
class FuelUnreadCurveTest : public FuelUnreadLookTest {
protected:
    // The curves drawn on the start injection page (0x8E), online.
    int StartInjectionCurves(bool silent) {
        UseUnit(0, 0, false, ModeOnline);
        if (silent) {
            unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8E});
            toolkit.ExpectMessageBox(platform::kIdOk);  // the read's failure
        }
        doc->ReadFuelSetting();
        Open();
        view->CurrentTab() = 1;
        view->SnapshotPage();
        Draw();
        int curves = 0;
        for (const DrawCall& call : Surface().Calls()) {
            if (call.kind == DrawKind::Polyline && call.state.pen.color == kCurveColour)
                ++curves;
        }
        return curves;
    }
};

TEST_F(FuelUnreadCurveTest, APageReadWholePlotsItsCurves) {
    EXPECT_GT(StartInjectionCurves(false), 0);
}

TEST_F(FuelUnreadCurveTest, APageNotReadPlotsNoCurve) {
    EXPECT_EQ(StartInjectionCurves(true), 0);
    EXPECT_NE(FindText("燃料系：未読込"), nullptr);
}

// A cell's send against a unit that stops answering is a run: one message
// that names the send's failure and its cause, and nothing after it.
TEST_F(FuelUnreadLookTest, ACellSendThatFailsEndsWithOneMessage) {
    UseUnit(0, 0, false, ModeOnline);
    doc->ReadFuelSetting();
    unit.AddCommandFault({unitsim::CommandFault::Kind::SilentOn, 0x8C});
    Open();
    const std::size_t messages = Messages().size();
    toolkit.ExpectMessageBox(platform::kIdOk);

    Key(platform::key::kPrior);

    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back(),
              "燃料系設定送信エラー：接続の確認をしてください。\n"
              "ユニットからの応答がありません。接続を確認してください。");
}

}  // namespace
}  // namespace settingtest
