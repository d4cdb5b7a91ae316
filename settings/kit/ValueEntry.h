#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Window;
}

// Typing a value on a setting page: the value dialog preset with the value
// as the page shows it, the typed number read, and the conversions between a
// raw unit value and the number the user sees. Limits and order checks are
// the page's.

// How a raw value is shown and how a typed number x becomes raw again
// (e = trunc(x × 1000 + 1), or trunc(x × 1000) without the +1).
enum class Conversion {
    Coefficient32768,  // r / 32768, three decimals; r = e × 32768 / 1000
    SignedOffset,      // (r - 32768) × 4 µs in ms, signed; r = trunc(x × 1000) / 4 + 32768
    Time4,             // r × 4 µs in ms; r = e / 4
    Time4By250,        // shown as Time4; r = trunc(x × 250)
    Ratio256,          // r / 256; r = e × 256 / 1000
    Ratio128,          // r / 128; r = e × 128 / 1000
    Ratio64,           // r / 64; r = e × 64 / 1000
    Volts1024,         // r × 5 / 1024 V; r = e × 1024 / 5000
    Volts256,          // r × 5 / 256 V; r = trunc((x + 0.01) × 1000) × 256 / 5000
    Temperature,       // r - 80 °C; r = trunc(x) + 80
    Times256,          // r × 256; r = trunc(x) / 256
    Times40,           // r × 40; r = trunc(x) / 40
    Times4,            // r × 4; r = trunc(x) / 4
    Quarter,           // r × 4; r = trunc(x × 0.25)
    Tenths,            // r / 10 with one decimal; r = trunc(x × 10)
    Plain,             // r; r = trunc(x)
    Times10,           // r × 10; r = trunc(x × 0.1)
    Volts50,           // r × 20 mV as "%2d.%03d" V; r = trunc((x + 0.01) × 1000) / 20
    Volts5000,         // r × 5000 / 256 mV as "%2d.%03d" V; mV = trunc(x × 1000), at most
                       // 5000; r = mV × 256 / 5000
    Offset128,         // r - 128; r = trunc(x) + 128
};

struct EntryForm {
    Conversion conversion = Conversion::Plain;
    bool plusOne = true;           // e takes the +1
    const char* format = nullptr;  // integer forms: the printf format, default "%d"
};

// The text the page shows for a raw value (what the dialog is preset with).
std::string ShownText(const EntryForm& form, int raw);
// The raw value of a typed number (the caller holds it within its limits).
std::int64_t TypedRaw(const EntryForm& form, float x);

// What the user typed and confirmed.
struct TypedValue {
    float x = 0;
    std::string text;
    bool unchanged = false;  // OK on the preset text: the raw value stays as it is
};

// Runs the value dialog preset with shown. Cancel gives nullopt; so does a
// text that is no number, a number that is not finite or of magnitude
// 2,000,000 or more, each after "不正な入力がされました。入力し直してください。".
std::optional<TypedValue> AskTypedValue(platform::Window& owner, const std::string& shown);
// The same; confirmed tells whether the dialog ended with OK (the text read
// or refused), for views that act on OK and Cancel differently.
std::optional<TypedValue> AskTypedValue(platform::Window& owner, const std::string& shown,
                                        bool& confirmed);
