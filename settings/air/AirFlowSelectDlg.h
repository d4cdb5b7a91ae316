#pragma once

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The choice of the air-flow data set the unit uses: five radio buttons,
// m_nDataSet 0-4 for data sets 1-5 (-1 when none is on).
class CAirFlowSelectDlg : public platform::Dialog {
public:
    static constexpr int kTemplateId = resid::kAirFlowSelectDialog;

    explicit CAirFlowSelectDlg(platform::Window* owner = nullptr);
    void DoDataExchange(platform::DataExchange& dx) override;

    int m_nDataSet = -1;
};
