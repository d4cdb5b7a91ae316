// Settings files of earlier versions, which end before the memos or before
// the extension block: they open for every unit, what they hold is loaded,
// what they lack holds a new document's values.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/document/files/settings_fixture.h"

namespace {

using namespace settingstest;
using settingsref::FileMap;
using settingsref::UnitCase;

constexpr std::size_t kMemos = 2731;
constexpr std::size_t kMemoBytes = 30;

FileMap WholeFile(const UnitCase& unit) {
    FileMap map = settingsref::FixedPart(unit);
    settingsref::AddExtensionBlock(map, unit.extBase);
    return map;
}

const UnitCase& UnitOf(int model) {
    for (const UnitCase& unit : settingsref::kUnits) {
        if (unit.model == model)
            return unit;
    }
    throw std::logic_error("no such unit");
}

Bytes Cut(const UnitCase& unit, std::size_t length) {
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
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
    const FileMap map = WholeFile(c.unit);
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

}  // namespace
