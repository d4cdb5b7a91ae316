#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The shift map and lock-up setting view.
class CATView : public platform::ScrollView, private ViewOpenFlag {
public:
    CATView();

    void OnDraw(platform::Canvas& canvas) override;
};
