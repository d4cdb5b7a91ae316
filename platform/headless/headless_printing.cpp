// The recorded printer of the test backend: scripted print dialogs and
// previews, every page kept as its drawing calls.

#include <utility>

#include "platform/headless/headless_toolkit.h"

namespace platform::headless {

std::vector<std::string> PrintedPage::Texts() const {
    std::vector<std::string> texts;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawKind::Text)
            texts.push_back(call.text);
    }
    return texts;
}

void HeadlessToolkit::ExpectPrintDialog(PrintDialogScript script) {
    m_printScripts.push_back(std::move(script));
}

void HeadlessToolkit::ExpectPrintPreview(PrintPreviewScript script) {
    m_previewScripts.push_back(std::move(script));
}

void HeadlessToolkit::DrawPages(PrintRun& run, PrintInfo& info, const PageDrawer& drawPage) {
    // Both ends are included, so pages 2 to 4 make three records; a last page below the first
    // draws nothing.
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        info.currentPage = page;
        // Set afresh for each page, so a change made while drawing one page cannot reach the next.
        // The record below takes the rectangle as it stands after drawing.
        info.drawRect = {0, 0, m_printable.cx, m_printable.cy};
        // A new surface for each page keeps its recorded calls apart from those of other pages.
        RecordingSurface surface(m_printable, true);
        drawPage(surface, info);
        run.pages.push_back({page, info.drawRect, surface.Calls(), surface.DrawingScale()});
    }
}

bool HeadlessToolkit::RunPrint(Window*, const std::string& documentName, PrintInfo& info,
                               const PageDrawer& drawPage) {
    // Logged before the dialog is answered, so a cancelled or unexpected print stays in the list
    // with no pages and printed false.
    m_printRuns.push_back({documentName, false, info, false, PreviewEnd::Closed, {}});
    if (m_printScripts.empty()) {
        ReportUnexpected("unexpected print dialog");
        return false;
    }
    PrintDialogScript script = std::move(m_printScripts.front());
    m_printScripts.pop_front();
    if (!script(info))
        return false;
    // This copy still holds the print info from before the script ran, while the pages drawn
    // follow the info as the script left it. If the script narrows pages 1 to 5 down to 2 to 3,
    // two pages are recorded beside the original range.
    PrintRun run = m_printRuns.back();
    DrawPages(run, info, drawPage);
    run.printed = true;
    m_printRuns.back() = std::move(run);
    return true;
}

PreviewEnd HeadlessToolkit::RunPrintPreview(Window*, const std::string& documentName,
                                            PrintInfo& info, const PageDrawer& drawPage) {
    PrintRun run{documentName, true, info, false, PreviewEnd::Closed, {}};
    // Drawn before the script runs, so the script can inspect the finished pages through run. The
    // run joins the list only afterwards, and an unexpected preview is still kept, with its end as
    // Closed.
    DrawPages(run, info, drawPage);
    if (m_previewScripts.empty()) {
        ReportUnexpected("unexpected print preview");
    } else {
        PrintPreviewScript script = std::move(m_previewScripts.front());
        m_previewScripts.pop_front();
        run.end = script(run);
    }
    m_printRuns.push_back(std::move(run));
    return m_printRuns.back().end;
}

}  // namespace platform::headless
