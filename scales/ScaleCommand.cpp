// The Scale command: the dialog that fits the unit, then the scales kept in
// the option file and every view redrawn with them.

#include "scales/ScaleCommand.h"

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "monitor/SettingCommands.h"
#include "platform/text.h"
#include "resources/CommandIds.h"
#include "resources/LinkTexts.h"
#include "resources/ScaleTexts.h"
#include "scales/MonitorScaleDlg.h"
#include "scales/ScaleTexts.h"

namespace scales {

namespace {

constexpr int kLastUnitModel = 10;
constexpr float kAnalogLimit = 5000.0f;
constexpr int kLabelName = 3;  // the name text that labels a row

bool OutsideAnalogLimit(float value) {
    return !(value >= -kAnalogLimit && value <= kAnalogLimit);
}

// Ranges beyond ±5000 (or no number) become the sensor type's range; the
// repair stays in the document also when the dialog is cancelled.
void RepairAnalogRanges(CQVCOMDoc& doc) {
    for (int n = 0; n < kAnalogInputs; ++n) {
        if (OutsideAnalogLimit(doc.m_afAnalogMax[n]))
            doc.m_afAnalogMax[n] = doc.ChannelSensorHigh(n);
        if (OutsideAnalogLimit(doc.m_afAnalogMin[n]))
            doc.m_afAnalogMin[n] = doc.ChannelSensorLow(n);
    }
}

std::string& MaxText(CQVCOMDoc& doc, const scaleform::ScaleRow& row) {
    return row.IsAnalog() ? doc.m_astrAnalogMax[row.AnalogInput()]
                          : doc.m_astrScaleMax[row.channel];
}

std::string& MinText(CQVCOMDoc& doc, const scaleform::ScaleRow& row) {
    return row.IsAnalog() ? doc.m_astrAnalogMin[row.AnalogInput()]
                          : doc.m_astrScaleMin[row.channel];
}

void SaveScales(CQVCOMDoc& doc) {
    if (doc.SaveMonitorScales() == 1)
        return;
    const std::string path = doc.m_strOptionFile.empty()
                                 ? std::string(InCurrentLanguage(linktext::kOptionFileName))
                                 : doc.m_strOptionFile;
    ShowAppMessage(
        platform::Format(InCurrentLanguage(scaletext::kCannotWriteOptionFile), path.c_str()));
}

}  // namespace

int EditScale(CQVCOMDoc& doc, const scaleform::ScaleForm& form) {
    CMonitorScaleDlg dialog(form);
    const auto maxWords = doc.m_awScaleMax;
    const auto minWords = doc.m_awScaleMin;
    BuildScaleTexts(doc);
    // Scales beyond their channels' limits were repaired for the dialog and
    // stay so whatever it ends with: the graphs show them while it is open.
    if (doc.m_awScaleMax != maxWords || doc.m_awScaleMin != minWords)
        doc.UpdateAllViews(nullptr, 0);
    for (std::size_t r = 0; r < form.rows.size(); ++r) {
        const scaleform::ScaleRow& row = form.rows[r];
        if (form.labelsFromChannels)
            dialog.m_astrLabel[r] = doc.m_aChannel[row.channel].m_astrName[kLabelName];
        dialog.m_astrMax[r] = MaxText(doc, row);
        dialog.m_astrMin[r] = MinText(doc, row);
    }
    if (dialog.DoModal() != platform::kIdOk)
        return 2;
    for (std::size_t r = 0; r < form.rows.size(); ++r) {
        MaxText(doc, form.rows[r]) = dialog.m_astrMax[r];
        MinText(doc, form.rows[r]) = dialog.m_astrMin[r];
    }
    ParseScaleTexts(doc);
    return 1;
}

const scaleform::ScaleForm* SelectScaleForm(const CQVCOMDoc& doc) {
    if (doc.m_wExtInput > 1 || doc.m_nUnitModel < 0 || doc.m_nUnitModel > kLastUnitModel)
        return nullptr;
    return scaleform::FindScaleForm(doc.m_nUnitModel, doc.m_wExtInput == 1, doc.m_wExtraItems != 0);
}

void OnScaleSetting(CQVCOMDoc& doc, int) {
    const scaleform::ScaleForm* form = SelectScaleForm(doc);
    if (!form)
        return;
    if (form->analog)
        RepairAnalogRanges(doc);
    if (EditScale(doc, *form) != 1)
        return;
    SaveScales(doc);
    doc.UpdateAllViews(nullptr, 0);
}

std::span<const DocumentCommand> ScaleCommands() {
    // Graph and scale settings change what a running poll draws: one rule for both.
    static const DocumentCommand kScaleCommands[] = {
        {cmdid::kScale, cmdid::kScale, &OnScaleSetting, &monitor::OnUpdateDisplaySettings},
    };
    return kScaleCommands;
}

}  // namespace scales
