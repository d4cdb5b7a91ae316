// Fuzz target: the input as the option file qv.ini, read by each of its
// readers: display font, port name, analog sensor types and filter levels,
// and the graph selection with the scale records of every unit.

#include <cstddef>
#include <cstdint>

#include "document/logs/LogConventions.h"
#include "platform/headless/headless_toolkit.h"
#include "tests/fuzz/fuzz_codes.h"
#include "tests/fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzProgram& program = fuzz::Program(ModeOnline);
    platform::headless::HeadlessToolkit toolkit;
    program.Write("qv.ini", {data, size});
    CQVCOMDoc& doc = program.Doc();
    doc.ReadDisplayFont();
    doc.ReadComPortName();
    doc.LoadAnalogChannelTypes();
    doc.SendAnalogFilterLevels();
    for (const fuzz::CodeRow& row : fuzz::kCodeRows) {
        doc.CheckEngineCode(logfile::EncodeEngineCode(row.code).data());
        doc.LoadMonitorSettings();
    }
    return 0;
}
