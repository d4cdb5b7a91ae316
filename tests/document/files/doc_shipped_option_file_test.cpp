/*
 * Checks that the option file in the source tree's resources gives a new user working settings.
 * The fixture copies it over the temporary qv.ini, and the tests read it back either through the
 * document's own loaders or as raw fields at fixed offsets with OptionFileAccess. A test fails as
 * well when the toolkit reports something unexpected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "platform/headless/headless_toolkit.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

const std::filesystem::path kShippedOptionFile =
    std::filesystem::path(QV_SOURCE_DIR) / "resources" / "qv.ini";

// The program reads the option file that ships with it as a new user's.
class ShippedOptionFileTest : public OptionFileTest {
protected:
    // The base constructor has already created the directory and named optionFile, so the copy has
    // a place to go. Tests work on the copy and leave the shipped file alone.
    ShippedOptionFileTest() {
        std::filesystem::copy_file(kShippedOptionFile, optionFile);
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    platform::headless::HeadlessToolkit toolkit;
};

TEST_F(ShippedOptionFileTest, HoldsEveryRecord) {
    EXPECT_EQ(std::filesystem::file_size(optionFile), kOptionFileSize);
}

TEST_F(ShippedOptionFileTest, GivesAReadableJapaneseFont) {
    doc->ReadDisplayFont();
    EXPECT_EQ(doc->m_strFontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(doc->m_nFontSize, 120);
}

TEST_F(ShippedOptionFileTest, NamesTheFirstPort) {
    Bytes field(20);
    OptionFileAccess file(*doc, platform::BinaryFile::Access::Read);
    ASSERT_TRUE(file.Read(100, field));
    EXPECT_EQ(optfile::DecodeTextField(field), "COM1");
}

TEST_F(ShippedOptionFileTest, GivesTheDefaultGraphSelectionAndNoScaleRecords) {
    doc->m_nUnitModel = 4;
    // Gives each channel its own maximum, 1 to 40. The file has no scale records, so the loaded
    // m_awScaleMax must come from the channels: element 39 is 40.
    for (int i = 0; i < 40; ++i)
        doc->m_aChannel[i].m_wScaleMax = static_cast<std::uint16_t>(i + 1);
    doc->m_anAnalogSensor = {0, 1, 2, 3};
    doc->LoadMonitorSettings();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(doc->m_anTrace[k], k);
    EXPECT_EQ(doc->m_strSampling, "100");
    EXPECT_EQ(doc->m_strDisplayRange, "50");
    EXPECT_EQ(doc->m_awScaleMax[39], 40);
    // Element 2 belongs to the input set to sensor type 2 above.
    EXPECT_EQ(doc->m_afAnalogMin[2], -760.0f);
}

TEST_F(ShippedOptionFileTest, CarriesTheCardPathAndTheAnalogTypes) {
    OptionFileAccess file(*doc, platform::BinaryFile::Access::Read);
    Bytes card(15);
    ASSERT_TRUE(file.Read(300, card));
    // The path is exactly 15 characters, the size of the buffer, so no terminator has to be cut
    // off.
    EXPECT_EQ(std::string(card.begin(), card.end()), "A:\\qvorxcrd.cfg");
    optfile::AnalogTypesBytes types{};
    ASSERT_TRUE(file.Read(850, types));
    EXPECT_EQ(optfile::DecodeAnalogTypes(types), (optfile::AnalogTypes{0, 1, 2, 3}));
}

}  // namespace
