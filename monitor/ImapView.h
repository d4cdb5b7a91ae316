#pragma once

#include "document/ViewEvents.h"
#include "platform/view.h"

// The monitor channel list (right pane of the monitor frame).
class CImapView : public platform::ScrollView, public ViewEvents {
public:
    void OnDraw(platform::Canvas& canvas) override;
    // Shows the value texts of the sample, per shown sample (OnSampleShown).
    virtual void DrawSampleValues(int /*sample*/) {}

    bool OnSampleShown(int sample) override;
};
