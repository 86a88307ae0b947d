/*
 * Checks the three kinds of continue offer that share a base dialog: the board game's, its stop
 * stage variant and the clear campaign's. SetUp prepares their layouts and a board game play. A
 * test then sets the streak, mode, rubies or event list, opens the offer, waits for its buttons to
 * act and reads the result code after the tap. The stop stage variant puts a skip question between
 * the tap and the result, and that question's answer decides whether a skip is requested, the shop
 * opens or the play just ends.
 */
#include "StageDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/ClearCpEventContinueDialog.h"
#include "Dialog/Stage/ContinueDialog.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"

namespace stagetest {
namespace {

class ContinueDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        writeLenientFile("ui_menu_sugoroku", {{"anm_dlg_sugoroku_continue", {"continue"}, {"dlg_sugoroku_continue"}},
                                              {"anm_dlg_sugoroku_skip", {"sugoroku_skip"}, {"dlg_sugoroku_skip"}}});
        writeLenientFile("ui_menu_trade", {{"anm_dlg_move", {"dlg_move_ask"}, {"dlg_move_dlg_move_ask_1"}}});
        writeLenientFile("ui_clear_cp", {{"anm_dlg_clearcp_con", {"dlg_clearcp_con"}, {"dlg_clearcp_con"}}});
        // Most tests here are board game plays. The clear campaign test sets the map type back to
        // NORMAL itself.
        manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
        manager->getGameData()->setLastStageId(2);
    }

    // A template so that the caller gets its own dialog type back and can call what the base
    // lacks, such as getShownCount.
    template <typename T> T* openOffer(T* dialog)
    {
        EXPECT_TRUE(open(dialog));
        // Longer than the 0.3 s in which the offer ignores taps, so a tap right after this call
        // counts.
        et::advanceTime(0.4);
        return dialog;
    }
    static AnimationPlayer* layoutOf(ContinueDialog* dialog)
    {
        return dialog->getMainPlayer()->playerOfPart(dialog->getLayoutName());
    }
};

TEST_F(ContinueDialogTest, TheBoardGameOfferBuysOrDeclinesAndCountsTheClearsStillNeeded)
{
    struct Case
    {
        int streak;
        int shown;
    };
    // The shown number is 5 minus the streak, held between 0 and 5: 3 gives 2, 5 gives 0, 7 would
    // give -2 and shows 0, and -1 would give 6 and shows 5.
    for (const Case c : {Case{3, 2}, Case{5, 0}, Case{7, 0}, Case{-1, 5}}) {
        SCOPED_TRACE(c.streak);
        manager->getSugorokuInfo()->getSugorokuData().setStageClearStreak(c.streak);
        auto* dialog = openOffer(SugorokuContinueDialog::createWithDiscountFlg(false));
        EXPECT_EQ(shownNumber(layoutOf(dialog), "num_set_right_sugoroku_clear"), c.shown);
        // Emptied on each pass so that codes.back() cannot be the answer of the offer before.
        codes.clear();
        // Only the pass with streak 3 buys; the other three decline, so both ways out are covered
        // by one loop.
        tap(layoutOf(dialog), c.streak == 3 ? "button_num_ruby_change_2_1" : "button_common_cancel_1");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes.back(), c.streak == 3 ? E_RESULT_OK : E_RESULT_CANCEL);
    }
}

TEST_F(ContinueDialogTest, TheOfferIgnoresTapsUntilItHasSettled)
{
    // Opened without openOffer, whose wait would skip the very period under test.
    auto* dialog = SugorokuContinueDialog::createWithDiscountFlg(false);
    ASSERT_TRUE(open(dialog));
    tap(layoutOf(dialog), "button_common_cancel_1");
    et::stepFrames(3);
    EXPECT_TRUE(codes.empty()) << "a tap in the first 0.3 s does nothing";
    et::advanceTime(0.4);
    // The same button again after the wait, which shows that the earlier tap failed because of its
    // time and not because of the button.
    tap(layoutOf(dialog), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

TEST_F(ContinueDialogTest, TheStopStageDeclineAsksForTheSkipAndRequestsItWhenTheRubiesCoverIt)
{
    // Set before the offer is created, as the mode belongs to the play the offer is made for.
    manager->getSugorokuInfo()->setStopStageMode(true);
    auto* dialog = openOffer(SugorokuStopStageContinueDialog::createWithDiscountFlg(false));
    tap(layoutOf(dialog), "button_common_cancel_2");
    // The question is opened on the offer itself, so it is searched for among the offer's children
    // and not on the dialog layer.
    SugorokuSkipDialog* question = front<SugorokuSkipDialog>(dialog);
    ASSERT_NE(question, nullptr);
    answer(question, E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    // Accepting the skip still ends this offer with CANCEL, since no continue was bought. The skip
    // travels separately, as a request left in the board game info.
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
    EXPECT_TRUE(manager->getSugorokuInfo()->isStageSkipRequest());
}

TEST_F(ContinueDialogTest, TheStopStageSkipShortOfRubiesOpensTheShopAndKeepsTheOffer)
{
    // Ten rubies are too few for the skip, which sends the accepted question to the shop instead
    // of to a request.
    setPlayer(R"("coin": 1000, "ruby": 10, "paidRuby": 0, "freeRuby": 10, "clover": 5)");
    manager->getSugorokuInfo()->setStopStageMode(true);
    auto* dialog = openOffer(SugorokuStopStageContinueDialog::createWithDiscountFlg(false));
    tap(layoutOf(dialog), "button_common_cancel_2");
    answer(front<SugorokuSkipDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return front<RubyShopDialog>(dialog) != nullptr; }));
    // No code is delivered and the offer stays open behind the shop, so the player can still
    // decide after buying rubies.
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_FALSE(manager->getSugorokuInfo()->isStageSkipRequest());
    EXPECT_TRUE(codes.empty());
}

TEST_F(ContinueDialogTest, TheStopStageSkipDeclinedEndsThePlayWithoutASkip)
{
    manager->getSugorokuInfo()->setStopStageMode(true);
    auto* dialog = openOffer(SugorokuStopStageContinueDialog::createWithDiscountFlg(false));
    tap(layoutOf(dialog), "button_common_cancel_2");
    answer(front<SugorokuSkipDialog>(dialog), E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
    // Both answers to the question end in CANCEL, so this flag is what tells a declined skip from
    // an accepted one.
    EXPECT_FALSE(manager->getSugorokuInfo()->isStageSkipRequest());
}

TEST_F(ContinueDialogTest, TheClearCampaignOfferShowsItsCountWithinItsRangeAndItsTier)
{
    manager->getGameData()->setLastMapType(MapInfo::NORMAL);
    struct Case
    {
        int value;
        int shown;
        int tier;
    };
    // The count is held between 0 and 999 and the tier is the count, at most 5: 7 shows 7 in tier
    // 5, 1200 shows 999 in tier 5, and -3 shows 0 with no tier.
    for (const Case c : {Case{2, 2, 2}, Case{7, 7, 5}, Case{1200, 999, 5}, Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.value);
        rapidjson::Document reply;
        reply.Parse(datatest::eventList({datatest::eventElement("sc", 1, 21, 0, NOW + 3600000,
                                                                R"(,"extInfoList":[{"eventStageId":0,"value":)" +
                                                                    std::to_string(c.value) + "}]")})
                        .c_str());
        // Replaces the event list on each pass, so the offer created next reads this case's value.
        ASSERT_TRUE(manager->getEventInfo()->setEventListFromJson(reply));
        auto* dialog = openOffer(ClearCpEventContinueDialog::createWithStageId(21));
        EXPECT_EQ(dialog->getShownCount(), c.shown);
        AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_clearcp_con");
        EXPECT_EQ(shownNumber(layout, "num_set_center_clearcp"), c.shown);
        // Checks the hidden tiers as well as the visible one. With tier 0 no number in the loop
        // matches, so none of the five may be visible.
        for (int tier = 1; tier <= 5; ++tier)
            EXPECT_EQ(visible(layout, "layout_clearcp_bonus_" + std::to_string(tier)), tier == c.tier) << tier;
        codes.clear();
        tap(layout, "button_num_ruby_change_2_1");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes.back(), E_RESULT_OK);
    }
}

} // namespace
} // namespace stagetest
