/*
 * Checks the two ends of a document's life: what it takes from the running application when it is
 * built, and that it closes the port it owns when it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "platform/clock.h"
#include "platform/headless/fake_serial_port.h"

namespace {

TEST(DocConstructionTest, TakesPathsAndModeFromTheRunningApplication) {
    CQVCOMApp app;
    // Set before the document is built, because its constructor is what picks these values up.
    app.m_strOptionFile = "/start/qv.ini";
    app.m_strProgramDir = "/start";
    app.m_nOperatingMode = ModeSettingFile;
    CQVCOMDoc doc;
    EXPECT_EQ(doc.App(), &app);
    EXPECT_EQ(doc.m_strOptionFile, "/start/qv.ini");
    EXPECT_EQ(doc.m_strProgramDir, "/start");
    EXPECT_EQ(doc.OperatingMode(), ModeSettingFile);
}

TEST(DocConstructionTest, HasNoExtensionBlocksAtFirst) {
    CQVCOMDoc doc;
    EXPECT_TRUE(std::all_of(doc.m_aExtVariant.begin(), doc.m_aExtVariant.end(),
                            [](int v) { return v == -1; }));
}

TEST(DocConstructionTest, ClosesItsPortWhenDestroyed) {
    platform::VirtualClock clock;
    // Declared outside the block, since the port's callback writes to it while the document is
    // being destroyed.
    bool closed = false;
    {
        CQVCOMDoc doc;
        auto port = std::make_unique<platform::headless::FakeSerialPort>(clock);
        port->onClose = [&] { closed = true; };
        doc.m_hPort = std::move(port);
    }
    EXPECT_TRUE(closed);
}

}  // namespace
