/*
 * Keeps the process-wide resource tables and language, and splits command strings into their two
 * parts. Lookups go through Resources(), which hands out empty tables while none are installed, so
 * callers check only what a lookup returns, not the tables themselves.
 */
#include "platform/resources.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// What a program without installed resources sees: nothing is found.
class EmptyResources : public ResourceTables {
public:
    const MenuResource* Menu(int) const override { return nullptr; }
    const ToolbarResource* Toolbar(int) const override { return nullptr; }
    const AcceleratorResource* Accelerators(int) const override { return nullptr; }
    const DialogTemplate* Dialog(int) const override { return nullptr; }
    const BitmapResource* Bitmap(const std::string&) const override { return nullptr; }
    std::optional<std::string> String(int) const override { return std::nullopt; }
};

// Not owned: the installed tables must outlive their use through Resources(). Null brings back the
// empty ones.
const ResourceTables* g_tables = nullptr;
std::optional<Language> g_language;

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Language LanguageFromEnvironment() {
    const std::string_view forced = Env("QV_LANG");
    if (forced == "ja")
        return Language::Japanese;
    if (forced == "en")
        return Language::English;
    // The first locale variable that is set decides, as in POSIX.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Env(name);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (!locale.empty())
            return locale.starts_with("ja") ? Language::Japanese : Language::English;
    }
    return Language::English;
}

}  // namespace

Language CurrentLanguage() {
    // The environment is read on first use only; SetLanguage can replace the result at any time.
    if (!g_language)
        g_language = LanguageFromEnvironment();
    return *g_language;
}

void SetLanguage(Language language) {
    g_language = language;
}

const ResourceTables& Resources() {
    static const EmptyResources empty;
    return g_tables ? *g_tables : empty;
}

void SetResources(const ResourceTables* tables) {
    g_tables = tables;
}

std::string CommandPrompt(int command) {
    const std::string text = Resources().String(command).value_or("");
    const std::string_view prompt = text;
    // Without a newline find gives npos, and substr then takes the whole text as the prompt.
    return std::string(prompt.substr(0, prompt.find('\n')));
}

std::string CommandTooltip(int command) {
    const std::string text = Resources().String(command).value_or("");
    // "Open a file\nOpen" gives "Open"; a text without a newline has no tooltip.
    const auto newline = text.rfind('\n');
    return newline == std::string::npos ? std::string{} : text.substr(newline + 1);
}

}  // namespace platform
