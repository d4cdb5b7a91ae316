// The graph settings command: the trace channels, the display range and the
// live sampling time, kept in the document and the option file.

#include "document/QVCOMDoc.h"
#include "monitor/GraphSettingDlg.h"
#include "monitor/QVCOMView.h"
#include "platform/message_box.h"
#include "resources/MonitorTexts.h"

void CQVCOMDoc::OnGraphSetting(int) {
    EditGraphSetting();
    UpdateAllViews(nullptr, 0);
}

void CQVCOMDoc::EditGraphSetting() {
    CGraphSettingDlg dialog(m_aChannel);
    for (int k = 0; k < kTraceCount; ++k) {
        dialog.m_astrTrace[k] = m_astrTrace[k] == kBlankChannelName
                                    ? InCurrentLanguage(monitortext::kNoTraceText)
                                    : m_astrTrace[k];
    }
    dialog.m_strDisplayRange = m_strDisplayRange;
    dialog.m_strSampling = m_strSampling;
    dialog.m_wExtInput = m_wExtInput;
    dialog.m_nUnitModel = m_nUnitModel;
    dialog.m_wExtraItems = m_wExtraItems;
    if (dialog.DoModal() != platform::kIdOk)
        return;

    // A kept "no trace" text names no channel.
    for (int k = 0; k < kTraceCount; ++k)
        m_astrTrace[k] = dialog.m_astrTrace[k];
    m_strDisplayRange = dialog.m_strDisplayRange;
    if (OperatingMode() == ModeOnline) {
        m_strSampling = dialog.m_strSampling;
        m_strLiveSampling = dialog.m_strSampling;
    }
    SaveGraphSelection();
    for (platform::View* view : Views()) {
        if (auto* monitor = dynamic_cast<CQVCOMView*>(view)) {
            monitor->ApplyDisplayRange();
            break;
        }
    }
}
