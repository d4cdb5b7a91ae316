/*
 * Copies the option file and program directory from the application state at construction; without
 * that state the mode counts as online.
 */
#include "document/QVCOMDoc.h"

#include "document/AppState.h"

CQVCOMDoc::CQVCOMDoc() : m_pApp(TheAppState()) {
    if (m_pApp != nullptr) {
        m_strOptionFile = m_pApp->m_strOptionFile;
        m_strProgramDir = m_pApp->m_strProgramDir;
    }
}

CQVCOMDoc::~CQVCOMDoc() {
    m_bPollAllowed = 0;
    m_hPort.reset();
}

int CQVCOMDoc::OperatingMode() const {
    return m_pApp != nullptr ? m_pApp->m_nOperatingMode : ModeOnline;
}
