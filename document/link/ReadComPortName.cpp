// The port the connect sequence offers first: the name kept in the option
// file's port record, when it is one the port layer can open.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "document/AppMessage.h"
#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "document/QVCOMDoc.h"
#include "platform/text.h"

namespace {

constexpr char kFallbackPort[] = "COM1";
constexpr char kOptionFileName[] = "qv.ini";
constexpr char kNoPortRecord[] =
    "COMポートの初期設定が読み込めません。【%s】\n\nCOM1ポートを使用します。";
constexpr std::string_view kDevicePrefix = "/dev/";

bool IsComName(std::string_view name) {
    return name.size() == 4 && name.starts_with("COM") && name[3] >= '1' && name[3] <= '6';
}

bool IsPathCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '.';
}

// A device under /dev/ named plainly: no way out of /dev/, no empty or "."
// component. Whether it is a serial line the port layer tells when it opens it.
bool IsDevicePath(std::string_view name) {
    if (!name.starts_with(kDevicePrefix) || name.size() == kDevicePrefix.size() ||
        !std::all_of(name.begin(), name.end(), IsPathCharacter)) {
        return false;
    }
    std::string_view rest = name.substr(kDevicePrefix.size());
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
        if (rest.empty())
            return false;  // a trailing "/" names a directory
    }
    return true;
}

}  // namespace

std::string CQVCOMDoc::ReadComPortName() {
    std::array<std::uint8_t, optfile::kPortNameSize> record{};
    bool read = false;
    {
        OptionFileAccess file(*this, platform::BinaryFile::Access::Read);
        read = file.Read(optfile::kPortNameOffset, record);
    }
    const std::optional<std::string> name = read ? optfile::DecodeTextField(record) : std::nullopt;
    // Anything else in the record would be opened blindly, whatever it names.
    if (name && (IsComName(*name) || IsDevicePath(*name)))
        return *name;
    const std::string& shown =
        m_strOptionFile.empty() ? std::string(kOptionFileName) : m_strOptionFile;
    ShowAppMessage(platform::Format(kNoPortRecord, shown.c_str()));
    return kFallbackPort;
}
