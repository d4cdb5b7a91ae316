#pragma once

#include "platform/view.h"

// The fuel setting view.
class CFuelView : public platform::ScrollView {
public:
    ~CFuelView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
