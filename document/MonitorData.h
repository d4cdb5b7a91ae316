#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/MonitorTypes.h"
#include "resources/ChannelDef.h"

// Live and recorded monitoring: samples, channels, scales, value texts, phy tables, poll state.
struct MonitorData {
    // ---- Sample buffers, channel-major -------------------------------------
    SampleStore<kSampleChannels> m_awSample;
    SampleStore<kAnalogInputs> m_awAnalogSample;

    // ---- Conversion tables, in PhyTableIndex order -------------------------
    std::array<PhyTable, kPhyTableCount> m_aPhy{};
    std::uint8_t m_bExtraAfPhy = 0;  // all five optional A/F tables were loaded

    // ---- Monitor state -----------------------------------------------------
    std::array<int, kAnalogInputs> m_anAnalogSensor{};
    int m_bLogHasSettings = 0;
    int m_nSampleCount = 0;
    int m_nSampleIndex = 0;
    int m_bSampling = 0;
    int m_nBoostUnit = 0;
    std::uint8_t m_bLiveDataSeen = 0;
    std::array<std::string, kTraceCount> m_astrTrace;
    std::array<int, kTraceCount> m_anTrace{};
    std::string m_strSampling;
    std::string m_strDisplayRange;
    std::string m_strLiveSampling;
    std::array<std::string, kMonitorChannels> m_astrValue;
    std::array<std::string, kAnalogInputs> m_astrAnalogLabel;
    std::array<std::string, kMonitorChannels> m_astrScaleMax;
    std::array<std::string, kMonitorChannels> m_astrScaleMin;
    std::array<std::string, kAnalogInputs> m_astrAnalogMax;
    std::array<std::string, kAnalogInputs> m_astrAnalogMin;
    std::array<std::uint16_t, kMonitorChannels> m_awScaleMax{};
    std::array<std::uint16_t, kMonitorChannels> m_awScaleMin{};
    std::array<float, kAnalogInputs> m_afAnalogMax{};
    std::array<float, kAnalogInputs> m_afAnalogMin{};
    int m_nScaleCount = 0;  // the marked channel of the scale record
    std::uint16_t m_wRecordLen = 0;
    std::uint16_t m_wExtInput = 0;
    std::uint16_t m_wExtraItems = 0;
    std::array<std::array<char, 5>, 12> m_aszSensorCode{};
    std::array<std::array<char, 4>, 24> m_aszSwitchCode{};
    std::array<ChannelDef, kMonitorChannels> m_aChannel{};

    // ---- Polling and recording ------------------------------------------------
    int m_nAuxPollId = 0;
    int m_nPollPhase = 0;
    int m_nAuxPollPhase = 0;
    int m_bPollResend = 0;
    int m_bSensorPolling = 0;
    // While monitoring: when the last poll brought a valid reply, when one
    // since then brought bytes that failed the reply's checks, and the status
    // bar's message the no-answer notice replaced (set while it is shown).
    std::uint32_t m_dwLastAnswerTick = 0;
    std::optional<std::uint32_t> m_dwLastRejectedTick;
    std::optional<std::string> m_strStatusBeforeNoAnswer;
    // The sensor display's last poll: sensor words (bits 0-8 hundredths of a
    // volt, bit 15 red), switch bits (bit j = switch j), new values to draw.
    std::array<std::uint16_t, 12> m_awSensor{};
    std::uint32_t m_dwSwitchBits = 0;
    std::uint16_t m_wSensorNew = 0;
    int m_nLiveCount = 0;
    int m_nSaveSamples = 0;
    std::uint8_t m_bPaused = 0;
    int m_bStartEnabled = 0;
    int m_bStopEnabled = 0;
    int m_nTimer = 0;

    // ---- Live monitoring state -----------------------------------------------
    std::array<std::string, kAnalogInputs> m_astrAnalogValue;  // value texts of AN1-AN4
    std::array<int, 16> m_anTestValue{};  // test-pattern counters of channels 0-15
    std::array<int, kAnalogInputs> m_anTestAnalog{};
    int m_bAirFlowLiveHint = 0;  // the air-flow view's next update is a live one
};
