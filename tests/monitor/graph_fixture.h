#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "platform/frame.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/headless/recording_surface.h"
#include "platform/resources.h"
#include "resources/ChannelTable.h"
#include "resources/ProgramResources.h"

namespace graphtest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

// A 12-pixel display font: on the recording surface "あ" is 12 × 12, so the
// character cell is 12 by 12; the graph's left edge is at 48, its time axis
// at 300, its top at 60, its time labels at 312.
inline constexpr int kFontSize = 120;
inline constexpr int kCx = 12;
inline constexpr int kCy = 12;
inline constexpr int kLeft = 4 * kCx;
inline constexpr int kBottom = 25 * kCy;
inline constexpr int kLabelY = 26 * kCy;

// The y of a value above the scale minimum on a trace of the span (the
// graph is 20 cells high).
inline int YOf(double value, double span) {
    return static_cast<int>(kBottom - value * 20 * kCy / span);
}

inline std::vector<const DrawCall*> CallsOf(const RecordingSurface& surface, DrawKind kind) {
    std::vector<const DrawCall*> calls;
    for (const DrawCall& call : surface.Calls()) {
        if (call.kind == kind)
            calls.push_back(&call);
    }
    return calls;
}

// The texts drawn with their top-left on the row y, left to right as drawn.
inline std::vector<std::string> TextsOnRow(const RecordingSurface& surface, int y) {
    std::vector<std::string> texts;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Text)) {
        if (call->points.front().y == y)
            texts.push_back(call->text);
    }
    return texts;
}

inline const DrawCall* LastTextAt(const RecordingSurface& surface, platform::Point at) {
    const DrawCall* found = nullptr;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Text)) {
        if (call->points.front() == at)
            found = call;
    }
    return found;
}

// The polylines drawn in the colour.
inline std::vector<const DrawCall*> PolylinesIn(const RecordingSurface& surface,
                                                platform::Color color) {
    std::vector<const DrawCall*> found;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Polyline)) {
        if (call->state.pen.color == color)
            found.push_back(call);
    }
    return found;
}

inline constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

// The monitor frame's two panes on a document of unit model 0, in windows of
// the headless backend (800 × 600), with the 12-pixel display font. Trace 1
// (red) shows channel 0, the engine speed, whose scale is 0-10000 rpm; the
// other traces show nothing.
class GraphTest : public ::testing::Test {
protected:
    GraphTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_nFontSize = kFontSize;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
        doc->m_nUnitModel = 0;
        CopyModelChannels(0, doc->m_aChannel);
        for (int i = 0; i < 40; ++i) {
            doc->m_awScaleMax[i] = doc->m_aChannel[i].m_wScaleMax;
            doc->m_awScaleMin[i] = doc->m_aChannel[i].m_wScaleMin;
        }
        doc->m_strSampling = "100";
        doc->m_strDisplayRange = "50";
        doc->m_anTrace = {0, 40, 40, 40, 40, 40, 40, 40};
        doc->m_astrTrace = {"エンジン回転数", "!!!BLANK!!!", "!!!BLANK!!!", "!!!BLANK!!!",
                            "!!!BLANK!!!",    "!!!BLANK!!!", "!!!BLANK!!!", "!!!BLANK!!!"};
    }
    ~GraphTest() override {
        list.reset();
        view.reset();
        doc.reset();
    }

    // A log of the samples at the sampling time: channel 0 reads 2 × the
    // sample's index (so its trace value is that many rpm).
    void UseLog(int samples, const std::string& sampling = "100") {
        app.m_nOperatingMode = ModeLogFile;
        doc->m_strSampling = sampling;
        doc->m_nSampleCount = samples;
        for (int n = 0; n < samples; ++n)
            doc->m_awSample[0][n] = static_cast<std::uint16_t>(2 * n);
    }

    // Makes the monitor view (after the test has set the mode and the
    // document) and, beside it, the channel list.
    CQVCOMView& Open() {
        view = std::make_unique<CQVCOMView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        list = std::make_unique<CImapView>();
        EXPECT_TRUE(list->Create(doc.get(), frame));
        view->OnInitialUpdate();
        list->OnInitialUpdate();
        toolkit.RunUntilIdle();
        return *view;
    }

    RecordingSurface& Surface() { return platform::headless::HeadlessToolkit::SurfaceOf(*view); }
    RecordingSurface& ListSurface() {
        return platform::headless::HeadlessToolkit::SurfaceOf(*list);
    }
    platform::headless::HeadlessViewPeer& Peer() {
        return platform::headless::HeadlessToolkit::PeerOf(*view);
    }

    // Runs what is pending, then one draw pass of the monitor view on a cleared recording.
    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;  // online unless a test says otherwise
    std::unique_ptr<CQVCOMDoc> doc;
    platform::FrameWindow frame;
    std::unique_ptr<CQVCOMView> view;
    std::unique_ptr<CImapView> list;
};

}  // namespace graphtest
