#pragma once

// What the fuel page painters share beyond the kit's page painting: the
// hundredths of their scales.

#include <string>

#include "platform/text.h"
#include "settings/kit/PagePainting.h"

namespace fuelpaint {

using namespace pagepaint;

// "%d.%02d" of a scale value in hundredths.
inline std::string Hundredths(int value) {
    return platform::Format("%d.%02d", value / 100, value % 100);
}

}  // namespace fuelpaint
