// The monitor view object, its fonts and its full draw.

#include "monitor/QVCOMView.h"

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "platform/frame.h"
#include "platform/number.h"
#include "platform/text.h"
#include "resources/MonitorTexts.h"

CQVCOMView::CQVCOMView()
    : ViewOpenFlag(&AppState::m_bQVCOMViewOpen, SetFrom::Construction), m_pApp(TheAppState()) {}

CQVCOMView::~CQVCOMView() {
    if (CQVCOMDoc* doc = GetDocument())
        doc->m_nSaveKind = 0;
}

CQVCOMDoc* CQVCOMView::GetDocument() const {
    // Null when no document is attached or it is of another class, so callers that may run that
    // early test the result.
    return dynamic_cast<CQVCOMDoc*>(View::GetDocument());
}

int CQVCOMView::OperatingMode() const {
    if (const CQVCOMDoc* doc = GetDocument())
        return doc->OperatingMode();
    // Without a document the mode comes from the application state, and without that the view
    // counts as online.
    return m_pApp ? m_pApp->m_nOperatingMode : ModeOnline;
}

void CQVCOMView::OnInitialUpdate() {
    if (const CQVCOMDoc* doc = GetDocument()) {
        // A text that does not parse becomes 0, which counts as having no sampling time.
        m_fSampling = platform::ParseTypedNumber(doc->m_strSampling).value_or(0.0f);
        m_nMarkerX = 0;
        m_nPrevMarkerX = -1;
        // A log fits the graph's width at first.
        m_fSpan = LogSpan();
        // OnZoomIn and OnZoomOut work from m_fZoomSpan, not m_fSpan, so both must start equal or
        // the first zoom would start from 0.
        m_fZoomSpan = m_fSpan;
    }
    ScrollView::OnInitialUpdate();
}

void CQVCOMView::OnUpdate(platform::View* sender, long hint) {
    // The live hint ends here, before the scroll layout and the base class update.
    if (hint == kLiveHint)
        return;
    if (GetDocument()) {
        // The cell of the display font as it is now lays the scroll area out.
        GetLogicalDC();
        SetGraphScrollSizes();
    }
    ScrollView::OnUpdate(sender, hint);
}

void CQVCOMView::OnActivateView(bool activate, platform::View* activated,
                                platform::View* deactivated) {
    if (CQVCOMDoc* doc = GetDocument()) {
        if (platform::FrameWindow* frame = GetParentFrame())
            frame->SetWindowText(FrameCaption());
        // Runs on deactivation too, since activate is only passed on to the base class.
        doc->UpdateAllViews(nullptr, 0);
        doc->UpdateIgnitionMapButtons();
    }
    ScrollView::OnActivateView(activate, activated, deactivated);
}

std::string CQVCOMView::FrameCaption() const {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return {};
    if (OperatingMode() == ModeOnline)
        return platform::Format(InCurrentLanguage(monitortext::kOnlineTitle),
                                doc->m_strEngineCode.c_str());
    return platform::Format(InCurrentLanguage(monitortext::kLogTitle), doc->m_strOpenPath.c_str());
}

platform::Font CQVCOMView::DisplayFont(int height) const {
    return DisplayFontAt(GetDocument(), height);
}

// The font must be selected before CharCell measures it. m_sizeCell then holds the cell of the
// last canvas used, and OnMouseMove derives the graph's left edge from it.
platform::Font CQVCOMView::SelectDisplayFont(platform::Canvas& canvas) {
    m_nFontHeight = DisplayFontHeight(GetDocument());
    const platform::Font previous = canvas.SelectFont(DisplayFont(m_nFontHeight));
    m_sizeCell = CharCell(canvas);
    return previous;
}

std::unique_ptr<platform::WindowCanvas> CQVCOMView::GetLogicalDC() {
    if (!GetDocument())
        return nullptr;
    std::unique_ptr<platform::WindowCanvas> dc = GetDC();
    if (dc) {
        // OnMouseMove reads this origin back to turn window positions into graph positions, so it
        // has to match the scroll position.
        dc->SetWindowOrigin(ScrollPosition());
        SelectDisplayFont(*dc);
    }
    return dc;
}

void CQVCOMView::OnDraw(platform::Canvas& canvas) {
    // A view not yet given its document has nothing to show.
    if (GetDocument())
        DrawMonitor(canvas);
}

// Needs a document, which OnDraw checks first. The column at m_nCursorX must be inverted exactly
// once per draw, because OnMouseMove erases the line by inverting that column again.
void CQVCOMView::DrawMonitor(platform::Canvas& canvas) {
    CQVCOMDoc* doc = GetDocument();
    const int mode = OperatingMode();
    if (platform::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(FrameCaption());

    // Comes before the drawing steps because it also refreshes m_sizeCell. The font it returns is
    // put back on both ways out.
    const platform::Font previousFont = SelectDisplayFont(canvas);
    const platform::Point scroll = canvas.WindowOrigin();
    const int sx = scroll.x;
    const int sy = scroll.y;

    ComputeTraceSpans();
    DrawHeader(canvas, sx);
    doc->m_nSaveKind = 0;
    doc->m_bDataShown = 1;
    doc->StoreDisplayChannels();

    // Applies a zoom asked for by the playback handlers. After OnZoomIn at a 60 s span,
    // m_fZoomSpan is 30 while m_fSpan stays 60 until here, since the marker's new place is
    // computed from the old span. State 2 keeps the next draw from applying it again. That draw is
    // requested because sx and sy were read before the scroll.
    if (mode == ModeLogFile && m_nZoomState == 1) {
        ScrollToPosition(m_ptPendingScroll);
        m_fSpan = m_fZoomSpan;
        m_nZoomState = 2;
        Invalidate();
    }

    doc->ResolveDisplayChannels();
    ComputeCellMidpoints();

    if (mode == ModeLogFile) {
        DrawMonitorFrame(canvas, sx, sy);
        DrawScaleTexts(canvas, sx, sy);
        DrawLogGraph(canvas, sx, sy);
        DrawMarker(canvas, 0);
    } else {
        // Online the history is drawn before the frame, the reverse of the log branch.
        DrawLiveHistory(canvas);
        DrawMonitorFrame(canvas, sx, sy);
        DrawScaleTexts(canvas, sx, sy);
        // Without a timer the draw ends early, with neither cursor line nor pause mark.
        if (!StartLiveTimer()) {
            canvas.SelectFont(previousFont);
            return;
        }
    }

    // The cursor line stays where the mouse left it (outside the window online).
    InvertGraphColumn(canvas, sx + m_nCursorX);
    canvas.SelectFont(previousFont);
    if (doc->m_bPaused == 1)
        ShowPauseMark();
}
