/*
 * Fills the combos of the analog card dialogs, moves their contents to and from public members,
 * and checks what was typed where a wrong text could not be used later. Choices are listed before
 * the base class's OnInitDialog runs. Where OnOK is overridden, it first pulls the controls into
 * the members, then tests those, and ends the dialog only if they pass. Callers preset the members
 * and read the results from them.
 */
#include "monitor/AnalogCardDialogs.h"

#include <utility>

#include "document/AppMessage.h"
#include "document/channels/AnalogSensorTypes.h"
#include "document/files/CardConfigFile.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/AnalogCardTexts.h"

namespace {

// The two type counts are exclusive bounds, so types run to 9 or 14, while kHighestLevel is itself
// offered.
constexpr int kPlainTypes = 10;
constexpr int kAllTypes = 15;
constexpr int kHighestLevel = 10;
constexpr const char* kSamplingChoices[] = {"50", "100", "200"};

using ctlid::analoginput::kSensorCombos;

void FillSensorCombos(platform::Dialog& dialog, bool extended) {
    const std::vector<std::string> names = SensorTypeChoices(extended);
    for (int id : kSensorCombos) {
        for (const std::string& name : names)
            dialog.ComboAdd(id, name);
    }
}

// Input k belongs to the combo at kSensorCombos[k], so that array's order decides which sensor
// lands on which input.
void ExchangeSensors(platform::DataExchange& dx, std::array<std::string, 4>& sensors) {
    for (std::size_t k = 0; k < sensors.size(); ++k)
        dx.ComboText(kSensorCombos[k], sensors[k]);
}

void ShowInvalidEntry() {
    ShowAppMessage(InCurrentLanguage(analogcardtext::kInvalidEntry));
}

}  // namespace

std::vector<std::string> SensorTypeChoices(bool extended) {
    std::vector<std::string> names;
    for (int type = 0; type < (extended ? kAllTypes : kPlainTypes); ++type) {
        // A type number without an entry is skipped, so a name's place in the list need not equal
        // its type number.
        if (const AnalogSensorType* sensor = FindAnalogSensorType(type))
            names.emplace_back(sensor->name);
    }
    return names;
}

CCardSourceDlg::CCardSourceDlg(platform::Window* owner) : platform::Dialog(kTemplate, owner) {}

void CCardSourceDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(ctlid::cardsource::kCardRadio, m_nSource);
}

CCardDriveDlg::CCardDriveDlg(std::string drive, platform::Window* owner)
    : platform::Dialog(kTemplate, owner), m_strDrive(std::move(drive)) {}

bool CCardDriveDlg::OnInitDialog() {
    for (const char* drive : cardfile::kDrives)
        ComboAdd(ctlid::carddrive::kDriveCombo, drive);
    return platform::Dialog::OnInitDialog();
}

void CCardDriveDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.ComboText(ctlid::carddrive::kDriveCombo, m_strDrive);
}

void CCardDriveDlg::OnOK() {
    // Without this the check would see the preset drive instead of the one typed.
    UpdateData(true);
    // Only an offered drive has a mount directory to look up.
    if (!cardfile::IsCardDrive(m_strDrive)) {
        ShowInvalidEntry();
        return;
    }
    EndDialog(platform::kIdOk);
}

CCardConfigDlg::CCardConfigDlg(std::vector<std::string> engineCodes, bool extended,
                               platform::Window* owner)
    : platform::Dialog(kTemplate, owner),
      m_bExtended(extended),
      m_engineCodes(std::move(engineCodes)) {}

bool CCardConfigDlg::OnInitDialog() {
    for (const std::string& code : m_engineCodes)
        ComboAdd(ctlid::cardconfig::kEngineCodeCombo, code);
    for (const char* sampling : kSamplingChoices)
        ComboAdd(ctlid::cardconfig::kSamplingCombo, sampling);
    FillSensorCombos(*this, m_bExtended);
    return platform::Dialog::OnInitDialog();
}

void CCardConfigDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.ComboText(ctlid::cardconfig::kEngineCodeCombo, m_strEngineCode);
    dx.ComboText(ctlid::cardconfig::kSamplingCombo, m_strSampling);
    ExchangeSensors(dx, m_astrSensor);
}

void CCardConfigDlg::OnOK() {
    // Both tests need the typed texts, so the members are refreshed first. A failure returns
    // before EndDialog, which keeps the dialog open with its entries.
    UpdateData(true);
    // The card's logger knows three sampling codes and CP932 engine codes only.
    if (!cardfile::SamplingCodeOf(m_strSampling) || !platform::Utf8ToCp932(m_strEngineCode)) {
        ShowInvalidEntry();
        return;
    }
    EndDialog(platform::kIdOk);
}

CAnalogChannelDlg::CAnalogChannelDlg(bool extended, platform::Window* owner)
    : platform::Dialog(kTemplate, owner), m_bExtended(extended) {}

bool CAnalogChannelDlg::OnInitDialog() {
    FillSensorCombos(*this, m_bExtended);
    return platform::Dialog::OnInitDialog();
}

void CAnalogChannelDlg::DoDataExchange(platform::DataExchange& dx) {
    ExchangeSensors(dx, m_astrSensor);
}

CAnalogFilterDlg::CAnalogFilterDlg(int templateId, std::vector<std::string> levels,
                                   platform::Window* owner)
    : platform::Dialog(templateId, owner), m_astrLevel(std::move(levels)) {}

// The number of levels passed in decides how many combos are filled and exchanged, so it must
// match the template. Control ids must be consecutive: level 14 uses kFirstLevelCombo + 14.
bool CAnalogFilterDlg::OnInitDialog() {
    for (std::size_t t = 0; t < m_astrLevel.size(); ++t) {
        const int id = ctlid::analogfilter::kFirstLevelCombo + static_cast<int>(t);
        for (int level = 0; level <= kHighestLevel; ++level)
            ComboAdd(id, platform::Format("%d", level));
    }
    return platform::Dialog::OnInitDialog();
}

void CAnalogFilterDlg::DoDataExchange(platform::DataExchange& dx) {
    for (std::size_t t = 0; t < m_astrLevel.size(); ++t)
        dx.ComboText(ctlid::analogfilter::kFirstLevelCombo + static_cast<int>(t), m_astrLevel[t]);
}
