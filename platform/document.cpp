/*
 * Keeps a document's title, path, modified flag and list of views, and carries out its closing.
 * The views are not owned; the frames to retitle, destroy or count are worked out from them on
 * each call. File Close runs from OnCommand through SaveModified to OnCloseDocument, which
 * destroys the child frames and finally has the template destroy the document.
 */
#include "platform/document.h"

#include <algorithm>
#include <filesystem>

#include "platform/application.h"
#include "platform/doc_template.h"
#include "platform/frame.h"
#include "platform/main_frame.h"
#include "platform/view.h"

namespace platform {

namespace {

// The frames that show the document, each once, in view order.
std::vector<FrameWindow*> FramesOf(const std::vector<View*>& views) {
    std::vector<FrameWindow*> frames;
    for (View* view : views) {
        FrameWindow* frame = view->GetParentFrame();
        // Several views can share one frame, as in a split window, and a view may have no frame
        // yet.
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace

Document::~Document() {
    // Views that outlive their document must not point at it.
    for (View* view : std::vector<View*>(m_views))
        view->Attach(nullptr, view->GetParentFrame());
}

bool Document::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& /*path*/) {
    // The base reads nothing and leaves the path alone; DocTemplate sets it once the open has
    // succeeded.
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

// Saving is the program's: the base writes nothing, so it must not claim success.
bool Document::OnSaveDocument(const std::string& /*path*/) {
    return false;
}

void Document::OnCloseDocument() {
    if (m_closing)
        return;
    // Set before the frames go, because destroying them can lead back here; the second call then
    // returns at once.
    m_closing = true;
    // FramesOf returns a list of its own, so views that leave m_views as their frames are
    // destroyed do not disturb the loop.
    for (FrameWindow* frame : FramesOf(m_views)) {
        if (auto* child = dynamic_cast<MdiChildFrame*>(frame))
            child->DestroyWindow();
    }
    DeleteContents();
    // Last: the template destroys this document.
    if (m_template)
        m_template->RemoveDocument(this);
}

bool Document::SaveModified() {
    // The base agrees without looking at the modified flag; a document with data to save must
    // override this.
    return true;
}

bool Document::OnCommand(int id) {
    if (id != cmd::kFileClose)
        return false;
    // The document may be destroyed when this returns, so no member may be touched afterwards.
    OnFileClose();
    return true;
}

bool Document::HasCommandHandler(int id) const {
    // Must name the same ids that OnCommand handles.
    return id == cmd::kFileClose;
}

void Document::OnFileClose() {
    if (SaveModified())
        OnCloseDocument();
}

bool Document::CanCloseFrame(FrameWindow* frame) {
    // While another frame still shows the document, closing this one loses nothing and needs no
    // question. With frames A and B, closing A passes silently and closing B then asks
    // SaveModified.
    for (FrameWindow* other : FramesOf(m_views)) {
        if (other != frame)
            return true;
    }
    return SaveModified();
}

void Document::SetTitle(const std::string& title) {
    m_title = title;
    for (FrameWindow* frame : FramesOf(m_views)) {
        frame->SetWindowText(title);
        auto* child = dynamic_cast<MdiChildFrame*>(frame);
        if (child && child->GetMdiFrame())
            child->GetMdiFrame()->UpdateFrameTitle();
    }
}

void Document::SetPathName(const std::string& path, bool addToRecent) {
    m_pathName = path;
    // The file name replaces any earlier title: "/data/run1.hl1" gives "run1.hl1".
    SetTitle(std::filesystem::path(path).filename().string());
    Application* app = AppInstance();
    if (addToRecent && app && app->GetRecentFiles())
        app->GetRecentFiles()->Add(path);
}

void Document::AddView(View* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void Document::RemoveView(View* view) {
    std::erase(m_views, view);
}

void Document::UpdateAllViews(View* sender, long hint) {
    // Works on a copy, so OnUpdate may add or remove views; one added meanwhile is not called in
    // this pass. A null sender reaches each view.
    for (View* view : std::vector<View*>(m_views)) {
        if (view != sender)
            view->OnUpdate(sender, hint);
    }
}

}  // namespace platform
