#pragma once

#include "platform/view.h"

// The shift map and lock-up setting view.
class CATView : public platform::ScrollView {
public:
    ~CATView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
