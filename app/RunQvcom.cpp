/*
 * Installs the program's resources before the application starts, since InitInstance already reads
 * strings from them.
 */
#include "app/RunQvcom.h"

#include <memory>

#include "app/QVCOMApp.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

int RunQvcom() {
    platform::SetResources(&ProgramResources());
    return platform::RunApplication([] { return std::make_unique<CQVCOMApp>(); });
}
