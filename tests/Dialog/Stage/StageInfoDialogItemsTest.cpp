/*
 * Checks how taps on the stage dialog's item buttons become selected units, reserved coins or
 * rubies, and the commodity ids a play carries. Sales, free items and campaigns are set up before
 * the dialog is created, because it reads them while building its slots. The tests then tap parts
 * of its layout and compare getBeforeItemInfo with the reservations kept on the player. A
 * reservation leaves the balance alone; the balance drops once a play is accepted.
 */
#include "StageDialogFixture.h"

#include "../../Data/EventReplies.h"
#include "Data/EventInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Stage/ItemFreeEndDialog.h"

namespace stagetest {
namespace {

class StageInfoDialogItemsTest : public StageDialogTest
{
  protected:
    // A gtest ASSERT cannot be used in a function that returns a value, so a dialog that never
    // takes taps is reported here and still returned.
    StageInfoDialog* openStage(int stageId)
    {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(stageId);
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    /// A clear campaign counting the stages from 21, at the level given (negative: reset, its tutorial plays),
    /// and the stage dialog's file with the campaign's look.
    void campaign(int level)
    {
        // The fixture has already loaded a file under this key, without the campaign's animation,
        // so that entry goes before the new one is written.
        ss::ResourceManager::getInstance()->removeData("ui_menu_stage_01_normal");
        writeLenientFile("ui_menu_stage_01_normal",
                         {{"anm_dlg_prepare_clearcp", {"dlg_prepare_clearcp_1"}, {"dlg_prepare_clearcp_1"}}});
        rapidjson::Document reply;
        // The level is spliced in as raw JSON: -1 ends the element with "point":-1. The event
        // starts one second before the fixed clock, so it is already running.
        reply.Parse(datatest::eventList({datatest::eventElement("cp", 1, 21, NOW - 1000, NOW + datatest::DAY_MS,
                                                                R"(,"point":)" + std::to_string(level))})
                        .c_str());
        ASSERT_TRUE(manager->getEventInfo()->setEventListFromJson(reply));
    }
    /// Opens the stage dialog; in the game the ranking reply, and with it the taps, come within the dialog's
    /// first frames, so its own clock (the campaign tutorial's) waits here until it takes taps. Null when it
    /// never did.
    StageInfoDialog* openWithHeldClock(int stageId)
    {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(stageId);
        if (!dialog)
            return nullptr;
        // The reference keeps the dialog alive after it closes, until TearDown drops it.
        held = dialog;
        opener->openDialog(dialog, [this](EResultCode code) { codes.push_back(code); }, 0, nullptr);
        dialog->pause();
        const bool tappable = stepUntil([dialog] { return dialog->isTapable(); });
        // Resumed whether or not the wait succeeded, so the dialog is never left paused.
        dialog->resume();
        return tappable ? dialog : nullptr;
    }
    // Slots count from 0 but part names from 1: slot 1 with "button_item_item_a-%d_1" gives
    // "button_item_item_a-2_1". The format must hold exactly one %d.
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

    // Both units go at once, state 2 to 0. Only the second had reserved 500, so a refund counted
    // per unit would wrongly give back 1000.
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
    // The 1400 reserved is more than the 1000 coins in the purse: selecting a unit is not held
    // back by the balance.
    EXPECT_EQ(me->getReservedCoin(), 2 * PRICE_MOVES_UP);
    tap(layout, "button_item_item_a-2_1");
    tap(layout, "button_item_item_a-3_1");
    EXPECT_EQ(me->getReservedRuby(), PRICE_RAINBOW + PRICE_DRUM_SET);
    // The ids follow slot order, not tap order: slot 4 was tapped first but comes last, and its
    // two units list 304 twice.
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
    // During the sale a unit of 304 costs its discountPrice of 600 instead of 700.
    manager->getGameInfo()->addSaleEventData(1, NOW - 1000, NOW + 3600000, StageInfoDialog::SALE_TARGET, 0, 0, "", 0);
    StageInfoDialog* dialog = openStage(1);
    EXPECT_TRUE(dialog->isSaleOpen());
    tap(dialog->getLayout(), "button_item_item_a-4_1");
    EXPECT_EQ(me->getReservedCoin(), 600);
    // The sale ending meanwhile does not change what the reservation is counted in.
    manager->getGameInfo()->clearSaleEventDataList();
    // Had the price been looked up again, the total would be 600 + 700 = 1300.
    tap(dialog->getLayout(), "button_item_item_a-4_2");
    EXPECT_EQ(me->getReservedCoin(), 1200);
}

TEST_F(StageInfoDialogItemsTest, SlotsTheStageDoesNotAllowAreCoveredAndIgnoreTaps)
{
    // Stage 4 has none of the item flags in its master row, so every slot starts disallowed.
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
    // The free period ends 1 day, 1 hour, 1 minute and 1 second after the fixed clock, so it is
    // running when the slots are built.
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
    // The free unit and the paid one share id 302 but sit in separate lists; only the paid one is
    // counted here and reserves rubies.
    EXPECT_EQ(dialog->getBeforeItemInfo().getCmdIdList(), (std::vector<int>{302}));
}

TEST_F(StageInfoDialogItemsTest, TheEndOfAFreePeriodClosesTheDialogWithThreeAfterItsNotice)
{
    int64_t now = NOW;
    // The lambda captures by reference, so adding to now moves the device clock under the open
    // dialog.
    GameManager::setDeviceClock([&now] { return now; });
    manager->getFreeItemInfo()->addFreeItemData(304, NOW + 2000);
    StageInfoDialog* dialog = openStage(1);
    now += 3000;
    // Two clocks are involved: the device clock is now one second past the end of the free period,
    // and engine time must also run for the dialog to notice.
    et::advanceTime(1.5);
    ItemFreeEndDialog* notice = front<ItemFreeEndDialog>(dialog);
    ASSERT_NE(notice, nullptr) << "the free-end notice opened";
    EXPECT_EQ(notice->getCommodityId(), 304);
    // The dialog closes only after its notice is answered, and its code then arrives last in
    // codes.
    answer(notice, E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_FREE_END);
}

TEST_F(StageInfoDialogItemsTest, ASlotTheCampaignTutorialCoversLetsGoOfItsUnitAndItsReservedPrice)
{
    campaign(-1);
    StageInfoDialog* dialog = openWithHeldClock(21);
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* layout = dialog->getLayout();
    ASSERT_TRUE(dialog->getBeforeItemInfo().allowed[1]) << "nothing covered while the tutorial plays";
    tap(layout, "button_item_item_a-2_1");
    tap(layout, "button_item_item_a-4_1");
    ASSERT_EQ(me->getReservedRuby(), PRICE_RAINBOW);
    ASSERT_EQ(me->getReservedCoin(), PRICE_MOVES_UP);

    // The tutorial's end rebuilds the slots at level 5: the rainbow and the drum set are covered.
    ASSERT_TRUE(stepUntil([&] { return !dialog->getBeforeItemInfo().allowed[1]; }));
    // The rebuilt dialog must take taps again before the play button is tapped below.
    ASSERT_TRUE(stepUntil([&] { return dialog->isTapable(); }));
    EXPECT_EQ(dialog->getBeforeItemInfo().selectState[1], 0);
    EXPECT_EQ(me->getReservedRuby(), 0) << "the covered unit's price is released";
    EXPECT_EQ(me->getReservedCoin(), PRICE_MOVES_UP) << "a slot still open keeps its unit";

    // The accepted play pays for what it carries, and only that.
    tap(dialog->getMainPlayer(), "button_all_play_1");
    ASSERT_TRUE(stepUntil([&] { return server.handledCount("/stagePlay/stagePlay") == 1; }));
    // The server handling the request comes before the client applying the reply, so the balances
    // are read only after the reservation has cleared.
    ASSERT_TRUE(stepUntil([&] { return me->getReservedCoin() == 0; }));
    // Rainbow's 302 is gone from the request, so the rubies stay at 100 while the coins fall from
    // 1000 to 300.
    EXPECT_EQ(intList(lastBody("/stagePlay/stagePlay"), "useCommodityIdList"), (std::vector<int>{304}));
    EXPECT_EQ(me->getRuby(), 100);
    EXPECT_EQ(me->getCoin(), 1000 - PRICE_MOVES_UP);
}

TEST_F(StageInfoDialogItemsTest, ACampaignTutorialThatCannotPlayGoesOnAtOnceToItsRebuiltSlots)
{
    campaign(-1);
    // Without its file the tutorial's animation cannot be made.
    ss::setLenientMode(false);
    StageInfoDialog* dialog = openWithHeldClock(21);
    // Restored before the assertion, which would leave the test early on failure.
    ss::setLenientMode(true);
    ASSERT_NE(dialog, nullptr);
    // Two frames are enough because there is no animation to wait for.
    et::stepFrames(2);
    EXPECT_TRUE(dialog->isTapable());
    // Indexes 1 and 2 are the rainbow and the drum set; index 0, the score-up, stays open.
    EXPECT_FALSE(dialog->getBeforeItemInfo().allowed[1]) << "the slots are rebuilt at the campaign's level 5";
    EXPECT_FALSE(dialog->getBeforeItemInfo().allowed[2]);
    EXPECT_TRUE(dialog->getBeforeItemInfo().allowed[0]);
}

} // namespace
} // namespace stagetest
