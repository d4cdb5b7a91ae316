// What the application does for its documents: the main frame's ignition-map
// buttons and target A/F pane, the rev view, its show, and the view flags of a new session.

#include "app/MainFrameBars.h"
#include "app/MainFrm.h"
#include "app/QVCOMApp.h"
#include "app/ViewCatalogue.h"

namespace {

bool AnyViewIs(const std::vector<platform::View*>& views, bool (*isView)(const platform::View*)) {
    for (const platform::View* view : views) {
        if (isView(view))
            return true;
    }
    return false;
}

// Whether a view of the class still exists, for this document or another.
bool ViewExists(const platform::Document& document, const platform::Application& app,
                bool (*isView)(const platform::View*)) {
    if (AnyViewIs(document.Views(), isView))
        return true;
    for (const auto& docTemplate : app.DocTemplates()) {
        for (const auto& other : docTemplate->Documents()) {
            if (AnyViewIs(other->Views(), isView))
                return true;
        }
    }
    return false;
}

}  // namespace

void CQVCOMApp::ShowIgnitionMapButtons(int kind) {
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow()))
        frame->ShowIgnitionMapButtons(kind);
}

void CQVCOMApp::SetTargetAfPane(const std::string& text) {
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow()))
        frame->m_wndStatusBar.SetPaneText(kTargetAfPane, text);
}

void CQVCOMApp::OpenRevView() {
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainWindow()))
        frame->OpenRevView();
}

void CQVCOMApp::ShowMainWindow() {
    if (platform::MdiFrame* frame = GetMainWindow())
        frame->ShowWindow(m_nCmdShow);
}

void CQVCOMApp::ClearFlagsOfClosedViews(const platform::Document& document) {
    for (const ViewInfo& row : ViewCatalogue()) {
        if (row.resetClears && !ViewExists(document, *this, row.viewClass.is))
            this->*row.openFlag = 0;
    }
}
