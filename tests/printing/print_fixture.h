/*
 * Provides the shared base for the printing tests: a headless toolkit, an application, a document
 * and a map view wired together, plus scripts that answer the selection dialogs. A test first
 * picks a unit with UseUnit, then queues dialog scripts on the toolkit, and only then triggers a
 * selection or print. The results are read back from the toolkit's records or, for the chosen
 * pages, from Jobs.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "printing/FmapPrintView.h"
#include "resources/ProgramResources.h"

namespace printtest {

using platform::headless::DrawCall;
using platform::headless::DrawKind;
using platform::headless::PrintedPage;

// The check boxes of a selection template, in tab order.
inline std::vector<int> TemplateBoxes(int templateId) {
    std::vector<int> boxes;
    // A template that cannot be found yields an empty list rather than a failure.
    if (const platform::DialogTemplate* dialog = platform::Resources().Dialog(templateId)) {
        for (const platform::ControlTemplate& control : dialog->controls) {
            if (control.kind == platform::ControlKind::CheckBox)
                boxes.push_back(control.id);
        }
    }
    return boxes;
}

// A selection dialog answered as a user would: the boxes set as given
// (every box when all), the others as the dialog opened, then OK.
inline platform::headless::HeadlessToolkit::DialogScript Tick(std::set<int> ticked,
                                                              std::set<int> cleared = {}) {
    // The sets are captured by value because the script runs after Tick has returned.
    return [ticked, cleared](platform::Dialog& dialog) {
        for (int box : ticked)
            dialog.SetCheck(box, 1);
        // Clearing comes second, so a box named in both sets ends up cleared.
        for (int box : cleared)
            dialog.SetCheck(box, 0);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    };
}

inline platform::headless::HeadlessToolkit::DialogScript TickAll(int templateId) {
    // The boxes are read when the script is built, not when the dialog opens, so the resources
    // must already be set.
    const std::vector<int> boxes = TemplateBoxes(templateId);
    return Tick({boxes.begin(), boxes.end()});
}

// Esc: the dialog ends without taking its boxes.
inline int Cancel(platform::Dialog&) {
    return platform::kIdCancel;
}

// A map view with its printing on a setting-mode document, headless.
class PrintTest : public ::testing::Test {
protected:
    PrintTest() {
        // A call that no script expected becomes a test failure instead of passing unnoticed.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeSettingFile;
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_nFontSize = 120;
        doc->m_strFontFace = "ＭＳ Ｐゴシック";
        doc->m_strDataFile = "/data/unit.hd1";
        UseUnit(0, 0, true);
        view = std::make_unique<CFmapPrintView>();
        EXPECT_TRUE(view->Create(doc.get(), frame));
        view->OnInitialUpdate();
    }
    ~PrintTest() override {
        // The view was created on the raw document pointer, so it goes first. Both end before the
        // frame, application and toolkit, which are destroyed after this body.
        view.reset();
        doc.reset();
    }

    void UseUnit(int model, int variant, bool newer) {
        doc->m_nUnitModel = model;
        doc->m_nModelVariant = variant;
        // When no record is found, m_aVariant keeps the codes of the previous unit. Single codes
        // have to be changed after this call, or a found record overwrites them.
        if (const EngineRecord* codes = FindEngineRecord(model, variant))
            doc->m_aVariant = *codes;
        doc->m_byExtSettings = newer ? 1 : 0;
    }

    std::vector<PrintJob> Jobs() const {
        // Entries beyond the count may be left over from earlier choices, so only the counted ones
        // are copied. The count must not exceed the array.
        return {view->m_aPrintJob.begin(), view->m_aPrintJob.begin() + view->m_nPrintPageCount};
    }

    // Declared first so that it exists before the application, frame and view, and outlives them.
    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    std::unique_ptr<CQVCOMDoc> doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapPrintView> view;
};

}  // namespace printtest
