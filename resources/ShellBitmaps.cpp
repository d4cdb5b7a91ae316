/*
 * Builds the bitmap list for the start dialog: each row of kStartButtons yields two entries, so
 * three rows give six pictures of one size and with the same label.
 */
#include "resources/ResourceData.h"

namespace {

struct StartButtonPicture {
    const char* name;
    LocalText label;
};

const StartButtonPicture kStartButtons[] = {
    {"QVCSET", {"オンライン通信", "Online Communication"}},
    {"FIMONI", {"ログファイル", "Log File"}},
    {"FISET", {"データファイル", "Data File"}},
};

constexpr platform::Size kStartButtonSize{160, 120};

}  // namespace

// Each start-dialog button has an up and a down picture.
std::vector<LocalBitmap> ShellBitmaps() {
    std::vector<LocalBitmap> bitmaps;
    for (const StartButtonPicture& button : kStartButtons) {
        // The row's name is only a stem: "QVCSET" gives "QVCSETU" for up, then "QVCSETD" for down.
        bitmaps.push_back({std::string(button.name) + "U", kStartButtonSize, button.label, false});
        bitmaps.push_back({std::string(button.name) + "D", kStartButtonSize, button.label, true});
    }
    return bitmaps;
}
