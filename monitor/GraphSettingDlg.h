#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "resources/ChannelDef.h"

// The graph settings (template 354): the channel of each of the eight
// traces, the display range in seconds and the live sampling time. The
// trace lists offer the channels the unit shows; a display range other than
// the six the graph knows is refused and the dialog stays open.
class CGraphSettingDlg : public platform::Dialog {
public:
    // The channel table whose names the trace lists offer.
    explicit CGraphSettingDlg(const std::array<ChannelDef, 40>& channels,
                              platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnOK() override;

    std::array<std::string, 8> m_astrTrace;
    std::string m_strDisplayRange;
    std::string m_strSampling;
    std::uint16_t m_wExtInput = 0;
    int m_nUnitModel = 0;
    std::uint16_t m_wExtraItems = 0;

private:
    const std::array<ChannelDef, 40>& m_channels;
};

// Whether a typed display range is one the graph knows (200, 100, 50, 25, 12.5, 6.25).
bool IsDisplayRange(const std::string& text);
