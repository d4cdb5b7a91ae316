#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The sensor and switch display view.
class CSensView : public platform::ScrollView, private ViewOpenFlag {
public:
    CSensView();

    void OnDraw(platform::Canvas& canvas) override;
};
