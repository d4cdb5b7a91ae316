#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/view.h"
#include "resources/ChannelTable.h"
#include "resources/ProgramResources.h"
#include "tests/document/files/doc_option_fixture.h"

// A view that only counts the document's updates.
class UpdateCounter : public platform::View {
public:
    void OnUpdate(platform::View*, long hint) override { hints.push_back(hint); }
    void OnDraw(platform::Canvas&) override {}
    std::vector<long> hints;
};

// A document of the given operating mode with the channel table of a unit
// model, its default scale words, analog inputs of sensor types 0-3 and a
// view, in a temporary directory whose option file the test writes; dialogs
// and message boxes on the headless backend in Japanese.
class ScaleTest : public OptionFileTest {
protected:
    explicit ScaleTest(int mode = ModeLogFile) {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = mode;
        MakeDocument();
        doc->m_anAnalogSensor = {0, 1, 2, 3};
        view.Attach(doc.get(), nullptr);
    }

    void UseUnit(int model, int extInput = 0, int extraItems = 0) {
        doc->m_nUnitModel = model;
        doc->m_wExtInput = static_cast<std::uint16_t>(extInput);
        doc->m_wExtraItems = static_cast<std::uint16_t>(extraItems);
        CopyModelChannels(model, doc->m_aChannel);
        for (int i = 0; i < kMonitorChannels; ++i) {
            doc->m_awScaleMax[i] = doc->m_aChannel[i].m_wScaleMax;
            doc->m_awScaleMin[i] = doc->m_aChannel[i].m_wScaleMin;
        }
        for (int n = 0; n < kAnalogInputs; ++n) {
            doc->m_afAnalogMax[n] = doc->ChannelSensorHigh(n);
            doc->m_afAnalogMin[n] = doc->ChannelSensorLow(n);
        }
    }

    // For tests that feed texts the parser refuses: its boxes are not checked.
    void IgnoreMessageBoxes() {
        toolkit.onUnexpected = [](const std::string& what) {
            if (what.rfind("unexpected message box: ", 0) != 0)
                ADD_FAILURE() << what;
        };
    }

    std::vector<std::string> Messages() const { return toolkit.MessageTexts(); }

    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    UpdateCounter view;
};
