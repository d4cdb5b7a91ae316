#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The pressure reading timing setting view.
class CPRTmView : public platform::ScrollView, private ViewOpenFlag {
public:
    CPRTmView();

    void OnDraw(platform::Canvas& canvas) override;
};
