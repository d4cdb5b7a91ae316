#pragma once

#include <functional>
#include <string>

#include "platform/canvas.h"

namespace platform {

class View;
class Window;

// One print run as the page callbacks see it.
struct PrintInfo {
    // The document's pages; the job's prepare step sets the last one.
    int minPage = 1;
    int maxPage = 0xFFFF;
    // The pages the run draws: all of them unless the user chose a range in
    // the print dialog.
    int fromPage = 1;
    int toPage = 0xFFFF;
    // The page being drawn and its printable area, in printer pixels (the
    // canvas's coordinates).
    int currentPage = 1;
    Rect drawRect;
    bool preview = false;
    // The paper's orientation: the one the pages are laid out for, which
    // the print dialog shows and does not let the user change.
    bool landscape = false;
};

// A print run as callbacks: the program's side of printing and previewing.
struct PrintJob {
    std::string documentName;  // the printer queue's name of the run
    bool landscape = false;    // the pages are laid out for landscape paper
    // Before anything is shown: sets the page range; false refuses the run.
    std::function<bool(PrintInfo&)> prepare;
    // Draws page info.currentPage on the printer's canvas.
    std::function<void(Canvas&, PrintInfo&)> printPage;
};

// How the preview window was left.
enum class PreviewEnd { Closed, Print };

// Prepares the run, shows the print dialog (printer or PDF file, page range)
// and draws the chosen pages. True when pages went to the printer; false
// when the job refused, the user cancelled or the printer failed.
bool RunPrintJob(Window* owner, const PrintJob& job);

// Prepares the run on the default printer and shows its pages in the modal
// preview window. A refused run shows nothing and ends Closed; Print means
// the user pressed the window's Print button (the window is closed by then).
PreviewEnd RunPrintPreview(Window* owner, const PrintJob& job);

// The page setup dialog (Print Setup), showing the orientation the pages
// print in, which it does not let the user change: the paper chosen there
// holds for the rest of the session's print runs and previews, each printed
// in the orientation its pages are laid out for.
void RunPageSetup(Window* owner, bool landscape = false);

// The job of a view: its OnPreparePrinting and OnPrint.
PrintJob ViewPrintJob(View& view, bool landscape = false);

// What a view's Print and Print Preview commands run. The preview's Print
// button sends the view its Print command once the preview call has returned.
bool PrintView(View& view, bool landscape = false);
void PrintPreviewView(View& view, bool landscape = false);

// The backend's part: draws pages on a printer surface. For each page from
// info.fromPage to info.toPage the backend sets info.currentPage and
// info.drawRect and calls it with the page's surface.
using PageDrawer = std::function<void(Surface&, PrintInfo&)>;

}  // namespace platform
