/*
 * Declares a scroll view that keeps its open flag as a private base.
 */
#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The fuel setting view.
class CFuelView : public platform::ScrollView, private ViewOpenFlag {
public:
    CFuelView();

    void OnDraw(platform::Canvas& canvas) override;
};
