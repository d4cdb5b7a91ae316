/*
 * Checks how a port name becomes an open serial device: a device number is looked up in the text
 * of the driver table, device names are ordered for a list, a COM name is turned into a path, and
 * whatever is no serial device is refused. COM assignments come from QV_COM environment variables,
 * which ScopedEnv sets for the length of one test. The opener that the last test installs stays in
 * force between calls, so that test has to clear it before it ends.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial_devices.h"
#include "platform/tty_drivers.h"

namespace {

using platform::FindTtyDriverType;
using platform::OpenSerialPort;
using platform::OrderSerialDeviceNames;
using platform::ResolvePortName;

// /proc/tty/drivers of a PC with one USB adapter.
constexpr const char* kDriverTable =
    "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
    "/dev/console         /dev/console    5       1 system:console\n"
    "/dev/ptmx            /dev/ptmx       5       2 system\n"
    "/dev/vc/0            /dev/vc/0       4       0 system:vtmaster\n"
    "usbserial            /dev/ttyUSB   188 0-511 serial\n"
    "serial               /dev/ttyS       4 64-95 serial\n"
    "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
    "pty_master           /dev/ptm      128 0-1048575 pty:master\n"
    "unknown              /dev/tty        4 1-63 console\n";

// A row matches when its major number is equal and the minor lies in its range, both ends
// included; the result is the row's last column. Major 4 needs both checks: 4:5 falls in 1-63 and
// gives console, 4:64 and 4:95 fall in 64-95 and give serial, and 4:96 is in no row.
TEST(FindTtyDriverType, NamesTheDriverThatOwnsTheDeviceNumber) {
    struct Case {
        unsigned major;
        unsigned minor;
        std::optional<std::string> type;
    };
    const Case cases[] = {
        {4, 64, "serial"},         // ttyS0
        {4, 95, "serial"},         // ttyS31, end of the range
        {188, 0, "serial"},        // ttyUSB0
        {136, 7, "pty:slave"},     //
        {5, 1, "system:console"},  //
        {4, 5, "console"},         // tty5
        {1, 3, std::nullopt},      // /dev/null
        {10, 130, std::nullopt},   // /dev/watchdog: opening it arms it
        {4, 96, std::nullopt},     // past the UARTs
        {188, 512, std::nullopt},  //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindTtyDriverType(kDriverTable, c.major, c.minor), c.type)
            << c.major << ':' << c.minor;
    }
    // An empty table gives the same nullopt as a number that no row owns.
    EXPECT_EQ(FindTtyDriverType("", 4, 64), std::nullopt);
}

// Numbers compare as numbers, so ttyUSB2 precedes ttyUSB10, which plain string order would
// reverse. Names that don't end in a number right after ttyUSB, ttyACM or ttyS are dropped, among
// them ttyS, ttyUSBx and ttySAC0.
TEST(OrderSerialDeviceNames, PutsUsbAdaptersFirstAndNumbersInNumericOrder) {
    const std::vector<std::string> names = {"ttyS1",   "ttyUSB10", "null",    "ttyACM0",
                                            "ttyS0",   "ttyUSB2",  "tty1",    "ttyS",
                                            "ttyUSBx", "ttyUSB0",  "ttySAC0", "console"};
    const std::vector<std::string> expected = {"ttyUSB0", "ttyUSB2", "ttyUSB10",
                                               "ttyACM0", "ttyS0",   "ttyS1"};
    EXPECT_EQ(OrderSerialDeviceNames(names), expected);
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    // Keeps the pointer and not a copy of the name, so the name has to outlive the object, as the
    // string literals in these tests do. The 1 lets setenv replace a value that is already set.
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        setenv(name, value.c_str(), 1);
    }
    // Removes the variable, whatever it held before the test, so that later tests in the same
    // process don't see the assignment.
    ~ScopedEnv() { unsetenv(m_name); }

private:
    const char* m_name;
};

TEST(ResolvePortName, TakesTheDeviceAssignedToAComName) {
    const ScopedEnv com3("QV_COM3", "/dev/ttyUSB7");
    EXPECT_EQ(ResolvePortName("COM3"), "/dev/ttyUSB7");
}

// QV_COM7 is set here, so an unchanged COM7 shows that the variable isn't consulted for a number
// outside the accepted COM1 to COM6. Lower case, 0 and two digits don't count as COM names either.
TEST(ResolvePortName, LeavesPathsAndOtherNamesAsGiven) {
    const ScopedEnv com7("QV_COM7", "/dev/ttyUSB7");
    for (const char* name :
         {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI", "COM7", "com1", "COM0", "COM12"}) {
        EXPECT_EQ(ResolvePortName(name), name);
    }
}

// What a stored port name may be: a COM name spelled exactly, or a device
// under /dev/ named plainly.
TEST(IsAcceptedPortName, TakesComNamesAndPlainDevicePathsOnly) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // COM1 and COM6 are the ends of the accepted range. In a path, empty components, "." and ".."
    // are refused wherever they stand, since "/dev/../etc/passwd" starts with /dev/ and still
    // leaves it.
    const Case cases[] = {
        {"COM1", true},
        {"COM6", true},
        {"/dev/ttyUSB0", true},
        {"/dev/pts/7", true},
        {"/dev/serial/by-id/usb-FTDI_FT232R-if00", true},
        {"/dev/ttyS0.1", true},
        {"", false},
        {"COM0", false},
        {"COM7", false},
        {"COM12", false},
        {"com2", false},
        {"COM1 ", false},
        {" COM1", false},
        {"ttyUSB0", false},
        {"/etc/passwd", false},
        {"/dev", false},
        {"/dev/", false},
        {"/dev/pts/", false},
        {"/dev//ttyS0", false},
        {"/dev/./ttyS0", false},
        {"/dev/../etc/passwd", false},
        {"/dev/pts/..", false},
        {"/dev/tty S0", false},
        {"/dev/ttyS0~", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsAcceptedPortName(c.name), c.accepted) << '"' << c.name << '"';
    }
}

TEST(OpenSerialPort, RefusesWhatIsNotASerialDevice) {
    // The process id keeps test processes that run side by side from using the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qvcom-not-a-port-" + std::to_string(getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened as a port.
    std::ofstream(file) << "x";
    const ScopedEnv com5("QV_COM5", "/dev/null");
    struct Case {
        std::string name;
        std::string error;
    };
    const Case cases[] = {
        {"/dev/null", "/dev/null is not a serial device"},
        {file.string(), file.string() + " is not a serial device"},
        {"/dev", "/dev is not a serial device"},
        {"/dev/qvcom-no-such-tty", "/dev/qvcom-no-such-tty: no such device"},
        {"COM5", "COM5: /dev/null is not a serial device"},
    };
    // These are EXPECT checks, so a failing case still lets the loop reach the removal of the
    // file. For COM5 the message names both the port asked for and the device it resolved to.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(OpenSerialPort(c.name, error), nullptr) << c.name;
        EXPECT_EQ(error, c.error);
    }
    std::filesystem::remove(file);
}

TEST(SetSerialOpener, ReplacesTheOpenerUntilClearedAgain) {
    std::vector<std::string> asked;
    // The lambda refers to the local vector, so it must not stay installed after this test
    // returns. It receives the name as the caller gave it, and its error text reaches the caller
    // unchanged.
    platform::SetSerialOpener([&](const std::string& name, std::string& error) {
        asked.push_back(name);
        error = "scripted";
        return nullptr;
    });
    std::string error;
    EXPECT_EQ(OpenSerialPort("COM2", error), nullptr);
    EXPECT_EQ(error, "scripted");
    EXPECT_EQ(asked, std::vector<std::string>{"COM2"});

    // A null opener brings the built-in one back: /dev/null is refused with the usual message in
    // place of "scripted", and the count of one below shows that the lambda wasn't called again.
    platform::SetSerialOpener(nullptr);
    EXPECT_EQ(OpenSerialPort("/dev/null", error), nullptr);
    EXPECT_EQ(error, "/dev/null is not a serial device");
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
