#pragma once

#include "platform/view.h"

// The monitor view: live trace and log playback graph (left pane of the monitor frame).
class CQVCOMView : public platform::ScrollView {
public:
    CQVCOMView();
    ~CQVCOMView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
