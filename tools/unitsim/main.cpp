// qv-unitsim: a simulated engine-control unit on a pseudo-terminal, so that
// QVCOM can be tried by hand without a unit.

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/sim_connect.h"
#include "tests/support/sim_sensors.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

constexpr const char* kUsage =
    "usage: qv-unitsim [--engine-code CODE] [--password PW] [--unit-id TEXT]\n"
    "                  [--model N] [--variant N] [--monitor-length N] [--log FILE]\n"
    "                  [--ack-delay-ms N] [--reply-delay-ms N] [--silent-from CMD]\n"
    "                  [--silent-on CMD] [--garbage-from CMD] [--bad-checksum CMD]\n"
    "                  [--short CMD] [--die-at CMD] [--bad-checksum-first CMD]\n"
    "                  [--long-length CMD] [--longer CMD]\n"
    "\n"
    "Opens a pseudo-terminal, prints its device path on the first line of\n"
    "standard output and answers on it as a unit would, until interrupted\n"
    "(Ctrl-C or SIGTERM). Give QVCOM the printed path as its port, for example\n"
    "with QV_COM1=<path> and COM1 in the port dialog. It answers the whole\n"
    "connect sequence: identification, password, map axes, monitor probe,\n"
    "analog filter levels and the sensor display's labels; it keeps every block\n"
    "of its model and variant (maps, axes, settings): reads are answered, writes\n"
    "stored. Live monitor samples change smoothly from one request to the next;\n"
    "the sensor display's poll is answered with voltages and switches that change.\n"
    "\n"
    "  --engine-code CODE  engine code the unit reports (up to 8 characters; default\n"
    "                      M00V0-01, a placeholder of model 0 in resources/engine_codes.txt)\n"
    "  --password PW       password the unit holds (up to 8 characters; default none)\n"
    "  --unit-id TEXT      version text the unit reports (up to 5 characters; default V1.00)\n"
    "  --model N           unit model of the engine code's row (default 0)\n"
    "  --variant N         model variant of the engine code's row (default 0)\n"
    "  --monitor-length N  data bytes of a monitor sample: 30, 34, 38 or 42 for a unit\n"
    "                      that asks F0, 36, 40, 44 or 48 for FB (default 30 or 36)\n"
    "  --log FILE          write every frame received to FILE, one per line in hex\n"
    "\n"
    "Timing and faults, for trying what the program does with a slow or bad unit\n"
    "(CMD is a command byte in hex, for example 0xD2; a fault option may be given\n"
    "more than once):\n"
    "  --ack-delay-ms N    acknowledge a frame N ms after its last byte (default 0)\n"
    "  --reply-delay-ms N  answer a request N ms after its last byte (default 0)\n"
    "  --silent-from CMD   from the first frame of CMD on, answer nothing ever again\n"
    "  --silent-on CMD     never answer a frame of CMD; answer every other frame\n"
    "  --garbage-from CMD  from the first frame of CMD on, answer with noise only\n"
    "  --bad-checksum CMD  answer every frame of CMD with a wrong checksum\n"
    "  --short CMD         answer every frame of CMD with the first half of the answer\n"
    "  --die-at CMD        at the first frame of CMD, send half the answer, then close\n"
    "                      the terminal (the port is gone) and exit\n"
    "  --bad-checksum-first CMD\n"
    "                      answer the first frame of CMD with a wrong checksum, and the\n"
    "                      later ones rightly\n"
    "  --long-length CMD   answer every frame of CMD with a length byte one too large\n"
    "  --longer CMD        answer every frame of CMD with 4 more data bytes (length\n"
    "                      byte and checksum to match)\n"
    "  --help              show this text\n";

// Written by the signal handler and read by main's serving loop. A volatile sig_atomic_t is a type
// that a handler may set while the interrupted code is using it.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// Without SA_RESTART, so the poll returns at once and the loop sees the flag.
void CatchStopSignals() {
    // The empty braces zero sa_flags, and that is what leaves SA_RESTART out.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Live monitor records that change smoothly, so that the monitor graph and
// the channel list show something to follow: each low byte swings slowly
// between 20 and 180, each high byte between 2 and 18, every byte in its
// own phase. Answered before the connect responders' records of zeros.
void AddSmoothMonitor(unitsim::UnitSimulator& unit,
                      std::shared_ptr<const unitsim::ConnectReplies> replies) {
    // The responder outlives this function, so the request count lives on the heap and the lambda
    // holds a share of it. A copy of the lambda would advance the same count instead of starting
    // one of its own.
    auto count = std::make_shared<int>(0);
    unit.AddResponder([replies, count](unitsim::UnitSimulator&,
                                       const std::vector<std::uint8_t>& frame)
                          -> std::optional<std::vector<std::uint8_t>> {
        // Takes only three-byte frames that begin with F0 or FB. For the rest nullopt means "not
        // mine", which leaves them to the other responders.
        if (frame.size() != 3 || (frame[0] != 0xF0 && frame[0] != 0xFB))
            return std::nullopt;
        // A length given on the command line applies to both commands; without one, FB gets 36
        // bytes and F0 gets 30.
        const int length = replies->monitorLength.value_or(frame[0] == 0xFB ? 36 : 30);
        std::vector<std::uint8_t> record(static_cast<std::size_t>(length));
        // The first request is answered with n = 0, and each later one moves the curves a step
        // further. A low byte repeats after about 126 requests (2 pi * 20), a high byte after
        // about 220 (2 pi * 35).
        const double n = (*count)++;
        for (std::size_t b = 0; b < record.size(); ++b) {
            const double phase = static_cast<double>(b) * 0.7;
            // Even indexes are the low bytes, odd ones the high bytes. On the first request byte 0
            // is 100 + 80 * sin(0) = 100, and byte 1 is 10 + 8 * sin(0.7), about 15.2, which the
            // cast cuts to 15. Both curves stay within 0 to 255, so the cast to a byte cannot
            // overflow; wider swings would have to keep to that.
            record[b] = static_cast<std::uint8_t>(b % 2 == 0 ? 100 + 80 * std::sin(n / 20 + phase)
                                                             : 10 + 8 * std::sin(n / 35 + phase));
        }
        return unitsim::MakeFrame(frame[0], record);
    });
}

// A whole decimal number from 0 to maximum.
std::optional<int> NumberUpTo(const std::string& text, int maximum) {
    int value = 0;
    // from_chars skips no blanks and takes no plus sign, and it fails on an empty text, so " 5",
    // "+5" and "" are all refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops quietly at the first character that is no digit, so the end must be compared
    // as well: "12ms" yields 12 but is refused. A minus sign is accepted for an int, hence the
    // test for a negative value.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > maximum) {
        return std::nullopt;
    }
    return value;
}

// A command byte in hex: "0xD2", "0XD2" or "D2".
std::optional<std::uint8_t> CommandByte(std::string text) {
    // from_chars does not know the 0x prefix, so it is cut off here. A bare "0x" is too short to
    // be cut; it then parses as 0 with the x left over and is refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.erase(0, 2);
    // Being unsigned makes from_chars refuse a minus sign. "0xD2" arrives here as "D2" and gives
    // 210, while "1FF" gives 511 and fails the limit of 0xFF.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

using FaultKind = unitsim::CommandFault::Kind;

// Serves twice in main: a key found here marks an argument as a fault option, and its value is
// later the kind of fault to add. A new entry is accepted at once, but the help text has to be
// extended by hand.
const std::map<std::string, FaultKind> kFaultOptions{
    {"--silent-from", FaultKind::SilentFrom},
    {"--silent-on", FaultKind::SilentOn},
    {"--garbage-from", FaultKind::GarbageFrom},
    {"--bad-checksum", FaultKind::BadChecksum},
    {"--short", FaultKind::Short},
    {"--die-at", FaultKind::DieAt},
    {"--bad-checksum-first", FaultKind::BadChecksumFirst},
    {"--long-length", FaultKind::LengthPlusOne},
    {"--longer", FaultKind::Longer},
};

// The label variant (capability code 27) of a unit with 12 sensors and 24 switches.
constexpr int kLabelVariant = 27;
// The value at index kLabelVariant of the unit's variants that selects the wide label replies.
constexpr int kWideLabels = 100;
// Upper limit of both delay options, one minute; the error message prints it too.
constexpr int kLongestDelayMs = 60000;

}  // namespace

// Collects the options as text, checks them, builds the simulated unit, then serves the terminal
// until a signal or the unit's own end. Returns 2 for a bad option or an unknown model and
// variant, 1 when the log or the terminal fails, and 0 otherwise.
int main(int argc, char** argv) {
    unitsim::UnitConfig config;
    config.engineCode = "M00V0-01";
    std::string logPath;
    // An empty text means that the option was not given. The number options stay text until the
    // whole command line is read, so their order does not matter and the last value of a repeated
    // option wins.
    std::string monitorLength;
    std::string model = "0";
    std::string variant = "0";
    std::string ackDelay = "0";
    std::string replyDelay = "0";
    std::vector<std::pair<std::string, std::string>> faults;  // option, command byte
    // Each option points at the variable that receives its value, so the parse loop writes
    // straight into config and the locals above.
    const std::map<std::string, std::string*> valueOptions{
        {"--engine-code", &config.engineCode},
        {"--password", &config.password},
        {"--unit-id", &config.unitId},
        {"--monitor-length", &monitorLength},
        {"--model", &model},
        {"--variant", &variant},
        {"--log", &logPath},
        {"--ack-delay-ms", &ackDelay},
        {"--reply-delay-ms", &replyDelay},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const auto known = valueOptions.find(option);
        const bool fault = kFaultOptions.count(option) != 0;
        if (known == valueOptions.end() && !fault) {
            std::cerr << "qv-unitsim: unknown option: " << option << "\n" << kUsage;
            return 2;
        }
        // Must come before argv[++i], which would otherwise read the null pointer that ends argv.
        // The value itself is not looked at: "--log --help" logs to a file named "--help".
        if (i + 1 >= argc) {
            std::cerr << "qv-unitsim: " << option << " needs a value\n" << kUsage;
            return 2;
        }
        if (fault)
            faults.emplace_back(option, argv[++i]);
        else
            *known->second = argv[++i];
    }

    const std::optional<int> ackDelayMs = NumberUpTo(ackDelay, kLongestDelayMs);
    const std::optional<int> replyDelayMs = NumberUpTo(replyDelay, kLongestDelayMs);
    if (!ackDelayMs || !replyDelayMs) {
        std::cerr << "qv-unitsim: a delay must be a number of ms from 0 to " << kLongestDelayMs
                  << "\n"
                  << kUsage;
        return 2;
    }
    std::vector<unitsim::CommandFault> commandFaults;
    for (const auto& [option, value] : faults) {
        const std::optional<std::uint8_t> command = CommandByte(value);
        if (!command) {
            std::cerr << "qv-unitsim: " << option << " needs a command byte in hex, such as 0xD2\n"
                      << kUsage;
            return 2;
        }
        // at() cannot throw here, because the parse loop put only options found in kFaultOptions
        // into faults.
        commandFaults.push_back({kFaultOptions.at(option), *command});
    }

    // One set of replies is shared by the monitor, connect and sensor responders, so a length or
    // label choice stored here reaches all three.
    auto replies = std::make_shared<unitsim::ConnectReplies>();
    if (!monitorLength.empty()) {
        // Data bytes of a monitor sample: the length byte (bytes + 2) must fit a byte.
        const std::optional<int> length = NumberUpTo(monitorLength, 253);
        if (!length) {
            std::cerr << "qv-unitsim: --monitor-length must be a number of bytes from 0 to 253\n"
                      << kUsage;
            return 2;
        }
        replies->monitorLength = *length;
    }

    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::out | std::ios::trunc);
        if (!log) {
            std::cerr << "qv-unitsim: cannot write " << logPath << ": " << std::strerror(errno)
                      << "\n";
            return 1;
        }
    }

    const std::optional<int> modelNumber = NumberUpTo(model, 99);
    const std::optional<int> variantNumber = NumberUpTo(variant, 99);
    // The numbers are dereferenced only when both parsed. A malformed number gives a null pointer
    // just as an unknown pair does, so one message covers both cases and prints the texts as
    // typed.
    std::unique_ptr<unitsim::CatalogueUnit> blocks =
        modelNumber && variantNumber
            ? unitsim::CatalogueUnit::ForModel(*modelNumber, *variantNumber, false)
            : nullptr;
    if (!blocks) {
        std::cerr << "qv-unitsim: no unit of model " << model << " variant " << variant << "\n"
                  << kUsage;
        return 2;
    }

    // A value of 100 at index 27 of the variants switches to the wide labels; with another value
    // the default of ConnectReplies stays.
    if (blocks->Variants()[kLabelVariant] == kWideLabels)
        replies->labels = unitsim::LabelReplies::Wide;

    unitsim::UnitSimulator unit(config);
    unit.SetAnswerDelays(static_cast<std::uint32_t>(*ackDelayMs),
                         static_cast<std::uint32_t>(*replyDelayMs));
    for (const unitsim::CommandFault& fault : commandFaults)
        unit.AddCommandFault(fault);
    // Registered ahead of the connect responders so that the moving samples win over their zeros.
    AddSmoothMonitor(unit, replies);
    unitsim::AddConnectResponders(unit, replies);
    unitsim::SensorReplies sensors(replies);
    sensors.Attach(unit);
    blocks->Attach(unit);
    unitsim::SetMapAxes(unit);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    if (!server.Open(error)) {
        std::cerr << "qv-unitsim: " << error << "\n";
        return 1;
    }
    if (log.is_open()) {
        // The lambda holds a reference to log, which is declared before server and so is destroyed
        // after it. The endl flushes each line, so the file is complete up to the last frame even
        // if the process is killed.
        server.onFrame = [&log](const unitsim::ReceivedFrame& frame) {
            log << unitsim::HexLine(frame.bytes) << std::endl;
        };
    }
    // Comes before the path is printed, so a script that reads the path and sends SIGTERM at once
    // still gets an orderly stop.
    CatchStopSignals();
    // The flush matters when the output is a pipe: without it the reader could wait for the path
    // while the loop below runs on.
    std::cout << server.DevicePath() << std::endl;

    // Both conditions are tested before each call, so a signal that arrived before the loop ends
    // the program without serving at all.
    while (g_stop == 0 && !server.Gone()) {
        if (!server.ServeFor(200)) {
            std::cerr << "qv-unitsim: terminal error: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    // Tells the end by a fault from the end by a signal, which prints nothing; both exit with 0.
    if (server.Gone())
        std::cerr << "qv-unitsim: the unit died as asked (--die-at); the terminal is closed\n";
    return 0;
}
