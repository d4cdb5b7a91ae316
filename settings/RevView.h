#pragma once

#include "platform/view.h"

// The rev setting view.
class CRevView : public platform::ScrollView {
public:
    ~CRevView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
