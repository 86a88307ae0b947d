/*
 * Plays the level-up of a character from the detail's button to the server's reply, and checks
 * coins, level and the dialogs left open. openConfirm() opens the detail and its confirmation,
 * tapOk() sends the request, and replied() waits until the answer has been handled. After a
 * success the level-up dialog appears, and closing it is what brings the confirmation back when
 * another level can be bought. Tests of sales, refusals and shop changes register their own reply
 * before tapping OK.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Data/GameInfo.h"
#include "Dialog/Collection/PmlistDetailDialog.h"
#include "Dialog/Collection/PmlistLevelUpConfirmDialog.h"
#include "Dialog/Collection/PmlistLevelUpDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "UI/CommonDialog.h"

namespace dialogtest {
namespace {

constexpr const char* LEVEL_UP = "/pomu/levelUpPomu";

class PmlistLevelUpTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
        // Code 0 with an empty body is a success without figures, so the client has to raise the
        // level and take the price itself. A test wanting another answer registers it again for
        // the same path.
        server.on(LEVEL_UP, pomuserver::Reply("{}", 0));
    }
    /// Opens the half-price level-up sale.
    static void openHalfPriceSale()
    {
        // NOW lies inside the window, so the sale is running. Tests call this before
        // openConfirm(), so that the detail already opens with the half price.
        GameManager::getInstance()->getGameInfo()->addSaleEventData(
            9, NOW - 1000, NOW + 3600000, PmlistLevelUpConfirmDialog::SALE_TARGET_LEVEL_UP, 0, 0, "", 0);
    }
    /// The detail of a character with its level-up confirmation opened by the level-up button.
    PmlistLevelUpConfirmDialog* openConfirm(int pomuId)
    {
        detail = open(PmlistDetailDialog::createWithPomuId(pomuId), &detailCodes);
        tap(detail->getLayoutPlayer(), "button_pmlist_levelup_1");
        auto* confirm = find<PmlistLevelUpConfirmDialog>(detail);
        // The confirmation hangs beneath the detail, and null is returned when none opened. EXPECT
        // is used because a failing ASSERT can't leave a function that returns a value; callers
        // assert on the result instead.
        EXPECT_NE(confirm, nullptr);
        if (confirm)
            settle(confirm);
        return confirm;
    }
    void tapOk(PmlistLevelUpConfirmDialog* confirm) { tap(confirm->getLayoutPlayer(), "button_common_ok_1"); }
    /// Waits for the level-up's reply to have been handled (the confirmation closed or takes taps again).
    bool replied(PmlistLevelUpConfirmDialog* confirm)
    {
        // The confirmation may close and leave its parent while frames are stepped, so a reference
        // keeps it alive for the checks in the loop.
        engine::RefPtr<PmlistLevelUpConfirmDialog> held(confirm);
        return stepUntil([&] {
            // The request count comes first: before the tap takes effect the confirmation is still
            // tapable and would look finished. After that, one of three endings counts: it is
            // closing, it takes taps again, or a message is up.
            return server.requestCount(LEVEL_UP) > 0 && stepUntilIdle() &&
                   (confirm->isClosing() || confirm->isTapable() || !messageShown().empty());
        });
    }
    /// Closes the level-up dialog open on the detail.
    void closeLevelUpDialog()
    {
        auto* after = find<PmlistLevelUpDialog>(detail);
        ASSERT_NE(after, nullptr);
        settle(after);
        tap(after->getMainPlayer(), "button_common_close2_");
        ASSERT_TRUE(waitClosed(after));
    }

    /// Confirms the level-up and waits until the confirmation has closed after the reply.
    void confirmLevelUp(PmlistLevelUpConfirmDialog* confirm)
    {
        tapOk(confirm);
        ASSERT_TRUE(replied(confirm));
        ASSERT_TRUE(waitClosed(confirm));
    }
    /// After a level-up the detail offers no next one: no confirmation again, the button off, no price.
    void expectNoFurtherLevelUp(const char* why)
    {
        // Call this after closeLevelUpDialog(), since that close is the moment a further
        // confirmation would appear. The button must be disabled, not just left without a price.
        EXPECT_EQ(find<PmlistLevelUpConfirmDialog>(detail), nullptr) << why;
        AnimationPlayer* lay = detail->getLayoutPlayer();
        EXPECT_FALSE(lay->getButton("button_pmlist_levelup_1")->buttonEnabled) << why;
        for (const char* part : {"num_set_right_num_6digit_1", "num_shop_sale", "num_coin"})
            EXPECT_FALSE(visible(lay, part)) << why << ": " << part;
    }

    // Set by openConfirm() and null until then, so the helpers that search beneath it need that
    // call first.
    PmlistDetailDialog* detail = nullptr;
    std::vector<int> detailCodes;
};

// The account has 0 coins and no character above level 1, so the price shown is 0 although the
// cost row says 151. The empty reply makes the client count for itself: level 1 to 2, score 100 to
// 110, coins still 0. From then on the regular 151 applies.
TEST_F(PmlistLevelUpTest, TheFirstLevelUpOfTheAccountIsFreeAndTheConfirmationReturnsUntilTheCap)
{
    own(1, 1);
    me()->setCoin(0);
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(number(detail->getLayoutPlayer(), "num_set_right_num_6digit_1"), 0) << "the cost row says 151";
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_set_right_num_6digit_1"), 0);
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_score"), 100);
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_pomu_score_after"), 110);
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_pomu_level_after"), 2);
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_pomu_level_max"), 20);
    tapOk(confirm);
    ASSERT_TRUE(replied(confirm));
    rapidjson::Document body = lastBody(LEVEL_UP);
    EXPECT_EQ(body["pomuId"].GetInt(), 1);
    EXPECT_EQ(body["halfPriceSaleFlg"].GetInt(), 0);
    ASSERT_TRUE(waitClosed(confirm));
    EXPECT_EQ(me()->getPlayerPomuData(1)->level, 2);
    EXPECT_EQ(me()->getCoin(), 0);
    // The dialog after the level-up, the detail refreshed, and the confirmation again at the next price.
    EXPECT_EQ(number(detail->getLayoutPlayer(), "num_pomu_level_now"), 2);
    EXPECT_EQ(number(detail->getLayoutPlayer(), "num_score"), 110);
    EXPECT_EQ(number(detail->getLayoutPlayer(), "num_set_right_num_6digit_1"), 151);
    auto* after = find<PmlistLevelUpDialog>(detail);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(number(after->getLayoutPlayer(), "num_pomu_level_1"), 1);
    EXPECT_EQ(number(after->getLayoutPlayer(), "num_pomu_level_after"), 2);
    EXPECT_EQ(number(after->getLayoutPlayer(), "num_pomu_score_after"), 110);
    closeLevelUpDialog();
    auto* again = find<PmlistLevelUpConfirmDialog>(detail);
    // The confirmation returns even though 0 coins can't pay 151; an empty purse doesn't hold it
    // back, while a reached cap or a missing price does.
    ASSERT_NE(again, nullptr);
    settle(again);
    EXPECT_EQ(number(again->getLayoutPlayer(), "num_set_right_num_6digit_1"), 151);
}

// Level 2 is past the free first level-up, so 500 - 151 = 349 coins remain, and level 3 is the top
// for this character.
TEST_F(PmlistLevelUpTest, ASuccessTakesThePriceAndTheLastLevelDisablesTheButton)
{
    own(5, 2);
    me()->setCoin(500);
    auto* confirm = openConfirm(5);
    ASSERT_NE(confirm, nullptr);
    confirmLevelUp(confirm);
    EXPECT_EQ(me()->getPlayerPomuData(5)->level, 3);
    EXPECT_EQ(me()->getCoin(), 349);
    closeLevelUpDialog();
    expectNoFurtherLevelUp("level 3 is the cap");
}

// Paying 40 of 100 coins leaves 60, and level 2 is far below the cap of 10. What stops the next
// step is the missing cost row, which must count as no level-up and not as a price of 0.
TEST_F(PmlistLevelUpTest, ALevelWithoutItsCostRowIsNoLevelUpEvenBelowTheCap)
{
    // Character 3 (grade 2, cap 10) has a cost row for level 1 only; another character above level 1 ends
    // the account's free first level-up.
    own(3, 1);
    own(1, 2);
    me()->setCoin(100);
    auto* confirm = openConfirm(3);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(number(confirm->getLayoutPlayer(), "num_set_right_num_6digit_1"), 40);
    confirmLevelUp(confirm);
    EXPECT_EQ(me()->getPlayerPomuData(3)->level, 2);
    EXPECT_EQ(me()->getCoin(), 60);
    closeLevelUpDialog();
    expectNoFurtherLevelUp("level 2 has no price");
    EXPECT_FALSE(me()->isPomuLevelupAbleAtCurrentCoin(3));
}

// Figures in the reply replace the client's own count. Counting locally would give 500 - 151 =
// 349; doing both would give 360 - 151 = 209 and level 4. The expected 360 and level 3 rule out
// either.
TEST_F(PmlistLevelUpTest, AReplyCarryingMyRowAndCoinTotalIsTakenAsItStandsWithoutCountingTwice)
{
    // The server's own figures: level 3 and 360 coins left (its price, not the one shown).
    server.on(LEVEL_UP,
              pomuserver::Reply(R"({"playerPomu":[{"pomuId":1,"level":3,"skillLevel":1}],"coin":360})", 0));
    own(1, 2);
    me()->setCoin(500);
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    tapOk(confirm);
    ASSERT_TRUE(replied(confirm));
    ASSERT_TRUE(waitClosed(confirm));
    EXPECT_EQ(me()->getPlayerPomuData(1)->level, 3);
    EXPECT_EQ(me()->getCoin(), 360);
}

// Half of 151 is 75.5, cut to 75, which leaves 100 - 75 = 25 coins. The purse of 100 couldn't pay
// the full 151, so the request going out at all shows that the sale price is the one compared.
TEST_F(PmlistLevelUpTest, AtHalfPriceAnOddPriceDropsItsHalfCoin)
{
    openHalfPriceSale();
    own(1, 2);
    me()->setCoin(100);
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    AnimationPlayer* lay = detail->getLayoutPlayer();
    EXPECT_TRUE(detail->isHalfPrice());
    EXPECT_EQ(number(lay, "num_shop_sale"), 75);
    EXPECT_TRUE(visible(lay, "num_shop_sale"));
    EXPECT_TRUE(visible(lay, "badge_icon_coin_half_3"));
    EXPECT_FALSE(visible(lay, "num_set_right_num_6digit_1"));
    AnimationPlayer* box = confirm->getLayoutPlayer();
    // During a sale the confirmation shows both prices, with the full one moved to its second
    // part, while the detail shows the reduced price alone.
    EXPECT_EQ(number(box, "num_set_right_num_6digit_2"), 151);
    EXPECT_EQ(number(box, "num_shop_sale"), 75);
    for (const char* part :
         {"badge_icon_coin_half_3", "ui_sale_correct_2", "num_set_right_num_6digit_2", "num_shop_sale"})
        EXPECT_TRUE(visible(box, part)) << part;
    EXPECT_FALSE(visible(box, "num_set_right_num_6digit_1"));
    tapOk(confirm);
    ASSERT_TRUE(replied(confirm));
    EXPECT_EQ(lastBody(LEVEL_UP)["halfPriceSaleFlg"].GetInt(), 1);
    ASSERT_TRUE(waitClosed(confirm));
    EXPECT_EQ(me()->getCoin(), 25);
}

// The server can end a sale that the client still believes in. The client then drops its own sale
// at once, before the message is answered, and charges nothing: level 2 and 100 coins stay.
TEST_F(PmlistLevelUpTest, AnEndedSaleEndsTheLocalSaleTellsThePriceChangedAndClosesBothDialogs)
{
    openHalfPriceSale();
    own(1, 2);
    me()->setCoin(100);
    server.on(LEVEL_UP, pomuserver::Reply("{}", PmlistLevelUpConfirmDialog::RESULT_SALE_ENDED));
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    engine::RefPtr<PmlistLevelUpConfirmDialog> held(confirm);
    tapOk(confirm);
    ASSERT_TRUE(replied(confirm));
    EXPECT_EQ(messageShown(), "LS_MSG_REQUIRED_COIN_UPDATE");
    EXPECT_FALSE(PmlistLevelUpConfirmDialog::isHalfPriceSale()) << "the sale ends here and now";
    auto* message = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(message, nullptr);
    settle(message);
    message->close(E_RESULT_OK);
    // Closing the message sets off the rest in order: the confirmation closes with
    // RESULT_PRICE_CHANGED, then the detail closes with 0. The held reference lets the result code
    // be read afterwards.
    ASSERT_TRUE(waitClosed(confirm));
    EXPECT_EQ(confirm->getResultCode(), PmlistLevelUpConfirmDialog::RESULT_PRICE_CHANGED);
    ASSERT_TRUE(waitClosed(detail));
    EXPECT_EQ(detailCodes, (std::vector<int>{0}));
    EXPECT_EQ(me()->getPlayerPomuData(1)->level, 2);
    EXPECT_EQ(me()->getCoin(), 100);
}

// Such a code ends in the error message without reaching the level-up's completion, so the
// confirmation stays open. The extra 10 frames give a late completion time to show itself before
// level and coins are compared.
TEST_F(PmlistLevelUpTest, ARefusedLevelUpChangesNeitherCoinsNorLevel)
{
    own(1, 2);
    me()->setCoin(500);
    // A code the level-up does not let through: the client's error, and no completion.
    server.on(LEVEL_UP, pomuserver::Reply("{}", 10101));
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    tapOk(confirm);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount(LEVEL_UP) == 1 && !messageShown().empty(); }));
    et::stepFrames(10);
    EXPECT_FALSE(confirm->isClosing());
    EXPECT_EQ(me()->getPlayerPomuData(1)->level, 2);
    EXPECT_EQ(me()->getCoin(), 500);
}

// This code keeps the confirmation open behind its message. Closing the message makes it tapable
// again, so the player can retry or leave.
TEST_F(PmlistLevelUpTest, AnotherShopChangeShowsItsMessageAndChangesNothing)
{
    own(1, 2);
    me()->setCoin(500);
    server.on(LEVEL_UP, pomuserver::Reply("{}", 10015));
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    tapOk(confirm);
    ASSERT_TRUE(replied(confirm));
    EXPECT_FALSE(messageShown().empty());
    auto* message = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(message, nullptr);
    settle(message);
    message->close(E_RESULT_OK);
    ASSERT_TRUE(et::runUntil([&] { return confirm->isTapable(); }, 120, "the confirmation waits again"));
    EXPECT_FALSE(confirm->isClosing());
    EXPECT_EQ(me()->getPlayerPomuData(1)->level, 2);
    EXPECT_EQ(me()->getCoin(), 500);
}

// The reply carries 100 coins and level 3 on purpose: under these two codes that data must not be
// applied. Level 2 therefore holds through both passes, though own() runs once before the loop.
// The result is a cancel, so the detail opens no level-up dialog, and it is closed to let the next
// pass begin anew.
TEST_F(PmlistLevelUpTest, ASuspendedShopClosesTheConfirmationWithoutALevelUp)
{
    own(1, 2);
    for (int code : {10027, 10030}) {
        SCOPED_TRACE(code);
        me()->setCoin(500);
        server.on(LEVEL_UP, pomuserver::Reply(R"({"coin": 100, "playerPomu": [{"pomuId": 1, "level": 3}]})", code));
        auto* confirm = openConfirm(1);
        ASSERT_NE(confirm, nullptr);
        engine::RefPtr<PmlistLevelUpConfirmDialog> held(confirm);
        tapOk(confirm);
        ASSERT_TRUE(replied(confirm));
        auto* message = dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
        ASSERT_NE(message, nullptr);
        settle(message);
        message->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(confirm));
        EXPECT_EQ(confirm->getResultCode(), E_RESULT_CANCEL);
        et::stepFrames(10);
        EXPECT_EQ(find<PmlistLevelUpDialog>(detail), nullptr) << "no level-up to tell";
        EXPECT_EQ(me()->getPlayerPomuData(1)->level, 2);
        EXPECT_EQ(me()->getCoin(), 500);
        detail->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(detail));
    }
}

// 150 coins are one short of the 151 needed, the closest case to the limit. The check happens
// before sending, so the request count stays 0.
TEST_F(PmlistLevelUpTest, TooFewCoinsOpenTheCoinShopInsteadOfARequest)
{
    own(1, 2);
    me()->setCoin(150);
    auto* confirm = openConfirm(1);
    ASSERT_NE(confirm, nullptr);
    tapOk(confirm);
    et::stepFrames(5);
    EXPECT_NE(find<CoinShopDialog>(detail), nullptr);
    EXPECT_EQ(server.requestCount(LEVEL_UP), 0u);
}

// No own() call is made here, so creation itself refuses with null; code that creates these
// dialogs has to expect that.
TEST_F(PmlistLevelUpTest, TheConfirmationNeedsACharacterIOwn)
{
    EXPECT_EQ(PmlistLevelUpConfirmDialog::createWithPomuId(3), nullptr);
    EXPECT_EQ(PmlistLevelUpConfirmDialog::createWithPomuId(99), nullptr);
    EXPECT_EQ(PmlistLevelUpDialog::createWithPomuId(3), nullptr);
}

} // namespace
} // namespace dialogtest
