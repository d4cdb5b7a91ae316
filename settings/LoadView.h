/*
 * Declares a scroll view with private open tracking and a drawing override.
 */
#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The load setting view.
class CLoadView : public platform::ScrollView, private ViewOpenFlag {
public:
    CLoadView();

    void OnDraw(platform::Canvas& canvas) override;
};
