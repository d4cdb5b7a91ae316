#pragma once

#include <cstddef>
#include <string>

// Overwrites a secret (a password read from the unit or typed by the user)
// once it has served, so that it does not linger in memory. The writes go
// through a volatile pointer, which the compiler may not drop as dead stores.
inline void SecureClear(void* data, std::size_t size) {
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

inline void SecureClear(std::string& text) {
    SecureClear(text.data(), text.size());
    text.clear();
}
