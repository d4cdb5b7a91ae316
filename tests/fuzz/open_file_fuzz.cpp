// Fuzz target: the input opened by name as a log or a settings file, as the
// command line and the recent-file list open one, in the operating mode
// QV_FUZZ_MODE; the extension QV_FUZZ_EXTENSION picks the reader.

#include <cstddef>
#include <cstdint>

#include "document/files/EngineCodeDlg.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "tests/fuzz/fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzProgram& program = fuzz::Program(QV_FUZZ_MODE);
    // Message boxes take their default answer; nothing is kept past the input.
    platform::headless::HeadlessToolkit toolkit;
    // An old settings file asks for its engine code: the user takes the one shown.
    toolkit.ExpectDialog(CEngineCodeDlg::kTemplate, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    program.Doc().OnOpenDocument(program.Write("input" QV_FUZZ_EXTENSION, {data, size}));
    return 0;
}
