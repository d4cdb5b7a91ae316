// The keys every setting view routes alike.

#include "document/QVCOMDoc.h"
#include "platform/keys.h"
#include "settings/kit/SettingView.h"

// Keys that reach the switch all end in the monitor request and AfterKey, because no case returns
// early.
void SettingView::OnKeyDown(int key, int, unsigned flags) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    switch (key) {
        case platform::key::kTab:
            OnTabKey();
            Invalidate();
            break;
        case platform::key::kSpace:
            OnInput();
            Invalidate();
            break;
        case platform::key::kPrior:
        case platform::key::kNext:
            // Lifted before Step runs, so Step already finds the inhibit cleared; the other cases
            // here do not touch it.
            doc->m_bSendInhibit = 0;
            Step(key == platform::key::kPrior);
            Invalidate();
            break;
        default:
            // Right is direction 0, so the test has to be >= 0; a plain truth test would send the
            // right arrow to OnOtherKey, after which no repaint is requested here.
            if (const int direction = ArrowDirection(key); direction >= 0) {
                if (Selectable())
                    MoveSelection(direction);
                Invalidate();
            } else {
                OnOtherKey(key, flags);
            }
            break;
    }
    doc->SendMonitorRequest();
    AfterKey();
}
