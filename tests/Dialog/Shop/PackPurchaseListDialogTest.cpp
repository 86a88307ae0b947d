// The pack shop through the engine, the local game server and the store's answer: which packs it lists and
// in what order, the real-goods pack by language, the sale timers on the five-second tick, and a purchase
// from the price button to the bought notice and the rebuilt list.

#include "PackShopFixture.h"

#include "Data/EventInfo.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Shop/PackBoughtDialog.h"
#include "Dialog/Shop/PackPurchaseCheckDialog.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Dialog/Shop/PackPurchaseTimer.h"
#include "Dialog/Shop/RealGoodsBeforeBuyingDialog.h"
#include "Dialog/Shop/RealGoodsPackInfoDialog.h"
#include "Master/PurchaseProductMast.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/DialogAnswer.h"

#include <algorithm>
#include <map>

namespace dialogtest {
namespace {

/// The packs of the order test: name -> the pack (its purchase id set by the case).
std::vector<PackCase> orderPacks()
{
    // Starts and ends are milliseconds relative to NOW, so 10 * D is a sale that ends ten days on
    // and -1 is one that ended a millisecond ago. The fields follow PackCase: sale id, purchase
    // id, contents, on sale, start, end, bought, limit, event id.
    constexpr int64_t D = 24LL * 3600 * 1000;
    // Five of the twelve packs must stay off the list, each for its own reason: StagePack_later
    // starts in a minute, PowderPack_soldout is bought 2 times out of 2, CoinPack_ended is over,
    // GardeningPackA_empty has no contents and NormalPack0001_unsold gets no sale.
    // ScorePack_three, at 1 of 3, is still on offer, and a limit of 0 means no limit.
    return {
        {"BeginnerPack_open", 0, {"501:3000:0", "502:50:0"}, true, -1000, 10 * D, 0, 0},
        {"BeginnerPack_once", 0, {"301:2:2"}, true, -1000, 3 * D, 0, 1},
        {"StagePack_later", 0, {"401:1:1"}, true, 60 * 1000, 40 * D, 0, 1},
        {"ScorePack_three", 0, {"631:1:0", "632:1:0"}, true, -1000, 30 * D, 1, 3},
        {"PowderPack_soldout", 0, {"303:1:1"}, true, -1000, 8 * D, 2, 2},
        {"CoinPack_five", 0, {"511:5000:3"}, true, -1000, 5 * D, 0, 1},
        {"CoinPack_endsnow", 0, {"302:1:1"}, true, -1000, 0, 0, 1},
        {"CoinPack_ended", 0, {"304:1:1"}, true, -1000, -1, 0, 1},
        {"StagePack_free", 0, {"402:1:1"}, true, -1000, 20 * D, 0, 0},
        {"GardeningPackA_empty", 0, {}, true, -1000, 15 * D, 0, 0},
        {"NormalPack0001_unsold", 0, {"403:1:1"}, false},
        {"EventPack_goods", 0, {"1101:3:4:11"}, true, -1000, 12 * D, 0, 1, "goods"},
    };
}

// Reads the listing through the shop's static functions, which need no dialog pointer. The shop on
// screen fills what they return, so a case reads them while its shop is open and closes that shop
// before it opens the next.
class PackPurchaseListDialogTest : public PackShopTest
{
  protected:
    /// The sale ids of the listed rows, in display order.
    static std::vector<std::string> listedSales()
    {
        // Sale ids are compared and not purchase ids, because the order case gives the same pack a
        // different purchase id in each round.
        std::vector<std::string> names;
        for (int id : PackPurchaseListDialog::getListedPurchaseIds())
            names.push_back(PurchaseProductInfo::getInstance()->getPackSaleData(id)->getPackSaleId());
        return names;
    }
    PackPurchaseListDialog* openShop()
    {
        PackPurchaseListDialog* shop = open(PackPurchaseListDialog::create());
        if (shop)
            shop->getList()->setViewSize(engine::Size(580, 3000)); // every row shows
        // The fixture's scroll area is only 1000 high. Updating after the resize lets the list
        // fill the 3000 high view, so rows further down have a player that can be looked at and
        // tapped.
        if (shop)
            static_cast<ListLayer*>(shop->getList())->updateData();
        return shop;
    }
};

TEST_F(PackPurchaseListDialogTest, ListsTheValidPacksInTheShopsOrderWhateverTheOrderOfTheirIds)
{
    // Beginner first, limited before unlimited, the later end first; then each pack goes in front of the
    // first listed single-content pack of a higher order, so packs of several contents come forward.
    const std::vector<std::string> expected = {"BeginnerPack_open", "ScorePack_three", "CoinPack_endsnow",
                                               "StagePack_free", "BeginnerPack_once", "CoinPack_five",
                                               "EventPack_goods"};
    // Sorted, the packs run once, open, three, goods, five, endsnow, free. The insertion then uses
    // their content orders: open and three hold several contents of order 0 and go before once
    // (2); goods (4) stays last; five (3) goes before goods; endsnow (1) and then free (1) go
    // before once. That gives the expected list, and it must come out the same for each of these
    // id orders.
    const std::vector<std::vector<int>> idOrders = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        {7, 11, 1, 9, 3, 12, 5, 2, 10, 4, 8, 6},
    };
    for (const std::vector<int>& ids : idOrders) {
        SCOPED_TRACE(::testing::PrintToString(ids));
        std::vector<PackCase> packs = orderPacks();
        // The table keeps its order and only the ids move, between 101 and 112: in the second
        // round the first pack gets 112 and the last one 101. A listing that leaned on the ids
        // would differ between the rounds.
        for (size_t i = 0; i < packs.size(); ++i)
            packs[i].purchaseId = 100 + ids[i];
        loadPacks(packs);
        // The goods pack is the last of the table. Its campaign has to name the id of this round,
        // or the pack would drop out of the list.
        addCampaign("goods", packs.back().purchaseId, true);
        PackPurchaseListDialog* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(listedSales(), expected);
        // The order itself is strict: no two rows both come before each other.
        const std::vector<const PurchaseProductMast*>& rows = shop->getPackRows();
        // Each pair is tried both ways, and each row also with itself, where the check says that a
        // row does not come before itself. The sorts of the standard library need both properties
        // of a comparison.
        for (const PurchaseProductMast* a : rows)
            for (const PurchaseProductMast* b : rows)
                EXPECT_FALSE(PackPurchaseListDialog::isSortedBefore(a, b) &&
                             PackPurchaseListDialog::isSortedBefore(b, a))
                    << a->purchaseId << " " << b->purchaseId;
        pomutest::answerDialog(shop, E_RESULT_CANCEL);
        // This campaign carries the purchase id of the finished round, so it goes before the next
        // round adds one under the same event id.
        EventInfo::getInstance()->clearEventDataList();
    }

    // The sale that ends now is listed; a millisecond later it is not.
    std::vector<PackCase> packs = orderPacks();
    for (size_t i = 0; i < packs.size(); ++i)
        packs[i].purchaseId = 101 + static_cast<int>(i);
    loadPacks(packs);
    // The clock moves before the shop opens, so the list is built at the new time.
    // CoinPack_endsnow ends at NOW + 0 and is now one millisecond past. No campaign is loaded
    // here, so only the two sales in question are counted and not the whole list.
    clockAt(1);
    PackPurchaseListDialog* shop = openShop();
    const std::vector<std::string> later = listedSales();
    EXPECT_EQ(std::count(later.begin(), later.end(), "CoinPack_endsnow"), 0);
    EXPECT_EQ(std::count(later.begin(), later.end(), "BeginnerPack_open"), 1);
    pomutest::answerDialog(shop, E_RESULT_CANCEL);
}

TEST_F(PackPurchaseListDialogTest, TheRealGoodsPackIsListedOnlyInJapaneseAndWhileItsCampaignSellsIt)
{
    struct Case
    {
        LanguageType language;
        bool sells;
        bool listed;
    };
    // The first case meets both conditions and each of the others breaks just one, so a failure
    // points to the language or to the campaign, not to a mix of the two.
    const Case cases[] = {{LanguageType::JAPANESE, true, true},
                          {LanguageType::ENGLISH, true, false},
                          {LanguageType::CHINESE_TRADITIONAL, true, false},
                          {LanguageType::JAPANESE, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalizedManager::getLanguageCode(c.language) + (c.sells ? " sold" : " not sold"));
        // CoinPack_a is on sale in all the cases. It keeps the list from being empty, so a goods
        // pack left out can be told from a shop that listed nothing.
        loadPacks({{"EventPack_goods", 7, {"1101:3:1:11"}, true, -1000, DAY_MS, 0, 1, "goods"},
                   {"CoinPack_a", 8, {"511:100:1"}, true, -1000, DAY_MS, 0, 1}});
        // Events outlive a round. Without this, the selling campaigns of the earlier rounds would
        // still be there in the last case, which needs one that does not sell.
        EventInfo::getInstance()->clearEventDataList();
        addCampaign("goods", 7, c.sells);
        // Set before the shop is created, so the rows are chosen under this language. TearDown
        // goes back to English for the next test.
        LocalizedManager::getInstance()->setCurrentLanguage(c.language);
        PackPurchaseListDialog* shop = openShop();
        const std::vector<std::string> expected =
            c.listed ? std::vector<std::string>{"EventPack_goods", "CoinPack_a"} : std::vector<std::string>{"CoinPack_a"};
        EXPECT_EQ(listedSales(), expected);
        pomutest::answerDialog(shop, E_RESULT_CANCEL);
    }
}

TEST_F(PackPurchaseListDialogTest, TheRowTimersFollowTheFiveSecondTick)
{
    // Like the end in PackCase this is an offset to NOW, which lets the loop below place the clock
    // at end minus the time that should be left.
    const int64_t end = 120 * DAY_MS;
    loadPacks({{"CoinPack_timer", 5, {"511:100:1"}, true, -1000, end, 0, 1}});
    PackPurchaseListDialog* shop = openShop();
    ASSERT_EQ(PackPurchaseListDialog::getTimers().count(5), 1u);
    // The timers are keyed by purchase id. The reference holds only while the shop is open, since
    // the shop drops its timers when it leaves; nothing after the cancel may use it.
    const PackPurchaseTimer& timer = *PackPurchaseListDialog::getTimers().at(5);
    EXPECT_EQ(timer.getDaysText(), "99 days") << "120 days left";
    struct Case
    {
        int64_t left;
        std::string days;
        bool cell;
        int shown;
    };
    // From one day up the days text is used, below it the number cell. The cell takes hours,
    // minutes and seconds as one number: 2 h 5 min 7 s is 2 * 10000 + 5 * 100 + 7 = 20507, and one
    // second short of a day is 235959. With 500 ms left not even a whole second remains, and both
    // are gone.
    const Case cases[] = {{101 * DAY_MS, "99 days", false, 0},
                          {100 * DAY_MS, "100 days", false, 0},
                          {DAY_MS, "1 days", false, 0},
                          {DAY_MS - 1000, "", true, 235959},
                          {2 * 3600 * 1000 + 5 * 60 * 1000 + 7 * 1000, "", true, 20507},
                          {500, "", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        clockAt(end - c.left);
        // Moving the clock does not redraw a timer; the tick does. Sending it by hand saves
        // stepping through five seconds of frames for each case.
        EventManager::dispatch(EventName::EVENT_UPDATE_TIME5_SEC);
        EXPECT_EQ(timer.getDaysText(), c.days);
        ASSERT_NE(timer.getTimer(), nullptr);
        EXPECT_EQ(timer.getTimer()->isVisible(), c.cell);
        // The number matters only while the cell is visible; the 0 in the other cases is a filler
        // and is not compared.
        if (c.cell) {
            EXPECT_EQ(timer.getTimer()->getTargetNumber(), c.shown);
        }
    }
    pomutest::answerDialog(shop, E_RESULT_CANCEL);
    EXPECT_TRUE(PackPurchaseListDialog::getTimers().empty()) << "the timers go when the shop leaves";
    // The count runs from set-up, so it also shows that neither the opening nor the six ticks
    // added a badge event to the one of the whole visit.
    EXPECT_EQ(events->count(EventName::EVENT_UPDATE_PACK_BADGE), 1);
}

TEST_F(PackPurchaseListDialogTest, TheEmptyContentSlotsOfARowStayDimmedWhileItsAnimationPlays)
{
    // Two contents take slots 1 and 2; coins take none.
    loadPacks({{"StagePack_two", 5, {"301:2:1", "511:3000:2", "402:1:3"}, true, -1000, 30 * DAY_MS, 0, 0}});
    PackPurchaseListDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    AnimationPlayer* row = shop->getDataSourcePlayer(ssize_t{0});
    ASSERT_NE(row, nullptr);
    const auto base = [row](int slot) { return row->spriteOfPart("ui_otoku_giftbase_" + std::to_string(slot)); };
    // The opacity is checked anew in each frame because a playing animation can write its own
    // values to the parts, which would undo a dimming done once when the row was built. The empty
    // slots must stay at 76 of 255, about 30 percent.
    for (int frame = 0; frame < 15; ++frame) {
        SCOPED_TRACE(frame);
        for (int slot = 1; slot <= 15; ++slot) {
            ASSERT_NE(base(slot), nullptr) << slot;
            EXPECT_EQ(base(slot)->getOpacity(), slot <= 2 ? 255 : 76) << slot;
        }
        et::stepFrames(1);
    }
    // An empty slot keeps its dimmed base but shows neither of the two content parts, so these are
    // checked for slots 3 to 15 only.
    for (int slot = 3; slot <= 15; ++slot) {
        EXPECT_FALSE(visible(row, "set_otoku_goods_" + std::to_string(slot))) << slot;
        EXPECT_FALSE(visible(row, "set_otoku_pomu_" + std::to_string(slot))) << slot;
    }
    pomutest::answerDialog(shop, E_RESULT_CANCEL);
}

TEST_F(PackPurchaseListDialogTest, APriceTapConfirmsBuysShowsTheBoughtNoticeAndRebuildsTheList)
{
    // CoinPack_buy has a limit of 1, so a single purchase uses it up. Its two contents come back
    // later as the 3000 coins and 50 rubies of the notice. StagePack_keep has no limit and must
    // outlast the purchase.
    loadPacks({{"CoinPack_buy", 5, {"511:3000:1", "502:50:2"}, true, -1000, 150 * DAY_MS, 0, 1},
               {"StagePack_keep", 6, {"401:2:3"}, true, -1000, 30 * DAY_MS, 0, 0}});
    PackPurchaseListDialog* shop = openShop();
    ASSERT_EQ(listedSales(), (std::vector<std::string>{"CoinPack_buy", "StagePack_keep"}));

    // Cancel first: nothing is asked of the server.
    tapRow(shop, 0, "button_change_money");
    PackPurchaseCheckDialog* check = pomutest::openDialogIn<PackPurchaseCheckDialog>(shop);
    ASSERT_NE(check, nullptr);
    settle(check);
    EXPECT_EQ(PackPurchaseCheckDialog::getRows().size(), 2u);
    EXPECT_EQ(check->getDaysText(), "") << "150 days: no end date to show";
    EXPECT_TRUE(visible(nested(check->getMainPlayer(), "dlg_otokushop_check"), "ui_otoku_daybase_none"));
    EXPECT_TRUE(visible(nested(check->getMainPlayer(), "dlg_otokushop_check"), "ui_otoku_limitbase"));
    tap(nested(check->getMainPlayer(), "dlg_otokushop_check"), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(check));
    // The request that begins a purchase is sent after the confirmation, so a cancel there must
    // leave the count at zero.
    EXPECT_EQ(requestCount("/purchase/beginPurchaseTransaction"), 0);

    // The sale reply of the purchase says the pack is used up: the rebuilt list leaves it out.
    server.on("/purchase/verifyPurchaseReceipt", pomuserver::Reply(R"({"packSaleList":[{"packSaleId":"CoinPack_buy",
        "purchaseId":5,"startDate":0,"endDate":4000000000000,"buyCount":1,"limitCount":1}]})"));
    // The shop has just had a dialog in front of it and must come to rest before its row is tapped
    // a second time.
    settle(shop);
    tapRow(shop, 0, "button_change_money");
    check = pomutest::openDialogIn<PackPurchaseCheckDialog>(shop);
    ASSERT_NE(check, nullptr);
    settle(check);
    tap(nested(check->getMainPlayer(), "dlg_otokushop_check"), "button_purchase");
    // loadPacks names the product of purchase id 5 "pack_5", and the receipt is stored under that
    // name. Result 1 is the answer that comes with a receipt.
    answerStore("pack_5", 1);
    PackBoughtDialog* bought = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (bought = pomutest::openDialogIn<PackBoughtDialog>(shop)) != nullptr; }));
    EXPECT_EQ(bought->getCoins(), 3000);
    EXPECT_EQ(bought->getRubies(), 50);
    EXPECT_EQ(events->count(EventName::EVENT_PLAY_GET_RUBY_AND_COIN), 1);
    // The sale data already counts the pack as bought at this point. The rows must not change
    // behind the open notice, so both are still listed until it is answered.
    EXPECT_EQ(listedSales().size(), 2u) << "the list waits for the notice";
    pomutest::answerDialog(bought, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([] { return listedSales() == std::vector<std::string>{"StagePack_keep"}; }));
    EXPECT_TRUE(shop->isTapable());
}

TEST_F(PackPurchaseListDialogTest, AShopReopenedByASaleChangeKeepsItsRowsAndTimers)
{
    loadPacks({{"CoinPack_one", 5, {"511:3000:1"}, true, -1000, 2 * 3600 * 1000, 0, 1},
               {"StagePack_two", 6, {"401:2:3"}, true, -1000, 30 * DAY_MS, 0, 0}});
    // Replaces the reply from SetUp: beginning the purchase now fails with 10016, which the shop
    // answers with the message that its line-up has changed.
    server.on("/purchase/beginPurchaseTransaction", pomuserver::Reply("{}", 10016));
    BaseWnd* map = BaseWnd::create();
    ASSERT_NE(map, nullptr);
    sceneLayer->addChild(map, 0);
    map->open(nullptr);
    map->setTapable(true);
    // The window gets a function that creates the shop and not a finished one, so it can build
    // another when the shop has to reopen.
    map->openShopDialog([]() -> BaseDialog* { return PackPurchaseListDialog::create(); }, nullptr, true);
    auto* shop = dynamic_cast<PackPurchaseListDialog*>(map->getShopDialog());
    ASSERT_NE(shop, nullptr);
    settle(shop);
    tapRow(shop, 0, "button_change_money");
    PackPurchaseCheckDialog* check = pomutest::openDialogIn<PackPurchaseCheckDialog>(shop);
    ASSERT_NE(check, nullptr);
    settle(check);
    tap(nested(check->getMainPlayer(), "dlg_otokushop_check"), "button_purchase");
    ASSERT_TRUE(stepUntil([this] { return messageShown() == getLocalizedString("LS_MSG_SHOP_UPDATE"); }));
    pomutest::answerDialog(pomutest::frontDialog<CommonDialog>(dialogLayer), E_RESULT_OK);

    // The shop stack builds the fresh shop before the closed one has left.
    const std::weak_ptr<bool> closed = shop->getAliveHandle();
    // Once the handle has expired the first shop is gone, and the shop pointer must not be used
    // any more. The fresh one is fetched from the window instead.
    ASSERT_TRUE(stepUntil([&closed] { return closed.expired(); }));
    auto* fresh = dynamic_cast<PackPurchaseListDialog*>(map->getShopDialog());
    ASSERT_NE(fresh, nullptr);
    // Both shops share the static list and timers. These frames leave room for late clean-up by
    // the old shop, which must not empty what the fresh one has already filled in.
    et::stepFrames(10);
    EXPECT_EQ(PackPurchaseListDialog::getListedPurchaseIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(PackPurchaseListDialog::getTimers().count(5), 1u) << "the fresh rows keep their timers";
    settle(fresh);
    tapRow(fresh, 0, "button_change_money");
    EXPECT_NE(pomutest::openDialogIn<PackPurchaseCheckDialog>(fresh), nullptr) << "the fresh rows take taps";
}

TEST_F(PackPurchaseListDialogTest, ARealGoodsPurchaseGoesThroughItsNotesAndEndsAtTheGiftBox)
{
    loadPacks({{"EventPack_goods", 7, {"1101:3:1:11"}, true, -1000, DAY_MS, 0, 1, "goods"}});
    addCampaign("goods", 7, true);
    std::vector<int> codes;
    // Opened without openShop because the result codes are wanted here, and a single row needs no
    // taller view. The pack is listed since SetUp chose Japanese and the campaign above sells it.
    PackPurchaseListDialog* shop = open(PackPurchaseListDialog::create(), &codes);
    ASSERT_EQ(listedSales(), std::vector<std::string>{"EventPack_goods"});
    tapRow(shop, 0, "button_realgoods");
    RealGoodsPackInfoDialog* info = pomutest::openDialogIn<RealGoodsPackInfoDialog>(shop);
    ASSERT_NE(info, nullptr);
    pomutest::answerDialog(info, E_RESULT_CANCEL);

    settle(shop);
    tapRow(shop, 0, "button_change_money");
    // For a goods pack the price button leads to the notes first. The confirmation opens only
    // after their OK, and from there the purchase runs as for other packs.
    RealGoodsBeforeBuyingDialog* notes = pomutest::openDialogIn<RealGoodsBeforeBuyingDialog>(shop);
    ASSERT_NE(notes, nullptr);
    settle(notes);
    tap(nested(notes->getMainPlayer(), RealGoodsBeforeBuyingDialog::LAYOUT), "button_common_ok_1");
    PackPurchaseCheckDialog* check = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (check = pomutest::openDialogIn<PackPurchaseCheckDialog>(shop)) != nullptr; }));
    settle(check);
    tap(nested(check->getMainPlayer(), "dlg_otokushop_check"), "button_purchase");
    answerStore("pack_7", 1);
    PackBoughtDialog* bought = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (bought = pomutest::openDialogIn<PackBoughtDialog>(shop)) != nullptr; }));
    pomutest::answerDialog(bought, E_RESULT_OK);
    ASSERT_TRUE(waitClosed(shop));
    // Exactly one code means that the shop closed once. It closes by itself after the notice,
    // where a shop with ordinary packs stays open and rebuilds its list.
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(events->count(EventName::EVENT_OPEN_DIALOG_GIFT_BOX), 1);
}

} // namespace
} // namespace dialogtest
