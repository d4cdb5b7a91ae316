/*
 * Fills and exchanges the boxes of a scale dialog whose rows are described by a form table. The
 * presets enter the combo boxes of the non-analog rows before the base class's OnInitDialog runs.
 * Each data exchange then walks the rows and moves texts between the boxes and the public vectors,
 * which share the form's row index.
 */
#include "scales/MonitorScaleDlg.h"

namespace {

// Loading shows the text as it stands and selects the preset equal to it, if
// any; a preset the text merely begins is never taken.
void ExchangeCombo(platform::DataExchange& dx, platform::Dialog& dialog, int id,
                   std::string& text) {
    if (dx.Saving()) {
        dx.Text(id, text);
        return;
    }
    for (int i = 0; i < dialog.ComboCount(id); ++i) {
        if (dialog.ComboItem(id, i) == text) {
            dialog.ComboSetSel(id, i);
            break;
        }
    }
    // Set after the selection, so a text that equals no preset still appears in the box.
    dialog.SetItemText(id, text);
}

}  // namespace

// The form is held by reference and must outlive the dialog. The label vector stays empty unless
// labels come from the channels, and DoDataExchange relies on that emptiness.
CMonitorScaleDlg::CMonitorScaleDlg(const scaleform::ScaleForm& form)
    : platform::Dialog(form.templateId),
      m_astrMax(form.rows.size()),
      m_astrMin(form.rows.size()),
      m_astrLabel(form.labelsFromChannels ? form.rows.size() : 0),
      m_form(form) {}

bool CMonitorScaleDlg::OnInitDialog() {
    for (const scaleform::ScaleRow& row : m_form.rows) {
        if (row.IsAnalog())
            continue;
        for (const auto& [id, presets] :
             {std::pair{row.maxId, &row.maxPresets}, std::pair{row.minId, &row.minPresets}}) {
            ComboReset(id);
            for (const std::string& preset : *presets)
                ComboAdd(id, preset);
        }
    }
    return platform::Dialog::OnInitDialog();
}

void CMonitorScaleDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t r = 0; r < m_form.rows.size(); ++r) {
        const scaleform::ScaleRow& row = m_form.rows[r];
        if (!m_astrLabel.empty())
            dx.Text(row.labelId, m_astrLabel[r]);
        if (row.IsAnalog()) {
            dx.Text(row.maxId, m_astrMax[r]);
            dx.Text(row.minId, m_astrMin[r]);
        } else {
            ExchangeCombo(dx, *this, row.maxId, m_astrMax[r]);
            ExchangeCombo(dx, *this, row.minId, m_astrMin[r]);
        }
    }
}
