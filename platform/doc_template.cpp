/*
 * Opens a document with its frame and views as one unit and owns the documents it opened.
 * OpenDocumentFile makes the document, stores it in m_documents, builds a frame under the
 * application's main window, loads or initialises the data, and only then updates and shows the
 * views. The main window owns the frames, so this code works with raw pointers once ownership has
 * been handed over. A failure at any step takes back what the earlier steps built.
 */
#include "platform/doc_template.h"

#include <algorithm>
#include <string_view>

#include "platform/application.h"
#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/resources.h"
#include "platform/view.h"

namespace platform {

DocTemplate::DocTemplate(int resourceId, DocumentFactory document, FrameFactory frame,
                         ViewFactory view)
    : m_resourceId(resourceId),
      m_makeDocument(std::move(document)),
      m_makeFrame(std::move(frame)),
      m_makeView(std::move(view)) {}

DocTemplate::~DocTemplate() = default;

std::string DocTemplate::DocString(int index) const {
    // The string must stay in this local, because the view below points into it.
    const std::string text = Resources().String(m_resourceId).value_or("");
    std::string_view rest = text;
    // Each pass drops one field and its newline: for "A\nB\nC", index 1 leaves "B\nC" and returns
    // "B", while index 3 runs out of newlines and returns an empty string.
    for (int field = 0; field < index; ++field) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return {};
        rest.remove_prefix(end + 1);
    }
    // For the last field find gives npos, and substr then takes all that is left.
    return std::string(rest.substr(0, rest.find('\n')));
}

Document* DocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible) {
    // Calling an empty std::function would throw, so a template without a document factory fails
    // with null instead.
    std::unique_ptr<Document> made = m_makeDocument ? m_makeDocument() : nullptr;
    if (!made)
        return nullptr;
    Document* document = made.get();
    AddDocument(std::move(made));
    MdiChildFrame* frame = CreateNewFrame(document);
    if (!frame) {
        // Tearing down the failed frame may already have closed the document, so the pointer is
        // first looked up by address and not used blindly.
        if (Owns(document))
            RemoveDocument(document);
        return nullptr;
    }
    bool opened = false;
    // The counter is raised before use, so the first title ends in 1. A number is used up even
    // when OnNewDocument then fails.
    if (path.empty()) {
        // A new document is named after the template, numbered as File New counts.
        document->SetTitle(DocString(1) + std::to_string(++m_untitledCount));
        opened = document->OnNewDocument();
    } else {
        opened = document->OnOpenDocument(path);
        // The path is set only after success, which keeps a file that failed to open out of the
        // recent files.
        if (opened)
            document->SetPathName(path);
    }
    if (!opened) {
        Discard(frame, document);
        return nullptr;
    }
    // Comes after loading, so that OnInitialUpdate finds the document's data in place.
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}

MdiChildFrame* DocTemplate::CreateNewFrame(Document* document) {
    Application* app = AppInstance();
    MdiFrame* main = app ? app->GetMainWindow() : nullptr;
    if (!main || !m_makeFrame)
        return nullptr;
    std::unique_ptr<MdiChildFrame> made = m_makeFrame();
    if (!made)
        return nullptr;
    MdiChildFrame* frame = made.get();
    // The main window must own the frame before LoadFrame runs; from here on a failure has to
    // remove it through the window, not just drop a pointer.
    main->AdoptChild(std::move(made));
    CreateContext context{document, this, m_makeView};
    if (!frame->LoadFrame(m_resourceId, main, context)) {
        if (!frame->DestroyWindow())
            main->DestroyChild(frame);
        return nullptr;
    }
    return frame;
}

void DocTemplate::InitialUpdateFrame(MdiChildFrame* frame, Document* document, bool makeVisible) {
    // The list is a copy, so a view's OnInitialUpdate may change the frame's views without
    // upsetting the loop.
    const std::vector<View*> views = frame->AllViews();
    if (!frame->GetActiveView() && !views.empty())
        frame->SetActiveView(views.front());
    if (document)
        frame->SetWindowText(document->GetTitle());
    for (View* view : views)
        view->OnInitialUpdate();
    if (!makeVisible)
        return;
    frame->ActivateFrame();
    if (View* active = frame->GetActiveView())
        active->OnActivateView(true, active, active);
}

void DocTemplate::AddDocument(std::unique_ptr<Document> document) {
    if (!document)
        return;
    // The back pointer is what lets OnCloseDocument reach RemoveDocument later.
    document->SetDocTemplate(this);
    m_documents.push_back(std::move(document));
}

void DocTemplate::RemoveDocument(Document* document) {
    const auto found =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [document](const auto& owned) { return owned.get() == document; });
    if (found == m_documents.end())
        return;
    // Out of the list first, so that the document's destructor sees it gone.
    std::unique_ptr<Document> dying = std::move(*found);
    // This erases only an emptied pointer; the document itself dies when the local goes out of
    // scope.
    m_documents.erase(found);
}

bool DocTemplate::Owns(const Document* document) const {
    // Compares addresses and never dereferences the argument, so it can be asked about a document
    // that is already gone.
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [document](const auto& owned) { return owned.get() == document; });
}

void DocTemplate::Discard(MdiChildFrame* frame, Document* document) {
    // Destroying the frame closes a document that has no other views; what
    // is left of either goes here, so that a failed open leaves nothing.
    MdiFrame* main = frame->GetMdiFrame();
    const bool frameAlive =
        main && std::any_of(main->Children().begin(), main->Children().end(),
                            [frame](const auto& child) { return child.get() == frame; });
    if (frameAlive && !frame->DestroyWindow())
        main->DestroyChild(frame);
    if (Owns(document))
        RemoveDocument(document);
}

}  // namespace platform
