#include "resources/ResourceData.h"

namespace {

struct StartButtonPicture {
    const char* name;
    const char* label;
};

const StartButtonPicture kStartButtons[] = {
    {"QVCSET", "オンライン通信"},
    {"FIMONI", "ログファイル"},
    {"FISET", "データファイル"},
};

constexpr platform::Size kStartButtonSize{160, 120};

}  // namespace

// Each start-dialog button has an up and a down picture.
std::vector<platform::BitmapResource> ShellBitmaps() {
    std::vector<platform::BitmapResource> bitmaps;
    for (const StartButtonPicture& button : kStartButtons) {
        bitmaps.push_back({std::string(button.name) + "U", kStartButtonSize, button.label, false});
        bitmaps.push_back({std::string(button.name) + "D", kStartButtonSize, button.label, true});
    }
    return bitmaps;
}
