/*
 * Pairs the preview window's texts with the platform's command ids; Build() in
 * ProgramResources.cpp merges the list into its string table, where a later entry with the same id
 * would win.
 */
#include "platform/command.h"
#include "resources/PrintTexts.h"
#include "resources/ResourceData.h"

namespace fw = platform::cmd;

// The print preview window's title and buttons.
std::vector<LocalString> PrintStrings() {
    return {
        {fw::kPreviewTitle, printtext::kPreviewTitle},
        {fw::kPreviewPrint, printtext::kPreviewPrint},
        {fw::kPreviewNext, printtext::kPreviewNext},
        {fw::kPreviewPrev, printtext::kPreviewPrev},
        {fw::kPreviewZoomIn, printtext::kPreviewZoomIn},
        {fw::kPreviewZoomOut, printtext::kPreviewZoomOut},
        {fw::kPreviewClose, printtext::kPreviewClose},
    };
}
