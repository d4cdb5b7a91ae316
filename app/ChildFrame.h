#pragma once

#include "platform/frame.h"

// The monitor frame: the monitor view and the channel list side by side.
// The platform's frame destroys the splitter's panes before the frame itself.
class CChildFrame : public platform::MdiChildFrame {
public:
    bool OnCreateClient(platform::CreateContext& context) override;

    platform::Splitter m_wndSplitter;
};
