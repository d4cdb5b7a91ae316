#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace platform {

class Document;
class MdiChildFrame;

// Binds a resource id (menu, document string) to the factories of a
// document, its frame and its view, so that one object opens a whole child
// window of one kind.
class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<MdiChildFrame>()>;

    DocTemplate(int resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~DocTemplate();

    int ResourceId() const { return m_resourceId; }
    // The document string's fields, "\n"-separated in the string resource.
    std::string DocString(int index) const;

    // File New (path empty) or File Open: creates the document and its frame
    // in the application's main window, runs OnNewDocument (the document is
    // first titled DocString(1) plus a count) or OnOpenDocument (then the
    // path is set and joins the recent files), then the frame's initial
    // update. Returns null, and leaves no document or frame behind, when any
    // step fails.
    Document* OpenDocumentFile(const std::string& path, bool makeVisible = true);
    // A further frame with this template's view on an existing document
    // (null on failure, nothing left behind).
    MdiChildFrame* CreateNewFrame(Document* document);
    // Makes the first view active when none is, sends OnInitialUpdate to
    // every view of the frame, then activates the frame and its view.
    void InitialUpdateFrame(MdiChildFrame* frame, Document* document, bool makeVisible = true);

    const std::vector<std::unique_ptr<Document>>& Documents() const { return m_documents; }
    // Takes an existing document into this template's ownership.
    void AddDocument(std::unique_ptr<Document> document);
    // Destroys the document (its frames are gone by then).
    void RemoveDocument(Document* document);

private:
    bool Owns(const Document* document) const;
    // Takes away a frame and a document whose open failed.
    void Discard(MdiChildFrame* frame, Document* document);

    int m_resourceId;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<Document>> m_documents;
    int m_untitledCount = 0;
};

}  // namespace platform
