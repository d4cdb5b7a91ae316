#pragma once

#include "platform/view.h"

// The IDLE-D setting view.
class CIDLDView : public platform::ScrollView {
public:
    ~CIDLDView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
