/*
 * Checks what a dinner stage row shares with the stage row it derives from, and the star scores it
 * leaves at zero.
 */
#include "Master/DinnerStageMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

static_assert(std::is_base_of_v<StageMast, DinnerStageMast>);

TEST(DinnerStageMastTest, FlagScoresStayZeroEvenWhenTheRowCarriesThem)
{
    const auto rows = readRows<DinnerStageMast>(
        R"({"MastDinnerStage":[{"stageId":5,"moveCount":20,"starScore1":100,"starScore4":400,"itemXylophone":1}]})",
        &DinnerStageMast::make);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->stageId, 5);
    EXPECT_EQ(rows[0]->moveCount, 20);
    EXPECT_EQ(rows[0]->starScore1, 0);
    EXPECT_EQ(rows[0]->starScore4, 0);
    EXPECT_EQ(rows[0]->itemXylophone, 1);

    // The stage row's set and text serve the dinner stage too.
    DinnerStageMast stage;
    // The values all differ, so two swapped fields would show in the text.
    stage.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    EXPECT_EQ(stage.toString(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21");
}

TEST(DinnerStageMastTest, DestroyedThroughTheStageRow)
{
    // Deleting a derived object through a base pointer is undefined unless StageMast has a virtual
    // destructor.
    std::unique_ptr<StageMast> stage = std::make_unique<DinnerStageMast>();
    stage.reset();
}

} // namespace
