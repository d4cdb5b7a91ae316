// The 44 scale forms against the rules of their family and against the
// figures the forms are given with.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "document/channels/ChannelKinds.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ChannelTable.h"
#include "resources/ProgramResources.h"
#include "resources/ScaleForms.h"

namespace {

using scaleform::ScaleForm;
using scaleform::ScaleRow;

// The family's summary: launcher, template and the number of channel rows.
struct Member {
    const char* launcher;
    int templateId;
    // AN rows are not counted, so a form and its Analog counterpart have the same figure, 26 for
    // both of model 10.
    int channelRows;
};

// Eleven models times four groups: plain, Extra, Analog and AnalogExtra, with the models in the
// same order in each group. The extra items add one row to a form, but two for models 0 and 5 (20
// becomes 22). The order counts, because the test compares the entries by position.
const Member kMembers[] = {
    {"EditScale10", 392, 26},
    {"EditScale8", 367, 20},
    {"EditScale9", 372, 19},
    {"EditScale7", 358, 20},
    {"EditScale2", 163, 20},
    {"EditScale1", 238, 20},
    {"EditScale0", 234, 20},
    {"EditScale6", 343, 20},
    {"EditScale3", 284, 22},
    {"EditScale4", 309, 18},
    {"EditScale5", 333, 20},
    {"EditScale10Extra", 433, 27},
    {"EditScale8Extra", 427, 21},
    {"EditScale9Extra", 439, 20},
    {"EditScale7Extra", 425, 21},
    {"EditScale2Extra", 431, 21},
    {"EditScale1Extra", 437, 21},
    {"EditScale0Extra", 419, 22},
    {"EditScale6Extra", 423, 21},
    {"EditScale3Extra", 435, 23},
    {"EditScale4Extra", 429, 19},
    {"EditScale5Extra", 421, 22},
    {"EditScale10Analog", 394, 26},
    {"EditScale8Analog", 365, 20},
    {"EditScale9Analog", 373, 19},
    {"EditScale7Analog", 360, 20},
    {"EditScale2Analog", 226, 20},
    {"EditScale1Analog", 240, 20},
    {"EditScale0Analog", 236, 20},
    {"EditScale6Analog", 344, 20},
    {"EditScale3Analog", 286, 22},
    {"EditScale4Analog", 311, 18},
    {"EditScale5Analog", 335, 20},
    {"EditScale10AnalogExtra", 453, 27},
    {"EditScale8AnalogExtra", 447, 21},
    {"EditScale9AnalogExtra", 458, 20},
    {"EditScale7AnalogExtra", 445, 21},
    {"EditScale2AnalogExtra", 451, 21},
    {"EditScale1AnalogExtra", 460, 21},
    {"EditScale0AnalogExtra", 456, 22},
    {"EditScale6AnalogExtra", 443, 21},
    {"EditScale3AnalogExtra", 455, 23},
    {"EditScale4AnalogExtra", 449, 19},
    {"EditScale5AnalogExtra", 441, 22},
};

TEST(ScaleForms, TheFamilyHasItsFortyFourMembersInLauncherOrder) {
    const auto& forms = scaleform::ScaleForms();
    // Has to stop the test on a difference, since the loop below uses one index for both lists.
    ASSERT_EQ(forms.size(), std::size(kMembers));
    for (std::size_t k = 0; k < forms.size(); ++k) {
        const ScaleForm& form = forms[k];
        EXPECT_STREQ(form.launcher, kMembers[k].launcher);
        EXPECT_EQ(form.templateId, kMembers[k].templateId) << form.launcher;
        const auto channelRows = std::count_if(form.rows.begin(), form.rows.end(),
                                               [](const ScaleRow& r) { return !r.IsAnalog(); });
        EXPECT_EQ(channelRows, kMembers[k].channelRows) << form.launcher;
        // The launcher's name says its model and groups.
        const std::string name = "EditScale" + std::to_string(form.model) +
                                 (form.analog ? "Analog" : "") + (form.extra ? "Extra" : "");
        // The name is put together again from the form's own fields: model 3 with both flags gives
        // EditScale3AnalogExtra. A form with a wrong model or flag fails here even when its
        // template id is right.
        EXPECT_EQ(form.launcher, name);
        // Compares addresses, so the search must return this very entry. Two forms with the same
        // model and flags would fail, as only one of them could be found.
        EXPECT_EQ(scaleform::FindScaleForm(form.model, form.analog, form.extra), &form);
    }
    EXPECT_EQ(scaleform::FindScaleForm(11, false, false), nullptr);
}

// The channels a form of the model must show: every channel of the table
// that has scale texts of its own (no empty, blank or analog record), the
// extra items only in the forms with them.
std::set<int> ChannelsToShow(int model, bool extra) {
    // Works out the expected channels from the channel table alone, without looking at any form,
    // so that the forms and the table check each other.
    std::array<ChannelDef, kModelChannels> channels{};
    EXPECT_TRUE(CopyModelChannels(model, channels));
    std::set<int> shown;
    for (int i = 0; i < kModelChannels; ++i) {
        const ChannelDef& channel = channels[i];
        const int kind = channel.m_nKind;
        // A kind below 0 or above kLast marks a record with nothing to show. Analog kinds are left
        // out because their inputs have AN rows, which the test checks separately.
        if (kind < 0 || kind > channelkind::kLast || channelkind::IsAnalog(kind))
            continue;
        // A channel marked as extra is expected only when the form has the extra items; the other
        // channels are expected in both variants.
        if (channel.m_nExtra != 0 && !extra)
            continue;
        shown.insert(i);
    }
    return shown;
}

TEST(ScaleForms, EveryFormShowsEachChannelOfItsUnitOnceAndTheInputsLast) {
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        SCOPED_TRACE(form.launcher);
        std::set<int> channels;
        // A vector, not a set: the inputs must be exactly 0, 1, 2, 3 in that order, so a missing,
        // repeated or swapped AN row fails.
        std::vector<int> inputs;
        std::set<int> ids;
        for (const ScaleRow& row : form.rows) {
            if (row.IsAnalog()) {
                inputs.push_back(row.AnalogInput());
            } else {
                // The insertion reports a repeated channel, which the comparison of the finished
                // sets could not see.
                EXPECT_TRUE(channels.insert(row.channel).second) << row.channel;
                // Once an AN row has been met, no channel row may follow it.
                EXPECT_TRUE(inputs.empty()) << "a channel row after an AN row";
            }
            // Maximum and minimum ids share one set, so a clash is found between any two boxes of
            // the form, also across rows.
            EXPECT_TRUE(ids.insert(row.maxId).second) << row.maxId;
            EXPECT_TRUE(ids.insert(row.minId).second) << row.minId;
            EXPECT_NE(row.maxId, row.minId);
            // Channel rows offer presets; AN rows none.
            EXPECT_EQ(row.maxPresets.empty(), row.IsAnalog()) << row.label.ja;
            EXPECT_EQ(row.minPresets.empty(), row.IsAnalog()) << row.label.ja;
        }
        // Equality catches both a channel the form forgets and one that the unit does not have.
        EXPECT_EQ(channels, ChannelsToShow(form.model, form.extra));
        EXPECT_EQ(inputs, form.analog ? (std::vector<int>{0, 1, 2, 3}) : std::vector<int>{});
        // The first leftRows rows form the left column and the rest the right one; neither column
        // may be empty.
        EXPECT_GT(form.leftRows, 0);
        EXPECT_LT(form.leftRows, static_cast<int>(form.rows.size()));
    }
}

TEST(ScaleForms, ControlIdsFollowTheRulesOfTheirModels) {
    // Models 8-10 number channel i 1400 + 2i and 1401 + 2i; AN n is 1127 + n
    // and 1131 + n (models 8, 9) or 1138 + 2n and 1139 + 2n (model 10).
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        SCOPED_TRACE(form.launcher);
        // The numbering rules hold for models 8 to 10 only; the ids of the lower models follow no
        // such formula here.
        if (form.model < 8)
            continue;
        for (const ScaleRow& row : form.rows) {
            // Counts the inputs from 1, as the AN names do. The value has a meaning for analog
            // rows only and is not used for the others.
            const int n = row.AnalogInput() + 1;
            if (row.IsAnalog() && form.model == 10) {
                // AN1 has 1140 and 1141, AN4 has 1146 and 1147: in model 10 the two boxes of an
                // input are neighbours.
                EXPECT_EQ(row.maxId, 1138 + 2 * n);
                EXPECT_EQ(row.minId, 1139 + 2 * n);
            } else if (row.IsAnalog()) {
                // Here the maxima come as one block and the minima as the next: AN1 has 1128 and
                // 1132, AN4 has 1131 and 1135.
                EXPECT_EQ(row.maxId, 1127 + n);
                EXPECT_EQ(row.minId, 1131 + n);
            } else if (form.templateId != 447 || row.channel != 20) {
                EXPECT_EQ(row.maxId, 1400 + 2 * row.channel);
                EXPECT_EQ(row.minId, 1401 + 2 * row.channel);
            }
        }
    }
    // The one exception: dialog 447's extra row.
    const ScaleForm* form447 = scaleform::FindScaleForm(8, true, true);
    const auto extra = std::find_if(form447->rows.begin(), form447->rows.end(),
                                    [](const ScaleRow& r) { return r.channel == 20; });
    // These are the ids the rule would give to channel 24 (1400 + 48), so new rows in this form
    // must not use the formula blindly.
    EXPECT_EQ(extra->maxId, 1448);
    EXPECT_EQ(extra->minId, 1449);
}

TEST(ScaleForms, FormsOfOneDataExchangeBindTheSameControlsToTheSameTexts) {
    // Dialogs 460, 443 and 445 share one exchange; 238, 437 and 240 that of
    // 358, 425 and 360.
    const auto binding = [](int model, bool analog, bool extra) {
        // Maps each box id to the channel it edits. Being a map, it ignores the order of the rows,
        // and it leaves out labels and presets, in which the forms of different models may differ.
        std::map<int, int> byId;
        for (const ScaleRow& row : scaleform::FindScaleForm(model, analog, extra)->rows) {
            byId[row.maxId] = row.channel;
            byId[row.minId] = row.channel;
        }
        return byId;
    };
    // Models 1, 6 and 7 agree in the form with both groups; in the other three variants only 1 and
    // 7 are compared.
    EXPECT_EQ(binding(1, true, true), binding(6, true, true));
    EXPECT_EQ(binding(1, true, true), binding(7, true, true));
    EXPECT_EQ(binding(1, false, false), binding(7, false, false));
    EXPECT_EQ(binding(1, false, true), binding(7, false, true));
    EXPECT_EQ(binding(1, true, false), binding(7, true, false));
}

// Finds a row by template id and channel; AN rows have channel numbers of their own, such as 103
// for AN4. The reference points into the list of forms, so callers must not keep a changed copy in
// mind.
const ScaleRow& RowOf(int templateId, int channel) {
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        if (form.templateId != templateId)
            continue;
        for (const ScaleRow& row : form.rows) {
            if (row.channel == channel)
                return row;
        }
    }
    // Static, so that the reference returned after a failed search stays valid and the test can go
    // on to its next case.
    static const ScaleRow kNone{};
    ADD_FAILURE() << "no row of channel " << channel << " in " << templateId;
    return kNone;
}

using List = std::vector<std::string>;

struct PresetCase {
    // The form's template id and the channel together pick the row, since the same channel can
    // have other presets in another form: channel 3 has an empty entry among its minima in 343,
    // but among its maxima in 344.
    int templateId;
    int channel;
    List maxPresets;
    List minPresets;
};

// Lists as the forms give them: unsorted, with "000" and empty entries.
const PresetCase kPresetCases[] = {
    {234,
     0,
     {"1000", "2000", "4000", "5000", "6000", "8000", "10000", "12000"},
     {"0", "1000", "2000", "3000", "4000", "5000"}},
    {238, 7, {"2.00", "3.00", "4.00"}, {"000", "0.50", "1.00"}},
    {226,
     1,
     {"20", "2000", "5000", "10000", "20000", "40000", "60000", "65535"},
     {"0", "1000", "2000", "5000", "10000", "20000", "200"}},
    {240, 18, {"10.0", "15.0", "16.0", "20.0"}, {"0", "5.0", "10.0"}},
    {343, 3, {"-200", "-100", "0"}, {"-510", "-400", "-200", "0", ""}},
    {344, 3, {"-200", "-100", "0", "", "", "", ""}, {"-510", "-400", "-200", "0"}},
    {367, 19, {"1.0", "2.0", "3.0", "4.0", "5.0"}, {"0.0", "0.5", "1.0", "1.5", "2.0", ""}},
    {284, 8, {"20", "30", "40", "50", "60"}, {"-25", "-10", "0", "10", "25"}},
    {286, 9, {"20", "30", "40", "50", "60"}, {"0", "5", "10", "15", "20"}},
    {284, 14, {"0", "20", "40", "60", "80", "100", "120"}, {"-30", "-20", "-10", "0", "10", "20"}},
    {394,
     5,
     {"5.0", "10.0", "20.0", "40.0", "50.0", "100.0", "200.0", "255.0"},
     {"0", "5.0", "10.0", "20.0", "30.0"}},
    {392, 21, {"5"}, {"0"}},
    {419, 14, {"30", "50", "80", "120", "200", "255"}, {"0", "10", "20", "30", "40", "50"}},
    {439,
     12,
     {"10.0", "20.0", "40.0", "60.0", "80.0", "100.0"},
     {"0.0", "10.0", "20.0", "30.0", "40.0", "50.0"}},
    {421, 21, {"20", "40", "60", "80", "100", "120"}, {"0", "10", "20", "30", "40", "50"}},
};

TEST(ScaleForms, PresetListsStandAsGiven) {
    for (const PresetCase& c : kPresetCases) {
        const ScaleRow& row = RowOf(c.templateId, c.channel);
        // Whole lists are compared, so the order, the entry "000" and the number of empty entries
        // all count.
        EXPECT_EQ(row.maxPresets, c.maxPresets) << c.templateId << "/" << c.channel;
        EXPECT_EQ(row.minPresets, c.minPresets) << c.templateId << "/" << c.channel;
    }
}

struct LabelCase {
    // Template id and channel pick the row, as in the preset cases.
    int templateId;
    int channel;
    const char* japanese;
    const char* english;  // null: the form has no English template
};

// Labels belong to the form, not to the channel alone. Channel 7 has the same Japanese text in 284
// and 309 but different English ones, and channel 12 of model 9 reads differently in 439, with the
// extra items, and in 372, without them.
const LabelCase kLabelCases[] = {
    {284, 21, "メタリングＯ／Ｐ", "Metering Oil Pump Position"},
    {284, 7, "燃料補正量", "Fuel Correction Amount"},
    {309, 7, "燃料補正量", "Fuel Correction"},
    {311, 12, "ＲＳＣＶ開度", "EACV Position"},
    {286, 103, "アナログ４", "Analog 4"},
    {439, 12, "ＡＡＣ開度", nullptr},
    {372, 12, "ＩＳＣＶ開度", nullptr},
    {421, 21, "ISC開度", nullptr},
    {392, 22, "ＳＬＴ　ＤＵＴＹ", nullptr},
};

TEST(ScaleForms, LabelsInBothLanguages) {
    for (const LabelCase& c : kLabelCases) {
        const ScaleRow& row = RowOf(c.templateId, c.channel);
        EXPECT_STREQ(row.label.ja, c.japanese) << c.templateId;
        // Forms without an English template are checked in Japanese only.
        if (c.english) {
            EXPECT_STREQ(row.label.en, c.english) << c.templateId;
        }
    }
}

// ---- The templates -----------------------------------------------------------

const platform::ControlTemplate* Control(const platform::DialogTemplate& dialog, int id) {
    // Returns the first control with the id, or null, which the callers test before they use the
    // result where a control may be absent.
    for (const platform::ControlTemplate& control : dialog.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

class ScaleTemplates : public ::testing::Test {
protected:
    // The language is a global setting, and these tests switch it. It is put back to Japanese
    // after each one, so the tests that run later do not depend on their order.
    ~ScaleTemplates() override { platform::SetLanguage(platform::Language::Japanese); }
    const platform::DialogTemplate& Template(int id, platform::Language language) {
        // The language has to be set before the lookup, because the same id can lead to a
        // different template in each language.
        platform::SetLanguage(language);
        platform::SetResources(&ProgramResources());
        const platform::DialogTemplate* found = platform::Resources().Dialog(id);
        EXPECT_NE(found, nullptr) << id;
        // An unknown id is reported above, and the caller then gets an empty template that
        // outlives the call, so the test carries on without a null reference.
        static const platform::DialogTemplate kNone{};
        return found ? *found : kNone;
    }
};

struct CaptionCase {
    // Id and language choose the template; the remaining fields are what it must contain.
    int templateId;
    platform::Language language;
    const char* caption;
    const char* font;
    const char* cancel;
    platform::Size size;
};

// Dialogs 394 and 453 are asked for in English but must come with the Japanese caption, font and
// button, as they have no English template. Dialog 311 has both, each with its own size, so a
// layout change in one does not carry over to the other.
const CaptionCase kCaptionCases[] = {
    {234,
     platform::Language::Japanese,
     "モニタースケールセット",
     "ＭＳ Ｐゴシック",
     "ｷｬﾝｾﾙ",
     {337, 231}},
    {392,
     platform::Language::Japanese,
     "モニタスケールセット",
     "ＭＳ Ｐゴシック",
     "ｷｬﾝｾﾙ",
     {326, 267}},
    {394,
     platform::Language::English,
     "モニタスケールセット",
     "ＭＳ Ｐゴシック",
     "ｷｬﾝｾﾙ",
     {334, 299}},
    {284, platform::Language::English, "Monitor Scale Setting", "Arial", "CANCEL", {378, 222}},
    {286, platform::Language::English, "Monitor Scale Setting", "Arial", "CANCEL", {383, 239}},
    {309, platform::Language::English, "Monitor Scale Setting", "Arial", "CANCEL", {343, 191}},
    {311, platform::Language::English, "Monitor Scale setting", "Arial", "CANCEL", {349, 231}},
    {311,
     platform::Language::Japanese,
     "モニタースケールセット",
     "ＭＳ Ｐゴシック",
     "ｷｬﾝｾﾙ",
     {330, 245}},
    {453,
     platform::Language::English,
     "モニタースケールセット",
     "ＭＳ Ｐゴシック",
     "ｷｬﾝｾﾙ",
     {327, 313}},
};

TEST_F(ScaleTemplates, CaptionsFontsButtonsAndSizes) {
    for (const CaptionCase& c : kCaptionCases) {
        const platform::DialogTemplate& dialog = Template(c.templateId, c.language);
        EXPECT_EQ(dialog.caption, c.caption) << c.templateId;
        EXPECT_EQ(dialog.fontFace, c.font) << c.templateId;
        EXPECT_EQ(dialog.fontPointSize, 9);
        EXPECT_EQ(dialog.rect.Width(), c.size.cx) << c.templateId;
        EXPECT_EQ(dialog.rect.Height(), c.size.cy) << c.templateId;
        // Stops the test before the missing button would be read through a null pointer on the
        // next line.
        ASSERT_NE(Control(dialog, platform::kIdCancel), nullptr);
        EXPECT_EQ(Control(dialog, platform::kIdCancel)->text, c.cancel);
        EXPECT_EQ(Control(dialog, platform::kIdOk)->kind, platform::ControlKind::DefPushButton);
    }
}

// What a control covers on screen: a combo box's template holds its list.
platform::Rect Shown(const platform::ControlTemplate& control) {
    // Works on a copy, so the template keeps the height of the opened list. A combo box with its
    // top at 20 counts as ending at 32, whatever its template says.
    platform::Rect rect = control.rect;
    if (control.kind == platform::ControlKind::ComboBox)
        rect.bottom = rect.top + 12;
    return rect;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    // Edges that only touch are no overlap: a control ending at 42 and another starting at 42
    // pass.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(ScaleTemplates, EveryFormLaysOutInsideItselfWithoutOverlaps) {
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        for (platform::Language language :
             {platform::Language::Japanese, platform::Language::English}) {
            const platform::DialogTemplate& dialog = Template(form.templateId, language);
            const auto& controls = dialog.controls;
            for (std::size_t a = 0; a < controls.size(); ++a) {
                const platform::Rect shown = Shown(controls[a]);
                EXPECT_TRUE(shown.left >= 0 && shown.top >= 0 &&
                            shown.right <= dialog.rect.Width() &&
                            shown.bottom <= dialog.rect.Height())
                    << form.templateId << " " << controls[a].text;
                // Starting at a + 1 looks at each pair once and never compares a control with
                // itself.
                for (std::size_t b = a + 1; b < controls.size(); ++b) {
                    EXPECT_FALSE(Overlap(shown, Shown(controls[b])))
                        << form.templateId << ": " << controls[a].text << " / " << controls[b].text;
                }
            }
            // Channel rows are combo boxes, AN rows edit boxes, each row's boxes 16 apart.
            int left = 0;
            for (std::size_t r = 0; r < form.rows.size(); ++r) {
                const ScaleRow& row = form.rows[r];
                const auto* max = Control(dialog, row.maxId);
                const auto* min = Control(dialog, row.minId);
                // Both boxes are needed by the checks below, so a missing one ends the test
                // instead of being read as null.
                ASSERT_TRUE(max && min) << form.templateId;
                const auto kind =
                    row.IsAnalog() ? platform::ControlKind::Edit : platform::ControlKind::ComboBox;
                EXPECT_EQ(max->kind, kind);
                EXPECT_EQ(min->kind, kind);
                EXPECT_EQ(max->rect.top, min->rect.top);
                EXPECT_EQ(max->rect.Width(), 42);
                const bool inLeft = static_cast<int>(r) < form.leftRows;
                if (inLeft) {
                    // Keeps the rightmost edge of the left column's maximum boxes. The left rows
                    // come first in the list, so the value is final by the time the first right
                    // row is compared with it.
                    left = std::max(left, max->rect.right);
                } else {
                    EXPECT_GT(max->rect.left, left) << form.templateId;
                }
                // The first row of each column has no row above it in that column. At r equal to
                // leftRows the previous row is the bottom of the left column, and the distance
                // would be meaningless.
                if (r > 0 && static_cast<int>(r) != form.leftRows) {
                    EXPECT_EQ(max->rect.top - Control(dialog, form.rows[r - 1].maxId)->rect.top,
                              16);
                }
            }
        }
    }
}

TEST_F(ScaleTemplates, LabelsOfDialog419ArePlaceholdersFilledAtRunTime) {
    const platform::DialogTemplate& dialog = Template(419, platform::Language::Japanese);
    for (int i = 0; i < 22; ++i) {
        const auto* label = Control(dialog, 1247 + i);
        // The number is padded to two digits: i = 5 is control 1252 with "item05", i = 21 is 1268
        // with "item21". The 22 labels match the 22 channel rows of this form.
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text, "item" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    }
    // The counterpart: in dialog 431 the control with the same id already has its real text in the
    // template.
    const auto* extraLabel = Control(Template(431, platform::Language::Japanese), 1267);
    ASSERT_NE(extraLabel, nullptr);
    EXPECT_EQ(extraLabel->text, "O2 F/B係数");
}

}  // namespace
