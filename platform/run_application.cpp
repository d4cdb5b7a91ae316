#include "platform/application.h"
#include "platform/files.h"
#include "platform/toolkit.h"

namespace platform {

int RunApplication(const std::function<std::unique_ptr<Application>()>& makeApplication) {
    const std::string startDirectory = GetCurrentDirectory();
    for (;;) {
        std::unique_ptr<Application> app = makeApplication();
        if (!app)
            return 1;
        if (!app->InitInstance()) {
            // A start that ended early (no mode chosen) is not relaunched.
            app->m_exitCode = 1;
            return app->ExitInstance();
        }
        // A run lasts as long as its main window: a loop that ends while the
        // window is still open (a quit the program did not ask for) goes on,
        // and a window closed before the loop ran needs no loop.
        while (app->MainWindowOpen()) {
            app->m_exitCode = CurrentToolkit().RunEventLoop();
            if (app->m_exitCode != 0)
                break;
        }
        const int code = app->ExitInstance();
        if (code != 0 || !app->RelaunchRequested())
            return code;
        app.reset();
        SetCurrentDirectory(startDirectory);
    }
}

}  // namespace platform
