#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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

    // ---- Paths and run state -----------------------------------------------
    std::string m_strOptionFile;
    std::string m_strProgramDir;

    // ---- Identification and capability codes ------------------------------
    int m_nUnitModel = -1;
    int m_nModelVariant = -1;
    std::array<int, 34> m_aVariant{};
    std::array<int, 11> m_aExtVariant{};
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

private:
    CQVCOMApp* m_pApp = nullptr;
};
