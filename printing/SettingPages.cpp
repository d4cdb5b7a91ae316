// Which routine draws a setting page: by kind, by layout, and for the
// automatic-transmission pages only when the unit has the block.

#include "printing/SettingPages.h"

#include "document/QVCOMDoc.h"
#include "printing/PrintJobList.h"

// The first matching branch draws and returns, and a combination that no branch takes, such as the
// third fuel page in layout 1, ends at the final false. A new layout needs a branch here as well
// as its row in the selection tables.
bool PrintSettingPage(const PrintPage& page, int kind, int layout, AirFlowScale& airFlow) {
    if (kind == PageExtendedSettings && layout == 0) {
        PrintExtendedSettings(page);
        return true;
    }
    if (kind >= PageAirFlowAxis && kind <= PageAirFlow5Table) {
        // Both layouts run the same routines; the number is not passed on.
        if (layout != 0 && layout != 6)
            return false;
        // Kind 17 is the axis table; then graph and table of sets 1 to 5.
        const int set = (kind - PageAirFlowAxis + 1) / 2;
        // Counted from the axis, offset 0 gives set 0, offset 1 the graph of set (1 + 1) / 2 = 1,
        // offset 2 its table (3 / 2 = 1), and offset 10 the table of set 5.
        if (kind == PageAirFlowAxis || (kind - PageAirFlowAxis) % 2 == 0)
            PrintAirFlowTablePage(page, set);
        else
            PrintAirFlowGraphPage(page, set, airFlow);
        return true;
    }
    if (kind == PageIgnitionSettings)
        return PrintIgnitionSettings(page, layout);
    // Layout 3 has all three pages in one routine, which needs the kind to tell them apart.
    if (kind >= PageFuelSettings1 && kind <= PageFuelSettings3 && layout == 3) {
        PrintFuelSettingsV3(page, kind);
        return true;
    }
    if (kind == PageFuelSettings1 && layout == 0) {
        PrintFuelSettingsV0(page);
        return true;
    }
    if ((kind == PageFuelSettings1 || kind == PageFuelSettings2) && (layout == 1 || layout == 2)) {
        if (kind == PageFuelSettings1)
            PrintFuelSettings1(page, layout);
        else
            PrintFuelSettings2(page, layout);
        return true;
    }
    if (kind == PageOtherSettings1 && (layout == 0 || layout == 6)) {
        PrintOtherSettingsV0(page);
        return true;
    }
    if (kind == PageOtherSettings1 && (layout == 1 || layout == 3)) {
        PrintOtherSettings1V1(page, layout);
        return true;
    }
    if (kind == PageOtherSettings1 && layout == 2) {
        PrintOtherSettings1V2(page);
        return true;
    }
    if (kind == PageOtherSettings1 && layout == 9) {
        PrintOtherSettings1V9(page);
        return true;
    }
    if (kind == PageOtherSettings2 && (layout == 1 || layout == 2)) {
        if (layout == 1)
            PrintOtherSettings2V1(page);
        else
            PrintOtherSettings2V2(page);
        return true;
    }
    // A code of -1 means the unit lacks the block. The shift map and the lock-up page depend on
    // the same code, 30, and none of these three kinds looks at the layout.
    const BlockVariants& codes = page.doc.m_aVariant;
    if (kind == PageSltDuty && codes[32] != -1) {
        PrintSltDuty(page);
        return true;
    }
    if (kind == PageShiftMap && codes[30] != -1) {
        PrintShiftMap(page);
        return true;
    }
    if (kind == PageLockUp && codes[30] != -1) {
        PrintLockUp(page);
        return true;
    }
    return false;
}
