/*
 * Checks the special ruby offer in its two forms, the timed sale offer and the super offer,
 * through what they display and how they close. A test opens a sale if it needs one, creates the
 * offer, then taps parts of its layout and plays the store by saving a receipt and posting a
 * purchase result. The result codes gathered in codes tell whether the offer closed and how: OK
 * after a confirmed purchase, CANCEL after leaving it. Time comes from a clock the tests set by
 * hand, so the countdown can be moved to a chosen moment.
 */
#include "ShopDialogFixture.h"

#include "Core/Platform/CommonPlatform.h"
#include "Dialog/Shop/KotobukiConfirmDialog.h"
#include "Dialog/Shop/RubyBoughtDialog.h"
#include "Dialog/Shop/RubyKotobukiDialog.h"
#include "Master/PurchaseProductMast.h"

namespace shoptest {
namespace {

// Puts the device clock under the test's control and registers replies under which a purchase
// succeeds. A test that wants a refusal registers the verification path again with another result
// code.
class RubyKotobukiDialogTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        // The lambda reads the member at each call, so assigning clock is enough to move the time
        // the offer sees.
        GameManager::setDeviceClock([this] { return clock; });
        server.on("/purchase/beginPurchaseTransaction", pomuserver::Reply(R"({"purchaseTransactionId":"T-3"})"));
        server.on("/purchase/verifyPurchaseReceipt", pomuserver::Reply("{}"));
    }
    void TearDown() override
    {
        GameManager::deleteReceipt();
        ShopDialogTest::TearDown();
    }
    /// The kotobuki sale: the first sale, of shop type 2.
    void openKotobukiSale(int64_t end)
    {
        // The start lies 1000 ms before NOW, so the sale is already running when the offer opens.
        // The end is in milliseconds too.
        GameInfo::getInstance()->addSaleEventData(0, NOW - 1000, end, 4, RubyKotobukiDialog::SHOP_TYPE_KOTOBUKI, 5, "", 0);
    }
    RubyKotobukiDialog* openOffer(bool super)
    {
        RubyKotobukiDialog* offer = RubyKotobukiDialog::createWithSuperFlg(super);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns a pointer. Callers check the pointer
        // themselves.
        EXPECT_TRUE(open(offer));
        return offer;
    }
    static AnimationPlayer* layout(RubyKotobukiDialog* offer)
    {
        // The two forms of the offer keep their parts under different layout names, so lookups of
        // numbers and buttons go through here and work for both.
        return offer->getMainPlayer()->playerOfPart(offer->isSuperOffer() ? "dlg_specialshop_super" : "dlg_specialshop");
    }
    /// The digit variant of a format that shows, and its number; 0 and -1 when none does.
    static std::pair<int, int> shownVariant(AnimationPlayer* player, const char* format)
    {
        // Tries the parts from one to four digits and takes the first visible one. With
        // "num_shop_sale_big_%ddigit" and 1300 on show, it is num_shop_sale_big_4digit that
        // matches and the result is {4, 1300}.
        for (int digits = 1; digits <= 4; ++digits) {
            char part[64];
            std::snprintf(part, sizeof part, format, digits);
            if (visible(player, part))
                return {digits, shownNumber(player, part)};
        }
        return {0, -1};
    }
    /// The countdown's number, -1 without a countdown.
    static int shownTime(RubyKotobukiDialog* offer)
    {
        AnimationPlayer* time = layout(offer)->playerOfPart("num_time_daily_1");
        // A layout without the countdown part gives a null player. The empty vector then skips the
        // loop and the result is -1, which the super offer's test relies on.
        for (engine::Node* child : time ? time->getChildren() : std::vector<engine::Node*>())
            if (auto* cell = dynamic_cast<NumberSpriteCell*>(child))
                return cell->getShownNumber();
        return -1;
    }

    // Milliseconds, like the sale times. gtest builds a new fixture for each test, so each starts
    // at NOW.
    int64_t clock = NOW;
};

TEST_F(RubyKotobukiDialogTest, TheSalesOfferShowsItsRubiesTheExtraBonusAndTheTimeLeft)
{
    // One hour, two minutes and three seconds, which is 3,723,000 ms. The countdown packs this
    // into a single number as hours, minutes and seconds of two digits: 1 * 10000 + 2 * 100 + 3 =
    // 10203.
    openKotobukiSale(NOW + (1 * 3600 + 2 * 60 + 3) * 1000LL);
    RubyKotobukiDialog* offer = openOffer(false);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->getProduct(), nullptr);
    EXPECT_EQ(offer->getProduct()->purchaseId, 31);
    EXPECT_EQ(offer->getMainPlayer()->getPlayAnimeName(), "anm_dlg_specialshop/dlg_specialshop");
    AnimationPlayer* panel = layout(offer);
    EXPECT_EQ(shownVariant(panel, "num_shop_sale_big_%ddigit"), std::make_pair(4, 1300));
    // 400 bonus rubies against the 30 of the regular product of tier 2.
    EXPECT_EQ(shownVariant(panel, "num_specialsale_%ddigit_1"), std::make_pair(3, 370));
    EXPECT_EQ(labels(panel, "ui_systemfont_bonus"), std::vector<std::string>{"bonus 400"});
    EXPECT_EQ(shownTime(offer), 10203);

    // Refreshed once a second: 1.9 s left shows 1 second, 0.9 s shows 0, and the offer stays.
    clock = offer->getEndTime() - 1900;
    // Slightly more than a second, so that a refresh falls into the step and picks up the new
    // clock value.
    et::advanceTime(1.05);
    EXPECT_EQ(shownTime(offer), 1);
    clock = offer->getEndTime() - 900;
    et::advanceTime(1.05);
    EXPECT_EQ(shownTime(offer), 0);
    // Five seconds past the end the number must stay at 0 and not go negative, and running out
    // must not close the offer.
    clock = offer->getEndTime() + 5000;
    et::advanceTime(1.05);
    EXPECT_EQ(shownTime(offer), 0);
    EXPECT_TRUE(codes.empty());
    tap(offer->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(offer));
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_CANCEL});
}

TEST_F(RubyKotobukiDialogTest, ABoughtOfferClosesWithZero)
{
    openKotobukiSale(NOW + 3600000);
    RubyKotobukiDialog* offer = openOffer(false);
    ASSERT_NE(offer, nullptr);
    tap(layout(offer), "button_change_money_2");
    // The second tap arrives while the first purchase is starting and must be swallowed: the
    // request count below stays at one.
    tap(layout(offer), "button_change_money_2");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 1u);
    EXPECT_EQ(lastField("/purchase/beginPurchaseTransaction", "purchaseId"), 31);
    // The store reports the purchase; the billing layer has kept its receipt.
    GameManager::saveReceipt("kotobuki_900", R"({"productId":"kotobuki_900","purchaseToken":"t"})", "SIG");
    // Posted after the receipt is saved, because the result is what makes the client send the kept
    // receipt for verification.
    CommonPlatform::onPurchaseResult(1, "", "");
    RubyBoughtDialog* bought = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (bought = front<RubyBoughtDialog>(offer)) != nullptr; }));
    // The offer itself is still open at this point. It closes when the bought dialog is answered,
    // not when the purchase is verified.
    EXPECT_TRUE(codes.empty());
    answer(bought, E_RESULT_OK);
    ASSERT_TRUE(waitClosed(offer));
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_OK});
}

TEST_F(RubyKotobukiDialogTest, AReceiptTheServerRefusesIsNoPurchaseAndTheOfferStays)
{
    // Replaces the accepting reply from SetUp, so everything up to the verification runs as in a
    // successful purchase.
    server.on("/purchase/verifyPurchaseReceipt", pomuserver::Reply("{}", 10001));
    openKotobukiSale(NOW + 3600000);
    RubyKotobukiDialog* offer = openOffer(false);
    ASSERT_NE(offer, nullptr);
    tap(layout(offer), "button_change_money_2");
    ASSERT_TRUE(stepUntilIdle());
    GameManager::saveReceipt("kotobuki_900", R"({"productId":"kotobuki_900","purchaseToken":"t"})", "SIG");
    CommonPlatform::onPurchaseResult(1, "", "");
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_FAILED_PURCHASE"));
    answer(message(), E_RESULT_OK);
    EXPECT_TRUE(stepUntil([offer] { return offer->isTapable(); }));
    // Gives a bought dialog that comes late ten more frames to appear before its absence is
    // checked.
    et::stepFrames(10);
    EXPECT_EQ(front<RubyBoughtDialog>(offer), nullptr);
    EXPECT_FALSE(offer->isClosing()) << "nothing was bought: the offer stays";
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(GameManager::isExistReceipt());
}

TEST_F(RubyKotobukiDialogTest, WithoutAProductEveryNumberIsZeroAndThePriceButtonDoesNothing)
{
    // No sale has been opened, so the normal offer finds no product.
    RubyKotobukiDialog* offer = openOffer(false);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getProduct(), nullptr);
    AnimationPlayer* panel = layout(offer);
    // {2, 0} means that the two-digit part is visible and shows 0. It differs from {0, -1}, the
    // helper's result when no part is visible.
    EXPECT_EQ(shownVariant(panel, "num_shop_sale_big_%ddigit"), std::make_pair(2, 0));
    EXPECT_EQ(shownVariant(panel, "num_specialsale_%ddigit_1"), std::make_pair(2, 0));
    tap(panel, "button_change_money_2");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 0u);
    EXPECT_TRUE(offer->isTapable()) << "the offer stays as it is";
    EXPECT_TRUE(codes.empty());
}

// The super offer has its product without a sale being opened and runs without a countdown. Its
// close button leads to a question first, and the offer goes away once that is confirmed.
TEST_F(RubyKotobukiDialogTest, LeavingTheSuperOfferAsksFirst)
{
    RubyKotobukiDialog* offer = openOffer(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMainPlayer()->getPlayAnimeName(), "anm_dlg_specialshop_super/dlg_specialshop_super");
    ASSERT_NE(offer->getProduct(), nullptr);
    EXPECT_EQ(offer->getProduct()->purchaseId, 41);
    EXPECT_EQ(shownVariant(layout(offer), "num_shop_sale_big_%ddigit"), std::make_pair(4, 4500));
    EXPECT_EQ(shownTime(offer), -1) << "no time limit";

    tap(offer->getMainPlayer(), "button_common_close2_1");
    KotobukiConfirmDialog* ask = front<KotobukiConfirmDialog>(offer);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_CANCEL);
    // A few frames pass so that a close set off by the cancelled question would have reached
    // codes.
    et::stepFrames(10);
    EXPECT_TRUE(codes.empty()) << "cancel keeps the offer";
    tap(offer->getMainPlayer(), "button_common_close2_1");
    ask = front<KotobukiConfirmDialog>(offer);
    ASSERT_NE(ask, nullptr);
    // The question has to accept taps before its OK button is pressed, or the tap would be lost.
    ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
    tap(ask->getMainPlayer()->playerOfPart("dlg_kotobuki_confirm"), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(offer));
    // Confirming the question still counts as leaving without buying, so the offer reports CANCEL,
    // and just once over both attempts.
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_CANCEL});
}

} // namespace
} // namespace shoptest
