#pragma once

#include <string>

namespace platform {

class Window;

// A font as the font dialog reports it.
struct FontChoice {
    std::string face;    // empty: no face (nothing preselected)
    int sizeTenths = 0;  // size in tenths of a point
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// Shows the font dialog for screen fonts with the strike-out and underline
// effects, preselecting choice when it names a face; on OK fills choice and
// returns true, on Cancel returns false and leaves it as it was.
bool ChooseFont(Window* owner, FontChoice& choice);

// Whether text in the face can be shown: an installed face, or one of the
// program's own face names that the backend maps to an installed font.
bool IsFontFaceAvailable(const std::string& face);

}  // namespace platform
