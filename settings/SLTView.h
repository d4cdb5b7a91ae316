#pragma once

#include "platform/view.h"

// The SLT duty setting view.
class CSLTView : public platform::ScrollView {
public:
    ~CSLTView() override;

    void OnDraw(platform::Canvas& canvas) override;
};
