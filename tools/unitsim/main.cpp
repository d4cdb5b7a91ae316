// qv-unitsim: a simulated engine-control unit on a pseudo-terminal, so that
// QVCOM can be tried by hand without a unit.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tests/support/pty_unit_server.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

constexpr const char* kUsage =
    "usage: qv-unitsim [--engine-code CODE] [--password PW] [--unit-id TEXT] [--log FILE]\n"
    "\n"
    "Opens a pseudo-terminal, prints its device path on the first line of\n"
    "standard output and answers on it as a unit would, until interrupted\n"
    "(Ctrl-C or SIGTERM). Give QVCOM the printed path as its port, for example\n"
    "by choosing it in the port dialog or with QV_COM1=<path>.\n"
    "\n"
    "  --engine-code CODE  engine code the unit reports (up to 8 characters; default TESTCODE)\n"
    "  --password PW       password the unit holds (up to 8 characters; default none)\n"
    "  --unit-id TEXT      version text the unit reports (up to 5 characters; default V1.00)\n"
    "  --log FILE          write every frame received to FILE, one per line in hex\n"
    "  --help              show this text\n";

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// Without SA_RESTART, so the poll returns at once and the loop sees the flag.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    unitsim::UnitConfig config;
    std::string logPath;
    const std::map<std::string, std::string*> valueOptions{
        {"--engine-code", &config.engineCode},
        {"--password", &config.password},
        {"--unit-id", &config.unitId},
        {"--log", &logPath},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const auto known = valueOptions.find(option);
        if (known == valueOptions.end()) {
            std::cerr << "qv-unitsim: unknown option: " << option << "\n" << kUsage;
            return 2;
        }
        if (i + 1 >= argc) {
            std::cerr << "qv-unitsim: " << option << " needs a value\n" << kUsage;
            return 2;
        }
        *known->second = argv[++i];
    }

    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::out | std::ios::trunc);
        if (!log) {
            std::cerr << "qv-unitsim: cannot write " << logPath << ": " << std::strerror(errno) << "\n";
            return 1;
        }
    }

    unitsim::UnitSimulator unit(config);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    if (!server.Open(error)) {
        std::cerr << "qv-unitsim: " << error << "\n";
        return 1;
    }
    if (log.is_open()) {
        server.onFrame = [&log](const unitsim::ReceivedFrame& frame) {
            log << unitsim::HexLine(frame.bytes) << std::endl;
        };
    }
    CatchStopSignals();
    std::cout << server.DevicePath() << std::endl;

    while (g_stop == 0) {
        if (!server.ServeFor(200)) {
            std::cerr << "qv-unitsim: terminal error: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    return 0;
}
