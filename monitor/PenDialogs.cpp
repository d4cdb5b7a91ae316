/*
 * Fills the four pen lists with channel names from the caller's table and exchanges the chosen
 * texts with m_astrPen.
 */
#include "monitor/PenDialogs.h"

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

// How many channels each template's lists walk at most.
constexpr std::size_t kExtInputChannels = 32;
// Equals the table's size, so a table with no unnamed channel is still walked within bounds.
constexpr std::size_t kPlainChannels = 40;

}  // namespace

// The channel table is kept by reference, so it must outlive the dialog.
CPrintChannelDlg::CPrintChannelDlg(const std::array<ChannelDef, 40>& channels, bool extInput,
                                   platform::Window* owner)
    : Dialog(extInput ? resid::kPrintChannelDialog318 : resid::kPrintChannelDialog319, owner),
      m_channels(channels),
      m_bExtInput(extInput) {}

bool CPrintChannelDlg::OnInitDialog() {
    // Name 1 ends the walk in both templates, while a blank listed name only skips its channel:
    // without the inputs, a blank name 2 on channel 3 still lets channel 4 in.
    const std::size_t nameIndex = m_bExtInput ? 0 : 1;
    const std::size_t walked = m_bExtInput ? kExtInputChannels : kPlainChannels;
    for (const int combo : ctlid::printchannel::kPenCombos) {
        ComboReset(combo);
        for (std::size_t i = 0; i < walked; ++i) {
            // The table ends at the first channel without a name 1.
            if (m_channels[i].m_astrName[0].empty())
                break;
            const std::string& name = m_channels[i].m_astrName[nameIndex];
            if (name != kBlankChannelName)
                ComboAdd(combo, name);
        }
    }
    return Dialog::OnInitDialog();
}

void CPrintChannelDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t k = 0; k < m_astrPen.size(); ++k)
        dx.ComboText(ctlid::printchannel::kPenCombos[k], m_astrPen[k]);
}
