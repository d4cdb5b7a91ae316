// Fuzz target: the input as the engine-code table, read from its file and
// listed as the engine-code dialogs list it.

#include <cstddef>
#include <cstdint>

#include "document/files/EngineCodeTable.h"
#include "tests/fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzProgram& program = fuzz::Program(ModeOnline);
    EngineCodeTable table;
    table.Load(program.Write("input_codes.txt", {data, size}));
    table.CodeTexts();
    return 0;
}
