#include <functional>
#include <memory>

#include "app/ChildFrame.h"
#include "mapview/FmapView.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "monitor/SensView.h"
#include "platform/doc_template.h"
#include "platform/headless/recording_surface.h"
#include "settings/ATView.h"
#include "settings/AirView.h"
#include "settings/FuelView.h"
#include "settings/IDLDView.h"
#include "settings/IDLRView.h"
#include "settings/IgniteView.h"
#include "settings/LoadView.h"
#include "settings/PRTmView.h"
#include "settings/RevView.h"
#include "settings/SLTView.h"
#include "settings/Seqset.h"
#include "shell_fixture.h"

namespace {

struct FlagCase {
    const char* name;
    std::function<std::unique_ptr<platform::View>()> make;
    int CQVCOMApp::*flag;
    bool setByConstructor;
    bool setByDrawing;
};

template <class V>
std::unique_ptr<platform::View> Make() {
    return std::make_unique<V>();
}

const FlagCase kFlagCases[] = {
    {"Fuel", Make<CFuelView>, &CQVCOMApp::m_bFuelViewOpen, false, true},
    {"Ignite", Make<CIgniteView>, &CQVCOMApp::m_bIgniteViewOpen, false, true},
    {"Air", Make<CAirView>, &CQVCOMApp::m_bAirViewOpen, true, false},
    {"Fmap", Make<CFmapView>, &CQVCOMApp::m_bFmapViewOpen, true, true},
    {"Seqset", Make<Cseqset>, &CQVCOMApp::m_bSeqsetOpen, true, false},
    {"Monitor", Make<CQVCOMView>, &CQVCOMApp::m_bQVCOMViewOpen, true, false},
    {"PRTm", Make<CPRTmView>, &CQVCOMApp::m_bPRTmViewOpen, false, true},
    {"Sens", Make<CSensView>, &CQVCOMApp::m_bSensViewOpen, false, true},
    {"SLT", Make<CSLTView>, &CQVCOMApp::m_bSLTViewOpen, false, true},
    {"AT", Make<CATView>, &CQVCOMApp::m_bATViewOpen, false, true},
    {"Rev", Make<CRevView>, &CQVCOMApp::m_bRevViewOpen, false, true},
    {"IDLR", Make<CIDLRView>, &CQVCOMApp::m_bIDLRViewOpen, false, true},
    {"IDLD", Make<CIDLDView>, &CQVCOMApp::m_bIDLDViewOpen, false, true},
    {"Load", Make<CLoadView>, &CQVCOMApp::m_bLoadViewOpen, false, true},
};

class ViewFlagTest : public ::testing::TestWithParam<FlagCase> {
protected:
    CQVCOMApp app;  // the views find it as the running application
};

TEST_P(ViewFlagTest, SetWhileTheViewExists) {
    const FlagCase& c = GetParam();
    auto view = c.make();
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

TEST(ViewFlagWithoutApp, ViewsLiveWithoutTheApplication) {
    CFuelView view;
    platform::headless::RecordingSurface surface;
    platform::Canvas canvas(surface);
    view.OnDraw(canvas);
    SUCCEED();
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

    // Both panes go with the frame, and the document with its last views.
    frame->OnClose();
    EXPECT_EQ(app->m_bQVCOMViewOpen, 0);
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(app->DocTemplates().front()->Documents().empty());
}

}  // namespace
