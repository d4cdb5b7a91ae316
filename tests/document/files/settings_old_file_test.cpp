// Settings files of earlier versions, which end before the memos or before
// the extension block: they open for every unit, what they hold is loaded,
// what they lack holds a new document's values, and a save asks first.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/document/files/settings_fixture.h"

namespace {

using namespace settingstest;
using settingsref::FileMap;
using settingsref::UnitCase;

constexpr char kSaveQuestion[] = "このファイルにない項目は初期値で保存されます。保存しますか？";
constexpr std::size_t kMemos = 2731;
constexpr std::size_t kMemoBytes = 30;

FileMap OldWholeFile(const UnitCase& unit) {
    FileMap map = settingsref::FixedPart(unit);
    settingsref::AddExtensionBlock(map, unit.extBase);
    return map;
}

const UnitCase& OldUnitOf(int model) {
    for (const UnitCase& unit : settingsref::kUnits) {
        if (unit.model == model)
            return unit;
    }
    throw std::logic_error("no such unit");
}

Bytes Cut(const UnitCase& unit, std::size_t length) {
    Bytes file = settingsref::BuildFile(unit, OldWholeFile(unit));
    file.resize(length);
    return file;
}

Bytes FloatBytes(float value) {
    Bytes bytes(4);
    settingsref::PutFloat(bytes, 0, value);
    return bytes;
}

// ---- Opening -----------------------------------------------------------------------

struct OldFileCase {
    UnitCase unit;
    bool withMemos;  // the file ends before the extension block, else before the memos
    std::size_t Length() const { return withMemos ? unit.extBase : kMemos; }
    friend void PrintTo(const OldFileCase& c, std::ostream* os) {
        *os << c.unit.name << (c.withMemos ? " with memos" : " without memos");
    }
};

std::vector<OldFileCase> EveryOldFile() {
    std::vector<OldFileCase> cases;
    for (const UnitCase& unit : settingsref::kUnits) {
        cases.push_back({unit, false});
        cases.push_back({unit, true});
    }
    return cases;
}

class OldFileTest : public SettingsFileTest, public ::testing::WithParamInterface<OldFileCase> {};

// Opened into a document that held the unit's whole file before: what the
// old file lacks does not keep the earlier file's values.
TEST_P(OldFileTest, OpensWithWhatItHoldsAndANewDocumentsValuesForTheRest) {
    const OldFileCase& c = GetParam();
    const FileMap map = OldWholeFile(c.unit);
    WriteFile("whole.hd1", settingsref::BuildFile(c.unit, map));
    ASSERT_EQ(Open("whole.hd1").m_nOpenCancelled, 0);
    const Bytes file = Cut(c.unit, c.Length());
    WriteFile("old.hd1", file);

    CQVCOMDoc& doc = Open("old.hd1");

    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc.m_nUnitModel, c.unit.model);
    EXPECT_EQ(doc.GetFilePath(), PathOf("old.hd1"));
    for (const auto& place : map.places) {
        const int expected = place.offset < file.size() ? file[place.offset] : 0;
        EXPECT_EQ(place.byte(doc), expected) << "file offset " << place.offset;
    }
    for (std::size_t k = 0; k < 5; ++k) {
        const bool blank = !c.withMemos || (k == 4 && settingsref::Memo5Covered(c.unit));
        EXPECT_EQ(doc.m_astrAirFlowMemo[k],
                  blank ? std::string(kMemoBytes, ' ') : settingsref::Memos()[k].utf8)
            << "memo " << k + 1;
    }
    EXPECT_EQ(doc.m_byExtSettings, 0);
    EXPECT_EQ(doc.m_aExtVariant, ExtVariantTable[0]);
    EXPECT_EQ(doc.m_IdleD.afPressure, (std::array<float, 5>{0, 0, 0, 0, -760.0f}));
    EXPECT_EQ(doc.m_nExtBase, static_cast<int>(c.unit.extBase));
}

INSTANTIATE_TEST_SUITE_P(Units, OldFileTest, ::testing::ValuesIn(EveryOldFile()),
                         [](const auto& info) {
                             return std::string(info.param.unit.name) +
                                    (info.param.withMemos ? "WithMemos" : "WithoutMemos");
                         });

// ---- Saving ------------------------------------------------------------------------

class OldFileSaveTest : public SettingsFileTest, public ::testing::WithParamInterface<int> {
protected:
    const UnitCase& Unit() const { return OldUnitOf(GetParam()); }

    // The unit's file of an earlier version, ending before the memos, opened.
    CQVCOMDoc& OpenOld() {
        WriteFile("old.hd1", Cut(Unit(), kMemos));
        CQVCOMDoc& doc = Open("old.hd1");
        EXPECT_EQ(doc.m_nOpenCancelled, 0);
        return doc;
    }
    // Save, with the name given in the dialog.
    void Save(CQVCOMDoc& doc, const std::string& name) {
        toolkit.ExpectFileDialog([this, name](platform::FileDialogRequest& request) {
            request.path = PathOf(name);
            return true;
        });
        EXPECT_TRUE(doc.OnCommand(cmdid::kSave));
    }

    // The whole layout of the unit: the old file's bytes, blank memos where the
    // unit's blocks leave them, zero for every block the old file lacked,
    // the extension flag 0 and IDLE-D's fifth point "none".
    Bytes WholeLayoutOfTheOldFile() const {
        Bytes expected(Unit().length, 0);
        const Bytes old = Cut(Unit(), kMemos);
        std::copy(old.begin(), old.end(), expected.begin());
        const std::size_t memos = settingsref::Memo5Covered(Unit()) ? 4 : 5;
        std::fill_n(expected.begin() + kMemos, memos * kMemoBytes, ' ');
        const Bytes none = FloatBytes(-760.0f);
        std::copy(none.begin(), none.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(Unit().extBase + 48 + 16));
        return expected;
    }
};

TEST_P(OldFileSaveTest, YesWritesTheWholeLayout) {
    CQVCOMDoc& doc = OpenOld();
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);

    Save(doc, "saved.hd1");

    EXPECT_EQ(FirstDifference(ReadFile("saved.hd1"), WholeLayoutOfTheOldFile()), std::nullopt);
    EXPECT_EQ(toolkit.MessageBoxes().back().style & 0xF, platform::mb::kYesNo);
    EXPECT_EQ(doc.GetFilePath(), PathOf("saved.hd1"));
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

TEST_P(OldFileSaveTest, NoWritesNothing) {
    CQVCOMDoc& doc = OpenOld();
    WriteFile("saved.hd1", {'o', 'l', 'd'});
    toolkit.ExpectMessageBox(platform::kIdOk, "ファイルを上書きしてもよいですか？");
    toolkit.ExpectMessageBox(platform::kIdNo, kSaveQuestion);

    Save(doc, "saved.hd1");

    EXPECT_EQ(ReadFile("saved.hd1"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(doc.GetFilePath(), PathOf("old.hd1"));
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// The file saved holds every block: opened again it asks nothing, nor does a
// whole file opened after the old one.
TEST_P(OldFileSaveTest, AWholeFileOpenedLaterIsSavedWithoutTheQuestion) {
    WriteFile("whole.hd1", settingsref::BuildFile(Unit(), OldWholeFile(Unit())));
    CQVCOMDoc& doc = OpenOld();
    toolkit.ExpectMessageBox(platform::kIdYes, kSaveQuestion);
    Save(doc, "saved.hd1");
    ASSERT_EQ(Open("saved.hd1").m_nOpenCancelled, 0);

    Save(doc, "again.hd1");
    ASSERT_EQ(Open("old.hd1").m_nOpenCancelled, 0);
    ASSERT_EQ(Open("whole.hd1").m_nOpenCancelled, 0);
    Save(doc, "whole-again.hd1");

    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(ReadFile("again.hd1"), ReadFile("saved.hd1"));
    EXPECT_EQ(ReadFile("whole-again.hd1"), ReadFile("whole.hd1"));
}

INSTANTIATE_TEST_SUITE_P(Models, OldFileSaveTest, ::testing::Values(3, 5),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

}  // namespace
