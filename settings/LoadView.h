#pragma once

#include "platform/view.h"

// The load setting view.
class CLoadView : public platform::ScrollView {
public:
    ~CLoadView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
