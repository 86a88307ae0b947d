#include "StageDialogFixture.h"

#include "Data/FreeItemInfo.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Stage/ItemFreeEndDialog.h"

namespace stagetest {
namespace {

class StageInfoDialogItemsTest : public StageDialogTest
{
  protected:
    StageInfoDialog* openStage(int stageId)
    {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(stageId);
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    static std::string part(const char* format, int slot)
    {
        char name[64];
        std::snprintf(name, sizeof name, format, slot + 1);
        return name;
    }
};

TEST_F(StageInfoDialogItemsTest, TwoScoreUpUnitsWhileOwningOneReserveOnePriceAndATapOnTheSecondRefundsIt)
{
    StageInfoDialog* dialog = openStage(1);
    AnimationPlayer* layout = dialog->getLayout();

    tap(layout, "button_item_item_a-1_1");
    EXPECT_EQ(dialog->getBeforeItemInfo().selectState[0], 1);
    EXPECT_EQ(me->getReservedCoin(), 0) << "the owned unit costs nothing";
    EXPECT_FALSE(visible(layout, "button_item_item_a-1_1"));
    EXPECT_TRUE(visible(layout, "button_item_item_a-1_2")) << "the second button offers the second unit";

    tap(layout, "button_item_item_a-1_2");
    EXPECT_EQ(dialog->getBeforeItemInfo().selectState[0], 2);
    EXPECT_EQ(me->getReservedCoin(), PRICE_SCORE_UP);

    tap(layout, "button_item_item_a-1_2");
    EXPECT_EQ(dialog->getBeforeItemInfo().selectState[0], 0);
    EXPECT_EQ(me->getReservedCoin(), 0) << "exactly one price comes back";
    EXPECT_TRUE(visible(layout, "button_item_item_a-1_1"));
    EXPECT_EQ(me->getCoin(), 1000);
}

TEST_F(StageInfoDialogItemsTest, UnitsNotOwnedReserveTheirPriceInTheirCurrency)
{
    StageInfoDialog* dialog = openStage(1);
    AnimationPlayer* layout = dialog->getLayout();
    tap(layout, "button_item_item_a-4_1");
    tap(layout, "button_item_item_a-4_2");
    EXPECT_EQ(me->getReservedCoin(), 2 * PRICE_MOVES_UP);
    tap(layout, "button_item_item_a-2_1");
    tap(layout, "button_item_item_a-3_1");
    EXPECT_EQ(me->getReservedRuby(), PRICE_RAINBOW + PRICE_DRUM_SET);
    EXPECT_EQ(dialog->getBeforeItemInfo().getCmdIdList(), (std::vector<int>{302, 303, 304, 304}));

    // Rainbow and drum set take one unit: a second tap takes it back.
    tap(layout, "button_item_item_a-2_1");
    EXPECT_EQ(me->getReservedRuby(), PRICE_DRUM_SET);
    tap(layout, "button_item_item_a-4_2");
    EXPECT_EQ(me->getReservedCoin(), 0);
    EXPECT_EQ(dialog->getBeforeItemInfo().getCmdIdList(), (std::vector<int>{303}));
}

TEST_F(StageInfoDialogItemsTest, TheSaleSeenAtBuildSetsThePrice)
{
    manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, StageInfoDialog::SALE_TARGET, 0, 0, "", 0);
    StageInfoDialog* dialog = openStage(1);
    EXPECT_TRUE(dialog->isSaleOpen());
    tap(dialog->getLayout(), "button_item_item_a-4_1");
    EXPECT_EQ(me->getReservedCoin(), 600);
    // The sale ending meanwhile does not change what the reservation is counted in.
    manager->getGameInfo()->clearSaleEventDataList();
    tap(dialog->getLayout(), "button_item_item_a-4_2");
    EXPECT_EQ(me->getReservedCoin(), 1200);
}

TEST_F(StageInfoDialogItemsTest, SlotsTheStageDoesNotAllowAreCoveredAndIgnoreTaps)
{
    StageInfoDialog* dialog = openStage(4);
    AnimationPlayer* layout = dialog->getLayout();
    for (int k = 0; k < StageInfoDialog::ITEM_SLOT_COUNT; ++k) {
        EXPECT_FALSE(dialog->getBeforeItemInfo().allowed[k]) << k;
        EXPECT_FALSE(layout->playerOfPart(part("button_item_item_a-%d_1", k))->isVisible()) << k;
        tap(layout, part("button_item_item_a-%d_1", k));
        EXPECT_EQ(dialog->getBeforeItemInfo().selectState[k], 0) << k;
    }
    EXPECT_TRUE(dialog->getBeforeItemInfo().getCmdIdList().empty());
    EXPECT_EQ(me->getReservedCoin() + me->getReservedRuby(), 0);
}

TEST_F(StageInfoDialogItemsTest, AFreeItemCountsItsFreeUnitAndAddsAPaidOneOnItsButton)
{
    manager->getFreeItemInfo()->addFreeItemData(302, NOW + 90061000);
    StageInfoDialog* dialog = openStage(1);
    AnimationPlayer* layout = dialog->getLayout();
    EXPECT_TRUE(visible(layout, "button_item_item_a-2_free"));
    EXPECT_FALSE(visible(layout, "button_item_item_a-2_2")) << "no second button on a free slot";
    EXPECT_EQ(dialog->getBeforeItemInfo().getFreeCmdIdList(), (std::vector<int>{302}));
    ASSERT_EQ(dialog->getFreeItemTimers().size(), 1u);
    EXPECT_EQ(dialog->getFreeItemTimers()[0].endTime, NOW + 90061000);

    tap(layout, "button_item_item_a-2_free");
    EXPECT_EQ(me->getReservedRuby(), PRICE_RAINBOW) << "a paid unit on top of the free one";
    EXPECT_EQ(dialog->getShownTextSlot(), 1);
    EXPECT_EQ(dialog->getBeforeItemInfo().getCmdIdList(), (std::vector<int>{302}));
}

TEST_F(StageInfoDialogItemsTest, TheEndOfAFreePeriodClosesTheDialogWithThreeAfterItsNotice)
{
    int64_t now = NOW;
    GameManager::setDeviceClock([&now] { return now; });
    manager->getFreeItemInfo()->addFreeItemData(304, NOW + 2000);
    StageInfoDialog* dialog = openStage(1);
    now += 3000;
    et::advanceTime(1.5);
    ItemFreeEndDialog* notice = front<ItemFreeEndDialog>(dialog);
    ASSERT_NE(notice, nullptr) << "the free-end notice opened";
    EXPECT_EQ(notice->getCommodityId(), 304);
    answer(notice, E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_FREE_END);
}

} // namespace
} // namespace stagetest
