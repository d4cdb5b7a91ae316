#pragma once

#include "platform/view.h"

// The monitor channel list (right pane of the monitor frame).
class CImapView : public platform::ScrollView {
public:
    void OnDraw(platform::Canvas& canvas) override;
    // Shows the value texts of the sample; the document calls it per shown sample.
    virtual void DrawSampleValues(int /*sample*/) {}
};
