#include <gtest/gtest.h>

#include "tests/document/files/settings_dat_reference.h"
#include "tests/document/files/settings_fixture.h"

namespace {

using namespace settingstest;

// Values the loaders must overwrite, clear or leave alone, none of them 0.
void Prefill(CQVCOMDoc& doc) {
    doc.m_abFuelSetting.fill(0xE1);
    doc.m_abIgnitionSetting.fill(0xE2);
    doc.m_abRevSetting.fill(0xE3);
    for (MapTable* map : {&doc.m_mapIgnition, &doc.m_mapInjection, &doc.m_mapVvtIn, &doc.m_mapFuel,
                          &doc.m_mapVvtEx}) {
        map->fill(0x1E4);
    }
    doc.m_axisA.awLoad.fill(0xE5E5);
    doc.m_axisA.awRpm.fill(0xE6E6);
    doc.m_abWarningSetting.anFlag.fill(0xE7);
    doc.m_abWarningSetting.awValue.fill(0xE8E8);
    doc.m_abWarningSetting.abTime.fill(0xE9);
    doc.m_abPressureSensor.bySelect = 0xEA;
    doc.m_abPressureSensor.awTable.fill(0xEBEB);
    doc.m_awAirFlowAxis.fill(0xECEC);
    for (auto& set : doc.m_awAirFlowData)
        set.fill(0xEDED);
    doc.m_byAirFlowSelect = 0xEE;
    doc.m_abO2Feedback = {0xEF, 0xF0F0};
    doc.m_abIdleIg = 0xF1;
    doc.m_anKerrolLock.fill(0xF2);
    doc.m_byUnitInfo = 0xF3;
    doc.m_abBoostSetting.fill(0xF4);
    doc.m_astrAirFlowMemo.fill("before");
}

std::string CodeOf(int model) {
    return "T0" + std::to_string(model) + "-0";
}

// A file of the model's minimum size, every byte a loader takes in its
// pattern, the model's engine code at its own place.
Bytes DatFile(int model, const datref::DatReference& reference) {
    Bytes file(datref::kMinimumSizes[model], 0);
    const std::string code = CodeOf(model) + "   ";
    std::copy_n(code.begin(), 8, file.begin() + datref::kOffsets[model][47]);
    for (const auto& place : reference.map.places)
        file.at(place.offset) = settingsref::Pattern(place.offset, place.block);
    return file;
}

class DatModelTest : public SettingsFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(DatModelTest, EveryColumnLandsWhereItsTableSaysWithTheModelsClearing) {
    const int model = GetParam();
    const datref::DatReference reference = datref::ReferenceOf(model);
    const Bytes file = DatFile(model, reference);
    WriteFile("old.dat", file);
    Prefill(Doc());
    std::vector<int> kept;
    for (const auto& byte : reference.kept)
        kept.push_back(byte(Doc()));
    std::string shownFirst;
    toolkit.ExpectDialog(kEngineCodeDialog, [&shownFirst, model](platform::Dialog& dialog) {
        shownFirst = dialog.GetItemText(kCodeCombo);
        dialog.SetItemText(kCodeCombo, CodeOf(model));
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });

    CQVCOMDoc& doc = Open("old.dat");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc.m_nUnitModel, model);
    EXPECT_EQ(doc.m_strEngineCode, CodeOf(model) + "   ");
    EXPECT_EQ(doc.GetFilePath(), PathOf("old.dat"));
    // The code is looked for where model 0 keeps it, whatever the file's model.
    if (model == 0) {
        EXPECT_EQ(shownFirst, "T00-0   ");
    }
    for (const auto& place : reference.map.places)
        EXPECT_EQ(place.byte(doc), file.at(place.offset)) << "file offset " << place.offset;
    for (std::size_t i = 0; i < reference.cleared.size(); ++i)
        EXPECT_EQ(reference.cleared[i](doc), 0) << "cleared value " << i;
    for (std::size_t i = 0; i < reference.kept.size(); ++i)
        EXPECT_EQ(reference.kept[i](doc), kept[i]) << "kept value " << i;
    for (const std::string& memo : doc.m_astrAirFlowMemo)
        EXPECT_EQ(memo, reference.memosBlank ? std::string(30, ' ') : "before");
}

INSTANTIATE_TEST_SUITE_P(Models, DatModelTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

TEST_F(SettingsFileTest, TheEngineCodeDialogListsTheTableWithNothingSelected) {
    WriteEngineCodes("T00-0 0 0\nT01-0 1 0\nT02-0 2 0\n");
    WriteFile("old.dat", DatFile(0, datref::ReferenceOf(0)));
    std::vector<std::string> items;
    int selected = 0;
    toolkit.ExpectDialog(kEngineCodeDialog, [&](platform::Dialog& dialog) {
        for (int i = 0; i < dialog.ComboCount(kCodeCombo); ++i)
            items.push_back(dialog.ComboItem(kCodeCombo, i));
        selected = dialog.ComboGetSel(kCodeCombo);
        return platform::kIdCancel;
    });
    Open("old.dat");
    EXPECT_EQ(items, (std::vector<std::string>{"T00-0", "T01-0", "T02-0"}));
    EXPECT_EQ(selected, -1);
}

TEST_F(SettingsFileTest, AKnockAlarmWordKeepsBothBytes) {
    Bytes file = DatFile(0, datref::ReferenceOf(0));
    file.at(1545) = 0x23;
    file.at(1546) = 0x01;
    WriteFile("old.dat", file);
    ExpectEngineCode("T00-0");
    EXPECT_EQ(Open("old.dat").m_abWarningSetting.awValue[2], 0x0123);
}

struct RefusedCase {
    const char* name;
    std::size_t size;
    const char* code;  // typed in the dialog; null: the dialog is not shown
    const char* message;
};

const RefusedCase kRefused[] = {
    {"LongerThanAnyModel", 1930, nullptr, kInvalidFile},
    {"ShorterThanModel1Needs", 1928, "T01-0", kInvalidFile},
    {"ShorterThanModel0Needs", 1616, "T00-0", kInvalidFile},
    {"ShorterThanModel2Needs", 1895, "T02-0", kInvalidFile},
    {"ModelWithoutAnOldFormat", 1929, "T03-0", kInvalidFile},
    {"UnsupportedCode", 1929, "NOSUCH", kUnsupportedCode},
    {"LongerThanACode", 1929, "T00-0XYZW", kUnsupportedCode},
};

class DatRefusedTest : public SettingsFileTest,
                       public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DatRefusedTest, SaysWhyAndLoadsNothing) {
    const RefusedCase& c = GetParam();
    WriteFile("old.dat", Bytes(c.size, 0x5A));
    Doc().m_mapFuel.fill(7);
    if (c.code != nullptr)
        ExpectEngineCode(c.code);
    toolkit.ExpectMessageBox(platform::kIdOk, c.message);

    CQVCOMDoc& doc = Open("old.dat");
    EXPECT_EQ(doc.m_nOpenCancelled, 1);
    EXPECT_EQ(doc.m_mapFuel[0], 7);
    EXPECT_EQ(doc.GetFilePath(), "");
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DatRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, CancellingTheEngineCodeCancelsTheOpen) {
    WriteFile("old.DAT", DatFile(0, datref::ReferenceOf(0)));
    Doc().m_mapFuel.fill(7);
    ExpectEngineCodeCancelled();

    CQVCOMDoc& doc = Open("old.DAT");
    EXPECT_EQ(doc.m_nOpenCancelled, 1);
    EXPECT_EQ(doc.m_mapFuel[0], 7);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
