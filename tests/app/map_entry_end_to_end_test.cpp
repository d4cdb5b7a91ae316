// The program's main road, driven as a user drives it: start online, connect
// to the simulated unit, open the fuel map (F4, which reads the unit's
// blocks), double-click a cell, type a factor, and the unit has it.

#include "document/blocks/UnitCommands.h"
#include "mapview/FmapView.h"
#include "platform/keys.h"
#include "shell_fixture.h"
#include "tests/support/sim_catalogue.h"

namespace {

constexpr int kValueMulDialog = 215;
constexpr int kValueEdit = 1004;

CFmapView* MapViewOf(CQVCOMDoc& doc) {
    for (platform::View* view : doc.Views()) {
        if (auto* map = dynamic_cast<CFmapView*>(view))
            return map;
    }
    return nullptr;
}

TEST_F(ShellTest, ATypedFuelFactorReachesTheUnit) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->m_hPort, nullptr);
    auto blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
    blocks->Attach(unitPort->Unit());

    ASSERT_TRUE(Frame().TranslateAccelerator(platform::key::kF1 + 3, platform::kModNone));
    toolkit.RunUntilIdle();
    CFmapView* view = MapViewOf(*doc);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->m_nMapKind, 1);
    // The first drawing read the unit's fuel map.
    const int cell = 3 * 20 + 4;
    EXPECT_EQ(doc->m_mapFuel[cell], blocks->MapCells(UnitBlock::FuelMap1)[cell]);

    // The middle of column 3, row 4 of the table, by the measured cell.
    const int c = view->m_cxCell;
    const int r = view->m_cyRow;
    const int w = 2 * c;
    const int h = r + r / 6;
    const platform::Point point{2 * w + 3 * w + w / 2, 7 * r + h + 4 * h + h / 2};
    std::string preset;
    toolkit.ExpectDialog(kValueMulDialog, [&](platform::Dialog& dialog) {
        preset = dialog.GetItemText(kValueEdit);
        dialog.SetItemText(kValueEdit, "1.2");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    view->OnLButtonDown(platform::mouse::kLeftButton, point);
    view->OnLButtonUp(0, point);
    view->OnLButtonDblClk(platform::mouse::kLeftButton, point);
    toolkit.RunUntilIdle();

    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
    EXPECT_FALSE(preset.empty());
    EXPECT_EQ(doc->m_mapFuel[cell], 179);
    EXPECT_EQ(unitPort->Unit().CountReceived(CmdFuelMapCell), 1);
    EXPECT_EQ(blocks->MapCells(UnitBlock::FuelMap1)[cell], 179);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
