#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/resources.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

// A document online with a simulated unit of one model and variant that
// keeps every block of the catalogue; message boxes are recorded.
class BlocksTest : public ::testing::Test {
protected:
    BlocksTest() {
        // The program's texts are checked in Japanese, whatever the locale.
        platform::SetLanguage(platform::Language::Japanese);
        // Asked before the unit's blocks: a command made deaf is not answered at all.
        unit.AddResponder([this](unitsim::UnitSimulator&, const std::vector<std::uint8_t>& frame)
                              -> std::optional<std::vector<std::uint8_t>> {
            if (deaf.count(frame[0]) != 0)
                return std::vector<std::uint8_t>{};
            if (garbled.count(frame[0]) != 0)
                return std::vector<std::uint8_t>{kStrayByte};
            return std::nullopt;
        });
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(fake);
    }
    ~BlocksTest() override { platform::SetLanguage(languageBefore); }

    // Once per test: the unit of an EngineRecord row, with or without the extension blocks.
    void UseUnit(int model, int variant, bool extensions = false) {
        doc.m_nModelVariant = variant;
        UseCodes(*FindEngineRecord(model, variant), ExtVariantTable[extensions ? 1 : 0], model);
    }
    // Once per test: a unit with these codes, in the document and in the simulated unit.
    void UseCodes(const BlockVariants& variants, const ExtVariants& ext, int model) {
        blocks = std::make_unique<unitsim::CatalogueUnit>(variants, ext, model);
        blocks->Attach(unit);
        doc.m_nUnitModel = model;
        doc.m_aVariant = variants;
        doc.m_aExtVariant = ext;
    }

    std::vector<std::string> Messages() const { return toolkit.MessageTexts(); }

    // Frames the program wrote with data (requests left out).
    std::vector<std::vector<std::uint8_t>> WrittenFrames() const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& frame : unit.FramesReceived())
            if (frame.bytes.size() > 3)
                frames.push_back(frame.bytes);
        return frames;
    }

    std::vector<std::uint8_t> Held(UnitBlock block) {
        auto data = blocks->Data(block);
        return {data.begin(), data.end()};
    }

    platform::Language languageBefore = platform::CurrentLanguage();
    platform::headless::HeadlessToolkit toolkit;
    unitsim::UnitSimulator unit;
    std::set<std::uint8_t> deaf;
    // Commands the unit answers with one stray byte: heard, but never right.
    std::set<std::uint8_t> garbled;
    static constexpr std::uint8_t kStrayByte = 0x55;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
};
