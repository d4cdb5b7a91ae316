#pragma once

#include "platform/machine_root.h"
#include "platform/win_system.h"

namespace platform {

// The system of a machine kept under a root (platform/machine_root.h). Its
// directories come from machine.ini; the Windows directory only when that
// folder exists. A restart is recorded in <root>/restart-requested and not
// performed; the machine's programs are not run; links open with xdg-open.
class RootedSystem : public WinSystem {
public:
    explicit RootedSystem(const MachineRoot& machine) : m_machine(machine) {}

    std::optional<std::string> WindowsDirectory() const override;
    std::string ProgramDirectory() const override;
    std::string CurrentDirectory() const override;
    void Sleep(std::uint32_t milliseconds) override;
    void ProcessPendingEvents() override;
    RestartRequest RequestRestart() override;
    bool OpenLink(const std::string& url) override;
    bool StartProgram(const std::string& path) override;

private:
    const MachineRoot& m_machine;
};

}  // namespace platform
