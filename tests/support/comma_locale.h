#pragma once

#include <locale>
#include <string>

// Puts the process under a locale whose decimal mark is a comma, as a German
// or French user's is, and restores the previous locales when it goes. The
// C++ global locale always gets one; the C library's number locale gets one
// when a locale is installed that has it or localedef can build one.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether printf and strtod now write and read "1,5".
    bool InCLibrary() const { return m_inCLibrary; }

private:
    std::locale m_previousGlobal;
    std::string m_previousNumeric;
    bool m_inCLibrary = false;
};
