// The port the connect sequence offers first: the name kept in the option
// file's port record, when it is one the port layer can open.

#include <array>
#include <string>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "platform/serial_port.h"
#include "platform/text.h"
#include "resources/LinkTexts.h"

std::string CQVCOMDoc::ReadComPortName() {
    std::array<std::uint8_t, optfile::kPortNameSize> record{};
    bool read = false;
    {
        OptionFileAccess file(*this, platform::BinaryFile::Access::Read);
        read = file.Read(optfile::kPortNameOffset, record);
    }
    const std::optional<std::string> name = read ? optfile::DecodeTextField(record) : std::nullopt;
    // Anything else in the record would be opened blindly, whatever it names.
    if (name && platform::IsAcceptedPortName(*name))
        return *name;
    const std::string& shown = m_strOptionFile.empty()
                                   ? std::string(InCurrentLanguage(linktext::kOptionFileName))
                                   : m_strOptionFile;
    ShowAppMessage(platform::Format(InCurrentLanguage(linktext::kNoPortRecord), shown.c_str()));
    return platform::kComPortNames[0];
}
