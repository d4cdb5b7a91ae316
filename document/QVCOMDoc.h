#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "document/BlockImages.h"
#include "document/channels/ChannelDef.h"
#include "document/files/EngineCodeTable.h"
#include "document/MapTypes.h"
#include "document/MonitorTypes.h"
#include "document/PageHistory.h"
#include "document/VariantCodes.h"
#include "platform/binary_file.h"
#include "platform/command.h"
#include "platform/document.h"
#include "platform/serial_port.h"

struct AppState;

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

    AppState* App() const { return m_pApp; }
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
    void SetTitle(const std::string& proposed) override;
    // The run state every opener starts from.
    virtual void ResetSession();
    virtual void SetFilePath(const std::string& path) { m_strDataFile = path; }
    virtual std::string GetFilePath() const { return m_strDataFile; }

    // ---- Closing: the save question ----------------------------------------
    // Asked by the framework before the document or the main window closes:
    // "保存しますか？" for a shown online or settings document. False (the
    // document and its frames stay) when the save it led to wrote nothing.
    bool SaveModified() override;
    // Save with its dialog; true only when a file was written.
    bool SaveToChosenFile();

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

    // ---- Live monitoring: acquisition, recording, channel values -------------
    // One timer tick of the live poll: reads the reply the last tick asked
    // for, stores it and asks for the next one.
    virtual void PollMonitor();
    virtual void RefreshLiveViews();
    virtual void BuildValueTexts();
    virtual void BuildValueTextsAt(int n);
    // Builds the texts of sample n and hands it to the monitor views.
    virtual void ShowSample(int n);
    virtual void MakeTestSample(int n);
    // Recording commands (the id is the routed command's).
    void OnMonitorStart(int id = 0);
    void OnMonitorStop(int id = 0);
    void OnMonitorPause(int id = 0);
    void OnUpdateMonitorStart(platform::CommandUi& ui);
    // Serves Stop and Pause.
    void OnUpdateMonitorStop(platform::CommandUi& ui);
    // Physical value of channel i at sample n; def receives the channel's record.
    virtual double ChannelValue(int i, int n, ChannelDef& def) const;
    // The six-character value text; false when the channel's kind has none.
    virtual bool FormatChannelValue(int i, int n, std::string& text);
    // The value text, empty when the kind has none.
    virtual std::string ChannelText(int i, int n);
    virtual double InjectorDuty(int i, int n) const;
    // 1-4 for the lowest of bits 0-3 set in the truncated value, else 0.
    virtual double FlagBitNumber(double value) const;
    // Convert value in place; 0: pressure in kg/cm2, 1: vacuum in mmHg.
    virtual int BoostFromRaw(double& value) const;
    virtual int BoostFromMmAq(double& value) const;
    virtual std::string PhyValueText(int raw, int sensorType) const;
    // The printf format of analog input k's scale values, empty when unknown.
    virtual std::string AnalogValueFormat(int input, float value) const;
    virtual double AnalogGridValue(int input, int gridLine) const;
    // Name 1 of channel i (the model argument is not used).
    virtual std::string ChannelName(int model, int i) const;
    virtual int CountUsableChannels(int count) const;
    virtual int ChannelCount() const;

    // ---- Maps, axes and transmission blocks to and from the unit -----------
    // Map reads clear the map first; a block that fails leaves its cells 0
    // and marks the map incomplete until a later read of it succeeds.
    virtual void ReadFuelMap();
    virtual void ReadIgnitionMap();
    virtual void ReadIgnitionMap2();
    virtual void ReadVvtInMap();
    virtual void ReadVvtExMap();
    virtual void ReadInjectionMap();
    virtual void ReadInjectionMapHi();
    virtual void ReadMapAxes();
    // Whole maps and axis sets; one that is incomplete is refused with a message.
    virtual void SendFuelMap();
    virtual void SendIgnitionMap();
    virtual void SendIgnitionMap2();
    virtual void SendVvtInMap();
    virtual void SendVvtExMap();
    virtual void SendInjectionMap();
    virtual void SendInjectionMapHi();
    virtual void SendMapAxes();
    virtual void SendMapAxesLo();
    virtual void SendMapAxesHi();
    // One cell, by MapTable index 0-399.
    virtual void SendFuelMapCell(int cell);
    virtual void SendIgnitionMapCell(int cell);
    virtual void SendIgnitionMap2Cell(int cell);
    virtual void SendVvtInMapCell(int cell);
    virtual void SendVvtExMapCell(int cell);
    virtual void SendInjectionMapCell(int cell);
    virtual void SendInjectionMapHiCell(int cell);

    virtual void ReadShiftMapUp();
    virtual void ReadShiftMapDown();
    virtual void ReadLockUpFull();
    virtual void ReadLockUpFlex();
    virtual void ReadSltDuty();
    virtual void ReadLockUpDisplay();
    virtual void ReadFullLockUpMode();
    virtual void ReadPressureReadTiming();
    // The frame's total length in m_abFrame.
    virtual int BuildShiftMapUpFrame();
    virtual int BuildShiftMapDownFrame();
    virtual int BuildLockUpFullFrame();
    virtual int BuildLockUpFlexFrame();
    virtual int BuildSltDutyFrame();
    virtual int BuildPressureReadTimingFrame();
    // Send nothing for a unit without the block.
    virtual void SendShiftMapUp();
    virtual void SendShiftMapDown();
    virtual void SendLockUpFull();
    virtual void SendLockUpFlex();
    virtual void SendSltDuty();
    virtual void SendLockUpDisplay();
    virtual void SendFullLockUpMode();
    virtual void SendPressureReadTiming();
    // Send-all groups.
    virtual void SelectShiftMapVariant();
    virtual void SelectLockUpSettingVariant();
    virtual void SelectSltDutyVariant();

    // ---- Setup and extension blocks to and from the unit --------------------
    // Reads fill the block images from the unit (ModeOnline only) and report
    // their failures; a failed item keeps its values.
    virtual void ReadFuelSetting();
    virtual void ReadIgnitionSetting();
    virtual void ReadRevSetting();
    virtual void ReadWarningSetting();
    virtual void ReadKerrolSetting();
    virtual void ReadO2Feedback();
    virtual void ReadBoostSetting();
    virtual void ReadFanSetting();
    virtual void ReadAirFlowData();
    virtual void ReadPressureSensor();
    virtual void ReadIdleIg();
    virtual void ReadIdleIgnitionTiming();
    virtual void ReadPredictedLoad();
    virtual void ReadLowRevLoadLimit();
    virtual void ReadLoadFuelCut();
    virtual void ReadIdleD();
    virtual void ReadWaterTempRev();
    virtual void ReadDecelReduction();
    virtual void ReadFuelCutRecovery();
    // Also run by the timers: a failure is shown once until one of the two succeeds.
    virtual void ReadIdleAirLearnTemp();
    virtual void ReadIdleAirInitial();
    virtual void ReadFanTemperatures();
    // The four IDLE-D points of a 0x32 reply in m_abFrame; point 5 is none.
    virtual void ParseIdleD();
    virtual int BuildIdleDFrame();
    // Senders build the block's frame from its image and report a frame the
    // unit did not acknowledge. Where the unit, page or cell has no frame they
    // send nothing and show nothing.
    virtual void SendFuelSetting(int page, int cell);
    // extension non-zero: the fuel-cut recovery retard (page 0).
    virtual void SendIgnitionSetting(int extension, int page, int cell);
    virtual void SendRevSetting();
    virtual void SendWarningSetting();
    virtual void SendKerrolSetting();
    virtual void SendO2Feedback();
    virtual void SendBoostSetting();
    virtual void SendSequential();
    virtual void SendFanSetting();
    // Item 1 the axis, 2-6 data sets 1-5, 7 the selection.
    virtual void SendAirFlowData(int item);
    virtual void SendPressureSensor();
    virtual void SendIdleIg();
    virtual void SendIdleIgnitionTiming();
    virtual void SendPredictedLoad();
    virtual void SendLowRevLoadLimit();
    virtual void SendLoadFuelCut();
    virtual void SendIdleD();
    virtual void SendWaterTempRev();
    // Item 0 the deceleration reduction, 1 the fuel-cut recovery; the cell is not used.
    virtual void SendFuelExtension(int item, int cell);
    virtual void SendIdleAirLearnTemp();
    virtual void SendIdleAirInitial();
    virtual void SendFanTemperatures();

    // ---- Log files: .hl1 .hl0 written and read, .hl2 .hl3 .cl0 .log read ---
    // RateCode of a time text: the second text decides unless it is three
    // blanks and the first is not (sampling 3-5, display range 1-6).
    int GetRateCode(const std::string& first, const std::string& second) const;
    // Write the samples to GetFilePath() in the record layout the readers
    // take for this unit. True once the whole log is in place; false leaves
    // any earlier file of that name as it was.
    virtual bool SaveLogHD1();
    virtual bool SaveLogHD0();
    // Read the log at GetFilePath(): 1 read, 0 refused (a message said why).
    virtual int LoadLogHD1();
    virtual int LoadLogHD0();
    virtual int LoadSectionLog(int extInput);  // 1 for .hl2, 0 for .hl3
    virtual int LoadCardLog();
    virtual int LoadOldLog();
    // Shows the format (one %d: actual) when a section is not where its table says.
    void CheckFilePosition(int expected, int actual, const std::string& format);
    // Text Out (ModeLogFile): the log as a CP932 text file the user names.
    void OnTextOut(int id = 0);

    // ---- Open and Save: the document's file commands ------------------------
    // Open (the file modes): the user chooses a log or settings file and it
    // is loaded; m_nOpenCancelled is 1 when the dialog was cancelled or the
    // file refused.
    void OnFileOpen(int id = 0);
    // Reads the log at m_strOpenPath by its extension: 0 read, 1 not read.
    virtual int OpenLogFile();
    // Writes a log or a settings file by the mode and the extension of the
    // name the user gives; a failed write says so and leaves the document's
    // file and any earlier file of that name as they were.
    void OnFileSave(int id = 0);

    // ---- Settings files: .hd1 saved and loaded, old .dat loaded ------------
    // The save chain into GetFilePath(): built whole in memory, then put in
    // the file's place. True once the file is in place; false (no message)
    // leaves any earlier file of that name as it was.
    virtual bool SaveAllBlocks();
    // Save's entry point for a settings file: SaveAllBlocks into path, which
    // becomes the document's file. A failed save says so and leaves the
    // document's file and any earlier file at path as they were.
    bool SaveSettingFile(const std::string& path);
    // Whether the document's settings are the unit's to save: online only
    // after the first draw's download, with every map and axis set read whole.
    bool CanSaveSettingFile() const;
    // The load chain from GetFilePath(), for the unit CheckEngineCode set;
    // false when the file cannot be read.
    virtual bool LoadAllBlocks();
    // Opens m_strOpenPath as a settings file (.hd1) or an old one (.dat),
    // judged by its final suffix. m_nOpenCancelled is 0 after a load and 1
    // after a refusal, each refusal having said why.
    virtual void OpenSettingFile();
    // Engine Code Change (32836).
    void OnEngineCodeChange(int id = 0);

    // ---- Connecting to the unit: identification, password, initialization ---
    // 1 identified, 0 failed after its message; outside ModeOnline 1 at once.
    virtual int IdentifyUnit();
    // Takes over model, variant, capability codes and channels of an 8-byte
    // code as the unit sends it; 0 (no message) when the table lacks it.
    virtual int CheckEngineCode(const std::uint8_t* code);
    void UpdateIgnitionMapButtons();
    // The engine-code table of the program directory, read on first use;
    // null while that file cannot be read.
    const EngineCodeTable* EngineCodes();
    std::string EngineCodeFilePath() const;
    // Asks the unit on the open port who it is, in any mode, and changes
    // nothing of the document: its row of the table, or null after a message.
    const EngineCodeEntry* IdentifyConnectedUnit();
    // The connect sequence of ModeOnline; on failure the port is closed.
    virtual int ConnectUnit();
    // The port name of the option file, or "COM1" after a message.
    virtual std::string ReadComPortName();
    void ResetExtendedSettings() { m_byExtSettings = 0; }
    // MonitorLength of a 0xF0 or 0xFB unit; 0 on failure or outside ModeOnline.
    virtual std::uint16_t ProbeMonitorReply();
    virtual std::uint16_t ProbeMonitorReplyAT();
    // MonitorLength, 0 when it is none of the known layouts; sets m_wExtraItems.
    virtual std::uint16_t DetectMonitorLayout(std::uint16_t& extInput);
    // 0 when the option file cannot be opened (or, for the levels, read whole).
    virtual int LoadAnalogChannelTypes();
    virtual int SendAnalogFilterLevels();
    // The sensor poll id (0xDE, 0x6A) of the labels the unit gave, or 0.
    virtual int ReadUnitLabels();
    // 1 when the user may work with the unit; m_bSampling 1 then, else 0.
    virtual int CheckUnitPassword();
    // The same check without touching m_bSampling.
    int AskUnitPassword();
    void OnPasswordSetting(int id);
    void OnUpdatePasswordSetting(platform::CommandUi& ui);
    void OnInitialization(int id);

    // ---- Sending a settings file to the unit: send-all and selection --------
    // Every block the unit has, in the fixed send-all order; a block that
    // fails reports itself and the others still go.
    virtual void SendAll();
    // The check list of the unit variant (m_aVariant index 24), the middle or
    // the full set by m_byExtSettings, then the ticked groups in list order.
    virtual void SelectTransmit();
    // QV transmission (settings-file mode only).
    void OnTransmit(int id);
    void OnUpdateTransmit(platform::CommandUi& ui);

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

    // ---- Live monitoring state -----------------------------------------------
    std::array<std::string, kAnalogInputs> m_astrAnalogValue;  // value texts of AN1-AN4
    std::array<int, 16> m_anTestValue{};  // test-pattern counters of channels 0-15
    std::array<int, kAnalogInputs> m_anTestAnalog{};
    int m_bAirFlowLiveHint = 0;  // the air-flow view's next update is a live one

    // ---- Maps and axes not completely read from the unit --------------------
    std::array<bool, kMapHistoryCount> m_abMapIncomplete{};  // by MapHistoryIndex
    std::array<bool, 3> m_abAxesIncomplete{};                // axis sets A, B, C

    // ---- Setup and extension block state ------------------------------------
    int m_bIdleAirFailureShown = 0;  // an idle-air read failed and none has succeeded since

    // ---- Connecting to the unit ---------------------------------------------
    std::shared_ptr<const EngineCodeTable> m_pEngineCodes;  // see EngineCodes()

private:
    AppState* m_pApp = nullptr;
};
