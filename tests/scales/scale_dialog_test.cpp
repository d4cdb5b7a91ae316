// The scale dialogs as the user meets them: filled from the document, the
// texts handed back as the boxes hold them, Cancel taking nothing back.

#include <map>
#include <set>

#include "platform/headless/headless_dialog.h"
#include "resources/ScaleForms.h"
#include "scales/ScaleCommand.h"
#include "scales/ScaleTexts.h"
#include "tests/scales/scale_fixture.h"

namespace {

using platform::headless::HeadlessToolkit;
using scaleform::ScaleForm;
using scaleform::ScaleRow;

// Collects the text of each control by id. It has to run inside a dialog handler, while the dialog
// and its headless peer exist.
std::map<int, std::string> ShownTexts(platform::Dialog& dialog) {
    std::map<int, std::string> texts;
    for (const auto& [id, control] : HeadlessToolkit::PeerOf(dialog).Controls())
        texts[id] = dialog.GetItemText(id);
    return texts;
}

// The document text a row's maximum box is bound to. Analog rows index their own arrays by input
// number, 0 for AN1, and the others index the scale texts by channel. MinText follows the same
// rule.
const std::string& MaxText(const CQVCOMDoc& doc, const ScaleRow& row) {
    return row.IsAnalog() ? doc.m_astrAnalogMax[row.AnalogInput()]
                          : doc.m_astrScaleMax[row.channel];
}

const std::string& MinText(const CQVCOMDoc& doc, const ScaleRow& row) {
    return row.IsAnalog() ? doc.m_astrAnalogMin[row.AnalogInput()]
                          : doc.m_astrScaleMin[row.channel];
}

// Clicks OK, which hands the box texts back to the document, then returns the result with which
// the handler ends the dialog.
int PressOk(platform::Dialog& dialog) {
    dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
    return platform::kIdOk;
}

TEST_F(ScaleTest, EveryFormShowsTheBuiltTextsAndHandsThemBackUnchangedOnOk) {
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        SCOPED_TRACE(form.launcher);
        UseUnit(form.model, form.analog ? 1 : 0, form.extra ? 1 : 0);
        std::map<int, std::string> shown;
        std::array<std::string, kMonitorChannels> builtMax, builtMin;
        std::array<std::string, kAnalogInputs> builtAnalogMax, builtAnalogMin;
        // The handler runs inside EditScale, after the texts are built and before OK takes them
        // back. The copies made here are therefore the texts as built, and the comparisons below
        // would show any that the round trip altered.
        toolkit.ExpectDialog(form.templateId, [&](platform::Dialog& dialog) {
            shown = ShownTexts(dialog);
            builtMax = doc->m_astrScaleMax;
            builtMin = doc->m_astrScaleMin;
            builtAnalogMax = doc->m_astrAnalogMax;
            builtAnalogMin = doc->m_astrAnalogMin;
            return PressOk(dialog);
        });
        // EditScale returns 1 after OK and 2 after Cancel.
        EXPECT_EQ(scales::EditScale(*doc, form), 1);
        EXPECT_EQ(doc->m_astrScaleMax, builtMax);
        EXPECT_EQ(doc->m_astrScaleMin, builtMin);
        EXPECT_EQ(doc->m_astrAnalogMax, builtAnalogMax);
        EXPECT_EQ(doc->m_astrAnalogMin, builtAnalogMin);
        for (const ScaleRow& row : form.rows) {
            // Without this check, a row whose text was never built would pass as an empty box
            // matching an empty string.
            EXPECT_FALSE(MaxText(*doc, row).empty()) << row.label.ja;
            EXPECT_EQ(shown[row.maxId], MaxText(*doc, row)) << row.label.ja;
            EXPECT_EQ(shown[row.minId], MinText(*doc, row)) << row.label.ja;
        }
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(ScaleTest, EveryBoxHandsBackToItsOwnTextAlone) {
    // Texts such as "max 5" are no numbers, so the parser refuses them with message boxes that
    // this test does not care about.
    IgnoreMessageBoxes();
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        SCOPED_TRACE(form.launcher);
        UseUnit(form.model, form.analog ? 1 : 0, form.extra ? 1 : 0);
        // Built here only to have a copy from before the dialog opens; it shows later that
        // channels without a row were left alone.
        scales::BuildScaleTexts(*doc);
        const auto builtMax = doc->m_astrScaleMax;
        toolkit.ExpectDialog(form.templateId, [&](platform::Dialog& dialog) {
            for (const ScaleRow& row : form.rows) {
                // The text names its side and its channel, so two boxes bound to each other's text
                // would be noticed. For channel 5 the boxes get "max 5" and "min 5". The texts
                // stay as typed in the document even though the parser refuses them.
                dialog.SetItemText(row.maxId, "max " + std::to_string(row.channel));
                dialog.SetItemText(row.minId, "min " + std::to_string(row.channel));
            }
            return PressOk(dialog);
        });
        EXPECT_EQ(scales::EditScale(*doc, form), 1);
        std::set<int> shownChannels;
        for (const ScaleRow& row : form.rows) {
            EXPECT_EQ(MaxText(*doc, row), "max " + std::to_string(row.channel));
            EXPECT_EQ(MinText(*doc, row), "min " + std::to_string(row.channel));
            shownChannels.insert(row.channel);
        }
        // Channels without a row keep what was built for them.
        for (int i = 0; i < kMonitorChannels; ++i) {
            if (!shownChannels.count(i)) {
                EXPECT_EQ(doc->m_astrScaleMax[i], builtMax[i]) << i;
            }
        }
    }
}

TEST_F(ScaleTest, CancelTakesNothingBackAndKeepsTheRepairedWords) {
    UseUnit(0);
    // Both words are cut at the opening, before Cancel, so the cuts stay: 300 becomes 276, shown
    // as 2.00, and 230 becomes 205, shown as 175. The typed 9000 is dropped and the text remains
    // the 10000 that was built.
    doc->m_awScaleMax[10] = 300;  // boost above its top word
    doc->m_awScaleMax[12] = 230;  // water temperature above 175
    toolkit.ExpectDialog(234, [](platform::Dialog& dialog) {
        dialog.SetItemText(1002, "9000");
        return platform::kIdCancel;
    });
    EXPECT_EQ(scales::EditScale(*doc, *scaleform::FindScaleForm(0, false, false)), 2);
    EXPECT_EQ(doc->m_awScaleMax[10], 276);
    EXPECT_EQ(doc->m_awScaleMax[12], 205);
    EXPECT_EQ(doc->m_astrScaleMax[0], "10000");
    EXPECT_EQ(doc->m_astrScaleMax[10], "2.00");
    EXPECT_EQ(doc->m_astrScaleMax[12], "175");
}

TEST_F(ScaleTest, ComboBoxesSelectOnlyAPresetEqualToTheirText) {
    UseUnit(0);
    // "100" is the beginning of "1000", so a search by prefix would select that preset, and OK
    // could then turn 100 into 1000.
    doc->m_awScaleMax[0] = 100;  // beside the presets "1000" and "10000"
    doc->m_awScaleMin[0] = 0;
    doc->m_awScaleMax[13] = 205;  // 175: no preset of the intake temperature
    toolkit.ExpectDialog(234, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(1002), "100");
        EXPECT_EQ(dialog.ComboGetSel(1002), -1);
        EXPECT_EQ(dialog.GetItemText(1004), "0");
        EXPECT_EQ(dialog.ComboGetSel(1004), 0);  // "0" is the first MIN preset
        EXPECT_EQ(dialog.GetItemText(1032), "175");
        EXPECT_EQ(dialog.ComboGetSel(1032), -1);
        return PressOk(dialog);
    });
    scales::EditScale(*doc, *scaleform::FindScaleForm(0, false, false));
    EXPECT_EQ(doc->m_awScaleMax[0], 100);
    EXPECT_EQ(doc->m_awScaleMax[13], 205);
}

TEST_F(ScaleTest, TypedTextsReachTheParser) {
    UseUnit(0);
    toolkit.ExpectDialog(234, [](platform::Dialog& dialog) {
        // Neither text has to be in the list: 175 + 30 gives word 205, and -30 + 30 gives word 0,
        // the lowest.
        dialog.SetItemText(1030, "175");  // water temperature maximum, no preset
        dialog.SetItemText(1031, "-30");
        return PressOk(dialog);
    });
    scales::EditScale(*doc, *scaleform::FindScaleForm(0, false, false));
    EXPECT_EQ(doc->m_astrScaleMax[12], "175");
    EXPECT_EQ(doc->m_awScaleMax[12], 205);
    EXPECT_EQ(doc->m_awScaleMin[12], 0);
}

TEST_F(ScaleTest, PresetsAreOfferedInTheirListOrder) {
    UseUnit(6);
    toolkit.ExpectDialog(343, [](platform::Dialog& dialog) {
        std::vector<std::string> items;
        // The empty last entry is counted and offered like any other, and the items are not sorted
        // or cleaned up on the way into the box.
        for (int i = 0; i < dialog.ComboCount(1013); ++i)
            items.push_back(dialog.ComboItem(1013, i));
        EXPECT_EQ(items, (std::vector<std::string>{"-510", "-400", "-200", "0", ""}));
        return platform::kIdCancel;
    });
    scales::EditScale(*doc, *scaleform::FindScaleForm(6, false, false));
}

TEST_F(ScaleTest, Dialog419IsLabelledWithTheChannelsFourthNames) {
    UseUnit(0, 0, 1);
    // The label ids run from 1247 by channel, so channel 3 has label 1250. The changed name has to
    // appear there, which proves that the labels come from the channel table and not from the
    // template.
    doc->m_aChannel[3].m_astrName[3] = "fourth name";
    toolkit.ExpectDialog(419, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(1247), "エンジン回転数");
        EXPECT_EQ(dialog.GetItemText(1250), "fourth name");
        EXPECT_EQ(dialog.GetItemText(1261), "ﾉｯｸﾚﾍﾞﾙ");  // where the templates read ノックレベル
        EXPECT_EQ(dialog.GetItemText(1267), "Ｏ２ Ｆ/Ｂ係数");
        EXPECT_EQ(dialog.GetItemText(1268), "ＡＡＣ開度");
        return PressOk(dialog);
    });
    EXPECT_EQ(scales::EditScale(*doc, *scaleform::FindScaleForm(0, false, true)), 1);
    // Labels are only shown: OK must not write them back into the channel table.
    EXPECT_EQ(doc->m_aChannel[3].m_astrName[3], "fourth name");
}

}  // namespace
