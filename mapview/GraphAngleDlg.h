#pragma once

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// The 3-D angle dialog (template 143): the horizontal and vertical rotation
// of the map graph, each a radio group of 0 to 90 degrees in steps of 15.
class CGraphAngleDlg : public platform::Dialog {
public:
    static constexpr int kTemplateId = resid::kGraphAngleDialog;
    static constexpr int kFirstHorizontal = ctlid::graphangle::kHorizontalRadios[0];
    static constexpr int kFirstVertical = ctlid::graphangle::kVerticalRadios[0];

    explicit CGraphAngleDlg(platform::Window* owner = nullptr);

    void DoDataExchange(platform::DataExchange& dx) override;

    int m_nVertical = -1;  // radio index k: k x 15 degrees
    int m_nHorizontal = -1;
};
