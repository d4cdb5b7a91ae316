#pragma once

#include "platform/view.h"

// The map view: tables and 3-D graphs of the unit's maps.
class CFmapView : public platform::ScrollView {
public:
    CFmapView();
    ~CFmapView() override;

    void OnDraw(platform::Canvas& canvas) override;
    // Redraws the live sensor panel from the document's value texts.
    virtual void DrawSensorOverlay() {}
};
