#pragma once

// A resource text in Japanese and, where the program has one, English.
struct LocalText {
    const char* ja = "";
    const char* en = nullptr;  // null: the Japanese text serves both
};
