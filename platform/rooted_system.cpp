#include "platform/rooted_system.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "platform/clock.h"
#include "platform/state_file_write.h"
#include "platform/toolkit.h"

extern char** environ;

namespace platform {

std::optional<std::string> RootedSystem::WindowsDirectory() const {
    std::string directory = m_machine.Setting("windows");
    while (directory.size() > 3 && directory.back() == '\\')
        directory.pop_back();
    const auto at = m_machine.Resolve(directory);
    if (directory.empty() || !at || at->kind != HostDir::Kind::Directory)
        return std::nullopt;
    return directory;
}

std::string RootedSystem::ProgramDirectory() const {
    return m_machine.Setting("program");
}

std::string RootedSystem::CurrentDirectory() const {
    const std::string current = m_machine.Setting("current");
    return current.empty() ? ProgramDirectory() : current;
}

void RootedSystem::Sleep(std::uint32_t milliseconds) {
    AppClock().Wait(milliseconds);
}

void RootedSystem::ProcessPendingEvents() {
    CurrentToolkit().ProcessPendingEvents();
}

// Written as a new file put in the record's place, like the machine's other
// files: a link (symbolic or hard) that took its place leads to nothing that
// changes.
RestartRequest RootedSystem::RequestRestart() {
    std::string why;
    return WriteStateFile((m_machine.Root() / "restart-requested").string(), "restart requested\n",
                          why)
               ? RestartRequest::Recorded
               : RestartRequest::NotRecorded;
}

// xdg-open runs beside the program and is reaped at once: it hands the
// address to the desktop's handler and ends.
bool RootedSystem::OpenLink(const std::string& url) {
    char program[] = "xdg-open";
    std::string address = url;
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RootedSystem::StartProgram(const std::string& path) {
    (void)path;
    return false;
}

}  // namespace platform
