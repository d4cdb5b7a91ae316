#pragma once

#include "platform/view.h"

// The ignition setting view.
class CIgniteView : public platform::ScrollView {
public:
    ~CIgniteView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
