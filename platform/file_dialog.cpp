/*
 * Holds the toolkit-independent part of the file dialogs: it parses filter strings, passes a
 * request to the current toolkit, and offers helpers that settle the filter index, the proposed
 * path and the default extension. The helpers are pure string and number work on Unix-style paths
 * with '/' as separator.
 */
#include "platform/file_dialog.h"

#include <algorithm>
#include <string_view>

#include "platform/toolkit.h"

namespace platform {

std::vector<FileFilter> ParseFileFilters(const std::string& filterText) {
    std::vector<FileFilter> filters;
    std::size_t start = 0;
    while (start < filterText.size()) {
        const std::size_t descriptionEnd = filterText.find('|', start);
        if (descriptionEnd == std::string::npos || descriptionEnd == start)
            break;
        // A last pair without its closing bar still counts.
        const std::size_t patternsEnd =
            std::min(filterText.find('|', descriptionEnd + 1), filterText.size());
        // "Logs|*.hl1|All|*" gives two filters: the second pair has no closing bar, so its
        // patterns run to the end of the text, and start then lies past the end and stops the
        // loop.
        FileFilter filter{filterText.substr(start, descriptionEnd - start),
                          filterText.substr(descriptionEnd + 1, patternsEnd - descriptionEnd - 1)};
        if (!filter.patterns.empty())
            filters.push_back(std::move(filter));
        start = patternsEnd + 1;
    }
    return filters;
}

bool RunFileDialog(Window* owner, FileDialogRequest& inOut) {
    // The toolkit works on a copy with an empty path, so a cancelled dialog leaves the caller's
    // request untouched.
    FileDialogRequest request = inOut;
    request.path.clear();
    if (!CurrentToolkit().RunFileDialog(owner, request))
        return false;
    inOut.path = request.path;
    inOut.filterIndex = request.filterIndex;
    return true;
}

int EffectiveFilterIndex(const FileDialogRequest& request) {
    const int count = static_cast<int>(request.filters.size());
    // With three filters, 0 and 4 both become 1; an empty list gives 1 too.
    return request.filterIndex >= 1 && request.filterIndex <= count ? request.filterIndex : 1;
}

std::string ProposedPath(const FileDialogRequest& request) {
    // An absolute name already holds its directory, and an empty one proposes nothing, not even
    // the directory.
    if (request.initialDirectory.empty() || request.initialName.empty() ||
        request.initialName.starts_with('/')) {
        return request.initialName;
    }
    const bool separated = request.initialDirectory.ends_with('/');
    return request.initialDirectory + (separated ? "" : "/") + request.initialName;
}

std::string BareExtension(const std::string& extension) {
    return extension.starts_with('.') ? extension.substr(1) : extension;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    const std::string bare = BareExtension(extension);
    const std::size_t slash = path.rfind('/');
    // Only the part after the last slash is searched for a dot, so "/a.b/run" with "hl1" becomes
    // "/a.b/run.hl1". Any dot in the name counts as an extension, even a leading or trailing one,
    // and a path that ends in a slash stays as it is.
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (bare.empty() || name.empty() || name.find('.') != std::string_view::npos)
        return path;
    return path + "." + bare;
}

}  // namespace platform
