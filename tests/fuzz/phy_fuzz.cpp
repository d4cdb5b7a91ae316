// Fuzz target: the input as a conversion table (Temp.phy), loaded with the
// other tables of the program directory.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzProgram& program = fuzz::Program(ModeLogFile);
    program.Write("Temp.phy", {data, size});
    program.Doc().LoadPhyTables();
    return 0;
}
