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
// document, its frame and its view (the original's multiple-document template).
class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using FrameFactory = std::function<std::unique_ptr<MdiChildFrame>()>;

    DocTemplate(int resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~DocTemplate();

    int ResourceId() const { return m_resourceId; }
    // The document string's fields, "\n"-separated in the string resource.
    std::string DocString(int index) const;

    // File New (path empty) or File Open: creates the document and its frame,
    // runs OnNewDocument or OnOpenDocument, then the frame's initial update.
    // Returns null (and leaves nothing behind) when any step fails.
    Document* OpenDocumentFile(const std::string& path, bool makeVisible = true);
    // A further frame with this template's view on an existing document.
    MdiChildFrame* CreateNewFrame(Document* document);
    void InitialUpdateFrame(MdiChildFrame* frame, Document* document, bool makeVisible = true);

    const std::vector<std::unique_ptr<Document>>& Documents() const { return m_documents; }
    // Takes an existing document into this template's ownership.
    void AddDocument(std::unique_ptr<Document> document);
    // Destroys the document (its frames are gone by then).
    void RemoveDocument(Document* document);

private:
    int m_resourceId;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<Document>> m_documents;
};

}  // namespace platform
