#pragma once

#include "platform/view.h"

// The pressure reading timing setting view.
class CPRTmView : public platform::ScrollView {
public:
    ~CPRTmView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
