/*
 * Runs the save dialog and reports how a write ended. DoModal hands the request to the dialog,
 * whose accept callback puts a chosen name to OnFileNameOK; ReportSave belongs after the write, as
 * it needs the outcome.
 */
#include "document/files/Savefile.h"

#include "document/AppMessage.h"
#include "platform/file_size.h"
#include "platform/text.h"
#include "resources/DocTexts.h"
#include "resources/FileTexts.h"

bool ReportSave(platform::Committed committed, const std::string& path) {
    switch (committed) {
        case platform::Committed::Failed:
            ShowCannotWriteFile(path);
            return false;
        case platform::Committed::InPlace:
            ShowAppMessage(
                platform::Format(InCurrentLanguage(doctext::kWrittenNotOnDisk), path.c_str()));
            return true;
        case platform::Committed::OnDisk:
            break;
    }
    return true;
}

CSavefile::CSavefile(const std::string& defaultExtension, const std::string& initialName,
                     const std::string& filter) {
    m_request.save = true;
    m_request.defaultExtension = defaultExtension;
    m_request.initialName = initialName;
    m_request.filters = platform::ParseFileFilters(filter);
    // The question is the program's own (OnFileNameOK).
    m_request.overwritePrompt = false;
    // The callback holds this, so in a copied object it would still call the first one.
    m_request.accept = [this](const std::string& path) { return OnFileNameOK(path) == 0; };
}

bool CSavefile::DoModal() {
    return platform::RunFileDialog(nullptr, m_request);
}

int CSavefile::OnFileNameOK(const std::string& path) {
    // Without m_written every name goes on to the check for an existing file.
    if (m_written && !m_written(path))
        return 0;
    if (!platform::RegularFileSize(path))
        return 0;
    // Any answer but OK counts as a refusal of the name.
    return ShowAppMessage(InCurrentLanguage(filetext::kOverwriteQuestion),
                          platform::mb::kOkCancel) == platform::kIdOk
               ? 0
               : 1;
}
