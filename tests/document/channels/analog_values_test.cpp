// The analog inputs' texts through the .phy conversion tables, their scale
// formats and their grid values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/QVCOMDoc.h"

namespace {

// Every line of a file holds the file's value; line 1023 one more.
struct PhyFile {
    // The file name without its .phy extension, which the fixture adds.
    const char* name;
    const char* value;
};

// Every value differs from the others, so a sensor type that read the wrong table would show it in
// its text.
const PhyFile kFiles[] = {
    {"AF_hrb", "14.5"},   {"AF_ngk", "15.5"},      {"Boost", "1.25"},   {"Extmp", "850"},
    {"Press", "3.75"},    {"volt1", "1.5"},        {"volt2", "4.5"},    {"Temp", "88"},
    {"AF_blitz", "11.5"}, {"AF_integral", "12.5"}, {"AF_neko", "13.5"}, {"AF_ramuda", "16.5"},
    {"AF_sard", "17.5"},
};

// Writes a full set of tables to a temporary directory and points the document at it. Loading is
// left to each test, which has to call LoadPhyTables before it asks for texts.
class PhyValueTextTest : public ::testing::Test {
protected:
    PhyValueTextTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so tests of this fixture that run side by side do
        // not share files.
        dir = std::filesystem::temp_directory_path() / (std::string("qvmonitor-") + info->name());
        // Clears what an aborted run may have left, as the destructor did not get to run then.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const PhyFile& file : kFiles) {
            // Binary mode keeps the written line ends as they are; text mode on Windows would add
            // another carriage return.
            std::ofstream out(dir / (std::string(file.name) + ".phy"), std::ios::binary);
            for (int k = 0; k < 1023; ++k)
                out << file.value << "\r\n";
            out << "-2\r\n";
        }
        doc.m_strProgramDir = dir.string();
    }
    ~PhyValueTextTest() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    CQVCOMDoc doc;
};

TEST_F(PhyValueTextTest, EachSensorTypeReadsItsTableWithItsFormat) {
    ASSERT_EQ(doc.LoadPhyTables(), 0);
    // Types 4 and 5 share the Press table, and 8 and 9 share Temp. Types outside 0 to 14 give an
    // empty text; the others are padded to five characters.
    const std::pair<int, const char*> cases[] = {
        {0, " 14.5"},  {1, " 15.5"},  {2, " 1.25"},  {3, "  850"}, {4, " 3.75"},  {5, " 3.75"},
        {6, " 1.50"},  {7, " 4.50"},  {8, "   88"},  {9, "   88"}, {10, " 11.5"}, {11, " 12.5"},
        {12, " 13.5"}, {13, " 16.5"}, {14, " 17.5"}, {15, ""},     {-1, ""},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(doc.PhyValueText(512, type), text) << type;
}

TEST_F(PhyValueTextTest, RawValuesFrom1023ReadTheLastLine) {
    ASSERT_EQ(doc.LoadPhyTables(), 0);
    EXPECT_EQ(doc.PhyValueText(1023, 6), "-2.00");
    EXPECT_EQ(doc.PhyValueText(5000, 6), "-2.00");
    // The boost sensor shows vacuum without decimals.
    EXPECT_EQ(doc.PhyValueText(1023, 2), "   -2");
    // A negative raw value does not reach the last line: it gives 1.5, the value of the lines
    // before it.
    EXPECT_EQ(doc.PhyValueText(-5, 6), " 1.50");
}

struct FormatCase {
    int sensor;
    float value;
    const char* format;
};

TEST(AnalogValueFormatTest, BySensorType) {
    // For sensor 2 the value decides the format: above zero it has two decimals, at zero and below
    // none. The other types keep one format.
    const FormatCase cases[] = {
        {0, 14, "%6.1f"},   {1, 14, "%6.1f"},  {2, 2.5f, "%6.2f"}, {2, 0, "%6.0f"},
        {2, -760, "%6.0f"}, {3, 500, "%6.0f"}, {4, 3, "%6.2f"},    {5, 3, "%6.2f"},
        {6, 1, "%6.2f"},    {7, 1, "%6.2f"},   {8, 90, "%6.0f"},   {9, 90, "%6.0f"},
        {10, 14, "%6.1f"},  {14, 14, "%6.1f"}, {15, 14, ""},
    };
    CQVCOMDoc doc;
    for (const FormatCase& c : cases) {
        doc.m_anAnalogSensor[1] = c.sensor;
        EXPECT_EQ(doc.AnalogValueFormat(1, c.value), c.format) << c.sensor << " " << c.value;
    }
    // The inputs are numbered 0 to 3, so 4 and -1 are the nearest numbers outside and give an
    // empty format.
    EXPECT_EQ(doc.AnalogValueFormat(4, 1), "");
    EXPECT_EQ(doc.AnalogValueFormat(-1, 1), "");
}

struct GridCase {
    int sensor;
    float max;
    float min;
    double lines[6];
};

TEST(AnalogGridValueTest, FiveStepsFromMinimumToMaximum) {
    const GridCase cases[] = {
        {0, 20, 8, {8, 10.4, 12.8, 15.2, 17.6, 20}},
        // Boost: pressure counts in thousandths of kg/cm2 beside vacuum in mmHg.
        {2, 2.5f, -760, {-760, -108, 0.544, 1.196, 1.848, 2.5}},
        {2, 2, 0, {0, 0.4, 0.8, 1.2, 1.6, 2}},
        {2, -100, -760, {-760, -628, -496, -364, -232, -100}},
        {15, 20, 8, {0, 0, 0, 0, 0, 0}},
    };
    CQVCOMDoc doc;
    for (const GridCase& c : cases) {
        doc.m_anAnalogSensor[2] = c.sensor;
        doc.m_afAnalogMax[2] = c.max;
        doc.m_afAnalogMin[2] = c.min;
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(doc.AnalogGridValue(2, i), c.lines[i], 1e-6) << c.sensor << " line " << i;
    }
    EXPECT_EQ(doc.AnalogGridValue(4, 1), 0);
}

}  // namespace
