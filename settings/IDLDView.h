/*
 * Declares a scroll view whose open flag is a private base.
 */
#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The IDLE-D setting view.
class CIDLDView : public platform::ScrollView, private ViewOpenFlag {
public:
    CIDLDView();

    void OnDraw(platform::Canvas& canvas) override;
};
