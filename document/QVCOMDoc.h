#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/LinkState.h"
#include "document/MapData.h"
#include "document/MonitorData.h"
#include "document/SessionState.h"
#include "document/SetupImages.h"
#include "document/UnitIdentity.h"
#include "platform/command.h"
#include "platform/document.h"
#include "platform/file_replace.h"

struct EngineCodeEntry;

struct AppState;

// Operating modes of a run, chosen in the start dialog.
inline constexpr int ModeOnline = 0;
inline constexpr int ModeLogFile = 1;
inline constexpr int ModeSettingFile = 2;

// The one document of the program: everything known about the unit, the
// serial link to it, and the operations on both. The data live in one
// struct per family, so a helper can take only the family it works on.
// Methods are virtual only where tests put a double in: link and file I/O,
// view events, and the block reads and sends the map view starts.
class CQVCOMDoc : public platform::Document,
                  public LinkState,
                  public UnitIdentity,
                  public MapData,
                  public SetupImages,
                  public MonitorData,
                  public SessionState {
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
    // The first count bytes of m_abFrame, as SendFrame(frame, flag) sends them.
    virtual int SendFrame(int count, int flag);
    // Writes the frame and waits for the unit's acknowledge; 1 when it came.
    // A frame longer than m_abFrame is refused, as it is there.
    int SendFrame(std::span<const std::uint8_t> frame, int flag);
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
    void ResetSession();
    // The document's data were (re)loaded: every page history, set up from
    // the data before, starts again from the new data at its next showing.
    void ForgetPageHistories();
    void SetFilePath(const std::string& path) { m_strDataFile = path; }
    std::string GetFilePath() const { return m_strDataFile; }

    // ---- Closing: the save question ----------------------------------------
    // Asked by the platform before the document or the main window closes:
    // "保存しますか？" for a shown online or settings document. False (the
    // document and its frames stay) when the save it led to wrote nothing.
    bool SaveModified() override;
    // Save with its dialog; true only when a file was written.
    bool SaveToChosenFile();

    // ---- Document commands -------------------------------------------------
    // Its own, then the rows the application installed for the commands the
    // monitor and the scales serve (graph, scale, card and analog settings).
    bool OnCommand(int id) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;
    void OnFontSetting(int id);
    // Initialization and Engine Code Change wait while the sensor view polls.
    void OnUpdateInitialization(platform::CommandUi& ui);

    // ---- Map cells ---------------------------------------------------------
    // Copies count cells between a byte map and a word map, clearing the
    // destination first: low bytes out (toBytes 1) or bytes zero-extended in (0).
    void ConvertMapCells(std::span<std::uint8_t> bytes, std::span<std::uint16_t> words, int count,
                         int toBytes);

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
    void LoadMonitorSettings();
    void SaveGraphSelection();
    // 1 when the records were written; 0 without a known model or an option file.
    int SaveMonitorScales();
    int SaveMarkedChannel();

    // ---- Monitor services --------------------------------------------------
    // 1 when a required table file is missing, else 0.
    int LoadPhyTables();
    virtual void ShowTargetAF(int show);
    void RefreshViews();
    // Channel 0-39 carrying the name, kNoTrace when none does.
    int FindChannelByName(const std::string& name) const;
    // Default scale of analog input 0-3 by its sensor type; 0 outside the table.
    float ChannelSensorLow(int input) const;
    float ChannelSensorHigh(int input) const;
    // Name of sensor type 0-14, empty for any other type.
    std::string SensorName(int type) const;
    // Name and unit of the sensor type on analog input 0-3; empty outside them.
    std::string ChannelSensorName(int input) const;
    std::string ChannelSensorUnit(int input) const;
    // The first sensor type of that name, 0 (A/F(堀場)) when none has it.
    int FindSensorByName(const std::string& name) const;

    // ---- Live monitoring: acquisition, recording, channel values -------------
    // One timer tick of the live poll: reads the reply the last tick asked
    // for, stores it and asks for the next one.
    void PollMonitor();
    void RefreshLiveViews();
    void BuildValueTexts();
    void BuildValueTextsAt(int n);
    // Builds the texts of sample n and hands it to the monitor views.
    void ShowSample(int n);
    void MakeTestSample(int n);
    // Recording commands (the id is the routed command's).
    void OnMonitorStart(int id = 0);
    void OnMonitorStop(int id = 0);
    void OnMonitorPause(int id = 0);
    void OnUpdateMonitorStart(platform::CommandUi& ui);
    // Serves Stop and Pause.
    void OnUpdateMonitorStop(platform::CommandUi& ui);
    // Physical value of channel i at sample n; def receives the channel's record.
    double ChannelValue(int i, int n, ChannelDef& def) const;
    // The same without the record: the graphs ask it for every point they draw.
    double ChannelValue(int i, int n) const;
    // The six-character value text; false when the channel's kind has none.
    bool FormatChannelValue(int i, int n, std::string& text);
    // The value text, empty when the kind has none.
    std::string ChannelText(int i, int n);
    double InjectorDuty(int i, int n) const;
    // 1-4 for the lowest of bits 0-3 set in the truncated value, else 0.
    double FlagBitNumber(double value) const;
    // Convert value in place; 0: pressure in kg/cm2, 1: vacuum in mmHg.
    int BoostFromRaw(double& value) const;
    int BoostFromMmAq(double& value) const;
    std::string PhyValueText(int raw, int sensorType) const;
    // The printf format of analog input k's scale values, empty when unknown.
    std::string AnalogValueFormat(int input, float value) const;
    double AnalogGridValue(int input, int gridLine) const;
    // The trace names take the names of the trace channels, once after each
    // load (m_nTraceNameState 1, then 2).
    void StoreDisplayChannels();
    // The trace channels from the trace names (kNoTrace for a name no channel has).
    void ResolveDisplayChannels();
    // Name 1 of channel i (the model argument is not used).
    std::string ChannelName(int model, int i) const;
    int CountUsableChannels(int count) const;
    int ChannelCount() const;

    // ---- Sensor display: one timer tick of its poll --------------------------
    // 8 sensor words and 16 switch bits (20-byte reply), or 12 and 24 (30-byte reply).
    void PollSensors20();
    void PollSensors30();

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
    int BuildShiftMapUpFrame();
    int BuildShiftMapDownFrame();
    int BuildLockUpFullFrame();
    int BuildLockUpFlexFrame();
    int BuildSltDutyFrame();
    int BuildPressureReadTimingFrame();
    // Send nothing for a unit without the block.
    void SendShiftMapUp();
    void SendShiftMapDown();
    void SendLockUpFull();
    void SendLockUpFlex();
    void SendSltDuty();
    void SendLockUpDisplay();
    void SendFullLockUpMode();
    void SendPressureReadTiming();
    // Send-all groups.
    void SelectShiftMapVariant();
    void SelectLockUpSettingVariant();
    void SelectSltDutyVariant();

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
    void ReadIdleAirLearnTemp();
    void ReadIdleAirInitial();
    // The live timers call this after each poll: while the idle air view is
    // open (m_bIDLRViewOpen) it reads the initial values (X9 not -1) and the
    // learning temperature (X8 not -1), then tells the views
    // (OnIdleAirValuesRead) so that the screen follows the unit.
    void ReadIdleAirWhileViewOpen();
    virtual void ReadFanTemperatures();
    // The four IDLE-D points of a 0x32 reply in m_abFrame; point 5 is none.
    void ParseIdleD();
    int BuildIdleDFrame();
    // Senders build the block's frame from its image and report a frame the
    // unit did not acknowledge. Where the unit, page or cell has no frame they
    // send nothing and show nothing.
    void SendFuelSetting(int page, int cell);
    // extension non-zero: the fuel-cut recovery retard (page 0).
    void SendIgnitionSetting(int extension, int page, int cell);
    void SendRevSetting();
    void SendWarningSetting();
    void SendKerrolSetting();
    void SendO2Feedback();
    void SendBoostSetting();
    void SendSequential();
    void SendFanSetting();
    // Item 1 the axis, 2-6 data sets 1-5, 7 the selection.
    void SendAirFlowData(int item);
    void SendPressureSensor();
    void SendIdleIg();
    void SendIdleIgnitionTiming();
    void SendPredictedLoad();
    void SendLowRevLoadLimit();
    void SendLoadFuelCut();
    void SendIdleD();
    void SendWaterTempRev();
    // Item 0 the deceleration reduction, 1 the fuel-cut recovery; the cell is not used.
    void SendFuelExtension(int item, int cell);
    void SendIdleAirLearnTemp();
    void SendIdleAirInitial();
    void SendFanTemperatures();

    // ---- Log files: .hl1 .hl0 written and read, .hl2 .hl3 .cl0 .log read ---
    // RateCode of a time text: the second text decides unless it is three
    // blanks and the first is not (sampling 3-5, display range 1-6).
    int GetRateCode(const std::string& first, const std::string& second) const;
    // Write the samples to GetFilePath() in the record layout the readers
    // take for this unit. Failed (no message) leaves any earlier file of that
    // name as it was.
    platform::Committed SaveLogHD1();
    platform::Committed SaveLogHD0();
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
    int OpenLogFile();
    // Writes a log or a settings file by the mode and the extension of the
    // name the user gives; a failed write says so and leaves the document's
    // file and any earlier file of that name as they were.
    void OnFileSave(int id = 0);

    // ---- Settings files: .hd1 saved and loaded, old .dat loaded ------------
    // The save chain into GetFilePath(): built whole in memory, then put in
    // the file's place. Failed (no message) leaves any earlier file of that
    // name as it was.
    platform::Committed SaveAllBlocks();
    // Save's entry point for a settings file: SaveAllBlocks into path, which
    // becomes the document's file once the new file is in its place. A failed
    // save says so and leaves the document's file and any earlier file at
    // path as they were.
    bool SaveSettingFile(const std::string& path);
    // Whether the document's settings are the unit's to save: online only
    // after the first draw's download, with every map and axis set read whole.
    bool CanSaveSettingFile() const;
    // The load chain from GetFilePath(), for the unit CheckEngineCode set;
    // false when the file cannot be read. The page histories start again
    // from what it loaded.
    bool LoadAllBlocks();
    // Opens m_strOpenPath as a settings file (.hd1) or an old one (.dat),
    // judged by its final suffix. m_nOpenCancelled is 0 after a load and 1
    // after a refusal, each refusal having said why.
    void OpenSettingFile();
    // Engine Code Change (32836).
    void OnEngineCodeChange(int id = 0);

    // ---- Connecting to the unit: identification, password, initialization ---
    // 1 identified, 0 failed after its message; outside ModeOnline 1 at once.
    int IdentifyUnit();
    // Takes over model, variant, capability codes and channels of an 8-byte
    // code as the unit sends it; 0 (no message) when the table lacks it.
    int CheckEngineCode(const std::uint8_t* code);
    void UpdateIgnitionMapButtons();
    // The engine-code table of the program directory, read on first use;
    // null while that file cannot be read.
    const EngineCodeTable* EngineCodes();
    std::string EngineCodeFilePath() const;
    // Why an engine code was not found: the table does not know it, or there
    // is no table to look in (the text then names the table's file).
    std::string CodeNotFoundText();
    // Asks the unit on the open port who it is, in any mode, and changes
    // nothing of the document: its row of the table, or null after a message.
    const EngineCodeEntry* IdentifyConnectedUnit();
    // The connect sequence of ModeOnline; on failure the port is closed.
    int ConnectUnit();
    // The port name of the option file, or "COM1" after a message.
    std::string ReadComPortName();
    void ResetExtendedSettings() { m_byExtSettings = 0; }
    // MonitorLength of a 0xF0 or 0xFB unit; 0 on failure or outside ModeOnline.
    std::uint16_t ProbeMonitorReply();
    std::uint16_t ProbeMonitorReplyAT();
    // MonitorLength, 0 when it is none of the known layouts; sets m_wExtraItems.
    std::uint16_t DetectMonitorLayout(std::uint16_t& extInput);
    // 0 when the option file cannot be opened (or, for the levels, read whole).
    int LoadAnalogChannelTypes();
    int SendAnalogFilterLevels();
    // The sensor poll id (0xDE, 0x6A) of the labels the unit gave, or 0.
    int ReadUnitLabels();
    // 1 when the user may work with the unit; m_bSampling 1 then, else 0.
    int CheckUnitPassword();
    // The same check without touching m_bSampling.
    int AskUnitPassword();
    void OnPasswordSetting(int id);
    void OnUpdatePasswordSetting(platform::CommandUi& ui);
    void OnInitialization(int id);

    // ---- Sending a settings file to the unit: send-all and selection --------
    // Every block the unit has, in the fixed send-all order; a block that
    // fails reports itself and the others still go.
    void SendAll();
    // The check list of the unit variant (m_aVariant index 24), the middle or
    // the full set by m_byExtSettings, then the ticked groups in list order.
    void SelectTransmit();
    // QV transmission (settings-file mode only).
    void OnTransmit(int id);
    void OnUpdateTransmit(platform::CommandUi& ui);

private:
    AppState* m_pApp = nullptr;
};
