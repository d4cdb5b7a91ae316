#include <string>
#include <vector>

#include "platform/qt/qt_toolkit.h"
#include "uninstaller/RunSweepit.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The usage is printed also where no display can be opened.
    if (AsksForHelp(arguments)) {
        PrintHelp();
        return 0;
    }
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::SetToolkit(&toolkit);
    const int code = RunSweepit(arguments);
    platform::SetToolkit(nullptr);
    return code;
}
