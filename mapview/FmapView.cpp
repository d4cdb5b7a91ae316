// The map view object and its drawing cycle: caption, fonts, the header,
// the download of every block on the first drawing after a connection, the
// view's timer, and the dispatch to the painters of the current MapKind.

#include "mapview/FmapView.h"

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TraceState.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/print_job.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

namespace {

// One fixed id for the view's timer: OnDraw sets it on each online drawing, and the same id means
// the running timer is replaced, not joined by a second one.
constexpr int kViewTimer = 1;
constexpr unsigned kViewTimerMs = 100;

}  // namespace

// A new view starts with the trace off, whatever an earlier view left in the shared application
// state. m_pApp can be null, so its users test it first.
CFmapView::CFmapView()
    : ViewOpenFlag(&AppState::m_bFmapViewOpen, SetFrom::Construction), m_pApp(TheAppState()) {
    if (m_pApp)
        m_pApp->m_bMapTrace = 0;
}

CFmapView::~CFmapView() {
    if (CQVCOMDoc* doc = GetDocument()) {
        // No timer may use the link once the view that downloaded is gone.
        doc->m_bPollAllowed = 0;
        doc->m_nSaveKind = 1;
        doc->ShowTargetAF(0);
    }
}

// Null when the view has no document or one of another class, so callers must test the result.
CQVCOMDoc* CFmapView::GetDocument() const {
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

// Without an application state the view counts as online.
int CFmapView::OperatingMode() const {
    return m_pApp ? m_pApp->m_nOperatingMode : ModeOnline;
}

bool CFmapView::TraceOn() const {
    return m_pApp && m_pApp->m_bMapTrace == 1;
}

bool CFmapView::OnLiveSampleStored() {
    DrawSensorOverlay();
    return true;
}

// With both copy sizes at zero OnEditPaste returns early, so nothing can be pasted before the
// first copy in this view.
void CFmapView::OnInitialUpdate() {
    m_nCopyCols = 0;
    m_nCopyRows = 0;
    ScrollView::OnInitialUpdate();
}

void CFmapView::OnUpdate(platform::View* sender, long hint) {
    // A live hint stops here, before the measuring and the base class update; live values are
    // drawn by DrawSensorOverlay instead.
    if (hint == kLiveHint)
        return;
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
        // Called for its measurements: m_cxCell and m_cyRow are renewed before the scroll sizes
        // are set, and the outer SelectFont puts the replaced font straight back.
        if (GetDocument())
            dc->SelectFont(SelectDisplayFont(*dc));
    }
    SetMapScrollSizes();
    ScrollView::OnUpdate(sender, hint);
}

void CFmapView::OnActivateView(bool activate, platform::View* activated,
                               platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(FrameCaption());
        doc->UpdateAllViews(nullptr, 0);
        doc->UpdateIgnitionMapButtons();
        doc->ShowTargetAF(1);
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

std::string CFmapView::FrameCaption() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return {};
    if (OperatingMode() != ModeOnline)
        return platform::Format(InCurrentLanguage(mapviewtext::kFileCaption),
                                doc->m_strOpenPath.c_str());
    return platform::Format(InCurrentLanguage(mapviewtext::kUnitCaption),
                            doc->m_strEngineCode.c_str());
}

platform::Font CFmapView::DisplayFont(int height) const {
    return DisplayFontAt(GetDocument(), height);
}

// The display font is still selected on return, so the caller has to put the returned one back. A
// row is the character height plus 3 pixels: a 16 pixel character gives m_cyRow 19.
platform::Font CFmapView::SelectDisplayFont(platform::Canvas& dc) {
    m_nFontHeight = DisplayFontHeight(GetDocument());
    const platform::Font previous = dc.SelectFont(DisplayFont(m_nFontHeight));
    const platform::Size cell = CharCell(dc);
    m_cxCell = cell.cx;
    m_cyRow = cell.cy + 3;
    return previous;
}

// Online, the history starts with the first live reply: the maps are the
// unit's by then.
bool CFmapView::MapHistoryDue() const {
    const CQVCOMDoc* doc = GetDocument();
    return doc && (OperatingMode() != ModeOnline || doc->m_bLiveDataSeen != 0);
}

void CFmapView::OnDraw(platform::Canvas& dc) {
    MarkViewOpen();
    CQVCOMDoc* doc = GetDocument();
    // A view not yet given its document has nothing to show.
    if (!doc)
        return;
    doc->m_bDataShown = 1;
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(FrameCaption());

    // This comes before any output because all positions below are multiples of cx and cy. Both
    // later exits put previousFont back.
    const platform::Font previousFont = SelectDisplayFont(dc);
    const platform::Font displayFont = DisplayFont(m_nFontHeight);
    const int cx = m_cxCell;
    const int cy = m_cyRow;

    const int mode = OperatingMode();
    if (mode == ModeSettingFile) {
        dc.TextOut(28 * cx, cy / 2, doc->m_strDataFile);
        dc.TextOut(22 * cx, cy / 2, doc->m_strEngineCode);
    } else {
        dc.TextOut(22 * cx, cy / 2, doc->m_strEngineCode);
        dc.TextOut(28 * cx, cy / 2, TraceStateText(TraceOn(), m_bTracePaused == 1));
    }

    // A value of 1 means the download is still to be made. It is cleared in every mode, so later
    // drawings skip this block until it is set again.
    if (doc->m_bDownloadDone == 1) {
        if (mode == ModeOnline) {
            DownloadAllBlocks();
            // The unit's blocks replace the data any history was set up from.
            doc->ForgetPageHistories();
        }
        doc->m_bDownloadDone = 0;
    }

    // Runs after the download block, so a step taken in this drawing works on the maps just read.
    if (MapHistoryDue())
        MapHistoryStep();
    DrawUnreadMarks(dc);

    // The title has its own size, by whole-number division: a font size of 120 gives 15.
    // m_nFontHeight keeps this title height until the next SelectDisplayFont, which is why
    // displayFont was made beforehand.
    m_nFontHeight = doc->m_nFontSize / 10 + 3;
    dc.SelectFont(DisplayFont(m_nFontHeight));
    dc.TextOut(cx, 2, InCurrentLanguage(mapviewtext::kViewTitle));
    dc.SelectFont(displayFont);

    // A grey shadow under a black rule.
    platform::Pen previousPen = dc.SelectPen(SolidPen(3, mapcolour::kGrey));
    // With cx 8 and cy 19 the shadow runs from x 7 to 383 at y 35, and the rule from x 4 to 380 at
    // y 38.
    DrawLine(dc, cx / 2 + 3, 2 * cy - 3, 47 * cx + cx / 2 + 3, 2 * cy - 3);
    dc.SelectPen(previousPen);
    previousPen = dc.SelectPen(SolidPen(2, mapcolour::kBlack));
    DrawLine(dc, cx / 2, 2 * cy, 47 * cx + cx / 2, 2 * cy);
    dc.SelectPen(previousPen);

    if (mode != ModeOnline) {
        if (m_pApp)
            m_pApp->m_bMapTrace = 0;
    } else {
        // The timer does no work of its own; setting it again replaces it.
        doc->m_nTimer = SetTimer(kViewTimer, kViewTimerMs);
        // Zero means that no timer could be set. The drawing then ends with the header alone,
        // without table, graph or selection.
        if (doc->m_nTimer == 0) {
            MessageBox(InCurrentLanguage(mapviewtext::kNoTimer), {},
                       platform::mb::kIconExclamation);
            dc.SelectFont(previousFont);
            return;
        }
        DrawMarkedCell(dc);
    }

    // A kind that is neither a table nor a graph gets no body here.
    if (IsTableKind(m_nMapKind)) {
        if (mode == ModeOnline)
            DrawLivePanelFrame(dc);
        DrawScreenGrid(dc);
        DrawAxisCaptions(dc);
        DrawKindTable(dc);
    } else if (const GraphKindForm* graph = FindGraphKind(m_nMapKind)) {
        Draw3DAxes(dc);
        dc.TextOut(4 * cx, 4 * cy, graph->caption(doc->m_aVariant));
        DrawKindGraph(dc);
    }

    DrawTable(dc, 0, 0);
    // Drawn a second time so that the mark lies over the table and the selection painted since the
    // first.
    if (mode == ModeOnline)
        DrawMarkedCell(dc);
    dc.SelectFont(previousFont);
}

bool CFmapView::CheckPrintPages() {
    if (m_nPrintPageCount != 0)
        return true;
    MessageBox(InCurrentLanguage(mapviewtext::kNoPrintPages));
    return false;
}

// The count starts at zero, so printing is refused until pages have been chosen, and maxPage is
// set only to a nonzero count.
bool CFmapView::OnPreparePrinting(platform::PrintInfo& info) {
    if (!CheckPrintPages())
        return false;
    info.maxPage = m_nPrintPageCount;
    return true;
}
