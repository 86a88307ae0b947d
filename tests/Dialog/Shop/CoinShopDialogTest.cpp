/*
 * Plays the coin shop through the engine, from the coin shortage on the map window to the
 * confirmation, the purchase request and the bought notice, against a server with a fixed reply.
 * Tests mostly open the shop with lackCoins, tap buttons found by part name, and step frames until
 * the next dialog is in front or tapable. The two callbacks handed to the flow count how it ended,
 * and tests hold those counts against the requests sent. Sale list, player balances and animation
 * data are shared with the dialogs, so whether a test changes them before or after the shop opens
 * decides what it checks.
 */
#include "ShopDialogFixture.h"

#include "Dialog/Shop/CoinAskDialog.h"
#include "Dialog/Shop/CoinBoughtDialog.h"
#include "Dialog/Shop/CoinLackDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Master/CoinRateMast.h"

namespace shoptest {
namespace {

constexpr const char* BUY = "/commodity/buyCommodity";

class CoinShopDialogTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        // The same balances answer each purchase. 4300 is 1000 coins plus one lot of 3300, so a
        // test that starts at 1000 and buys twice can tell a balance taken from the reply from one
        // added up locally.
        server.on(BUY, pomuserver::Reply(R"({"coin": 4300, "ruby": 0, "freeRuby": 90})"));
    }
    /// The coin shortage flow on the map window; its actions count into bought and notBought.
    CoinShopDialog* lackCoins()
    {
        CoinLackDialog::doCoinLack(opener, [this] { ++bought; }, [this] { ++notBought; });
        auto* shop = dynamic_cast<CoinShopDialog*>(opener->getShopDialog());
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so need
        // a void function. A failed cast therefore comes back as null, and callers assert on it
        // before they use the shop.
        EXPECT_NE(shop, nullptr);
        if (shop) {
            // A row can be tapped right after this helper returns, since it steps frames until the
            // shop takes input.
            EXPECT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
        }
        return shop;
    }
    static AnimationPlayer* row(CoinShopDialog* shop, int n)
    {
        // Rows are numbered from 1 and nested two players deep, so button and number names that
        // repeat in each row stay apart when looked up from here.
        return shop->getMainPlayer()->playerOfPart("dlg_coin_shop")->playerOfPart("set_" + std::to_string(n));
    }

    /// An animation of the shops' file loses its close labels and makes no more on lookup: a close of its
    /// dialog has nothing to play and ends at once.
    static void withoutCloseLabels(const std::string& pack, const std::string& animation)
    {
        // The edit goes into the resource manager's shared entry, not into one dialog, and nothing
        // here puts the labels back. Shops opened later in the same test see it too.
        ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry("ui_menu_trade");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(entry, nullptr);
        for (ss::AnimePack& candidate : entry->project->packs)
            for (ss::AnimationData& anime : candidate.animations)
                if (candidate.name == pack && anime.name == animation) {
                    anime.placeholder = false;
                    anime.labels.erase("close");
                    anime.labels.erase("closed");
                }
    }

    // The callbacks of each lackCoins call add to these same members, so tests that open several
    // shops and check one at a time reset them in between.
    int bought = 0;
    int notBought = 0;
};

// The bonus is the coins beyond 300 for each ruby. 3300 coins for 10 rubies give 3300 - 3000 =
// 300, and 17000 for 50 give 17000 - 15000 = 2,000. 3000 for 10 leave nothing, so no bonus text
// shows. In a sale the sale amount counts instead: 4000 - 3000 = 1,000, worded as an event bonus.
TEST_F(CoinShopDialogTest, EachRateIsARowWithItsPriceAndTheCoinsBeyondThreeHundredARubyAsBonus)
{
    struct Case
    {
        int campaign; // -1: no coin sale
        int row;
        const char* animation;
        int coins;     // "num_6digit": the normal amount
        // -1 is what shownNumber has to give for a row without a sale amount.
        int saleCoins; // "num_shop_sale"
        int rubies;
        const char* bonus;
    };
    const Case cases[] = {
        {-1, 1, "set_coin_shop/set_coin_shop", 3000, -1, 10, nullptr},
        {-1, 2, "set_coin_shop/set_coin_shop", 3300, -1, 10, "bonus 300"},
        {-1, 3, "set_coin_shop/set_coin_shop", 17000, -1, 50, "bonus 2,000"},
        {1, 1, "set_coin_shop/set_coin_shop_sale", 3000, 3600, 10, "event bonus 600"},
        {1, 2, "set_coin_shop/set_coin_shop_sale", 3300, 4000, 10, "event bonus 1,000"},
    };
    // Neither -1 nor a campaign of the table, so the first case opens a shop. Neighbouring cases
    // with the same campaign then share it.
    int shownCampaign = -2;
    CoinShopDialog* shop = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        SCOPED_TRACE(c.row);
        if (c.campaign != shownCampaign) {
            if (shop)
                answer(shop, E_RESULT_CANCEL);
            // The sale of an earlier case would otherwise still count for the next shop. The list
            // is set up before lackCoins because a shop builds its rows from the sale running when
            // it opens.
            GameInfo::getInstance()->clearSaleEventDataList();
            if (c.campaign >= 0)
                openSale(1, CoinShopDialog::SALE_TARGET, c.campaign);
            shop = lackCoins();
            ASSERT_NE(shop, nullptr);
            shownCampaign = c.campaign;
            EXPECT_EQ(shop->getShownRows().size(), c.campaign >= 0 ? 2u : 3u);
        }
        AnimationPlayer* player = row(shop, c.row);
        EXPECT_EQ(player->getPlayAnimeName(), c.animation);
        EXPECT_EQ(shownNumber(player, "num_6digit"), c.coins);
        EXPECT_EQ(shownNumber(player, "num_shop_sale"), c.saleCoins);
        // The price sits in a player nested in the button, not in the row's own layout.
        EXPECT_EQ(shownNumber(player->playerOfPart("button_num_ruby_change_5"), "num_set_right_num_3digit_1"), c.rubies);
        EXPECT_EQ(visible(player, "ui_dialog_shop_txtbase"), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(labels(player, "ui_systemfont_bonus"), std::vector<std::string>{c.bonus});
        }
    }
}

// Two rounds on one shop show that a purchase neither closes it nor reports to the caller. At 10
// rubies a lot, the 20 set here cover the first, and the reply's 90 free rubies cover the second.
TEST_F(CoinShopDialogTest, ABuyAsksSendsTheCoinRequestAndTheShopStaysToBuyAgain)
{
    setPlayer(R"("ruby": 20, "paidRuby": 0, "freeRuby": 20, "coin": 1000)");
    std::vector<int> gains;
    // Declared after gains, which its listener holds by reference, so it is destroyed first.
    EventManager events;
    events.addListener(EventName::EVENT_PLAY_GET_COIN, [&gains](engine::EventCustom*) { gains.push_back(1); });
    CoinShopDialog* shop = lackCoins();
    ASSERT_NE(shop, nullptr);
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        tap(row(shop, 2), "button_num_ruby_change_5");
        CoinAskDialog* ask = front<CoinAskDialog>(shop);
        ASSERT_NE(ask, nullptr);
        ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
        AnimationPlayer* layout = ask->getMainPlayer()->playerOfPart("dlg_coin_ask_2");
        EXPECT_EQ(shownNumber(layout, "num_set_right_num_6digit_1"), 3300);
        EXPECT_EQ(shownNumber(layout->playerOfPart("num_set_ruby_num_set_2"), "num_set_right_num_2digit_1"), 10);
        tap(layout, "button_common_ok_1");
        CoinBoughtDialog* notice = nullptr;
        // The predicate stores the dialog it finds in notice, so the loop ends with the pointer
        // ready for the checks below.
        ASSERT_TRUE(stepUntil([&] { return (notice = front<CoinBoughtDialog>(shop)) != nullptr; }));
        ASSERT_EQ(sent(BUY), static_cast<size_t>(purchase));
        const rapidjson::Document body = lastBody(BUY);
        // rateId is the row that was tapped. The two stage fields go out as -1 and the discount
        // flag as 0 for this purchase from the map window.
        for (const auto& [member, value] : std::vector<std::pair<const char*, int>>{
                 {"commodityId", 501}, {"rateId", 2}, {"stagePlaySeq", -1}, {"stageId", -1}, {"discountFlg", 0}})
            EXPECT_EQ(body[member].GetInt(), value) << member;
        EXPECT_EQ(gains.size(), static_cast<size_t>(purchase)) << "the headers play the coin gain";
        EXPECT_EQ(shownNumber(notice->getMainPlayer()->playerOfPart("dlg_coin_bought"), "num_set_right_num_6digit_1"),
                  3300);
        answer(notice, E_RESULT_OK);
        EXPECT_TRUE(shop->isTapable()) << "the shop stays open";
        EXPECT_EQ(bought + notBought, 0) << "the caller hears only how the shop closes";
    }
    // Still 4300 after two lots, where adding locally would give 1000 + 2 * 3300 = 7600: the
    // reply's balance replaces the player's.
    EXPECT_EQ(me->getCoin(), 4300);
    tap(shop->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(shop));
    // The close button reports "not bought" even though two purchases went through; the action
    // follows the close code, not the purchases.
    EXPECT_EQ(notBought, 1);
    EXPECT_EQ(bought, 0);
}

TEST_F(CoinShopDialogTest, TheShopsCloseCodeTellsTheCallerWhetherCoinsWereBought)
{
    struct Case
    {
        EResultCode code;
        int bought;
        int notBought;
    };
    for (const Case& c : {Case{E_RESULT_OK, 1, 0}, Case{E_RESULT_CANCEL, 0, 1}}) {
        SCOPED_TRACE(c.code);
        bought = notBought = 0;
        CoinShopDialog* shop = lackCoins();
        ASSERT_NE(shop, nullptr);
        answer(shop, c.code);
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(notBought, c.notBought);
        EXPECT_EQ(opener->getShopDialog(), nullptr);
    }

    // A sale that began: the update message, then a fresh shop with the sale's rows; no action yet.
    bought = notBought = 0;
    CoinShopDialog* shop = lackCoins();
    ASSERT_NE(shop, nullptr);
    // Keeps the first shop's memory in use after it closes. Without this, the fresh shop could be
    // allocated at the same address and the pointer comparison below would never see a change.
    engine::RefPtr<CoinShopDialog> first(shop);
    // Started after the shop opened, so its rows are out of date. The tap on a row has to notice
    // this and show the message instead of the confirmation.
    openSale(1, CoinShopDialog::SALE_TARGET, 1);
    tap(row(shop, 1), "button_num_ruby_change_5");
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
    EXPECT_EQ(front<CoinAskDialog>(shop), nullptr);
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return opener->getShopDialog() && opener->getShopDialog() != shop; }));
    auto* fresh = dynamic_cast<CoinShopDialog*>(opener->getShopDialog());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getShownRows().size(), 2u) << "the sale's rows";
    // The flow goes on in the fresh shop, so replacing the first one must not run either callback.
    EXPECT_EQ(bought + notBought, 0);
    EXPECT_EQ(sent(BUY), 0u);
}

TEST_F(CoinShopDialogTest, TheOfferButtonPressedTwiceAsksOnceAndOpensOnePage)
{
    // The helper takes a factory rather than a shop, which leaves the opening to the shared
    // scenario and just the shop type to this test.
    pressOfferTwice([this] { return openShop<CoinShopDialog>([] { return CoinShopDialog::create(); }); });
}

TEST_F(CoinShopDialogTest, AShopGoneBeforeTheOfferRepliesOpensNoPage)
{
    closeBeforeTheOfferReply([this] { return openShop<CoinShopDialog>([] { return CoinShopDialog::create(); }); });
}

// One ruby short, 9 against a price of 10, sends the player to the ruby shop. The first pass
// leaves with the balance unchanged, and the second raises it to 10 while that shop is open, so
// the way back depends on the balance and not on the close code.
TEST_F(CoinShopDialogTest, TooFewRubiesLeadThroughTheRubyShopBackToTheConfirmation)
{
    setPlayer(R"("ruby": 9, "paidRuby": 0, "freeRuby": 9)");
    CoinShopDialog* shop = lackCoins();
    ASSERT_NE(shop, nullptr);
    tap(row(shop, 1), "button_num_ruby_change_5");
    CoinAskDialog* ask = front<CoinAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_OK);
    auto* rubies = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(rubies, nullptr);
    EXPECT_EQ(sent(BUY), 0u);
    // Left without buying: nothing more.
    ASSERT_TRUE(stepUntil([rubies] { return rubies->isTapable(); }));
    tap(rubies->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(rubies));
    // Gives a confirmation that wrongly came back some frames to appear before its absence is
    // checked.
    et::stepFrames(10);
    EXPECT_EQ(front<CoinAskDialog>(shop), nullptr);
    EXPECT_TRUE(codes.empty());

    tap(row(shop, 1), "button_num_ruby_change_5");
    ask = front<CoinAskDialog>(shop);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_OK);
    rubies = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(rubies, nullptr);
    // Set after the confirmation was answered; any earlier, 10 rubies would have been enough and
    // the ruby shop would not have opened.
    me->setRuby(10, 0, 10); // exactly the price, bought in the ruby shop
    // The ruby shop closes with 1 from its close button, after a purchase too.
    ASSERT_TRUE(stepUntil([rubies] { return rubies->isTapable(); }));
    tap(rubies->getMainPlayer(), "button_common_close2_1");
    ask = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ask = front<CoinAskDialog>(shop)) != nullptr; })) << "asked again";
    answer(ask, E_RESULT_OK);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(BUY), 1u) << "rubies equal to the price are enough";
}

TEST_F(CoinShopDialogTest, TheBackKeyClosesTheShopOnceAndTheNextKeyTheWindowBelowHeldOnlyByItsParent)
{
    // The window standing for the map has no animation: a back key that reaches it closes it at once.
    opener->removeFromParent();
    // The order matters: the labels are erased for good in the second round, so the round that
    // needs them runs first.
    for (const bool closeLabels : {true, false}) {
        SCOPED_TRACE(closeLabels ? "the shop plays its close labels" : "the shop's close labels are missing");
        bought = notBought = 0;
        std::vector<int> mapCodes;
        opener = stagetest::OpenerWnd::create();
        sceneLayer->addChild(opener, 0);
        opener->open([&mapCodes](EResultCode code) { mapCodes.push_back(code); });
        opener->setTapable(true);
        // Windows are watched through weak handles, because with only the parent holding them the
        // raw pointers are no longer valid once they close.
        const std::weak_ptr<bool> mapAlive = opener->getAliveHandle();
        if (!closeLabels)
            withoutCloseLabels("anm_dlg_coin", "dlg_coin_shop");
        CoinShopDialog* shop = lackCoins();
        ASSERT_NE(shop, nullptr);
        const std::weak_ptr<bool> shopAlive = shop->getAliveHandle();

        et::pressBack();
        // Right after the key, a shop with close labels is still there playing them, while one
        // without is already gone.
        EXPECT_EQ(shopAlive.expired(), !closeLabels);
        ASSERT_TRUE(stepUntil([&shopAlive] { return shopAlive.expired(); }));
        EXPECT_EQ(notBought, 1);
        EXPECT_EQ(bought, 0);
        ASSERT_TRUE(mapCodes.empty()) << "the key that closed the shop does nothing more";
        EXPECT_EQ(opener->getShopDialog(), nullptr);

        // Three presses, spaced in time, where one is enough: the extra ones must not close the
        // window a second time or reach the shop's callbacks again.
        for (int press = 0; press < 3; ++press) {
            et::advanceTime(0.2);
            et::pressBack();
        }
        EXPECT_EQ(mapCodes, std::vector<int>{1}) << "the next key closed the window below, once";
        EXPECT_TRUE(mapAlive.expired());
        EXPECT_EQ(notBought, 1);
        // The window is gone by now, so the fixture's pointer must not be left referring to it.
        opener = nullptr;
    }
}

} // namespace
} // namespace shoptest
