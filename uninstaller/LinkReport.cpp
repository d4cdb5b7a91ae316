/*
 * Takes the refused links from the files object, formats one line for each in the current language
 * and shows them together in a single warning box, or shows no box when there are none.
 */
#include "uninstaller/LinkReport.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/SweepitTexts.h"

namespace sweepit {

void ReportRefusedLinks(platform::WinFiles& files, platform::Window* owner) {
    std::string text;
    for (const std::string& link : files.TakeRefusedLinks()) {
        if (!text.empty())
            text += "\r\n";
        text += platform::Format(InCurrentLanguage(sweepittext::kLinkRefused), link.c_str());
    }
    if (!text.empty())
        platform::MessageBox(owner, text, InCurrentLanguage(sweepittext::kCaption),
                             platform::mb::kOk | platform::mb::kIconExclamation);
}

}  // namespace sweepit
