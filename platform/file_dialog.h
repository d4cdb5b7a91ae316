#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Window;

// One entry of a file dialog's type list.
struct FileFilter {
    std::string description;  // shown as it stands, e.g. "ﾛｸﾞﾌｧｲﾙ(*.hl1)"
    std::string patterns;     // separated by ';', e.g. "*.hl1;*.hl0"

    bool operator==(const FileFilter&) const = default;
};

// The filters of a "description|patterns|description|patterns||" string.
// The list ends at the first empty description; a description without
// patterns is dropped.
std::vector<FileFilter> ParseFileFilters(const std::string& filterText);

// An open or save dialog as the program asks for it, and what the user chose.
struct FileDialogRequest {
    bool save = false;
    std::string title;             // empty: the dialog's own title
    std::string initialDirectory;  // empty: the current directory
    std::string initialName;       // the proposed name; it may name a directory too
    std::vector<FileFilter> filters;
    // 1-based. In: the filter shown first (out of range: the first one).
    // Out: the filter the user had chosen.
    int filterIndex = 1;
    // Appended (with a dot) to a chosen file name that has no extension;
    // a leading dot is ignored. Empty: nothing is appended.
    std::string defaultExtension;
    // The program asks its own question before an existing file is replaced.
    bool overwritePrompt = false;
    // Runs when the user confirms a name (the default extension added):
    // true takes it, false keeps the dialog open for another name.
    std::function<bool(const std::string& path)> accept;
    // Out: the chosen path.
    std::string path;
};

// Shows the dialog owned by the window (null: no owner). True when the user
// confirmed a name; then inOut.path and inOut.filterIndex hold the choice.
// The process's current directory stays as it was.
bool RunFileDialog(Window* owner, FileDialogRequest& inOut);

// The filter index a dialog shows for the request: in range, else 1.
int EffectiveFilterIndex(const FileDialogRequest& request);

// The path the dialog proposes when it opens: the initial name, in the
// initial directory when one is given and the name is relative.
std::string ProposedPath(const FileDialogRequest& request);

// The default extension without its leading dot.
std::string BareExtension(const std::string& extension);

// The path with the default extension appended when its file name has none.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace platform
