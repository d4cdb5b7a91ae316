/*
 * Turns a PrintJob's callbacks into calls on the current toolkit, which runs the dialogs and
 * supplies the page surfaces. Printing and previewing both fill a PrintInfo through the job's
 * prepare step first and stop there if it refuses; only then does the toolkit get the info and a
 * drawer wrapped around printPage. A view's job is built from its own print methods, and its
 * preview posts a print command rather than printing by itself.
 */
#include "platform/print_job.h"

#include "platform/command.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/page_fit.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform {

namespace {

// A run prints every page of the document unless the user narrows it.
bool Prepare(const PrintJob& job, PrintInfo& info, bool preview) {
    info = PrintInfo{};
    info.preview = preview;
    info.landscape = job.landscape;
    if (job.prepare && !job.prepare(info))
        return false;
    // Set after prepare, from the limits it left, so a range the callback wrote here is lost. A
    // job with no pages, say minPage 1 and maxPage 0, is refused.
    info.fromPage = info.minPage;
    info.toPage = info.maxPage;
    return info.minPage <= info.maxPage;
}

// A page is drawn once to find its extent; one that would run off the
// printable area is then drawn shrunk, as a whole, to fit it.
PageDrawer DrawerFor(const PrintJob& job) {
    // The drawer refers to the job without copying it, so it must not be called once the job is
    // gone.
    return [&job](Surface& surface, PrintInfo& info) {
        if (!job.printPage)
            return;
        // printPage runs twice for a page, so any lasting change it makes happens twice.
        InkBounds ink(surface);
        {
            Canvas measuring(ink);
            job.printPage(measuring, info);
        }
        const double scale = FitScale(ink.Bounds(), info.drawRect);
        if (scale < 1.0)
            surface.ScaleDrawing(scale);
        Canvas canvas(surface);
        job.printPage(canvas, info);
    };
}

}  // namespace

bool RunPrintJob(Window* owner, const PrintJob& job) {
    PrintInfo info;
    if (!Prepare(job, info, false))
        return false;
    return CurrentToolkit().RunPrint(owner, job.documentName, info, DrawerFor(job));
}

PreviewEnd RunPrintPreview(Window* owner, const PrintJob& job) {
    PrintInfo info;
    if (!Prepare(job, info, true))
        return PreviewEnd::Closed;
    return CurrentToolkit().RunPrintPreview(owner, job.documentName, info, DrawerFor(job));
}

void RunPageSetup(Window* owner, bool landscape) {
    CurrentToolkit().RunPageSetup(owner, landscape);
}

PrintJob ViewPrintJob(View& view, bool landscape) {
    PrintJob job;
    job.landscape = landscape;
    if (const Document* document = view.GetDocument())
        job.documentName = document->GetTitle();
    job.prepare = [&view](PrintInfo& info) { return view.OnPreparePrinting(info); };
    job.printPage = [&view](Canvas& canvas, PrintInfo& info) { view.OnPrint(canvas, info); };
    return job;
}

bool PrintView(View& view, bool landscape) {
    return RunPrintJob(view.GetParentFrame(), ViewPrintJob(view, landscape));
}

void PrintPreviewView(View& view, bool landscape) {
    if (RunPrintPreview(view.GetParentFrame(), ViewPrintJob(view, landscape)) == PreviewEnd::Print)
        view.PostCommand(cmd::kFilePrint);
}

}  // namespace platform
