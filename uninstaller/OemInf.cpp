/*
 * Gives the numbered inf files their names and decides from a file's leading fields whether it
 * belongs to one of the listed adapters.
 */
#include "uninstaller/OemInf.h"

#include "uninstaller/ListFile.h"

namespace sweepit {

std::string OemInfName(int n) {
    return "oem" + std::to_string(n) + ".inf";
}

bool OemFileNamesAdapter(const platform::WinFiles& files, std::string_view path) {
    const std::optional<std::string> text = files.ReadText(path);
    if (!text)
        return false;
    for (const std::string& field : ReadFields(*text, kOemFields)) {
        for (const OemIdPair& pair : OemIdPairs) {
            // Both texts must sit in the same field: "VID_050D&PID_0109" matches, the two halves
            // in separate fields do not.
            if (field.find(pair.vendor) != std::string::npos &&
                field.find(pair.product) != std::string::npos)
                return true;
        }
    }
    return false;
}

}  // namespace sweepit
