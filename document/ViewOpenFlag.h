#pragma once

#include "document/AppState.h"

// A view's open flag in the running application's state: set when the view
// is made or when it draws (each view keeps its own moment), cleared when it
// goes. A view made while no application runs (a test of the view alone) has
// no flag to keep. Inherited beside the view's platform base, after it, so
// the flag is set once the view exists and cleared before it comes apart.
class ViewOpenFlag {
public:
    ViewOpenFlag(const ViewOpenFlag&) = delete;
    ViewOpenFlag& operator=(const ViewOpenFlag&) = delete;

protected:
    enum class SetFrom { Construction, Drawing };

    ViewOpenFlag(int AppState::*flag, SetFrom from) : m_flag(flag) {
        if (from == SetFrom::Construction)
            MarkViewOpen();
    }
    ~ViewOpenFlag() { Store(0); }

    // The view is open; views that keep the flag from their drawing call it in OnDraw.
    void MarkViewOpen() const { Store(1); }

private:
    void Store(int value) const {
        if (AppState* app = TheAppState())
            app->*m_flag = value;
    }

    int AppState::*m_flag;
};
