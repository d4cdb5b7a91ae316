#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The SLT duty setting view.
class CSLTView : public platform::ScrollView, private ViewOpenFlag {
public:
    CSLTView();

    void OnDraw(platform::Canvas& canvas) override;
};
