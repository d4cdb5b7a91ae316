#pragma once

#include "platform/view.h"

// The sensor and switch display view.
class CSensView : public platform::ScrollView {
public:
    ~CSensView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
