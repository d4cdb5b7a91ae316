#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What became of a request to restart the machine.
enum class RestartRequest {
    Restarting,   // the machine restarts and closes the program
    Recorded,     // the request was only recorded
    NotRecorded,  // the request could not even be recorded
};

// What a Windows program asks of its system besides files and the registry.
class WinSystem {
public:
    virtual ~WinSystem() = default;
    // The Windows directory without a closing "\" ("C:\WINDOWS"), or nothing.
    virtual std::optional<std::string> WindowsDirectory() const = 0;
    // The folder the program was started from, and the current directory.
    virtual std::string ProgramDirectory() const = 0;
    virtual std::string CurrentDirectory() const = 0;
    // Blocks for the time on the application clock.
    virtual void Sleep(std::uint32_t milliseconds) = 0;
    // Lets the window events that are waiting run (repaints, clicks).
    virtual void ProcessPendingEvents() = 0;
    // Asks for a restart of the machine.
    virtual RestartRequest RequestRestart() = 0;
    // Opens a web address with the desktop's handler; false when it failed.
    virtual bool OpenLink(const std::string& url) = 0;
    // Starts a program of the machine: true when it was started, false when
    // this system does not run the machine's programs.
    virtual bool StartProgram(const std::string& path) = 0;
};

}  // namespace platform
