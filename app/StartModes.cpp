#include "app/StartModes.h"

#include "app/ChildFrame.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "monitor/SensView.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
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

namespace {

const StartMode kStartModes[] = {
    {1021, "Torvik QV ORX\\XQV COMM", 0, ModeOnline},
    {1022, "Torvik QV ORX\\QV LOG", 5, ModeLogFile},
    {1024, "Torvik QV ORX\\QV SETTING", 5, ModeSettingFile},
};

using TemplateMember = std::unique_ptr<platform::DocTemplate> CQVCOMApp::*;

struct ViewTemplate {
    TemplateMember member;
    int resourceId;
    platform::ViewFactory makeView;
    bool onlineOnly;
};

template <class V>
platform::ViewFactory Make() {
    return [] { return std::make_unique<V>(); };
}

const ViewTemplate kViewTemplates[] = {
    {&CQVCOMApp::m_pImapTemplate, resid::kMonitorTemplate, Make<CImapView>(), true},
    {&CQVCOMApp::m_pFmapTemplate, resid::kSettingTemplate, Make<CFmapView>(), true},
    {&CQVCOMApp::m_pFuelTemplate, resid::kSettingTemplate, Make<CFuelView>(), false},
    {&CQVCOMApp::m_pIgniteTemplate, resid::kSettingTemplate, Make<CIgniteView>(), false},
    {&CQVCOMApp::m_pAirTemplate, resid::kSettingTemplate, Make<CAirView>(), false},
    {&CQVCOMApp::m_pSeqsetTemplate, resid::kSettingTemplate, Make<Cseqset>(), false},
    {&CQVCOMApp::m_pSensTemplate, resid::kSettingTemplate, Make<CSensView>(), false},
    {&CQVCOMApp::m_pPRTmTemplate, resid::kSettingTemplate, Make<CPRTmView>(), false},
    {&CQVCOMApp::m_pATTemplate, resid::kSettingTemplate, Make<CATView>(), false},
    {&CQVCOMApp::m_pSLTTemplate, resid::kSettingTemplate, Make<CSLTView>(), false},
    {&CQVCOMApp::m_pRevTemplate, resid::kSettingTemplate, Make<CRevView>(), false},
    {&CQVCOMApp::m_pIDLRTemplate, resid::kSettingTemplate, Make<CIDLRView>(), false},
    {&CQVCOMApp::m_pIDLDTemplate, resid::kSettingTemplate, Make<CIDLDView>(), false},
    {&CQVCOMApp::m_pLoadTemplate, resid::kSettingTemplate, Make<CLoadView>(), false},
};

std::unique_ptr<platform::Document> MakeDocument() {
    return std::make_unique<CQVCOMDoc>();
}

std::unique_ptr<platform::MdiChildFrame> MakePlainFrame() {
    return std::make_unique<platform::MdiChildFrame>();
}

std::unique_ptr<platform::MdiChildFrame> MakeMonitorFrame() {
    return std::make_unique<CChildFrame>();
}

}  // namespace

const StartMode* FindStartMode(int button) {
    for (const StartMode& mode : kStartModes) {
        if (mode.button == button)
            return &mode;
    }
    return nullptr;
}

std::unique_ptr<platform::DocTemplate> MakeRegisteredTemplate(int operatingMode) {
    if (operatingMode == ModeSettingFile) {
        return std::make_unique<platform::DocTemplate>(resid::kSettingTemplate, MakeDocument,
                                                       MakePlainFrame, Make<CFmapView>());
    }
    return std::make_unique<platform::DocTemplate>(resid::kMonitorTemplate, MakeDocument,
                                                   MakeMonitorFrame, Make<CQVCOMView>());
}

void CreateViewTemplates(CQVCOMApp& app, int operatingMode) {
    if (operatingMode == ModeLogFile)
        return;
    for (const ViewTemplate& row : kViewTemplates) {
        if (row.onlineOnly && operatingMode != ModeOnline)
            continue;
        app.*row.member = std::make_unique<platform::DocTemplate>(row.resourceId, MakeDocument,
                                                                  MakePlainFrame, row.makeView);
    }
}
