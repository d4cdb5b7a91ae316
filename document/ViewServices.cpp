// What the document does for its views: redraws and the target A/F pane.

#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/TargetAf.h"
#include "document/blocks/MapTransfer.h"
#include "platform/text.h"
#include "platform/view.h"
#include "resources/DocTexts.h"

namespace {

constexpr char kNoTargetAf[] = "        ";

bool OnMap(int col, int row) {
    return col >= 0 && col < kMapSide && row >= 0 && row < kMapSide;
}

}  // namespace

std::string TargetAfText(const MapTable& fuelMap, int selCol, int selRow, int show) {
    const std::string label = InCurrentLanguage(doctext::kTargetAfLabel);
    if (show == 0 || !OnMap(selCol, selRow))
        return label + kNoTargetAf;
    const int cell = fuelMap[selCol * kMapSide + selRow];
    // The cell is the fuel amount, 128 standing for 100 % and 0 for 50 %;
    // the target ratio is 14.57 at 100 %.
    const int percent = (cell * 100 + 12800) >> 8;
    const double ratio = 1457.0 / percent;
    return label + platform::Format(ratio < 10 ? " %1.3f" : " %2.2f", ratio);
}

void CQVCOMDoc::ShowTargetAF(int show) {
    // A cell the unit did not give has no ratio to show.
    if (OnMap(m_nSelCol, m_nSelRow) &&
        MapCellUnread(*this, kHistoryFuel, MapCellIndex(m_nSelCol, m_nSelRow)))
        show = 0;
    if (AppState* app = TheAppState())
        app->SetTargetAfPane(TargetAfText(m_mapFuel, m_nSelCol, m_nSelRow, show));
}

void CQVCOMDoc::RefreshViews() {
    UpdateAllViews(nullptr, 0);
    if (!Views().empty())
        Views().front()->Invalidate();
}
