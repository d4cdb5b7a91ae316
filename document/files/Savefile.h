#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/file_dialog.h"
#include "platform/file_replace.h"

// Tells the user when a save into path fell short: nothing written, or the
// new file written but not sure to outlast a power loss. True when the new
// file is in path's place, as the document then takes it.
bool ReportSave(platform::Committed committed, const std::string& path);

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

    // A name the save will not write (its extension, a refused save) is
    // taken without the question: nothing is replaced, and the caller says
    // why nothing was written.
    void AskOnlyWhenWritten(std::function<bool(const std::string& path)> written) {
        m_written = std::move(written);
    }

private:
    platform::FileDialogRequest m_request;
    std::function<bool(const std::string& path)> m_written;  // null: every name is written
};
