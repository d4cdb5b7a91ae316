/*
 * Gives C++ streams and the C library a comma decimal mark separately, since each keeps its own
 * locale. The constructor saves both settings, installs a facet for C++, then tries installed
 * locales by name and, if none fits, one that localedef compiles once. The destructor puts both
 * back. The state is process-wide, so nested objects must go in reverse order of creation.
 */
#include "tests/support/comma_locale.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit: groups of three, so 1234567 prints as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

bool HasCommaDecimal() {
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

bool UseInstalledLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                             "fr_FR", "ru_RU.UTF-8", "es_ES.UTF-8"}) {
        // An accepted name need not bring a comma, so the mark is checked; a rejected locale stays
        // set until the next successful call.
        if (std::setlocale(LC_NUMERIC, name) != nullptr && HasCommaDecimal()) {
            return true;
        }
    }
    return false;
}

// A number locale with a comma decimal mark, built once per process with
// localedef in a temporary directory, for systems that have none installed.
class BuiltLocale {
public:
    BuiltLocale() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvcom-locale-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        // Set only once the directory exists: an empty name tells Use and the destructor there is
        // nothing.
        m_directory = pattern;
        const std::string source = m_directory + "/comma";
        // The temporary stream closes at the end of the statement, so localedef reads a complete
        // file.
        std::ofstream(source) << "LC_NUMERIC\n"
                                 "decimal_point \"<U002C>\"\n"
                                 "thousands_sep \"<U002E>\"\n"
                                 "grouping 3;3\n"
                                 "END LC_NUMERIC\n";
        const std::string output = m_directory + "/comma.UTF-8";
        // -c: the other categories are missing on purpose.
        const char* argv[] = {"localedef", "-c",           "-f",           "UTF-8",
                              "-i",        source.c_str(), output.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", &actions, nullptr, const_cast<char**>(argv), environ) ==
            0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~BuiltLocale() {
        if (!m_directory.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_directory, ignored);
        }
    }

    bool Use() const {
        if (m_directory.empty()) {
            return false;
        }
        // glibc looks under LOCPATH first, which lets the bare name find the compiled directory.
        setenv("LOCPATH", m_directory.c_str(), 1);
        const bool used = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        return used && HasCommaDecimal();
    }

private:
    std::string m_directory;
};

const BuiltLocale& Built() {
    static const BuiltLocale built;
    return built;
}

}  // namespace

// The numeric name is copied because later setlocale calls may overwrite the returned buffer.
CommaLocale::CommaLocale()
    : m_previousGlobal(std::locale()), m_previousNumeric(std::setlocale(LC_NUMERIC, nullptr)) {
    // A locale without a name: installing it leaves the C library's locale alone.
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    m_inCLibrary = UseInstalledLocale() || Built().Use();
}

CommaLocale::~CommaLocale() {
    std::locale::global(m_previousGlobal);
    // Comes last: installing a named global locale also resets the C library's, LC_NUMERIC
    // included.
    std::setlocale(LC_NUMERIC, m_previousNumeric.c_str());
}
