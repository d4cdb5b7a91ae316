// The templates of the setup dialogs as the program's resources hold them:
// titles and labels in both languages, and for every field of the tables a
// control of its kind, with a parse order that names each edit once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "resources/SetupDialogTable.h"

namespace {

using platform::ControlKind;
using platform::Language;

// Switches the global language and resource set before the lookup, so the language asked for stays
// in force after the call. A missing id records a failure and yields the empty static template:
// the function returns a reference, so it needs something that outlives the call and cannot use a
// fatal ASSERT, which works only in void functions.
const platform::DialogTemplate& TemplateIn(Language language, int id) {
    platform::SetLanguage(language);
    platform::SetResources(&ProgramResources());
    const platform::DialogTemplate* found = platform::Resources().Dialog(id);
    EXPECT_NE(found, nullptr) << id;
    static const platform::DialogTemplate kNone;
    return found ? *found : kNone;
}

// Kind and text must both match exactly, so a two-line label has to be given with its line break,
// and a group box with the right text does not stand in for a static.
bool HasText(const platform::DialogTemplate& dialog, ControlKind kind, const std::string& text) {
    return std::any_of(
        dialog.controls.begin(), dialog.controls.end(),
        [&](const platform::ControlTemplate& c) { return c.kind == kind && c.text == text; });
}

// Puts the language back for the tests that follow.
class SetupTemplates : public ::testing::Test {
protected:
    // Runs after each test of the fixture, even one that a failed ASSERT cut short, so an English
    // lookup cannot leak into later tests.
    ~SetupTemplates() override { platform::SetLanguage(Language::Japanese); }
};

// One dialog id with the caption expected under each language.
struct TitleCase {
    int id;
    const char* japanese;
    const char* english;  // the Japanese title where the dialog has no English form
};

// Equal strings in both columns are a real expectation: 352 must keep its Japanese caption under
// English, while 489 carries an English caption under both.
const TitleCase kTitles[] = {
    {258, "回転系設定", "RPM SYSTEM"},
    {135, "回転系設定", "RPM SYSTEM"},
    {352, "回転系設定", "回転系設定"},
    {308, "回転系設定", "RPM SETUP"},
    {374, "回転系設定", "回転系設定"},
    {396, "回転系設定", "回転系設定"},
    {261, "ウォーニングランプ設定", "WARNING LAMP SETUP"},
    {260, "ウォーニングランプ設定", "WARNING LAMP SETUP"},
    {136, "ウォーニングランプ設定", "WARNING LAMP SETUP"},
    {347, "ウォーニングランプ設定", "ウォーニングランプ設定"},
    {369, "ウォーニングランプ設定", "ウォーニングランプ設定"},
    {405, "ウォーニングランプ設定", "ウォーニングランプ設定"},
    {489, "QV KERROL SETTING", "QV KERROL SETTING"},
    {138, "Ｏ２フィードバック設定", "O2 FEED BACK SETUP"},
    {141, "ブースト設定", "BOOST SETUP"},
    {298, "ブーストコントロール", "BOOST CONTOROL"},
    {214, "ＩＤＬＥ－ＩＧ停止", "IDLE-IG STOP"},
    {262, "圧力センサ設定", "PRESSURE SENSOR SETUP"},
    {297, "ファン設定", "ファン設定"},
    {415, "ＦＡＮ設定", "ＦＡＮ設定"},
    {398, "ロックアップ設定", "ロックアップ設定"},
};

// Each row is looked up twice, and TemplateIn switches the language between the two. The checks
// are non-fatal, so one wrong caption does not hide the rows after it.
TEST_F(SetupTemplates, TitlesInBothLanguages) {
    for (const TitleCase& c : kTitles) {
        EXPECT_EQ(TemplateIn(Language::Japanese, c.id).caption, c.japanese) << c.id;
        EXPECT_EQ(TemplateIn(Language::English, c.id).caption, c.english) << c.id;
    }
}

// Unlike a title row, a label row checks a single language, the one named in it.
struct LabelCase {
    int id;
    Language language;
    ControlKind kind;
    const char* text;
};

const LabelCase kLabels[] = {
    {396, Language::Japanese, ControlKind::Static, "燃料ｶｯﾄ復帰回転（A/C In-Gear)"},
    {258, Language::English, ControlKind::Static, "(A/C ON))\nFUEL CUT RETURN RPM"},
    {308, Language::Japanese, ControlKind::Static, "バイパスコントロール\nソレノイド"},
    {261, Language::English, ControlKind::GroupBox, "INJECTIOR VALUE (OPEN RATE)"},
    {261, Language::Japanese, ControlKind::Static, "ｍｓｅｃ"},
    {347, Language::Japanese, ControlKind::Static, "Hz"},
    {136, Language::Japanese, ControlKind::GroupBox, "ｲﾝｼﾞｪｸﾀｰ/ｴｱﾌﾛ/ｱﾗｰﾑ"},
    {369, Language::Japanese, ControlKind::CheckBox, "レギュラー判定停止"},
    {405, Language::Japanese, ControlKind::Static, "ノッキング点滅時間"},
    {138, Language::English, ControlKind::CheckBox, "NO O2 FEED BACK"},
    {141, Language::Japanese, ControlKind::Static, "デューティ"},
    {298, Language::English, ControlKind::Static, "SECONDARY"},
    {214, Language::Japanese, ControlKind::Static, "ＩＤＬＥ点火時期"},
    {262, Language::English, ControlKind::GroupBox, "DATA 5"},
    {297, Language::Japanese, ControlKind::Static, "ＦＡＮ１ ＯＮ水温\n（A/C ＯＮ時）"},
    {415, Language::Japanese, ControlKind::Static, "FAN OFF 吸気温"},
    {398, Language::Japanese, ControlKind::CheckBox, "フルロックアップモードを設定しない"},
    {489, Language::Japanese, ControlKind::CheckBox, "Check 13"},
};

TEST_F(SetupTemplates, LabelsAsTheUserReadsThem) {
    for (const LabelCase& c : kLabels)
        EXPECT_TRUE(HasText(TemplateIn(c.language, c.id), c.kind, c.text)) << c.id << " " << c.text;
}

// There is no default label, so a compiler that warns about unhandled enumerators can point here
// when a new control kind is added. Edit leaves the switch to reach the final return, which also
// gives a value outside the enumerators a defined result.
ControlKind KindOf(setupdlg::Control control) {
    switch (control) {
        case setupdlg::Control::Check:
            return ControlKind::CheckBox;
        case setupdlg::Control::Radio:
            return ControlKind::RadioButton;
        case setupdlg::Control::Edit:
            break;
    }
    return ControlKind::Edit;
}

// Walks each dialog table against its Japanese template. Fields are matched to controls by id,
// then compared by kind, while the orders of the edits are gathered to be checked as one set per
// dialog.
TEST_F(SetupTemplates, EveryFieldHasItsControlAndEachEditItsOwnPlaceInTheParseOrder) {
    for (const setupdlg::Dialog& table : setupdlg::SetupDialogTables()) {
        const platform::DialogTemplate& dialog = TemplateIn(Language::Japanese, table.templateId);
        std::vector<int> orders;
        for (const setupdlg::Field& field : table.fields) {
            const auto found =
                std::find_if(dialog.controls.begin(), dialog.controls.end(),
                             [&](const platform::ControlTemplate& c) { return c.id == field.id; });
            // Fatal because the iterator is dereferenced next. A miss ends the whole test, so the
            // tables after this one go unchecked in that run.
            ASSERT_NE(found, dialog.controls.end()) << table.templateId << " " << field.id;
            EXPECT_EQ(found->kind, KindOf(field.control)) << table.templateId << " " << field.id;
            // Check boxes and radio buttons add nothing here, so their order values are not
            // tested.
            if (field.control == setupdlg::Control::Edit)
                orders.push_back(field.order);
        }
        // The table may list its edits in another sequence than they are parsed, so the numbers
        // are sorted before being compared with 1, 2, 3 and so on. Orders 1, 2, 2 fail at the
        // third place, which expects 3; orders 1, 3 fail at the second.
        std::sort(orders.begin(), orders.end());
        for (std::size_t i = 0; i < orders.size(); ++i)
            EXPECT_EQ(orders[i], static_cast<int>(i) + 1) << table.templateId;
        // The two buttons are looked for by their platform ids, apart from the loop over the
        // table's fields.
        for (const int button : {platform::kIdOk, platform::kIdCancel}) {
            EXPECT_TRUE(std::any_of(dialog.controls.begin(), dialog.controls.end(),
                                    [&](const auto& c) { return c.id == button; }))
                << table.templateId;
        }
    }
}

}  // namespace
