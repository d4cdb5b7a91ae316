#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "platform/clock.h"
#include "platform/headless/fake_serial_port.h"
#include "resources/ChannelTable.h"
#include "tests/support/serial_line.h"
#include "tests/support/sim_monitor.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

// Views that only record what the document hands them.
class MonitorViewDouble : public CQVCOMView {
public:
    void RefreshLiveGraph() override { ++liveGraphs; }
    void ShowPauseMark() override { ++pauseMarks; }
    int liveGraphs = 0;
    int pauseMarks = 0;
};

class ChannelListDouble : public CImapView {
public:
    void DrawSampleValues(int sample) override { samples.push_back(sample); }
    std::vector<int> samples;
};

class MapViewDouble : public CFmapView {
public:
    void DrawSensorOverlay() override { ++overlays; }
    void OnUpdate(platform::View*, long hint) override { hints.push_back(hint); }
    int overlays = 0;
    std::vector<long> hints;
};

// An online document of unit model 0 with the monitor frame's two views and
// the map view, its port a fake one with the simulated unit over a timed
// line, on a virtual clock.
class MonitorTest : public ::testing::Test {
protected:
    static constexpr std::uint8_t kF0 = 0xF0;

    MonitorTest() {
        platform::SetAppClock(&clock);
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(clock);
        port = fake.get();
        unitsim::AttachUnitOverLine(*port, unit);
        records.Attach(unit);
        doc.m_hPort = std::move(fake);
        doc.m_nUnitModel = 0;
        CopyModelChannels(0, doc.m_aChannel);
        doc.m_wRecordLen = 30;
        for (platform::View* view :
             std::initializer_list<platform::View*>{&monitorView, &channelList, &mapView})
            view->Attach(&doc, nullptr);
    }
    ~MonitorTest() override { platform::SetAppClock(nullptr); }

    // Monitor requests the document wrote since the given write count.
    int RequestsSince(std::size_t writes) const {
        int requests = 0;
        for (std::size_t i = writes; i < port->Writes().size(); ++i) {
            EXPECT_EQ(port->Writes()[i].bytes, unitsim::MakeRequest(doc.GetMonitorCommand()));
            ++requests;
        }
        return requests;
    }

    platform::VirtualClock clock;
    CQVCOMApp app;  // online; the views set its open flags
    unitsim::MonitorRecords records{kF0, 30};
    unitsim::UnitSimulator unit;
    CQVCOMDoc doc;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
    MonitorViewDouble monitorView;
    ChannelListDouble channelList;
    MapViewDouble mapView;
};
