#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "mapview/FmapView.h"
#include "platform/frame.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/headless/recording_surface.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace maptest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::RecordingSurface;

// A 12-pixel display font: on the recording surface "あ" is 12 x 12, so the
// character cell is 12 by 15 and a table cell 24 by 17 (15 + 15 / 6).
inline constexpr int kFontSize = 120;
inline constexpr int kCx = 12;
inline constexpr int kCy = 15;
inline constexpr int kH = 17;

// Where a table cell's text and the headings' texts stand.
inline platform::Point CellTextAt(int c, int r) {
    return {4 * kCx + 2 * kCx * c + kCx / 3, 7 * kCy + (r + 1) * kH + kCy / 6};
}
inline platform::Point RpmHeadingAt(int k) {
    return {2 * kCx * (k + 1) + 7 * kCx / 3, 43 * kCy / 6};
}
inline platform::Point LoadHeadingAt(int k) {
    return {7 * kCx / 6, 43 * kCy / 6 + (k + 1) * kH};
}
// The inside of a cell as its repaint fills it.
inline platform::Rect CellInsideAt(int c, int r) {
    const int left = 2 * kCx * c + 4 * kCx + 1;
    const int top = 7 * kCy + (r + 1) * kH + 1;
    return {left, top, left + 2 * kCx - 2, 7 * kCy + (r + 2) * kH};
}

inline std::vector<const DrawCall*> CallsOf(const RecordingSurface& surface, DrawKind kind) {
    std::vector<const DrawCall*> calls;
    for (const DrawCall& call : surface.Calls()) {
        if (call.kind == kind)
            calls.push_back(&call);
    }
    return calls;
}

// The texts drawn with their top-left at the point, in order.
inline std::vector<std::string> TextsAt(const RecordingSurface& surface, platform::Point at) {
    std::vector<std::string> texts;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Text)) {
        if (call->points.front() == at)
            texts.push_back(call->text);
    }
    return texts;
}

// The last text call at the point, or null.
inline const DrawCall* LastTextAt(const RecordingSurface& surface, platform::Point at) {
    const DrawCall* found = nullptr;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Text)) {
        if (call->points.front() == at)
            found = call;
    }
    return found;
}

inline const DrawCall* FindText(const RecordingSurface& surface, const std::string& text) {
    for (const DrawCall* call : CallsOf(surface, DrawKind::Text)) {
        if (call->text == text)
            return call;
    }
    return nullptr;
}

// The last rectangle drawn exactly over the area, or null.
inline const DrawCall* LastRectangle(const RecordingSurface& surface, const platform::Rect& rect) {
    const DrawCall* found = nullptr;
    for (const DrawCall* call : CallsOf(surface, DrawKind::Rectangle)) {
        if (call->rect == rect)
            found = call;
    }
    return found;
}

// Axis values that show which set a heading came from: set A rpm 500,
// 900, ... and load 10, 20, ...; sets B and C have their own steps.
inline void FillAxes(CQVCOMDoc& doc) {
    for (int k = 0; k < 20; ++k) {
        doc.m_axisA.awRpm[k] = static_cast<std::uint16_t>(500 + 400 * k);
        doc.m_axisA.awLoad[k] = static_cast<std::uint16_t>(10 + 10 * k);
        doc.m_axisB.awRpm[k] = static_cast<std::uint16_t>(2000 + 300 * k);
        doc.m_axisB.awLoad[k] = static_cast<std::uint16_t>(101 + k);
        doc.m_axisC.awRpm[k] = static_cast<std::uint16_t>(3000 + 200 * k);
        doc.m_axisC.awLoad[k] = static_cast<std::uint16_t>(201 + k);
    }
}

// A map view on a document in a frame, with the headless backend: the
// view's window records what it draws on a 800 x 600 surface.
class MapViewTest : public ::testing::Test {
protected:
    MapViewTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeSettingFile;
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_nFontSize = kFontSize;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
        FillAxes(*doc);
    }
    ~MapViewTest() override {
        view.reset();
        doc.reset();
    }

    // The unit codes of an EngineRecord row.
    void UseUnit(int model, int variant) {
        doc->m_nUnitModel = model;
        doc->m_nModelVariant = variant;
        doc->m_aVariant = *FindEngineRecord(model, variant);
    }

    // Makes the view (after the test has set up mode and document) and its window.
    CFmapView& Open() {
        view = std::make_unique<CFmapView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
        return *view;
    }

    RecordingSurface& Surface() { return platform::headless::HeadlessToolkit::SurfaceOf(*view); }

    // One draw pass, as the event loop runs it, on a cleared recording.
    void Draw() {
        toolkit.RunUntilIdle();
        Surface().Clear();
        view->RunDrawPass();
    }

    // A window canvas of the view on a cleared recording.
    std::unique_ptr<platform::WindowCanvas> WindowDC() {
        Surface().Clear();
        return view->GetDC();
    }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    std::unique_ptr<CQVCOMDoc> doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

}  // namespace maptest
