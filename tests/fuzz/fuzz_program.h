#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "document/QVCOMDoc.h"

// What a fuzz target's reader meets: an application in the operating mode of
// the target, a program directory of its own (engine-code table, option
// file, conversion tables) and one document that every input is read into,
// as a user opens one file after another. Made once per process: building a
// document and clearing its sample buffers for every input would cost more
// than most reads.
namespace fuzz {

class FuzzProgram {
public:
    explicit FuzzProgram(int mode);
    ~FuzzProgram();
    FuzzProgram(const FuzzProgram&) = delete;
    FuzzProgram& operator=(const FuzzProgram&) = delete;

    CQVCOMDoc& Doc() { return *m_doc; }
    // Writes the bytes as the named file of the program directory; its path.
    std::string Write(const std::string& name, std::span<const std::uint8_t> bytes) const;

private:
    class App;

    std::filesystem::path m_dir;
    std::unique_ptr<App> m_app;
    std::unique_ptr<CQVCOMDoc> m_doc;
};

// The process's program, made in the given mode on first use.
FuzzProgram& Program(int mode);

}  // namespace fuzz
