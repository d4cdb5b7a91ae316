#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "document/BlockImages.h"
#include "document/ChannelDef.h"
#include "document/MapTypes.h"
#include "document/MonitorTypes.h"
#include "document/PageHistory.h"
#include "document/VariantCodes.h"
#include "platform/binary_file.h"
#include "platform/command.h"
#include "platform/document.h"
#include "platform/serial_port.h"

class CQVCOMApp;

// Operating modes of a run, chosen in the start dialog.
inline constexpr int ModeOnline = 0;
inline constexpr int ModeLogFile = 1;
inline constexpr int ModeSettingFile = 2;

// The one document of the program: everything known about the unit, the
// serial link to it, and the operations on both.
class CQVCOMDoc : public platform::Document {
public:
    CQVCOMDoc();
    ~CQVCOMDoc() override;

    CQVCOMApp* App() const { return m_pApp; }
    int OperatingMode() const;

    // ---- Serial link -------------------------------------------------------
    virtual int OpenPort(const std::string& portName);
    virtual int Request(int count, int lengthByte);
    virtual int Transact(int count, int lengthByte);
    virtual int ReadBlock(const std::uint8_t* request);
    virtual int SendFrame(int count, int flag);
    virtual void FlushInput();
    virtual int SendMonitorRequest();
    // 0xFB for units with the shift map block, 0xF0 otherwise.
    std::uint8_t GetMonitorCommand() const;
    // Keeps m_strPortName in the option file's port record (when it fits).
    void WriteComPortName();

    // ---- Lifecycle ---------------------------------------------------------
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    void OnCloseDocument() override;
    // The title of the operating mode; the proposal is ignored.
    void SetTitle(const std::string& proposed);
    // The run state every opener starts from.
    virtual void ResetSession();
    virtual void SetFilePath(const std::string& path) { m_strDataFile = path; }
    virtual std::string GetFilePath() const { return m_strDataFile; }

    // ---- Document commands -------------------------------------------------
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;
    void OnFontSetting(int id);
    // Initialization and Engine Code Change wait while the sensor view polls.
    void OnUpdateInitialization(platform::CommandUi& ui);

    // ---- Map cells ---------------------------------------------------------
    // Copies count cells between a byte map and a word map, clearing the
    // destination first: low bytes out (toBytes 1) or bytes zero-extended in (0).
    virtual void ConvertMapCells(std::span<std::uint8_t> bytes, std::span<std::uint16_t> words,
                                 int count, int toBytes);

    // ---- Option file and display font --------------------------------------
    // Transfer at an offset of an open file: the bytes read; whether all were written.
    virtual std::size_t ReadFileAt(platform::BinaryFile& file, std::uint64_t offset,
                                   std::span<std::uint8_t> buffer);
    virtual bool WriteFileAt(platform::BinaryFile& file, std::uint64_t offset,
                             std::span<const std::uint8_t> data);
    // The display font from the option file, or the fallback font.
    void ReadDisplayFont();
    // Face and size of the display font into the option file.
    void SaveDisplayFont();
    virtual void LoadMonitorSettings();
    virtual void SaveGraphSelection();
    // 1 when the records were written; 0 without a known model or an option file.
    virtual int SaveMonitorScales();
    virtual int SaveMarkedChannel();

    // ---- Monitor services --------------------------------------------------
    // 1 when a required table file is missing, else 0.
    virtual int LoadPhyTables();
    virtual void ShowTargetAF(int show);
    virtual void RefreshViews();
    // Channel 0-39 carrying the name, kNoTrace when none does.
    virtual int FindChannelByName(const std::string& name) const;
    // Default scale of analog input 0-3 by its sensor type; 0 outside the table.
    virtual float ChannelSensorLow(int input) const;
    virtual float ChannelSensorHigh(int input) const;

    // ---- Paths and run state -----------------------------------------------
    std::string m_strOptionFile;
    std::string m_strProgramDir;

    // ---- Identification and capability codes ------------------------------
    int m_nUnitModel = -1;
    int m_nModelVariant = -1;
    BlockVariants m_aVariant = kNoBlockVariants;
    ExtVariants m_aExtVariant = ExtVariantTable[0];
    char m_szUnitId[6] = {};
    std::string m_strEngineCode;

    // ---- Link ----------------------------------------------------------------
    int m_bPollAllowed = 0;
    platform::SerialTimeouts m_timeouts;
    std::string m_strPortName;
    platform::LineSettings m_dcb;
    std::unique_ptr<platform::SerialPort> m_hPort;
    std::uint32_t m_dwPortError = 0;
    int m_bPortOpen = 0;
    std::uint8_t m_abRequest[3] = {};
    std::uint8_t m_abFrame[117] = {};
    std::uint8_t m_abBlock[101] = {};
    bool m_bLinkBusy = false;  // an exchange is in progress; others are refused

    // ---- Small extension blocks, each with its history ---------------------
    // Byte images: a word takes two positions, low byte first.
    std::array<std::uint8_t, 3> m_abLowRevLoadLimit{};  // byte at 0, word at 1
    std::array<std::uint8_t, 4> m_abLoadFuelCut{};      // 2 words
    std::array<std::uint8_t, 8> m_abPredictedLoad{};    // 4 words
    std::array<PageHistory, 2> m_loadHistory;
    IdleD m_IdleD;
    PageHistory m_idleDHistory;
    std::uint8_t m_byIdleIgnitionTiming = 0;
    PageHistory m_idleIgnitionTimingHistory;
    std::array<std::uint8_t, 12> m_abWaterTempRev{};  // 6 words
    PageHistory m_waterTempRevHistory;
    std::array<std::uint8_t, 9> m_abDecelReduction{};  // 3 bytes at 0-2, 3 words at 3, 5, 7
    std::uint16_t m_wFuelCutRecovery = 0;
    std::array<PageHistory, 2> m_fuelExtHistory;  // deceleration reduction, fuel-cut recovery
    std::uint8_t m_byIdleAirLearnTemp = 0;
    std::array<std::uint16_t, 6> m_awIdleAirInitial{};
    std::array<std::uint8_t, 4> m_abFanTemperatures{};

    // ---- Paths and run state of the document -------------------------------
    std::string m_strOpenPath;
    std::string m_strDataFile;
    std::string m_strLiveSampling;
    int m_nSaveKind = 0;
    int m_bIdentified = 0;
    int m_nTraceNameState = 0;
    int m_bDownloadDone = 0;
    int m_bDataShown = 0;
    int m_bSendInhibit = 0;
    std::uint16_t m_wExtInput = 0;
    int m_bSensorPolling = 0;
    std::uint8_t m_bPaused = 0;
    int m_nSaveSamples = 0;
    int m_nOpenCancelled = 0;
    int m_nLiveCount = 0;
    int m_bPollResend = 0;
    platform::BinaryFile m_fileOption;
    std::string m_strCardDrive = "A:";
    std::uint8_t m_byUnitInfo = 0;
    std::array<int, 10> m_aViewBufLoaded{};

    // ---- Maps --------------------------------------------------------------
    MapAxes m_axisA;
    MapAxes m_axisB;
    MapAxes m_axisC;
    MapTable m_mapIgnition{};
    MapTable m_mapIgnition2{};
    MapTable m_mapFuel{};
    MapTable m_mapInjection{};
    MapTable m_mapInjectionHi{};
    MapTable m_mapVvtIn{};
    MapTable m_mapVvtEx{};
    std::array<std::uint8_t, 402> m_abMapFileBuf{};

    // ---- Display font ------------------------------------------------------
    int m_nFontSize = 0;  // tenths of a point
    std::string m_strFontFace;
    int m_nFontWeight = 200;
    int m_bFontStrikeOut = 0;
    int m_bFontUnderline = 0;
    int m_bFontItalic = 0;

    // ---- Map histories, in MapHistoryIndex order ---------------------------
    std::array<PageHistory, kMapHistoryCount> m_mapHistory;

    // ---- Setting block images, each with its histories ---------------------
    std::array<std::uint8_t, 20> m_abRevSetting{};  // ten words
    PageHistory m_revHistory;
    std::array<std::uint8_t, 212> m_abFuelSetting{};
    std::uint16_t m_wPrimaryInjMinTime = 0;
    std::array<PageHistory, 13> m_fuelHistory;
    std::array<std::uint8_t, 24> m_abShiftMapUp{};  // three rows of 8
    std::array<std::uint8_t, 24> m_abShiftMapDown{};
    std::array<std::uint8_t, 12> m_abLockUpFull{};  // two rows of 6
    std::array<std::uint8_t, 12> m_abLockUpFlex{};
    std::uint8_t m_byLockUpDisplay = 0;
    std::uint8_t m_byFullLockUpMode = 0;
    std::array<PageHistory, 10> m_shiftHistory;
    std::array<std::uint8_t, 66> m_abIgnitionSetting{};
    std::array<std::uint8_t, 2> m_abIgnitionExt{};  // fuel-cut recovery retard
    std::array<PageHistory, 9> m_ignitionHistory;
    std::array<std::uint16_t, 33> m_awAirFlowAxis{};
    std::array<std::array<std::uint16_t, 33>, 5> m_awAirFlowData{};
    std::array<std::string, 5> m_astrAirFlowMemo = [] {
        std::array<std::string, 5> memos;
        memos.fill(std::string(30, ' '));
        return memos;
    }();
    std::uint8_t m_byAirFlowSelect = 0;
    std::array<PageHistory, 6> m_airFlowHistory;
    std::array<std::uint8_t, 9> m_abSltDuty{};  // 3 bytes at 0-2, 3 words at 3, 5, 7
    PageHistory m_sltDutyHistory;
    std::array<std::uint8_t, 15> m_abPressureReadTiming{};  // 5 bytes at 0-4, 5 words at 5-13
    PageHistory m_pressureReadTimingHistory;
    std::array<int, 14> m_anKerrolLock{};
    WarningSetting m_abWarningSetting;
    O2Feedback m_abO2Feedback;
    std::array<std::uint8_t, 11> m_abBoostSetting{};
    std::array<std::uint8_t, 9> m_abSequential{};
    PressureSensor m_abPressureSensor;
    int m_abIdleIg = 0;  // the IDLE-IG stop flag
    std::array<std::uint8_t, 3> m_abFanSetting{};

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
    int m_nAuxPollId = 0;
    std::array<std::array<char, 5>, 12> m_aszSensorCode{};
    std::array<std::array<char, 4>, 24> m_aszSwitchCode{};
    int m_nPollPhase = 0;
    int m_nAuxPollPhase = 0;
    std::array<ChannelDef, kMonitorChannels> m_aChannel{};
    std::uint8_t m_byExtSettings = 0;
    std::uint16_t m_wExtraItems = 0;
    int m_nFileReadEnd = 0;
    int m_nFileWriteEnd = 0;
    int m_nExtBase = 0;
    int m_nLogWritePos = 0;
    int m_nLogReadPos = 0;
    int m_bStartEnabled = 0;
    int m_bStopEnabled = 0;
    int m_nTimer = 0;
    int m_nSelCol = 0;
    int m_nSelRow = 0;

private:
    CQVCOMApp* m_pApp = nullptr;
};
