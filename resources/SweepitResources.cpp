#include "resources/SweepitResources.h"

#include <map>

namespace {

// One window and nothing else: Sweepit has no menus, bars or string table.
class SweepitResourceTables : public platform::ResourceTables {
public:
    const platform::MenuResource* Menu(int) const override { return nullptr; }
    const platform::ToolbarResource* Toolbar(int) const override { return nullptr; }
    const platform::AcceleratorResource* Accelerators(int) const override { return nullptr; }
    const platform::BitmapResource* Bitmap(const std::string&) const override { return nullptr; }
    std::optional<std::string> String(int) const override { return std::nullopt; }

    // Built for the language in force when asked (tests switch it).
    const platform::DialogTemplate* Dialog(int id) const override {
        if (id != kSweepitDialog)
            return nullptr;
        const platform::Language language = platform::CurrentLanguage();
        auto found = m_dialogs.find(language);
        if (found == m_dialogs.end())
            found = m_dialogs.emplace(language, SweepitDialog()).first;
        return &found->second;
    }

private:
    mutable std::map<platform::Language, platform::DialogTemplate> m_dialogs;
};

}  // namespace

const platform::ResourceTables& SweepitResources() {
    static const SweepitResourceTables tables;
    return tables;
}
