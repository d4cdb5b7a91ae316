/*
 * Passes font requests to the current toolkit; the dialog edits a copy, so Cancel leaves the
 * caller's choice as it was.
 */
#include "platform/font_dialog.h"

#include "platform/toolkit.h"

namespace platform {

bool ChooseFont(Window* owner, FontChoice& choice) {
    FontChoice chosen = choice;
    if (!CurrentToolkit().ChooseFont(owner, chosen))
        return false;
    choice = chosen;
    return true;
}

bool IsFontFaceAvailable(const std::string& face) {
    return CurrentToolkit().IsFontFaceAvailable(face);
}

}  // namespace platform
