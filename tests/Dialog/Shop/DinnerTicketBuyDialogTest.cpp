/*
 * Runs the purchase of dinner tickets from a single entry call that takes two completions, and
 * checks which of them runs, when and how often. Depending on tickets held, pack data and rubies,
 * that call leads to an offer, an error notice, the ruby shop or straight to the second
 * completion. The first completion belongs to a finished purchase, the second to leaving without
 * one. Player data has to be set before the call, since the branch is chosen from it.
 */
#include "ShopDialogFixture.h"

#include "Dialog/Shop/DinnerTicketAskDialog.h"
#include "Dialog/Shop/DinnerTicketBoughtDialog.h"
#include "Dialog/Shop/DinnerTicketBuyDialog.h"
#include "Dialog/Shop/DinnerTicketBuyErrorDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"

namespace shoptest {
namespace {

constexpr const char* BUY = "/dinner/dinnerBuyCommodity";

class DinnerTicketBuyDialogTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        // Fits a player who starts with 100 free rubies and no ticket: one pack of 3 tickets costs
        // 20, which leaves 80.
        server.on(BUY, pomuserver::Reply(R"({"dinnerTicketCnt": 3, "ruby": 0, "freeRuby": 80})"));
        events.addListener(EventName::EVENT_ADD_DINNER_TICKET, [this](engine::EventCustom*) { ++added; });
    }
    void buy()
    {
        DinnerTicketBuyDialog::buyDinnerTicket(opener, [this] { ++first; }, [this] { ++second; });
    }

    int first = 0;
    int second = 0;
    int added = 0;
    // Declared after the counters so that it is destroyed before them; its listener reaches added
    // through this.
    EventManager events;
};

TEST_F(DinnerTicketBuyDialogTest, WithNoTicketLeftOnePackIsBoughtAndTheFirstCompletionRunsOnce)
{
    setPlayer(R"("ruby": 100, "paidRuby": 0, "freeRuby": 100, "dinnerTicketCnt": 0)");
    buy();
    DinnerTicketAskDialog* ask = front<DinnerTicketAskDialog>(opener);
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
    AnimationPlayer* panel = ask->getMainPlayer()->playerOfPart("dlg_ticket_ask");
    EXPECT_EQ(shownNumber(panel, "num_set_right_num_1digit_1"), 3) << "tickets per pack";
    EXPECT_EQ(shownNumber(panel->playerOfPart("num_set_ruby_num_set_2"), "num_set_right_num_2digit_1"), 20);
    EXPECT_FALSE(visible(panel, "num_set_ruby_num_set_2_sale_1"));

    tap(panel, "button_common_ok_1");
    // A second tap with no frame stepped in between. The count of one request below shows that the
    // offer ignores it once the first was taken.
    tap(panel, "button_common_ok_1");
    DinnerTicketBoughtDialog* bought = nullptr;
    // The notice is looked for on top of the offer, which stays open beneath it until the notice
    // is confirmed.
    ASSERT_TRUE(stepUntil([&] { return (bought = front<DinnerTicketBoughtDialog>(ask)) != nullptr; }));
    EXPECT_EQ(sent(BUY), 1u);
    EXPECT_EQ(lastField(BUY, "commodityId"), 6000);
    EXPECT_EQ(lastField(BUY, "discountFlg"), 0);
    EXPECT_EQ(added, 1) << "the dinner header counts the new tickets";
    EXPECT_EQ(shownNumber(bought->getMainPlayer()->playerOfPart("dlg_ticket_bought"), "num_set_right_num_1digit_1"), 3);
    EXPECT_EQ(me->getDinnerTicket(), 3);
    EXPECT_EQ(me->getRuby(), 80);
    EXPECT_EQ(first, 0) << "not before the notice is read";
    ASSERT_TRUE(stepUntil([bought] { return bought->isTapable(); }));
    tap(bought->getMainPlayer()->playerOfPart("dlg_ticket_bought"), "button_common_ok_1");
    // Waits for the offer and not the notice: confirming the notice also ends the offer, and the
    // completion comes with that.
    ASSERT_TRUE(waitClosed(ask));
    // Extra frames, so that a completion running twice would show in the count.
    et::stepFrames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// A single ticket is enough to refuse the purchase, although 100 rubies would pay for a pack. The
// second completion follows once the notice is closed.
TEST_F(DinnerTicketBuyDialogTest, HoldingATicketGivesTheErrorNoticeAndTheSecondCompletion)
{
    setPlayer(R"("ruby": 100, "dinnerTicketCnt": 1)");
    buy();
    DinnerTicketBuyErrorDialog* error = front<DinnerTicketBuyErrorDialog>(opener);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(front<DinnerTicketAskDialog>(opener), nullptr);
    ASSERT_TRUE(stepUntil([error] { return error->isTapable(); }));
    tap(error->getMainPlayer()->playerOfPart("dlg_ticket_error"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(error));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(sent(BUY), 0u);
}

TEST_F(DinnerTicketBuyDialogTest, LeavingTheOfferOrHavingNoPackRowRunsTheSecondCompletionOnce)
{
    setPlayer(R"("ruby": 100, "dinnerTicketCnt": 0)");
    buy();
    DinnerTicketAskDialog* ask = front<DinnerTicketAskDialog>(opener);
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
    tap(ask->getMainPlayer()->playerOfPart("dlg_ticket_ask"), "button_common_cancel_2");
    ASSERT_TRUE(waitClosed(ask));
    EXPECT_EQ(second, 1);

    // The master now has commodity 101 alone, so the pack 6000 that a purchase sends has no row
    // and there is nothing to offer.
    loadShopMaster(R"({"MastCommodity": [{"commodityId": 101, "price": 10}]})");
    buy();
    EXPECT_EQ(front<DinnerTicketAskDialog>(opener), nullptr);
    // Checked without stepping a frame: the completion runs inside the call itself. The count goes
    // from 1 to 2 because the first half of the test already left an offer.
    EXPECT_EQ(second, 2) << "no offer to wait for";
    et::stepFrames(30);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(sent(BUY), 0u);
}

TEST_F(DinnerTicketBuyDialogTest, TooFewRubiesOpenTheRubyShopOverTheOffer)
{
    // 19 rubies against a price of 20, the closest balance that still falls short.
    setPlayer(R"("ruby": 19, "paidRuby": 0, "freeRuby": 19, "dinnerTicketCnt": 0)");
    buy();
    DinnerTicketAskDialog* ask = front<DinnerTicketAskDialog>(opener);
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
    tap(ask->getMainPlayer()->playerOfPart("dlg_ticket_ask"), "button_common_ok_1");
    auto* shop = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(shop, nullptr);
    answer(shop, E_RESULT_CANCEL);
    EXPECT_TRUE(stepUntil([ask] { return ask->isTapable(); })) << "the offer stays";
    EXPECT_FALSE(ask->isClosing());
    EXPECT_EQ(sent(BUY), 0u);
    // The offer is still open, so the flow has not ended and neither completion may have run.
    EXPECT_EQ(first + second, 0);
}

} // namespace
} // namespace shoptest
