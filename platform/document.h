#pragma once

#include <string>
#include <vector>

#include "platform/command.h"

namespace platform {

class View;
class DocTemplate;

// A document of the document/view model: the data one or more views show.
class Document : public CommandTarget {
public:
    ~Document() override;

    // Framework hooks; true means success.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    virtual bool OnSaveDocument(const std::string& path);
    // Destroys every frame showing the document, then the document itself.
    virtual void OnCloseDocument();
    // Asked before the last frame of the document closes; false keeps it open.
    virtual bool SaveModified();
    virtual bool CanCloseFrame(class FrameWindow* frame);
    virtual void DeleteContents() {}

    // File Close: the document goes once SaveModified agrees.
    bool OnCommand(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnFileClose();

    // Called by the platform when the document is made and when its path is set.
    virtual void SetTitle(const std::string& title);
    const std::string& GetTitle() const { return m_title; }
    void SetPathName(const std::string& path, bool addToRecent = true);
    const std::string& GetPathName() const { return m_pathName; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& Views() const { return m_views; }
    // Calls OnUpdate(sender, hint) on every view but the sender.
    void UpdateAllViews(View* sender, long hint = 0);

    DocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(DocTemplate* docTemplate) { m_template = docTemplate; }
    // Set while the document closes, so views and frames do not close it twice.
    bool IsClosing() const { return m_closing; }

private:
    std::string m_title;
    std::string m_pathName;
    bool m_modified = false;
    bool m_closing = false;
    std::vector<View*> m_views;
    DocTemplate* m_template = nullptr;
};

}  // namespace platform
