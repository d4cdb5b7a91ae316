// The external analog inputs: the sensor type of each input and the
// averaging level of each sensor type, both kept in the option file.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "monitor/SettingCommands.h"

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "monitor/AnalogCardDialogs.h"
#include "monitor/DecimalText.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/AnalogCardTexts.h"

namespace {

using Access = platform::BinaryFile::Access;

constexpr int kPlainTypes = 10;
constexpr int kAllTypes = 15;
constexpr int kHighestLevel = 10;
// The record length of a unit with external inputs but without the extra items.
constexpr std::uint16_t kFilterBusyRecordLength = 38;

// The averaging levels of the first count sensor types, edited in the dialog
// of that template. The file is only looked at before and written after the
// dialog, so nothing holds it open while the user thinks.
void EditLevels(CQVCOMDoc& doc, int templateId, int count) {
    std::array<std::uint8_t, optfile::kFilterLevelCount> levels{};
    {
        OptionFileAccess file(doc, Access::ReadWrite);
        if (!file.IsOpen())
            return;
        // A file that ends inside the record reads as level 0 there.
        file.Read(optfile::kFilterLevelsOffset,
                  std::span(levels).first(static_cast<std::size_t>(count)));
    }
    std::vector<std::string> texts;
    for (int t = 0; t < count; ++t)
        texts.push_back(platform::Format("%d", levels[static_cast<std::size_t>(t)]));
    CAnalogFilterDlg dialog(templateId, texts);
    if (dialog.DoModal() != platform::kIdOk)
        return;

    for (int t = 0; t < count; ++t) {
        const std::optional<int> typed =
            ReadDecimalInt(dialog.m_astrLevel[static_cast<std::size_t>(t)]);
        // As a byte: 256 is level 0, -250 level 6.
        const auto level = static_cast<std::uint8_t>(typed.value_or(0));
        if (!typed || level > kHighestLevel) {
            ShowAppMessage(InCurrentLanguage(analogcardtext::kLevelInvalid[t]));
            continue;
        }
        levels[static_cast<std::size_t>(t)] = level;
    }
    {
        OptionFileAccess file(doc, Access::ReadWrite);
        file.Write(optfile::kFilterLevelsOffset,
                   std::span(levels).first(static_cast<std::size_t>(count)));
    }
    if (doc.m_wExtInput != 0)
        doc.SendAnalogFilterLevels();
}

}  // namespace

namespace monitor {

void OnAnalogFilter(CQVCOMDoc& doc, int) {
    if (doc.m_bExtraAfPhy == 1)
        EditLevels(doc, resid::kAnalogFilterExDialog, kAllTypes);
    else
        EditLevels(doc, resid::kAnalogFilterDialog, kPlainTypes);
}

void OnUpdateAnalogFilter(CQVCOMDoc& doc, platform::CommandUi& ui) {
    ui.Enable(!(doc.m_wRecordLen == kFilterBusyRecordLength &&
                (doc.m_bPollAllowed == 1 || doc.m_bSampling == 1)));
}

void OnAnalogChannelSetting(CQVCOMDoc& doc, int) {
    CAnalogChannelDlg dialog(doc.m_bExtraAfPhy != 0);
    for (int k = 0; k < kAnalogInputs; ++k)
        dialog.m_astrSensor[static_cast<std::size_t>(k)] = doc.ChannelSensorName(k);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    for (int k = 0; k < kAnalogInputs; ++k) {
        doc.m_anAnalogSensor[k] =
            doc.FindSensorByName(dialog.m_astrSensor[static_cast<std::size_t>(k)]);
    }
    {
        OptionFileAccess file(doc, Access::ReadWrite);
        optfile::AnalogTypes types{};
        std::copy(doc.m_anAnalogSensor.begin(), doc.m_anAnalogSensor.end(), types.begin());
        file.Write(optfile::kAnalogTypesOffset, optfile::EncodeAnalogTypes(types));
    }
    doc.UpdateAllViews(nullptr, 0);
}

}  // namespace monitor
