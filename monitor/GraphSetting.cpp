// The graph settings command: the trace channels, the display range and the
// live sampling time, kept in the document and the option file.

#include "monitor/SettingCommands.h"

#include "document/QVCOMDoc.h"
#include "monitor/GraphSettingDlg.h"
#include "monitor/QVCOMView.h"
#include "platform/message_box.h"
#include "resources/MonitorTexts.h"

namespace monitor {

void OnGraphSetting(CQVCOMDoc& doc, int) {
    EditGraphSetting(doc);
    doc.UpdateAllViews(nullptr, 0);
}

void EditGraphSetting(CQVCOMDoc& doc) {
    CGraphSettingDlg dialog(doc.m_aChannel);
    for (int k = 0; k < kTraceCount; ++k) {
        dialog.m_astrTrace[k] = doc.m_astrTrace[k] == kBlankChannelName
                                    ? InCurrentLanguage(monitortext::kNoTraceText)
                                    : doc.m_astrTrace[k];
    }
    dialog.m_strDisplayRange = doc.m_strDisplayRange;
    dialog.m_strSampling = doc.m_strSampling;
    dialog.m_wExtInput = doc.m_wExtInput;
    dialog.m_nUnitModel = doc.m_nUnitModel;
    dialog.m_wExtraItems = doc.m_wExtraItems;
    if (dialog.DoModal() != platform::kIdOk)
        return;

    // A kept "no trace" text names no channel.
    for (int k = 0; k < kTraceCount; ++k)
        doc.m_astrTrace[k] = dialog.m_astrTrace[k];
    doc.m_strDisplayRange = dialog.m_strDisplayRange;
    if (doc.OperatingMode() == ModeOnline) {
        doc.m_strSampling = dialog.m_strSampling;
        doc.m_strLiveSampling = dialog.m_strSampling;
    }
    doc.SaveGraphSelection();
    for (platform::View* view : doc.Views()) {
        if (auto* monitor = dynamic_cast<CQVCOMView*>(view)) {
            monitor->ApplyDisplayRange();
            break;
        }
    }
}

void OnUpdateDisplaySettings(CQVCOMDoc& doc, platform::CommandUi& ui) {
    if (doc.m_bSensorPolling == 1)
        ui.Enable(false);
    else if (doc.OperatingMode() != ModeOnline)
        ui.Enable(true);
    else
        ui.Enable(doc.m_bStartEnabled != 0);  // only while live monitoring is stopped
}

}  // namespace monitor
