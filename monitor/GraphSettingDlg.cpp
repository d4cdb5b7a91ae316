/*
 * Fills the combo boxes of the graph settings and checks the display range before the dialog may
 * close. The caller sets the public fields before DoModal, because OnInitDialog filters the
 * channels by m_wExtInput and m_wExtraItems. DoDataExchange ties the texts to the controls, and
 * the caller reads them back after OK.
 */
#include "monitor/GraphSettingDlg.h"

#include <algorithm>

#include "document/channels/ChannelKinds.h"
#include "platform/number.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/MonitorTexts.h"

namespace {

constexpr const char* kDisplayRanges[] = {"200", "100", "50", "25", "12.5", "6.25"};
constexpr const char* kSamplings[] = {"100", "200"};

// Whether the trace lists offer the channel: its name ends the list when
// empty; a blank name, an analog input without external inputs and an extra
// item without the extra items are left out.
enum class Offer { Yes, No, EndOfList };

// The empty name is tested first because it stops the whole list, while the later tests pass over
// a single channel.
Offer OfferOf(const ChannelDef& channel, std::uint16_t extInput, std::uint16_t extraItems) {
    const std::string& name = channel.m_astrName[0];
    if (name.empty())
        return Offer::EndOfList;
    if (name == kBlankChannelName)
        return Offer::No;
    if (channelkind::IsAnalog(channel.m_nKind) && extInput == 0)
        return Offer::No;
    if (channel.m_nExtra != 0 && extraItems == 0)
        return Offer::No;
    return Offer::Yes;
}

}  // namespace

bool IsDisplayRange(const std::string& text) {
    const std::optional<float> value = platform::ParseTypedNumber(text);
    return value && std::any_of(std::begin(kDisplayRanges), std::end(kDisplayRanges),
                                [&](const char* range) {
                                    // Compares values, not spelling. Each entry of kDisplayRanges
                                    // must parse, since its result is dereferenced without a test.
                                    return *platform::ParseTypedNumber(range) == *value;
                                });
}

// The table is kept by reference, so it must outlive the dialog.
CGraphSettingDlg::CGraphSettingDlg(const std::array<ChannelDef, 40>& channels,
                                   platform::Window* owner)
    : Dialog(resid::kGraphSettingDialog, owner), m_channels(channels) {}

bool CGraphSettingDlg::OnInitDialog() {
    for (const int combo : ctlid::graphsetting::kTraceCombos) {
        ComboReset(combo);
        for (const ChannelDef& channel : m_channels) {
            const Offer offer = OfferOf(channel, m_wExtInput, m_wExtraItems);
            if (offer == Offer::EndOfList)
                break;
            if (offer == Offer::Yes)
                ComboAdd(combo, channel.m_astrName[0]);
        }
    }
    ComboReset(ctlid::graphsetting::kRangeCombo);
    for (const char* range : kDisplayRanges)
        ComboAdd(ctlid::graphsetting::kRangeCombo, range);
    ComboReset(ctlid::graphsetting::kSamplingCombo);
    for (const char* sampling : kSamplings)
        ComboAdd(ctlid::graphsetting::kSamplingCombo, sampling);
    // Comes last so that the lists already have their entries when the base class takes over.
    return Dialog::OnInitDialog();
}

void CGraphSettingDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t k = 0; k < m_astrTrace.size(); ++k)
        dx.ComboText(ctlid::graphsetting::kTraceCombos[k], m_astrTrace[k]);
    dx.ComboText(ctlid::graphsetting::kRangeCombo, m_strDisplayRange);
    dx.ComboText(ctlid::graphsetting::kSamplingCombo, m_strSampling);
}

void CGraphSettingDlg::OnOK() {
    // Reads the control itself rather than m_strDisplayRange; returning before Dialog::OnOK is
    // what keeps the dialog open.
    if (!IsDisplayRange(GetItemText(ctlid::graphsetting::kRangeCombo))) {
        MessageBox(InCurrentLanguage(monitortext::kInvalidEntry));
        return;
    }
    Dialog::OnOK();
}
