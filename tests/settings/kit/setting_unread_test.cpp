// Setting views on a unit that was silent on one block of their pages: an
// edit whose send would reach that block is refused before the page changes,
// with one message, and the unit receives nothing; an edit whose send holds
// only blocks the unit gave goes as before. The values of the block not read
// show as dashes under the heading's not-read mark.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
