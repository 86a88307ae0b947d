/*
 * Exercises the ruby shop as a whole: which products it lists, what a row displays, how a price
 * tap becomes a purchase, and how sales and the web store change the shop. The sale data,
 * configuration and player data set before opening decide the list and the campaign type, which
 * RubyShopDialog exposes through static getters. Purchases run from a tap through the begin
 * request to a store result posted by the test, and the shop takes no taps in between. A sale that
 * starts meanwhile makes the opener replace the shop, so a test must then fetch the new one from
 * the opener.
 */
#include "ShopDialogFixture.h"

#include "Core/Platform/CommonPlatform.h"
#include "Data/ConfigInfo.h"
#include "Dialog/Shop/BeginnerRubySaleEndDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Shop/WebStoreInductionTradeDialog.h"
#include "Master/PurchaseProductMast.h"
#include "UI/LoadModalWnd.h"
#include "support/ReadOnlyDirectory.h"

namespace shoptest {
namespace {

// Registers the replies for beginning and cancelling a purchase, and clears the ConfigInfo
// singleton afterwards so that the web store switches of one test do not reach the next.
class RubyShopDialogTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        server.on("/purchase/beginPurchaseTransaction", pomuserver::Reply(R"({"purchaseTransactionId":"T-7"})"));
        server.on("/purchase/cancelPurchaseTransaction", pomuserver::Reply("{}"));
    }
    void TearDown() override
    {
        ConfigInfo::getInstance()->clearAllConfig();
        ShopDialogTest::TearDown();
    }
    // Opens the shop and lets one frame pass before a test looks at its rows. The pointer is
    // handed on unchecked, so callers assert it before use.
    RubyShopDialog* openRubyShop()
    {
        RubyShopDialog* shop = openShop<RubyShopDialog>([] { return getRubyShopDialog(); }, true);
        et::stepFrames(1);
        return shop;
    }
    // Reads the static product list, which reflects the shop opened or refreshed last. That is why
    // it needs no dialog pointer.
    static std::vector<int> listedIds()
    {
        std::vector<int> ids;
        for (const PurchaseProductMast* row : RubyShopDialog::getProductList())
            ids.push_back(row->purchaseId);
        return ids;
    }
    /// The row that lists a purchase id.
    static ssize_t rowOf(int purchaseId)
    {
        // Rows follow the order of the product list, so an index into the list is also a row
        // index. The result is -1 when the id is not listed.
        const auto& list = RubyShopDialog::getProductList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->purchaseId == purchaseId)
                return static_cast<ssize_t>(i);
        return -1;
    }
};

TEST_F(RubyShopDialogTest, ACampaignListsItsRowsByPriceWithBothTotalsAndTheBonus)
{
    openSale(1, RubyShopDialog::SALE_TARGET, 1);
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(RubyShopDialog::getCampaignType(), 1);
    const std::vector<int> ids = listedIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 21) << "the cheapest first; the two of 600 yen in either order";
    // Products 22 and 23 cost the same, so comparing the rest as a set leaves their order open.
    EXPECT_EQ(std::set<int>(ids.begin() + 1, ids.end()), (std::set<int>{22, 23}));
    ASSERT_EQ(rowCount(shop), 3);

    struct Case
    {
        int purchaseId;
        int regular; // "num_4digit": the regular product's of the same tier
        int own;     // "num_shop_sale_4digit"
        const char* bonus;
    };
    // Product 22 shows 530 from the regular product of its tier beside its own 900. Product 23
    // shows 0 as its regular total and has a null bonus, which means that the bonus line must be
    // hidden.
    const Case cases[] = {{21, 100, 200, "event bonus 50"}, {22, 530, 900, "event bonus 200"}, {23, 0, 900, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchaseId);
        // Found by id and not by position, since the two rows of equal price may swap places.
        AnimationPlayer* player = row(shop, rowOf(c.purchaseId));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getPlayAnimeName(), "set_ruby_shop/set_ruby_shop_sale");
        EXPECT_EQ(shownNumber(player, "num_4digit"), c.regular);
        EXPECT_EQ(shownNumber(player, "num_shop_sale_4digit"), c.own);
        EXPECT_EQ(visible(player, "ui_dialog_shop_txtbase"), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(labels(player, "ui_systemfont_bonus"), std::vector<std::string>{c.bonus});
        }
        EXPECT_TRUE(visible(player, "button_change_money"));
        EXPECT_FALSE(visible(player, "button_money_change_5digit"));
        EXPECT_FALSE(visible(player, "button_num_money_change_1"));
    }
}

// With no sale opened the shop falls back to its regular products, whose rows play another
// animation and carry a single total.
TEST_F(RubyShopDialogTest, WithoutASaleTheRegularRowsShowOneTotal)
{
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(listedIds(), (std::vector<int>{11, 12, 13}));
    AnimationPlayer* cheapest = row(shop, 0);
    ASSERT_NE(cheapest, nullptr);
    EXPECT_EQ(cheapest->getPlayAnimeName(), "set_ruby_shop/set_ruby_shop");
    EXPECT_EQ(shownNumber(cheapest, "num_4digit"), 100);
    EXPECT_FALSE(visible(cheapest, "ui_dialog_shop_txtbase")) << "no bonus rubies, no bonus line";
    EXPECT_EQ(labels(row(shop, 2), "ui_systemfont_bonus"), std::vector<std::string>{"bonus 1,200,005"});
    // The total includes the bonus: 1,200,005 bonus rubies plus the product's other 1,200 make
    // 1,201,205.
    EXPECT_EQ(shownNumber(row(shop, 2), "num_4digit"), 1201205);
}

TEST_F(RubyShopDialogTest, APriceTapBeginsOnePurchaseOfItsRowAndTheShopStaysOpen)
{
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    tapInPlace(row(shop, 1), "button_change_money");
    // Sent before any frame has passed, so it reaches the shop while the first purchase is still
    // starting.
    tapInPlace(row(shop, 1), "button_change_money");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 1u) << "a second tap starts no second purchase";
    EXPECT_EQ(lastField("/purchase/beginPurchaseTransaction", "purchaseId"), 12);
    EXPECT_FALSE(shop->isTapable()) << "while the store sheet is up";

    // The player cancels in the store: the purchase window reports it, the shop stays and takes taps.
    CommonPlatform::onPurchaseResult(2, "", "");
    ASSERT_TRUE(stepUntilIdle());
    // Giving up in the store is passed on to the server, which closes the transaction opened by
    // the begin request.
    EXPECT_EQ(sent("/purchase/cancelPurchaseTransaction"), 1u);
    ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(opener->getShopDialog(), shop);
    // A tap on a different row shows that the lock is gone and that the shop does not remember the
    // earlier choice: the second request carries id 11, not 12.
    tapInPlace(row(shop, 0), "button_change_money");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 2u);
    EXPECT_EQ(lastField("/purchase/beginPurchaseTransaction", "purchaseId"), 11);
}

TEST_F(RubyShopDialogTest, APurchaseWhoseTransactionCannotBeKeptIsToldAsksTheStoreNothingAndTheShopGoesOn)
{
    CommonPlatform::resetForTest();
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    // Keeps the reply back until the directory is read-only, so that the failure hits the saving
    // of the transaction id and not the request before it.
    server.holdReplies();
    tapInPlace(row(shop, 1), "button_change_money");
    ASSERT_TRUE(stepUntil([this] { return sent("/purchase/beginPurchaseTransaction") == 1; }));
    {
        // The disk fills up while the purchase's start is on its way.
        pomutest::ReadOnlyDirectory full(dir.path());
        ASSERT_TRUE(full.holds());
        server.releaseReplies();
        ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    }
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_ERROR_READING_PURCHASE_INFO"));
    EXPECT_EQ(GameManager::loadTransactionId(), "");
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
    // The loading window has to be gone as well, or it would go on covering a shop that is
    // otherwise ready for taps.
    EXPECT_FALSE(LoadModalWnd::isOpen());
    EXPECT_TRUE(codes.empty()) << "the shop stays";
    // The store was never asked: an answer from it now buys nothing.
    CommonPlatform::onPurchaseResult(1, "", "");
    ASSERT_TRUE(stepUntilIdle());
    // No transaction was kept and the store was not asked, so even a success result must not lead
    // to a verification.
    EXPECT_EQ(sent("/purchase/verifyPurchaseReceipt"), 0u);
    EXPECT_FALSE(GameManager::isExistReceipt());

    // With room again the next tap keeps its transaction.
    tapInPlace(row(shop, 1), "button_change_money");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 2u);
    EXPECT_EQ(GameManager::loadTransactionId(), "T-7");
    // Ends the second purchase as cancelled, so the test does not finish with a purchase still
    // open.
    CommonPlatform::onPurchaseResult(2, "", "");
    ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
    GameManager::deleteReceipt();
}

TEST_F(RubyShopDialogTest, ASaleThatBeganTurnsTheNextTapIntoTheUpdateMessageAndAFreshShop)
{
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    // Keeps the closed shop's memory in use. Without it the new shop could be created at the same
    // address, and the pointer comparison below would not see the change.
    engine::RefPtr<RubyShopDialog> first(shop);
    // Opened after the shop has built its list, so the rows on screen are out of date by the time
    // of the tap.
    openSale(1, RubyShopDialog::SALE_TARGET, 1);
    tapInPlace(row(shop, 0), "button_change_money");
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
    answer(message(), E_RESULT_OK);
    // Waits for a shop that is both new and not null, since the opener may have none between
    // closing the old one and opening the next.
    ASSERT_TRUE(stepUntil([&] { return opener->getShopDialog() != shop && opener->getShopDialog(); }));
    EXPECT_TRUE(codes.empty()) << "closed with 10: the opener reopened it";
    auto* fresh = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(stepUntil([fresh] { return fresh->isTapable(); }));
    EXPECT_EQ(RubyShopDialog::getCampaignType(), 1) << "the fresh shop lists the sale's rows";
    // The tap that met the new sale is used up by the message and is not carried over to the fresh
    // shop as a purchase.
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 0u);

    // A sale that only ends while the shop is open is not caught: the purchase goes ahead.
    GameInfo::getInstance()->clearSaleEventDataList();
    et::stepFrames(1);
    tapInPlace(row(fresh, 0), "button_change_money");
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 1u);
}

TEST_F(RubyShopDialogTest, TheBeginnerCountdownEndsInItsNoticeAndTheRemainingRows)
{
    // The clock is a local captured by reference, so the assignments below move the time the
    // countdown reads.
    int64_t clock = NOW;
    GameManager::setDeviceClock([&clock] { return clock; });
    // 49 hours is 176,400,000 ms. A span above two days shows that the label counts hours on past
    // 24, as "49:00:00", and does not turn them into days.
    const int64_t end = NOW + (49LL * 3600) * 1000;
    openSale(1, RubyShopDialog::BEGINNER_SALE_TARGET, 1, end);
    std::vector<int> ended;
    EventManager listener;
    // Collects one entry per event, so the size of ended tells both whether the end was announced
    // and whether it was announced again.
    listener.addListener(EventName::EVENT_BEGINNER_RUBY_SALE_END, [&ended](engine::EventCustom*) { ended.push_back(1); });
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isBeginnerSale());
    EXPECT_EQ(RubyShopDialog::getCampaignType(), 1) << "the beginner sale's campaign";
    AnimationPlayer* layout = shop->getMainPlayer()->playerOfPart("dlg_ruby_dialog_ruby_shop_1");
    EXPECT_TRUE(visible(layout, "bn_beginner_sale_ruby_news_s"));
    EXPECT_EQ(labels(layout, "ui_systemfont_beginner_rubysale"), std::vector<std::string>{"49:00:00"});

    clock = end;
    // Long enough for the countdown to refresh while the clock stands exactly at the end.
    et::advanceTime(1.1);
    EXPECT_TRUE(ended.empty()) << "the end time itself does not end the sale";
    // One millisecond later the sale is over: the comparison with the end time is strict.
    clock = end + 1;
    et::advanceTime(0.1);
    EXPECT_EQ(labels(layout, "ui_systemfont_beginner_rubysale"), std::vector<std::string>{"0:00:00"});
    EXPECT_EQ(ended.size(), 1u);
    BeginnerRubySaleEndDialog* notice = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (notice = front<BeginnerRubySaleEndDialog>(shop)) != nullptr; }));
    // Two more seconds would bring further events if the countdown were still running behind the
    // notice.
    et::advanceTime(2.0);
    EXPECT_EQ(ended.size(), 1u) << "the countdown stopped";
    answer(notice, E_RESULT_OK);
    // Answering the notice turns the open shop back into a regular one in place: same dialog,
    // without the banner, and with its rows rebuilt.
    EXPECT_FALSE(shop->isBeginnerSale());
    EXPECT_FALSE(visible(layout, "bn_beginner_sale_ruby_news_s"));
    EXPECT_EQ(listedIds(), (std::vector<int>{11, 12, 13})) << "no sale of the shop is open: the regular rows";
    EXPECT_EQ(rowCount(shop), 3);
}

TEST_F(RubyShopDialogTest, TheWebStoreButtonAndGuidanceFollowTheirSwitchesAndTheBillingStatus)
{
    struct Case
    {
        bool buttonSwitch;
        int billing;
        bool shown;
    };
    // The button needs both the switch and a billing status of 1. The second and third cases take
    // away one of the two.
    for (const Case& c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(c.buttonSwitch);
        SCOPED_TRACE(c.billing);
        // Drops the switch of the previous case before the new value is added.
        ConfigInfo::getInstance()->clearAllConfig();
        ConfigInfo::getInstance()->addConfigData(ConfigInfo::WEB_STORE_RUBY, c.buttonSwitch ? "ON" : "OFF");
        // setPlayer takes the inside of a JSON object, without the braces, so the status is
        // appended as a bare number.
        setPlayer(R"("ruby": 100, "billingStatus": )" + std::to_string(c.billing));
        RubyShopDialog* shop = openRubyShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(visible(shop->getMainPlayer(), "button_webstore_induction"), c.shown);
        answer(shop, E_RESULT_CANCEL);
    }

    // The guidance opens in front of the shop, then not again within three days.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::WEB_STORE, "ON");
    setPlayer(R"("ruby": 100, "billingStatus": 1)");
    RubyShopDialog* shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    WebStoreInductionTradeDialog* guide = front<WebStoreInductionTradeDialog>(shop);
    ASSERT_NE(guide, nullptr);
    answer(guide, E_RESULT_CANCEL);
    answer(shop, E_RESULT_CANCEL);
    // Reopened at once with the same switches and player, so the recent showing is what keeps the
    // guidance away.
    shop = openRubyShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(front<WebStoreInductionTradeDialog>(shop), nullptr);
    // Three shops closed in the loop and one after it make four. The guidance's own answer is not
    // recorded, and the last shop is still open.
    EXPECT_EQ(codes, (std::vector<EResultCode>(4, E_RESULT_CANCEL)));
}

} // namespace
} // namespace shoptest
