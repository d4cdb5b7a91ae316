#pragma once

#include <gtest/gtest.h>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "monitor/QVCOMView.h"
#include "platform/headless/recording_surface.h"
#include "resources/ChannelTable.h"

// A monitor view without a window on an online document of a unit model;
// the view's character cell is 8 × 16.
class MonitorViewTest : public ::testing::Test {
protected:
    MonitorViewTest() {
        UseModel(0);
        view.Attach(&doc, nullptr);
        view.m_sizeCell = {8, 16};
    }

    void UseModel(int model) {
        doc.m_nUnitModel = model;
        CopyModelChannels(model, doc.m_aChannel);
        for (int i = 0; i < 40; ++i) {
            doc.m_awScaleMax[i] = doc.m_aChannel[i].m_wScaleMax;
            doc.m_awScaleMin[i] = doc.m_aChannel[i].m_wScaleMin;
        }
    }

    CQVCOMApp app;  // online
    CQVCOMDoc doc;
    CQVCOMView view;
};

// A printer page that records what is drawn on it.
class RecordingPrinterSurface : public platform::headless::RecordingSurface {
public:
    bool IsPrinter() const override { return true; }
};
