/*
 * Declares a scroll view with private open tracking and a drawing override.
 */
#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The rev setting view.
class CRevView : public platform::ScrollView, private ViewOpenFlag {
public:
    CRevView();

    void OnDraw(platform::Canvas& canvas) override;
};
