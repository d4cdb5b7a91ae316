#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The idle air learning setting view.
class CIDLRView : public platform::ScrollView, private ViewOpenFlag {
public:
    CIDLRView();

    void OnDraw(platform::Canvas& canvas) override;
};
