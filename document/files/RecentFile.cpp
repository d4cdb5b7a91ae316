/*
 * Forwards a path to the application's recent-file list, looked up afresh on each call.
 */
#include "document/files/RecentFile.h"

#include "platform/application.h"

void AddRecentFile(const std::string& path) {
    const platform::Application* app = platform::AppInstance();
    if (app != nullptr && app->GetRecentFiles() != nullptr)
        app->GetRecentFiles()->Add(path);
}
