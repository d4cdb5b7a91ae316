/*
 * Pins the program's built-in resources to known values: menus, strings, accelerators, dialog
 * templates and start-button pictures. Tests reach them through the platform's resource lookup,
 * which the fixture points at the program's own set. The language is a global setting that lookups
 * follow, so tests switch it first and then fetch the item again. Command numbers tie the tables
 * together, since the same number may appear in a menu, a key table and a prompt.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace {

using platform::Language;

// Installs the resources and resets the language before each test, so one that ended in English
// does not affect the next.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        platform::SetResources(&ProgramResources());
        platform::SetLanguage(Language::Japanese);
    }

    // The item of a command anywhere in the menu.
    static const platform::MenuItem* FindItem(const std::vector<platform::MenuItem>& items,
                                              int command) {
        for (const auto& item : items) {
            // Popups are passed over even if their number matches, because only a real item
            // carries a command the user can choose.
            if (item.command == command && !item.IsPopup())
                return &item;
            // Searches depth first, so if a command appears twice, the first in menu order is
            // returned.
            if (const auto* found = FindItem(item.children, command))
                return found;
        }
        return nullptr;
    }

    static std::string ItemText(int menu, int command) {
        const platform::MenuResource* resource = platform::Resources().Menu(menu);
        const platform::MenuItem* item = resource ? FindItem(resource->items, command) : nullptr;
        // A missing menu or item gives a visible marker, so the comparison fails with a readable
        // text and no null pointer is followed.
        return item ? item->text : "<missing>";
    }
};

// One menu item with its exact text in each language. Where no English exists, both columns hold
// the same Japanese text.
struct TextCase {
    int menu;
    int command;
    const char* japanese;
    const char* english;
};

// English where the program has it, the Japanese text otherwise.
const TextCase kTextCases[] = {
    {130, 32783, "燃料系設定(&F)", "Fuel Setting(&F)"},
    {130, 32921, "負荷系設定", "LOAD Setteing"},
    {130, 32795, "ＱＶ送信(&A)", "QV transmission(&A)"},
    {130, 32789, "ケロル設定(&C)", "Kerrol Setting(&C)"},
    {130, 32791, "燃料マップ（表）\tF4", "Fuel Map (Table)\tF4"},
    {129, 32851, "ファイル出力(&T)", "Text Out(&T)"},
    {129, 32836, "エンジンコード変更", "Engine Code Change(&E)"},
    {129, 32796, "フォント(&L)", "フォント(&L)"},
    {128, 57600, "開く(&N)\tCtrl+N", "Open(&N)\tCtrl+N"},
    {128, 32807, "保存(&A)...", "Save(&S)..."},
    {128, 57664, "ﾊﾞｰｼﾞｮﾝ情報(QV Orx)(&A)...", "&About QV Orx..."},
    {128, 32904, "マップ", "マップ"},
};

TEST_F(ResourcesTest, MenuTextsInBothLanguages) {
    for (const TextCase& c : kTextCases) {
        // ItemText looks the menu up again on each call, so the switch takes effect at once.
        platform::SetLanguage(Language::Japanese);
        EXPECT_EQ(ItemText(c.menu, c.command), c.japanese) << c.menu << "/" << c.command;
        platform::SetLanguage(Language::English);
        EXPECT_EQ(ItemText(c.menu, c.command), c.english) << c.menu << "/" << c.command;
    }
}

// A single "&" marks the next letter or digit as the item's mnemonic; a
// literal ampersand is written "&&". Anything else would show as an underline
// under a blank or lose the ampersand.
void ExpectAmpersandsMeant(const std::vector<platform::MenuItem>& items, int menu) {
    // Covers the titles of popups as well as plain items, since both carry text; the recursion
    // below then goes into their children.
    for (const auto& item : items) {
        const std::string& text = item.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            // An ampersand at the very end gets a zero character as its neighbour, which is not
            // alphanumeric and so fails the check.
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next == '&') {
                // Steps over the second ampersand of a pair. In "Map && Lock" it would otherwise
                // be judged by itself and fail on the blank after it.
                ++i;
                continue;
            }
            // The cast is needed because bytes of Japanese text can be negative as plain char, and
            // passing those to isalnum is undefined.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(next)))
                << menu << "/" << item.command << ": " << text;
        }
        ExpectAmpersandsMeant(item.children, menu);
    }
}

TEST_F(ResourcesTest, MenuAmpersandsAreMnemonicsOrDoubled) {
    for (const Language language : {Language::Japanese, Language::English}) {
        platform::SetLanguage(language);
        for (const int menu : {128, 129, 130})
            ExpectAmpersandsMeant(platform::Resources().Menu(menu)->items, menu);
    }
    platform::SetLanguage(Language::English);
    // Shows the doubled form in a real item: two ampersands in the resource stand for one on
    // screen.
    EXPECT_EQ(ItemText(130, 32916), "Shift Map && Lock Up Setting");
}

// Lists one level only, in menu order. Separators stay in as 0, so the layout tests also fix where
// the groups are divided.
std::vector<int> Commands(const platform::MenuItem& popup) {
    std::vector<int> commands;
    for (const auto& item : popup.children)
        commands.push_back(item.command);
    return commands;
}

TEST_F(ResourcesTest, MenuLayouts) {
    const auto& noDocument = platform::Resources().Menu(128)->items;
    // Sizes are asserted, not just expected, because the lines below index into the list and must
    // not run past its end.
    ASSERT_EQ(noDocument.size(), 3u);
    EXPECT_EQ(Commands(noDocument[0]),
              (std::vector<int>{57600, 32807, 0, 57606, 0, 57616, 0, 57665}));

    const auto& monitor = platform::Resources().Menu(129)->items;
    ASSERT_EQ(monitor.size(), 6u);
    // These titles are the Japanese ones, as the fixture's language is left unchanged, and are
    // compared byte for byte, full-width brackets included.
    EXPECT_EQ(monitor[2].text, "拡大・縮小(&Z)");
    EXPECT_EQ(Commands(monitor[2]), (std::vector<int>{32893, 32894, 32896, 32895}));
    EXPECT_EQ(Commands(monitor[3]), (std::vector<int>{57649, 57650, 57651}));

    const auto& setting = platform::Resources().Menu(130)->items;
    ASSERT_EQ(setting.size(), 9u);
    EXPECT_EQ(setting[1].text, "編集（&E)");
    EXPECT_EQ(setting[4].text, "マップ選択（&G)");
    EXPECT_EQ(Commands(setting[4]),
              (std::vector<int>{32793, 32792, 32852, 32853, 32844, 32845, 32882, 32881, 32821,
                                32822, 32877, 32878, 32791, 32790}));
    EXPECT_EQ(Commands(setting[5]), (std::vector<int>{32794, 32803}));
    EXPECT_EQ(Commands(setting[6]),
              (std::vector<int>{32785, 32848, 32914, 32824, 32784, 32783, 32916, 32917, 32920,
                                32921, 0,     32782, 32787, 32865, 32788, 32863, 32786, 32789,
                                32915, 32919, 32795, 0,     32819, 32817, 32886}));
}

TEST_F(ResourcesTest, ShellStrings) {
    const auto text = [](int id) { return platform::Resources().String(id).value_or("<missing>"); };
    EXPECT_EQ(text(128), "QV-ORX");
    // Newlines divide the parts of this string, so the empty ones must stay to keep the later
    // parts in position.
    EXPECT_EQ(text(129), "Monitor Mode\nMonitor Mode\n\n\n.\nQVCOM Document");
    EXPECT_EQ(text(130), "Setting Mode\nSetting Mode\n\n\n.\nQVCOM Document");
    EXPECT_EQ(text(59143), "目標A/F:        ");
    EXPECT_EQ(text(61705), "ｺﾏﾝﾄﾞの実行に失敗しました。");
    EXPECT_EQ(platform::CommandPrompt(32795), "設定項目を送信します");
    EXPECT_EQ(platform::CommandTooltip(32818), "スケール");
}

struct KeyCase {
    int key;
    unsigned modifiers;
    int command;
};

TEST_F(ResourcesTest, Accelerators) {
    using platform::kModCtrl;
    using platform::kModNone;
    using platform::kModShift;
    // The other function keys are counted from F1, so f1 + 3 is F4, the key that the menu text of
    // 32791 shows.
    const int f1 = platform::key::kF1;
    const KeyCase cases[] = {
        {'N', kModCtrl, 57600},     {'O', kModCtrl, 57601},
        {'P', kModCtrl, 57607},     {f1, kModNone, 57670},
        {f1, kModShift, 57669},     {f1 + 1, kModShift | kModCtrl, 32853},
        {f1 + 2, kModShift, 32877}, {f1 + 3, kModNone, 32791},
        {f1 + 3, kModCtrl, 32790},  {f1 + 4, kModCtrl, 32845},
        {f1 + 5, kModNone, 32882},  {f1 + 5, kModShift, 57681},
    };
    const platform::AcceleratorResource* table = platform::Resources().Accelerators(128);
    ASSERT_NE(table, nullptr);
    // The twelve cases are a sample; the total catches a key being added or lost outside them.
    EXPECT_EQ(table->keys.size(), 20u);
    for (const KeyCase& c : cases) {
        // Stays 0 when no key matches, which fails against any expected command. The loop does not
        // stop early, so the last of two equal keys would win.
        int command = 0;
        for (const auto& key : table->keys) {
            // Modifiers must match exactly: F4 alone gives 32791, while Ctrl+F4 gives 32790.
            if (key.key == c.key && key.modifiers == c.modifiers)
                command = key.command;
        }
        EXPECT_EQ(command, c.command) << c.key << "+" << c.modifiers;
    }
}

TEST_F(ResourcesTest, ComPortDialogTemplate) {
    const platform::DialogTemplate* dialog = platform::Resources().Dialog(151);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "ＣＯＭポートセット");
    std::vector<int> ids;
    for (const auto& control : dialog->controls)
        ids.push_back(control.id);
    // The order counts as well as the set: control 1023 comes first, followed by the buttons 1 and
    // 2.
    EXPECT_EQ(ids, (std::vector<int>{1023, 1, 2}));
    EXPECT_EQ(platform::Resources().Dialog(100)->caption, "ﾊﾞｰｼﾞｮﾝ情報 ");
}

TEST_F(ResourcesTest, StartBitmapsHaveUpAndDownPictures) {
    for (const char* name : {"QVCSET", "FIMONI", "FISET"}) {
        const auto* up = platform::Resources().Bitmap(std::string(name) + "U");
        const auto* down = platform::Resources().Bitmap(std::string(name) + "D");
        // Stops here if either picture is missing, as the checks below dereference both.
        ASSERT_TRUE(up && down) << name;
        EXPECT_FALSE(up->pressed);
        EXPECT_TRUE(down->pressed);
        // Equal sizes let one picture replace the other when the button is pressed without its
        // outline changing.
        EXPECT_EQ(up->size, down->size);
    }
}

// The start buttons are labelled in the language of the run.
TEST_F(ResourcesTest, StartBitmapsAreLabelledInTheLanguageOfTheRun) {
    // The cases mix up and down pictures, so both kinds are shown to carry a label.
    const struct {
        const char* name;
        const char* japanese;
        const char* english;
    } cases[] = {{"QVCSETU", "オンライン通信", "Online Communication"},
                 {"FIMONID", "ログファイル", "Log File"},
                 {"FISETU", "データファイル", "Data File"}};
    for (const auto& c : cases) {
        platform::SetLanguage(Language::Japanese);
        // The bitmap is fetched anew after each switch, because the label belongs to the language
        // in force at the lookup.
        EXPECT_EQ(platform::Resources().Bitmap(c.name)->label, c.japanese);
        platform::SetLanguage(Language::English);
        EXPECT_EQ(platform::Resources().Bitmap(c.name)->label, c.english);
    }
}

}  // namespace
