#pragma once

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

// The sequential turbo setting view.
class Cseqset : public platform::ScrollView, private ViewOpenFlag {
public:
    Cseqset();

    void OnDraw(platform::Canvas& canvas) override;
};
