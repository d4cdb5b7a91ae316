// The 3-D graph stays below the header: a value far out of the graph's range
// ends at the rule under the header instead of crossing the title.

#include <gtest/gtest.h>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"

namespace maptest {
namespace {

using platform::headless::DrawKind;

TEST_F(MapViewTest, TheWireFrameIsClippedBelowTheHeaderRule) {
    Open();
    // Ignition heights are raw × scale / 55: 65535 rises far above the view.
    doc->m_mapIgnition.fill(65535);
    view->m_nMapKind = MapKindIgnitionGraph;
    view->Invalidate();
    toolkit.RunUntilIdle();
    // The double rule under the header stands at two rows of the view's cells.
    const int ruleY = 2 * view->m_cyRow;
    int wires = 0;
    for (const auto& call : Surface().Calls()) {
        if (call.kind != DrawKind::Polyline || call.points.size() != 21)
            continue;
        ++wires;
        ASSERT_TRUE(call.state.clip.has_value());
        EXPECT_GT(call.state.clip->top, ruleY);
        EXPECT_LE(call.state.clip->top, ruleY + 2);
    }
    EXPECT_GE(wires, 40) << "20 columns and 20 rows";
}

}  // namespace
}  // namespace maptest
