#include <string>
#include <vector>

#include "platform/qt/qt_toolkit.h"
#include "uninstaller/RunSweepit.h"

int main(int argc, char** argv) {
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::SetToolkit(&toolkit);
    const int code = RunSweepit(std::vector<std::string>(argv + 1, argv + argc));
    platform::SetToolkit(nullptr);
    return code;
}
