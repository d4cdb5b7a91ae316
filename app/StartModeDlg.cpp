/*
 * Lays the start dialog out from the sizes of its button bitmaps and turns a click on a mode
 * button into the dialog's result. InitInstance passes that result to FindStartMode, so each
 * button id here needs a row in the start mode table.
 */
#include "app/StartModeDlg.h"

#include <algorithm>
#include <string>

#include "app/QVCOMApp.h"
#include "platform/resources.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ShellTexts.h"

namespace {

struct ModeButton {
    int id;
    const char* caption;  // names the bitmaps caption + "U" and caption + "D"
};

const ModeButton kButtons[] = {{ctlid::startmode::kOnlineButton, "QVCSET"},
                               {ctlid::startmode::kLogFileButton, "FIMONI"},
                               {ctlid::startmode::kSettingFileButton, "FISET"}};

constexpr int kMargin = 15;
constexpr int kGap = 10;

}  // namespace

CStartModeDlg::CStartModeDlg() : Dialog(resid::kStartModeDialog) {}

// The buttons take the size of their bitmaps and stand in a row; the client
// area keeps the same margin around them.
bool CStartModeDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    int left = kMargin;
    int bottom = kMargin;
    for (const ModeButton& button : kButtons) {
        const platform::BitmapResource* bitmap =
            platform::Resources().Bitmap(std::string(button.caption) + "U");
        // A bitmap that is not found falls back to a default Size, and the row goes on with the
        // next button.
        const platform::Size size = bitmap ? bitmap->size : platform::Size{};
        MoveItem(button.id, {left, kMargin, left + size.cx, kMargin + size.cy});
        left += size.cx + kGap;
        bottom = std::max(bottom, kMargin + size.cy);
    }
    // After the loop left lies one gap past the last button, so the gap is taken off before the
    // margin is added. Three bitmaps 100 wide bring left to 15 + 3 * 110 = 345, and the client
    // width to 345 - 10 + 15 = 350.
    SetClientSize({left - kGap + kMargin, bottom + kMargin});
    SetWindowText(InCurrentLanguage(shelltext::kEdition));
    CenterOnScreen();
    return true;
}

void CStartModeDlg::OnControl(int id, int code) {
    const bool modeButton = std::any_of(std::begin(kButtons), std::end(kButtons),
                                        [id](const ModeButton& b) { return b.id == id; });
    // Other notifications of the mode buttons go to the base class.
    if (modeButton && code == platform::notify::kClicked) {
        EndDialog(id);
        return;
    }
    Dialog::OnControl(id, code);
}
