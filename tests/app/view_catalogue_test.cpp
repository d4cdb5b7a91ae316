#include <gtest/gtest.h>

#include "app/ViewCatalogue.h"

namespace {

// The session reset keeps a flag while a view its row's class test knows is
// open: each row's test must know the views of its own factory and no other's.
TEST(ViewCatalogueTest, EachClassTestKnowsOnlyTheViewsOfItsOwnRow) {
    const std::span<const ViewInfo> rows = ViewCatalogue();
    for (std::size_t made = 0; made < rows.size(); ++made) {
        const auto view = rows[made].viewClass.make();
        for (std::size_t asked = 0; asked < rows.size(); ++asked) {
            EXPECT_EQ(rows[asked].viewClass.is(view.get()), asked == made)
                << "view of row " << made << ", test of row " << asked;
        }
    }
}

}  // namespace
