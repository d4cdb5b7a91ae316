/*
 * Fills the About box as it opens. The program line joins two strings that the caller must set
 * before running the dialog, while the unit line is worked out at that moment from the document of
 * the active child window.
 */
#include "app/AboutDlg.h"

#include <cstring>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "platform/main_frame.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ShellTexts.h"

namespace {

// The connected unit's version text, when the run is online and the main
// window shows a document; otherwise empty.
std::string UnitLine() {
    const CQVCOMApp* app = TheApp();
    if (!app || app->m_nOperatingMode != ModeOnline || !app->GetMainWindow())
        return {};
    const platform::MdiChildFrame* child = app->GetMainWindow()->MDIGetActive();
    // The cast also gives null for a document of another class, which leaves the unit line empty.
    const auto* doc = child ? dynamic_cast<const CQVCOMDoc*>(child->GetActiveDocument()) : nullptr;
    if (!doc)
        return {};
    // strnlen stops at the end of the array, so an id that fills m_szUnitId with no terminating
    // zero is still read within bounds.
    const std::string unitId(doc->m_szUnitId, strnlen(doc->m_szUnitId, sizeof doc->m_szUnitId));
    return platform::Format(InCurrentLanguage(shelltext::kUnitVersion), unitId.c_str());
}

}  // namespace

CAboutDlg::CAboutDlg(platform::Window* owner) : Dialog(resid::kAboutDialog, owner) {}

bool CAboutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetItemText(ctlid::about::kProgramLine, m_strProgramName + m_strVersion);
    SetItemText(ctlid::about::kUnitLine, UnitLine());
    return true;
}
