// The logging card: the drive of the card reader and the configuration file
// that tells the card's logger what to record.

#include <array>
#include <optional>
#include <string>

#include "monitor/SettingCommands.h"

#include "document/QVCOMDoc.h"
#include "document/files/CardConfigFile.h"
#include "document/files/CardDrives.h"
#include "document/files/EngineCodeTable.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "monitor/AnalogCardDialogs.h"
#include "platform/binary_file.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"

namespace {

using Access = platform::BinaryFile::Access;
using Levels = std::array<std::uint8_t, optfile::kFilterLevelCount>;

// What the card command reads from the option file first. Without the file
// there is no card path, so nothing can be read from or written to a card.
struct CardOptions {
    std::optional<std::string> cardPath;
    Levels levels{};
};

CardOptions ReadCardOptions(CQVCOMDoc& doc) {
    CardOptions options;
    OptionFileAccess file(doc, Access::Read);
    if (!file.IsOpen())
        return options;
    // Only the drive is taken from the record: the path itself is never
    // opened, so an option file cannot name any other file.
    cardfile::PathRecord record{};
    const std::optional<std::string> drive = file.Read(optfile::kCardConfigOffset, record)
                                                 ? cardfile::DriveOfPathRecord(record)
                                                 : std::nullopt;
    options.cardPath = cardfile::CardFilePath(drive.value_or(doc.m_strCardDrive));
    file.Read(optfile::kFilterLevelsOffset, options.levels);
    return options;
}

bool WriteCardDrive(CQVCOMDoc& doc, const std::string& drive) {
    OptionFileAccess file(doc, Access::Write);
    return file.Write(optfile::kCardConfigOffset, cardfile::EncodePathRecord(drive));
}

// Asks for the card's drive; true when the user chose one.
bool AskCardDrive(CQVCOMDoc& doc) {
    CCardDriveDlg dialog(doc.m_strCardDrive);
    if (dialog.DoModal() != platform::kIdOk)
        return false;
    doc.m_strCardDrive = dialog.m_strDrive;
    return true;
}

std::optional<cardfile::CardConfig> ReadCardFile(const std::optional<std::string>& path) {
    platform::BinaryFile file;
    if (!path || !file.Open(*path, Access::Read))
        return std::nullopt;
    cardfile::FileBytes bytes{};
    std::size_t got = 0;
    // A short file reads as zero bytes beyond its end.
    if (!file.ReadAt(0, bytes.data(), bytes.size(), got))
        return std::nullopt;
    return cardfile::DecodeCardFile(bytes);
}

void PresetFromCard(CCardConfigDlg& dialog, const CQVCOMDoc& doc,
                    const cardfile::CardConfig& config) {
    dialog.m_strEngineCode = config.engineCode;
    dialog.m_strSampling = config.sampling;
    for (std::size_t k = 0; k < dialog.m_astrSensor.size(); ++k)
        dialog.m_astrSensor[k] = doc.SensorName(config.sensorTypes[k]);
}

void PresetFromCurrentData(CCardConfigDlg& dialog, const CQVCOMDoc& doc) {
    dialog.m_strEngineCode = doc.m_strEngineCode;
    dialog.m_strSampling = doc.m_strSampling;
    for (std::size_t k = 0; k < dialog.m_astrSensor.size(); ++k) {
        const int input = static_cast<int>(k);
        dialog.m_astrSensor[k] =
            doc.m_wExtInput != 0 ? doc.ChannelSensorName(input) : doc.SensorName(input);
    }
}

// Writes the whole file or leaves the card as it was; a failure says nothing.
void WriteCardFile(const std::string& path, const cardfile::FileBytes& bytes) {
    platform::FileReplacement replacement;
    if (!replacement.Begin(path))
        return;
    if (replacement.File().WriteAt(0, bytes.data(), bytes.size()))
        replacement.Commit();
}

}  // namespace

namespace monitor {

void OnCardSetting(CQVCOMDoc& doc, int) {
    CCardSourceDlg source;
    if (source.DoModal() != platform::kIdOk)
        return;
    CardOptions options = ReadCardOptions(doc);

    std::vector<std::string> codes;
    if (const EngineCodeTable* table = doc.EngineCodes())
        codes = table->CodeTexts();
    CCardConfigDlg dialog(codes, doc.m_bExtraAfPhy != 0);
    if (source.m_nSource == CCardSourceDlg::kFromCard) {
        if (const std::optional<cardfile::CardConfig> card = ReadCardFile(options.cardPath)) {
            PresetFromCard(dialog, doc, *card);
        } else if (AskCardDrive(doc) && WriteCardDrive(doc, doc.m_strCardDrive)) {
            options.cardPath = cardfile::CardFilePath(doc.m_strCardDrive);
            PresetFromCurrentData(dialog, doc);
        }
    } else {
        PresetFromCurrentData(dialog, doc);
    }
    if (dialog.DoModal() != platform::kIdOk || !options.cardPath)
        return;

    cardfile::CardRecord record;
    record.engineCode = dialog.m_strEngineCode;
    record.samplingCode = cardfile::SamplingCodeOf(dialog.m_strSampling).value_or(0);
    for (std::size_t k = 0; k < record.sensorTypes.size(); ++k) {
        const int type = doc.FindSensorByName(dialog.m_astrSensor[k]);
        record.sensorTypes[k] = static_cast<std::uint8_t>(type);
        record.levels[k] = options.levels[static_cast<std::size_t>(type)];
    }
    if (const std::optional<cardfile::FileBytes> bytes = cardfile::EncodeCardFile(record))
        WriteCardFile(*options.cardPath, *bytes);
}

void OnUpdateCardSetting(CQVCOMDoc& doc, platform::CommandUi& ui) {
    ui.Enable(doc.OperatingMode() != ModeSettingFile);
}

void OnCardDriveSetting(CQVCOMDoc& doc, int) {
    if (AskCardDrive(doc))
        WriteCardDrive(doc, doc.m_strCardDrive);
}

}  // namespace monitor
