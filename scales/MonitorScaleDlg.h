#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "resources/ScaleForms.h"

// The monitor-scale dialog of one form: per row a MAX and a MIN text bound
// to the row's two boxes, and for a form labelled from the channels the
// label texts. The combo boxes offer the form's presets.
class CMonitorScaleDlg : public platform::Dialog {
public:
    explicit CMonitorScaleDlg(const scaleform::ScaleForm& form);

    // Row r of the form, in row order.
    std::vector<std::string> m_astrMax;
    std::vector<std::string> m_astrMin;
    std::vector<std::string> m_astrLabel;  // only filled when labelled from the channels

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    const scaleform::ScaleForm& m_form;
};
