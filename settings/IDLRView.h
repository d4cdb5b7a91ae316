#pragma once

#include "platform/view.h"

// The idle air learning setting view.
class CIDLRView : public platform::ScrollView {
public:
    ~CIDLRView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
