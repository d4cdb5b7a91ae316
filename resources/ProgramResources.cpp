/*
 * Turns the resource data lists into lookup tables, keyed by id or, for bitmaps, by name, and
 * serves them through one shared object. Toolbars and accelerators are stored once for both
 * languages; menus, dialogs, bitmaps and strings are kept per language. Their lookups go through
 * Tables(), which asks the platform for the current language and has Build() make that language's
 * set when it is first needed.
 */
#include "resources/ProgramResources.h"

#include <map>
#include <memory>

#include "resources/ResourceData.h"

namespace {

using platform::Language;

// The one place that chooses between the languages.
std::string Pick(const LocalText& text, Language language) {
    // A text without English falls back to Japanese. There is no fallback behind ja, and a
    // std::string must not be made from null, so ja has to be set.
    return language == Language::English && text.en ? text.en : text.ja;
}

// Calls itself for each child, so submenus of any depth are copied; an entry without children ends
// the descent.
platform::MenuItem Localize(const MenuDef& def, Language language) {
    platform::MenuItem item{Pick(def.text, language), def.command, {}};
    for (const MenuDef& child : def.children)
        item.children.push_back(Localize(child, language));
    return item;
}

std::vector<LocalDialog> AllDialogs() {
    // Should two dialogs share an id, Build() keeps the later one, while ProgramDialogIds() lists
    // the id twice.
    std::vector<LocalDialog> all;
    for (auto& list : {ShellDialogs(), ConnectDialogs(), TransmitDialogs(), MapViewDialogs(),
                       SettingFileDialogs(), AllotDialogs(), ValueDialogs(), ScaleDialogs(),
                       SetupDialogs(), AnalogCardDialogs(), MonitorDialogs(), PrintSelectDialogs(),
                       AirFlowDialogs(), IdleDialogs()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Every table of one language, built once.
struct LanguageTables {
    std::map<int, platform::MenuResource> menus;
    std::map<int, platform::DialogTemplate> dialogs;
    std::map<int, std::string> strings;
    std::map<std::string, platform::BitmapResource> bitmaps;
};

LanguageTables Build(Language language) {
    LanguageTables tables;
    for (const LocalMenu& menu : ShellMenus()) {
        // A repeated menu id would append its popups to the first menu, whereas the other tables
        // overwrite.
        platform::MenuResource& built = tables.menus[menu.id];
        built.id = menu.id;
        for (const MenuDef& popup : menu.popups)
            built.items.push_back(Localize(popup, language));
    }
    for (const LocalDialog& dialog : AllDialogs()) {
        // The key is the Japanese template's id even when the English template is stored, so both
        // forms must be meant for the same id.
        tables.dialogs[dialog.japanese.id] =
            language == Language::English && dialog.english ? *dialog.english : dialog.japanese;
    }
    for (const LocalBitmap& bitmap : ShellBitmaps()) {
        tables.bitmaps[bitmap.name] = {bitmap.name, bitmap.size, Pick(bitmap.label, language),
                                       bitmap.pressed};
    }
    for (const auto& list : {ShellStrings(), CommandPromptStrings(), PrintStrings()}) {
        for (const LocalString& entry : list)
            tables.strings[entry.id] = Pick(entry.text, language);
    }
    return tables;
}

class ProgramResourceTables : public platform::ResourceTables {
public:
    ProgramResourceTables() {
        for (auto& toolbar : ShellToolbars())
            m_toolbars[toolbar.id] = toolbar;
        for (auto& accelerators : ShellAccelerators())
            m_accelerators[accelerators.id] = accelerators;
    }

    const platform::MenuResource* Menu(int id) const override { return Find(Tables().menus, id); }
    const platform::ToolbarResource* Toolbar(int id) const override { return Find(m_toolbars, id); }
    const platform::AcceleratorResource* Accelerators(int id) const override {
        return Find(m_accelerators, id);
    }
    const platform::DialogTemplate* Dialog(int id) const override {
        return Find(Tables().dialogs, id);
    }
    const platform::BitmapResource* Bitmap(const std::string& name) const override {
        return Find(Tables().bitmaps, name);
    }
    std::optional<std::string> String(int id) const override {
        const std::string* text = Find(Tables().strings, id);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

private:
    template <class Map, class Key>
    static const typename Map::mapped_type* Find(const Map& map, const Key& key) {
        // Uses find() because operator[] would insert an empty entry for an unknown id; callers
        // get null instead.
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }

    // The language may be switched (tests do); each language is built on first use.
    const LanguageTables& Tables() const {
        const Language language = platform::CurrentLanguage();
        auto it = m_byLanguage.find(language);
        if (it == m_byLanguage.end())
            it = m_byLanguage.emplace(language, Build(language)).first;
        return it->second;
    }

    std::map<int, platform::ToolbarResource> m_toolbars;
    std::map<int, platform::AcceleratorResource> m_accelerators;
    // Mutable because the const lookups fill it. std::map leaves its nodes in place on insertion,
    // so pointers into one language's tables stay valid when the other is added.
    mutable std::map<Language, LanguageTables> m_byLanguage;
};

}  // namespace

const platform::ResourceTables& ProgramResources() {
    // Built on the first call and kept until the program ends, as the pointers handed out require.
    static const ProgramResourceTables tables;
    return tables;
}

std::vector<int> ProgramDialogIds() {
    std::vector<int> ids;
    for (const LocalDialog& dialog : AllDialogs())
        ids.push_back(dialog.japanese.id);
    return ids;
}
