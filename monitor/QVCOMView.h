#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "document/ViewEvents.h"
#include "document/ViewOpenFlag.h"
#include "platform/command.h"
#include "platform/print_job.h"
#include "platform/view.h"

class CQVCOMDoc;
struct AppState;

// The monitor view (left pane of the monitor frame): online the live graph
// of up to eight traces, driven by the view's live timer; with a log the
// playback graph with its cursor, marker and zoom.
//
// Every drawing step takes the canvas it draws on, so that printing can run
// the same steps on a printer canvas. The work is spread over files by
// subject: QVCOMView.cpp (object, fonts, the full draw), MonitorFrame.cpp
// (heading, axes, pause mark), LiveGraph.cpp (live timer and live drawing),
// LogGraph.cpp (scroll sizes, log graph, marker), Playback.cpp (cursor, zoom,
// display position, keys), MonitorCommands.cpp (commands and their states),
// MonitorPrint.cpp (printing), TraceValues.cpp, ScaleTexts.cpp,
// MapCellReadout.cpp.
class CQVCOMView : public platform::ScrollView, public ViewEvents, private ViewOpenFlag {
public:
    CQVCOMView();
    ~CQVCOMView() override;

    // The printed graph and value table are laid out for upright paper.
    static constexpr bool kPrintsLandscape = false;

    CQVCOMDoc* GetDocument() const;
    int OperatingMode() const;

    // ---- Framework ---------------------------------------------------------
    void OnInitialUpdate() override;
    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    void OnDraw(platform::Canvas& canvas) override;
    void OnTimer(int id) override;
    void OnMouseMove(unsigned flags, platform::Point point) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnKeyDown(int key, int repeat, unsigned flags) override;
    void OnContextMenu(platform::Point screenPoint) override;
    bool OnMouseWheel(unsigned flags, int delta, platform::Point point) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;

    // ---- Fonts and the full draw -------------------------------------------
    // The document's display font at a character height in pixels.
    platform::Font DisplayFont(int height) const;
    // Selects the display font and measures the cell in it; returns the font it replaced.
    platform::Font SelectDisplayFont(platform::Canvas& canvas);
    // A canvas on the window whose coordinates are those of a full draw (its
    // origin at the scroll position), with the display font selected; null
    // without a window or a document.
    std::unique_ptr<platform::WindowCanvas> GetLogicalDC();
    // The frame's title: the unit online, the opened log otherwise.
    std::string FrameCaption() const;
    void DrawMonitor(platform::Canvas& canvas);

    // ---- Heading, axes, cursor line and pause mark (MonitorFrame.cpp) --------
    void DrawHeader(platform::Canvas& canvas, int sx);
    void DrawMonitorFrame(platform::Canvas& canvas, int sx, int sy);
    // The 1-pixel inverted column over the graph's height at the logical x.
    void InvertGraphColumn(platform::Canvas& canvas, int x);
    // "一時停止" while the document is not sampling (ShowPauseMark's drawing).
    void DrawPauseMark(platform::Canvas& canvas);
    // Redraws the pause mark after the document's Pause or refresh.
    virtual void ShowPauseMark();

    // ---- Live graph (LiveGraph.cpp) ----------------------------------------
    // Creates the live timer when none runs at the sampling period; false
    // (after the warning) when it cannot be made.
    bool StartLiveTimer();
    // The live timer's period and the live labels' factor (seconds per 10 pixels).
    unsigned LiveTimerPeriod() const;
    int LiveLabelFactor() const;
    // Draws the newest recorded sample, once per sample (OnLiveGraphSample).
    virtual void RefreshLiveGraph();
    void DrawLiveSegment(platform::Canvas& canvas, int left, int bottom, int trace);
    void RedrawLiveAxes(platform::Canvas& canvas);
    void RedrawLiveWindow(platform::Canvas& canvas);
    // The latest samples and the live labels, as a full draw shows them.
    void DrawLiveHistory(platform::Canvas& canvas);
    // Recording starts again from the graph's left edge (OnRecordingStarted).
    void ResetLiveDrawing();
    void ComputeTraceSpans();

    // The document's events (document/ViewEvents.h).
    bool OnLiveGraphSample() override;
    void OnRecordingStarted() override;
    void OnRecordingPaused() override;

    // ---- Log graph (LogGraph.cpp) ------------------------------------------
    void SetGraphScrollSizes();
    void DrawLogGraph(platform::Canvas& canvas, int sx, int sy);
    // One channel's trace over a stretch of the log, as the screen and the
    // printed graph draw it; nothing for a channel of kNoTrace or more.
    struct TracePlot {
        int first = 0;              // the stretch's first sample
        float samplesPerPoint = 1;  // X
        float pixelsPerPoint = 1;   // Y
        int points = 0;             // Z
        int left = 0;               // the graph's left edge and time axis
        int bottom = 0;
    };
    void PlotTrace(platform::Canvas& canvas, int channel, const platform::Pen& pen,
                   const TracePlot& plot);
    // windowFlag: the canvas is a window canvas, where the old marker line is
    // erased first.
    void DrawMarker(platform::Canvas& canvas, int windowFlag);
    // Whether there is a log to play back: samples and a sampling time.
    bool HasPlayback() const;
    // The whole log in seconds.
    float LogSpan() const;

    // ---- Playback navigation (Playback.cpp) --------------------------------
    void OnZoomOut(int id);
    void OnZoomIn(int id);
    void OnZoomReset(int id);
    void OnDisplayPosition(int id);
    // After the graph settings: the zoom goes back to the display range.
    void ApplyDisplayRange();

    // ---- Printing of the shown log stretch (MonitorPrint.cpp) ----------------
    // Print (57607) and Print Preview (57609): the pen choice, then the job.
    void OnMonitorPrint(int id = 0);
    void OnMonitorPrintPreview(int id = 0);
    // The page count of the stretch, then the pen dialog of the unit; Cancel
    // keeps the pens.
    void ChoosePrintPens();
    bool OnPreparePrinting(platform::PrintInfo& info) override;
    void OnPrint(platform::Canvas& canvas, platform::PrintInfo& info) override;
    // Page 1: the axes and time grid, then the four pens' traces.
    void PrintGraphFrame(platform::Canvas& canvas);
    void PrintGraphPage(platform::Canvas& canvas);
    void PrintTrace(platform::Canvas& canvas, float points, float step, float pixelStep, int first,
                    int channel, int pen);
    // Pages 2 on: the table's lines and heading, then its rows.
    void PrintTableFrame(platform::Canvas& canvas);
    void PrintTableRows(platform::Canvas& canvas, int page);
    std::string PenValueText(int channel);
    std::string ChannelValueText(int channel);

    // ---- Trace values, value scale and map-cell readout ---------------------
    // Vertical span of a trace's channel, in the units TraceValue returns.
    virtual float TraceSpan(int channel);
    virtual float AnalogSpan(int sensorType, float max, float min);
    // Height of the channel's trace at the sample above its scale minimum.
    virtual float TraceValue(int channel, int sample);
    virtual float AnalogPlotValue(int raw, int sensorType, float max, float min);
    // The marked channel, or 0 when it cannot be shown.
    virtual int NormaliseMarkedChannel(int channel);
    // Labels the value axis with the marked channel's scale.
    virtual void DrawScaleTexts(platform::Canvas& canvas, int x0, int y0);
    virtual std::string AnalogUnitText(int input);
    virtual void ComputeCellMidpoints();
    // Finds the fuel-map cell of the sample; returns its load index.
    virtual int MapCellIndex(int sample);
    virtual void DrawMapCellText(platform::Canvas& canvas, int x0, int y0);

    // ---- Fields ------------------------------------------------------------
    platform::Size m_sizeCell;  // the character cell of the last draw
    int m_nFontHeight = 0;
    platform::Color m_colorBackground{255, 255, 255};

    // Live graph.
    int m_nDrawIndex = 0;  // the next sample to draw
    std::array<int, 8> m_anLiveX{};
    std::array<int, 8> m_anLiveCount{};
    std::array<float, 8> m_afLastValue{};
    std::array<float, 8> m_afSpan{};
    std::uint16_t m_wWindowStart = 0;  // draw index at the last shift of the live window
    unsigned m_nLiveTimerPeriod = 0;   // 0 while no live timer runs

    // Map-cell readout.
    std::array<std::uint16_t, 19> m_awRpmMidpoint{};
    std::array<std::uint16_t, 19> m_awLoadMidpoint{};
    std::uint8_t m_byAxesPresent = 0;
    int m_nCellRpm = 0;
    int m_nCellLoad = 0;

    // Log playback.
    float m_fSpan = 0;
    float m_fZoomSpan = 0;
    float m_fSampling = 0;
    float m_fStartTime = 0;
    int m_nFirstSample = 0;
    int m_nZoomState = 0;  // 0 no change, 1 pending, 2 applied
    platform::Point m_ptPendingScroll;
    int m_nResetWidth = 30000;
    int m_bUseResetWidth = 0;
    int m_bCursorTracking = 1;
    int m_nCursorSample = 0;
    int m_nCursorX = 30000;
    int m_nMarkerX = 0;
    int m_nPrevMarkerX = -1;
    platform::Point m_ptLastMouse;

    // Printing: the channel of pens 0-3 (extra thin to extra thick; kNoTrace
    // none), the job's pages and the page being drawn.
    std::array<int, 4> m_anPenChannel{};
    int m_nPrintPageCount = 0;
    int m_nPrintPageWidth = 0;
    int m_nPrintPageHeight = 0;
    int m_nPrintPage = 0;
    std::uint8_t m_bPrintPreview = 0;  // 1 while the preview runs

    AppState* m_pApp = nullptr;
};
