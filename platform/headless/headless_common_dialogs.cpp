// The scripted file and font dialogs, popup menus and modifier keys of the
// test backend.

#include <utility>

#include "platform/headless/headless_toolkit.h"

namespace platform::headless {

void HeadlessToolkit::ExpectFileDialog(FileDialogScript script) {
    m_fileScripts.push_back(std::move(script));
}

// Each pass of the loop uses up one queued script. The caller's request is updated in place, so on
// success it holds the final path and filter index. A false return means the script cancelled,
// none was queued, or the name was empty.
bool HeadlessToolkit::RunFileDialog(Window* owner, FileDialogRequest& request) {
    m_keysWaiting.Clear();
    const std::size_t index = m_fileDialogs.size();
    // Logged before the proposed path and filter are filled in, so the entry shows the request as
    // the caller passed it. A cancelled dialog stays in the list as not accepted.
    m_fileDialogs.push_back({owner, request, false, {}, 0});
    request.path = ProposedPath(request);
    request.filterIndex = EffectiveFilterIndex(request);
    // A name that accept refuses sends the loop round again, as a dialog that stays open would. A
    // test that expects one refusal must queue two scripts, or the second pass reports an
    // unexpected dialog.
    for (;;) {
        if (m_fileScripts.empty()) {
            ReportUnexpected("unexpected file dialog \"" + request.title + "\"");
            return false;
        }
        FileDialogScript script = std::move(m_fileScripts.front());
        m_fileScripts.pop_front();
        if (!script(request))
            return false;
        if (request.path.empty()) {
            ReportUnexpected("file dialog \"" + request.title + "\" confirmed without a name");
            return false;
        }
        // Kept apart from request.path until accepted, so after a refusal the next script finds
        // the name as the last one left it, without the added extension.
        const std::string path = WithDefaultExtension(request.path, request.defaultExtension);
        if (request.accept && !request.accept(path))
            continue;
        request.path = path;
        request.filterIndex = EffectiveFilterIndex(request);
        // Looked up by index because a script or accept may have opened another file dialog
        // meanwhile, and the last entry would then not be this one.
        FileDialogShown& shown = m_fileDialogs[index];
        shown.accepted = true;
        shown.path = path;
        shown.filterIndex = request.filterIndex;
        return true;
    }
}

void HeadlessToolkit::ExpectFontDialog(FontDialogScript script) {
    m_fontScripts.push_back(std::move(script));
}

bool HeadlessToolkit::ChooseFont(Window*, FontChoice& choice) {
    m_fontDialogs.push_back(choice);
    if (m_fontScripts.empty()) {
        ReportUnexpected("unexpected font dialog");
        return false;
    }
    FontDialogScript script = std::move(m_fontScripts.front());
    m_fontScripts.pop_front();
    return script(choice);
}

void HeadlessToolkit::SetFontFaceAvailable(const std::string& face, bool available) {
    m_fontFaces[face] = available;
}

bool HeadlessToolkit::IsFontFaceAvailable(const std::string& face) {
    const auto found = m_fontFaces.find(face);
    // A face nobody has set counts as available; only one explicitly set to false is missing.
    return found == m_fontFaces.end() || found->second;
}

void HeadlessToolkit::ExpectPopupMenu(PopupMenuScript script) {
    m_popupScripts.push_back(std::move(script));
}

int HeadlessToolkit::TrackPopupMenu(Window* owner, const MenuItem& popup, Point screenPoint) {
    // Logged with 0 as the choice before the queue is checked, so an unexpected menu is recorded
    // too and yields 0, the same as no choice.
    m_popupMenus.push_back({owner, popup, screenPoint, 0});
    if (m_popupScripts.empty()) {
        ReportUnexpected("unexpected popup menu");
        return 0;
    }
    PopupMenuScript script = std::move(m_popupScripts.front());
    m_popupScripts.pop_front();
    m_popupMenus.back().chosen = script(popup);
    return m_popupMenus.back().chosen;
}

void HeadlessToolkit::SetKeyHeld(int key, bool held) {
    if (held) {
        m_heldKeys.insert(key);
    } else {
        m_heldKeys.erase(key);
    }
}

}  // namespace platform::headless
