#pragma once

#include <string>

#include "platform/file_dialog.h"

// The save dialog of Save and Text Out. Naming a file that exists asks
// first; agreeing deletes nothing: the writer puts its new file in the
// old one's place only once the new one is complete.
class CSavefile {
public:
    // filter in the "description|patterns|...||" form.
    CSavefile(const std::string& defaultExtension, const std::string& initialName,
              const std::string& filter);
    CSavefile(const CSavefile&) = delete;
    CSavefile& operator=(const CSavefile&) = delete;

    // True when the user confirmed a name.
    bool DoModal();
    const std::string& GetPathName() const { return m_request.path; }

    // FALSE (0) takes the chosen path, TRUE (1) keeps the dialog open.
    int OnFileNameOK(const std::string& path);

private:
    platform::FileDialogRequest m_request;
};
