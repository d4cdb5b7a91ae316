/*
 * Declares a scroll view whose private ViewOpenFlag base keeps open tracking internal.
 */
#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The ignition setting view.
class CIgniteView : public platform::ScrollView, private ViewOpenFlag {
public:
    CIgniteView();

    void OnDraw(platform::Canvas& canvas) override;
};
