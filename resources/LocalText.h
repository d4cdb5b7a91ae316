#pragma once

#include "platform/resources.h"

// A resource text in Japanese and, where the program has one, English.
struct LocalText {
    const char* ja = "";
    const char* en = nullptr;  // null: the Japanese text serves both
};

inline const char* InCurrentLanguage(const LocalText& text) {
    if (platform::CurrentLanguage() == platform::Language::English && text.en != nullptr)
        return text.en;
    return text.ja;
}
