// The Map bar's second-ignition buttons follow the identified unit: the
// regular pair for a unit whose capability code 29 is 80 (model 8).

#include <array>

#include "shell_fixture.h"

namespace {

std::array<std::uint8_t, 8> Code(const std::string& text) {
    std::array<std::uint8_t, 8> bytes{};
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

bool RegularButtonsShown(const platform::ToolBar& map) {
    const bool regular = !map.IsButtonHidden(32910) && !map.IsButtonHidden(32911);
    const bool second = !map.IsButtonHidden(32852) && !map.IsButtonHidden(32853);
    EXPECT_NE(regular, second) << "one pair at a time";
    return regular;
}

TEST_F(ShellTest, IgnitionButtonsFollowTheIdentifiedModel) {
    std::ofstream(startDir / "engine_codes.txt") << "R8CODE 8 0\nR0CODE 0 0\n";
    Start(kSettingFileButton);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);

    ASSERT_EQ(doc->CheckEngineCode(Code("R8CODE").data()), 1);
    EXPECT_TRUE(RegularButtonsShown(Frame().m_wndMapBar));
    ASSERT_EQ(doc->CheckEngineCode(Code("R0CODE").data()), 1);
    EXPECT_FALSE(RegularButtonsShown(Frame().m_wndMapBar));

    // Without a known model the second-ignition pair is shown.
    ASSERT_EQ(doc->CheckEngineCode(Code("R8CODE").data()), 1);
    doc->m_nUnitModel = -1;
    doc->UpdateIgnitionMapButtons();
    EXPECT_FALSE(RegularButtonsShown(Frame().m_wndMapBar));
}

}  // namespace
