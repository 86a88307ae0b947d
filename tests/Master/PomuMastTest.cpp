/*
 * Checks that fillOriginalTexts takes a text from the given row only where the row's own is empty.
 */
#include "Master/PomuMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PomuMastTest, EmptyTextsComeFromTheOriginalCharacter)
{
    const auto rows = readRows<PomuMast>(R"({"MastPomu":[
        {"pomuId":1,"productionName":"Studio","originalProfile":"Born in the forest."},
        {"pomuId":2,"originalPomuId":1},
        {"pomuId":3,"originalPomuId":1,"productionName":"Own studio"}
    ]})",
                                         &PomuMast::make);
    ASSERT_EQ(rows.size(), 3u);
    // The caller looks up the source: originalPomuId 1 is rows[0]. The third row keeps its own
    // studio and takes only the profile.
    rows[1]->fillOriginalTexts(*rows[0]);
    rows[2]->fillOriginalTexts(*rows[0]);
    EXPECT_EQ(rows[1]->productionName, "Studio");
    EXPECT_EQ(rows[1]->originalProfile, "Born in the forest.");
    EXPECT_EQ(rows[2]->productionName, "Own studio");
    EXPECT_EQ(rows[2]->originalProfile, "Born in the forest.");
}

} // namespace
