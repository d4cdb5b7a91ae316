#include <algorithm>
#include <memory>
#include <typeinfo>

#include "app/ChildFrame.h"
#include "app/ViewCatalogue.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "monitor/SensView.h"
#include "platform/doc_template.h"
#include "platform/headless/recording_surface.h"
#include "printing/FmapPrintView.h"
#include "settings/air/AirView.h"
#include "settings/engine/LoadView.h"
#include "settings/engine/PRTmView.h"
#include "settings/engine/RevView.h"
#include "settings/engine/SLTView.h"
#include "settings/engine/Seqset.h"
#include "settings/fuel/FuelView.h"
#include "settings/idle/IDLDView.h"
#include "settings/idle/IDLRView.h"
#include "settings/ignition/IgniteView.h"
#include "settings/shift/ATView.h"
#include "shell_fixture.h"

namespace {

struct FlagCase {
    const char* name;
    const std::type_info* viewClass;  // the class that keeps the flag
    int AppState::*flag;
    bool setByConstructor;
    bool setByDrawing;
};

const FlagCase kFlagCases[] = {
    {"Fuel", &typeid(CFuelView), &AppState::m_bFuelViewOpen, false, true},
    {"Ignite", &typeid(CIgniteView), &AppState::m_bIgniteViewOpen, false, true},
    {"Air", &typeid(CAirView), &AppState::m_bAirViewOpen, true, false},
    {"Fmap", &typeid(CFmapPrintView), &AppState::m_bFmapViewOpen, true, true},
    {"Seqset", &typeid(Cseqset), &AppState::m_bSeqsetOpen, true, false},
    {"Monitor", &typeid(CQVCOMView), &AppState::m_bQVCOMViewOpen, true, false},
    {"PRTm", &typeid(CPRTmView), &AppState::m_bPRTmViewOpen, false, true},
    {"Sens", &typeid(CSensView), &AppState::m_bSensViewOpen, false, true},
    {"SLT", &typeid(CSLTView), &AppState::m_bSLTViewOpen, false, true},
    {"AT", &typeid(CATView), &AppState::m_bATViewOpen, false, true},
    {"Rev", &typeid(CRevView), &AppState::m_bRevViewOpen, false, true},
    {"IDLR", &typeid(CIDLRView), &AppState::m_bIDLRViewOpen, false, true},
    {"IDLD", &typeid(CIDLDView), &AppState::m_bIDLDViewOpen, false, true},
    {"Load", &typeid(CLoadView), &AppState::m_bLoadViewOpen, false, true},
};

class ViewFlagTest : public ::testing::TestWithParam<FlagCase> {
protected:
    CQVCOMApp app;  // the views find it as the running application
};

// The view is made as the main frame makes it: by the catalogue row of its flag.
TEST_P(ViewFlagTest, SetWhileTheViewExists) {
    const FlagCase& c = GetParam();
    const ViewInfo* row = FindViewWithFlag(c.flag);
    ASSERT_NE(row, nullptr);
    auto view = row->viewClass.make();
    ASSERT_EQ(typeid(*view), *c.viewClass);
    EXPECT_EQ(app.*c.flag, c.setByConstructor ? 1 : 0);

    platform::headless::RecordingSurface surface;
    platform::Canvas canvas(surface);
    view->OnDraw(canvas);
    EXPECT_EQ(app.*c.flag, 1);

    // A flag cleared meanwhile (the document's reset does) comes back only
    // with views that set it at every drawing.
    app.*c.flag = 0;
    view->OnDraw(canvas);
    EXPECT_EQ(app.*c.flag, c.setByDrawing ? 1 : 0);

    view.reset();
    EXPECT_EQ(app.*c.flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewFlagTest, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every flag of the catalogue has its moments stated above.
TEST(ViewFlagCases, CoverEveryFlagOfTheCatalogue) {
    for (const ViewInfo& row : ViewCatalogue()) {
        if (!row.openFlag)
            continue;
        EXPECT_TRUE(std::any_of(std::begin(kFlagCases), std::end(kFlagCases),
                                [&row](const FlagCase& c) { return c.flag == row.openFlag; }))
            << "command " << row.command;
    }
}

// Without a running application (a test of a view alone) every view of the
// catalogue is made, drawn and destroyed with no flag to keep; not yet given
// its document, it draws nothing.
TEST(ViewFlagWithoutApp, ViewsLiveWithoutTheApplication) {
    ASSERT_EQ(TheAppState(), nullptr);
    platform::headless::RecordingSurface surface;
    platform::Canvas canvas(surface);
    for (const ViewInfo& row : ViewCatalogue()) {
        auto view = row.viewClass.make();
        ASSERT_NE(view, nullptr) << "command " << row.command;
        view->OnDraw(canvas);
        EXPECT_TRUE(surface.Calls().empty()) << "command " << row.command;
    }
}

TEST_F(ShellTest, MonitorFrameSplitsIntoMonitorAndChannelList) {
    Start(kOnlineButton);
    auto* frame = dynamic_cast<CChildFrame*>(Frame().MDIGetActive());
    ASSERT_NE(frame, nullptr);
    const platform::Splitter& splitter = frame->m_wndSplitter;
    ASSERT_EQ(splitter.Rows(), 1);
    ASSERT_EQ(splitter.Columns(), 2);
    EXPECT_NE(dynamic_cast<CQVCOMView*>(splitter.GetPane(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<CImapView*>(splitter.GetPane(0, 1)), nullptr);
    EXPECT_EQ(splitter.InitialPaneSize(0, 0), (platform::Size{580, 100}));
    EXPECT_EQ(splitter.InitialPaneSize(0, 1), (platform::Size{200, 100}));
    EXPECT_EQ(frame->GetActiveView(), splitter.GetPane(0, 0));
    EXPECT_EQ(splitter.GetPane(0, 1)->GetDocument(), ActiveDocument());
    EXPECT_EQ(app->m_bQVCOMViewOpen, 1);

    // Both panes go with the frame, and the document with its last views;
    // the monitor view has shown the online document, so it asks to save first.
    toolkit.ExpectMessageBox(platform::kIdNo, "保存しますか？");
    frame->OnClose();
    EXPECT_EQ(app->m_bQVCOMViewOpen, 0);
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(app->DocTemplates().front()->Documents().empty());
}

}  // namespace
