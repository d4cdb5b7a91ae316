#pragma once

#include "platform/view.h"

// The air-flow sensor setting view.
class CAirView : public platform::ScrollView {
public:
    CAirView();
    ~CAirView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
