#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The air-flow sensor setting view.
class CAirView : public platform::ScrollView, private ViewOpenFlag {
public:
    CAirView();

    void OnDraw(platform::Canvas& canvas) override;
};
