// The run state a document starts from, whichever way it is opened.

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "monitor/QVCOMView.h"
#include "monitor/SensView.h"
#include "platform/doc_template.h"
#include "platform/view.h"
#include "settings/ATView.h"
#include "settings/AirView.h"
#include "settings/FuelView.h"
#include "settings/IgniteView.h"
#include "settings/PRTmView.h"
#include "settings/SLTView.h"

namespace {

constexpr std::array<int, kAnalogInputs> kInitialAnalogSensors = {0, 1, 2, 3};

template <class V>
bool IsViewOf(const platform::View* view) {
    return dynamic_cast<const V*>(view) != nullptr;
}

// The view-open flags a new session clears, each with the class of its view.
struct SessionViewFlag {
    int CQVCOMApp::*flag;
    bool (*isView)(const platform::View*);
};

constexpr SessionViewFlag kSessionViewFlags[] = {
    {&CQVCOMApp::m_bIgniteViewOpen, IsViewOf<CIgniteView>},
    {&CQVCOMApp::m_bFuelViewOpen, IsViewOf<CFuelView>},
    {&CQVCOMApp::m_bAirViewOpen, IsViewOf<CAirView>},
    {&CQVCOMApp::m_bFmapViewOpen, IsViewOf<CFmapView>},
    {&CQVCOMApp::m_bQVCOMViewOpen, IsViewOf<CQVCOMView>},
    {&CQVCOMApp::m_bPRTmViewOpen, IsViewOf<CPRTmView>},
    {&CQVCOMApp::m_bSensViewOpen, IsViewOf<CSensView>},
    {&CQVCOMApp::m_bATViewOpen, IsViewOf<CATView>},
    {&CQVCOMApp::m_bSLTViewOpen, IsViewOf<CSLTView>},
};

bool AnyViewIs(const std::vector<platform::View*>& views, bool (*isView)(const platform::View*)) {
    for (const platform::View* view : views) {
        if (isView(view))
            return true;
    }
    return false;
}

// Whether a view of the class still exists, for this document or another.
bool ViewExists(const CQVCOMDoc& doc, const CQVCOMApp& app, bool (*isView)(const platform::View*)) {
    if (AnyViewIs(doc.Views(), isView))
        return true;
    for (const auto& docTemplate : app.DocTemplates()) {
        for (const auto& document : docTemplate->Documents()) {
            if (AnyViewIs(document->Views(), isView))
                return true;
        }
    }
    return false;
}

}  // namespace

void CQVCOMDoc::ResetSession() {
    m_bStartEnabled = 1;
    m_bStopEnabled = 0;
    m_anAnalogSensor = kInitialAnalogSensors;
    m_bSendInhibit = 0;
    m_nBoostUnit = 0;
    m_bPaused = 0;
    m_bPortOpen = 0;
    // A flag stays set while a view of its class is open, also for another document.
    if (CQVCOMApp* app = App()) {
        for (const SessionViewFlag& entry : kSessionViewFlags) {
            if (!ViewExists(*this, *app, entry.isView))
                app->*entry.flag = 0;
        }
    }
    ReadDisplayFont();
}
