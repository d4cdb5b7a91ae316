#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/ViewEvents.h"
#include "document/ViewOpenFlag.h"
#include "platform/view.h"

class CQVCOMDoc;

// The monitor view: live trace and log playback graph (left pane of the monitor frame).
class CQVCOMView : public platform::ScrollView, public ViewEvents, private ViewOpenFlag {
public:
    CQVCOMView();

    void OnDraw(platform::Canvas& canvas) override;
    CQVCOMDoc* GetDocument() const;

    // ---- Live drawing ------------------------------------------------------
    // Draws the newest recorded sample, once per sample (OnLiveGraphSample).
    virtual void RefreshLiveGraph() {}
    // Redraws the pause mark after the document's Pause (OnRecordingPaused).
    virtual void ShowPauseMark() {}
    // Recording starts again from the graph's left edge (OnRecordingStarted).
    void ResetLiveDrawing();

    // The document's events (document/ViewEvents.h).
    bool OnLiveGraphSample() override;
    void OnRecordingStarted() override;
    void OnRecordingPaused() override;

    int m_nDrawIndex = 0;  // the next sample to draw
    std::array<int, 8> m_anLiveX{};
    std::array<int, 8> m_anLiveCount{};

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

    platform::Size m_sizeCell;  // the character cell of the last draw
    std::array<std::uint16_t, 19> m_awRpmMidpoint{};
    std::array<std::uint16_t, 19> m_awLoadMidpoint{};
    std::uint8_t m_byAxesPresent = 0;
    int m_nCellRpm = 0;
    int m_nCellLoad = 0;
};
