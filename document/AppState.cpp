/*
 * Cross-casts the running application object to its state; null stays null.
 */
#include "document/AppState.h"

#include "platform/application.h"

AppState* TheAppState() {
    return dynamic_cast<AppState*>(platform::AppInstance());
}
