#pragma once

#include <array>
#include <string>

#include "platform/dialog.h"
#include "resources/ChannelDef.h"

// The pens of the printed log (templates 318 and 319, "プリント選択"): one
// list of channel names per pen, extra thin to extra thick. With the
// external inputs (318) the lists offer name 1 of up to 32 channels,
// without them (319) name 2 of up to 40; each list opens on its member's text.
class CPrintChannelDlg : public platform::Dialog {
public:
    CPrintChannelDlg(const std::array<ChannelDef, 40>& channels, bool extInput,
                     platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::array<std::string, 4> m_astrPen;

private:
    const std::array<ChannelDef, 40>& m_channels;
    bool m_bExtInput;
};
