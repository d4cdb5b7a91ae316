/*
 * Keeps the toolkit registered while RunQvcom runs, then unregisters it before destruction.
 */
#include "app/RunQvcom.h"
#include "platform/qt/qt_toolkit.h"

int main(int argc, char** argv) {
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::SetToolkit(&toolkit);
    const int code = RunQvcom();
    platform::SetToolkit(nullptr);
    return code;
}
