#pragma once

#include "platform/view.h"

// The sequential turbo setting view.
class Cseqset : public platform::ScrollView {
public:
    Cseqset();
    ~Cseqset() override;

    void OnDraw(platform::Canvas& canvas) override;
};
