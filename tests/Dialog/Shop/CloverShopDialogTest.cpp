/*
 * Drives the clover shop through its buttons against a scripted server and checks what is shown,
 * what is sent and how each dialog closes. A buy tap opens a confirmation above the shop; its OK
 * leads to a purchase, an error, a server message or the ruby shop, and its outcome decides
 * whether the shop stays open or closes too. The tests read the shop's closing codes from codes,
 * the player from me and the requests from server. Sales, config, the video flag and the
 * maintenance time live in singletons, so they are reset between cases or tests.
 */
#include "ShopDialogFixture.h"

#include "Core/Platform/IronSourceManager.h"
#include "Data/ConfigInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/FriendAskDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "Dialog/Shop/CloverBoughtDialog.h"
#include "Dialog/Shop/CloverBoughtEndlessDialog.h"
#include "Dialog/Shop/CloverBuyConfirmDialog.h"
#include "Dialog/Shop/CloverBuyEndlessConfirmDialog.h"
#include "Dialog/Shop/CloverBuyErrorDialog.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "UI/LoadModalWnd.h"

namespace shoptest {
namespace {

// Used both to script the reply and to count the requests, so it has to equal the path the shop
// calls.
constexpr const char* BUY = "/commodity/buyCommodity";
constexpr const char* MOVIE = "/tapjoy/movieBonus";

class CloverShopDialogTest : public ShopDialogTest
{
  protected:
    // Both singletons outlive a test, so a config entry or a reported video reward would otherwise
    // reach the next one. They are reset before the base fixture takes its own state down.
    void TearDown() override
    {
        ConfigInfo::getInstance()->clearAllConfig();
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        ShopDialogTest::TearDown();
    }
    // Opens through a factory and runs one frame before handing the shop over. The result can be
    // null, so each test asserts it before tapping.
    CloverShopDialog* openCloverShop()
    {
        CloverShopDialog* shop = openShop<CloverShopDialog>([] { return CloverShopDialog::create(); });
        et::stepFrames(1);
        return shop;
    }
    // The buy buttons and the ask-a-friend button sit in this nested player, while the offer
    // buttons are parts of the main player. A tap has to go to the player that holds the button.
    static AnimationPlayer* panel(CloverShopDialog* shop)
    {
        return shop->getMainPlayer()->playerOfPart(CloverShopDialog::PANEL);
    }
    /// The refill's confirmation opened from the shop's plain refill button, once it takes taps.
    CloverBuyConfirmDialog* openRefillConfirmation(CloverShopDialog* shop)
    {
        tap(panel(shop), "button_num_ruby_change_2");
        CloverBuyConfirmDialog* ask = front<CloverBuyConfirmDialog>(shop);
        // A fatal ASSERT cannot be used in a function that returns a value, so this records the
        // failure and returns null; the caller asserts and stops.
        EXPECT_NE(ask, nullptr);
        if (ask) {
            EXPECT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
        }
        return ask;
    }
    // Presses OK in the refill's part; the endless confirmation keeps its OK in dlg_clover_ask_3.
    // There is no wait here, so the dialog must already take taps, as openRefillConfirmation()
    // makes sure.
    void confirm(CloverBuyConfirmDialog* ask)
    {
        tap(ask->getMainPlayer()->playerOfPart("dlg_clover_ask_2"), "button_common_ok_1");
    }
    /// The statuses the movie bonus was sent with, in order.
    std::vector<int> movieStatuses() const { return pomutest::intFieldsSent(server, MOVIE, "movieStatus"); }
};

TEST_F(CloverShopDialogTest, TheCampaignTypePicksEachBuyButtonsLook)
{
    struct Case
    {
        int campaign; // -1: no clover sale
        bool refillSale;
        bool endlessSale;
    };
    // Without a sale both buttons are plain. Type 0 puts both on sale, type 1 only the refill and
    // type 2 only the endless clover.
    for (const Case& c : {Case{-1, false, false}, Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.campaign);
        // The sale list is shared, so the sale opened for the previous case would still be there.
        GameInfo::getInstance()->clearSaleEventDataList();
        if (c.campaign >= 0)
            openSale(1, CloverShopDialog::SALE_TARGET, c.campaign);
        CloverShopDialog* shop = openCloverShop();
        ASSERT_NE(shop, nullptr);
        AnimationPlayer* buttons = panel(shop);
        EXPECT_EQ(visible(buttons, "button_num_ruby_change_sale_1"), c.refillSale);
        EXPECT_EQ(visible(buttons, "button_num_ruby_change_2"), !c.refillSale);
        EXPECT_EQ(visible(buttons, "button_num_ruby_change_sale_2"), c.endlessSale);
        EXPECT_EQ(visible(buttons, "button_num_ruby_change_3"), !c.endlessSale);
        AnimationPlayer* refill = buttons->playerOfPart(c.refillSale ? "button_num_ruby_change_sale_1"
                                                                     : "button_num_ruby_change_2");
        EXPECT_EQ(shownNumber(refill, "num_set_right_num_2digit_1"), 10);
        // The full price of 10 stays on the button and the sale price of 8 is shown beside it; -1
        // stands for a number that is not shown. The endless clover does the same with 30 and 20.
        EXPECT_EQ(shownNumber(refill, "num_shop_sale_2digit_1"), c.refillSale ? 8 : -1);
        AnimationPlayer* endless = buttons->playerOfPart(c.endlessSale ? "button_num_ruby_change_sale_2"
                                                                       : "button_num_ruby_change_3");
        EXPECT_EQ(shownNumber(endless, "num_set_right_num_2digit_1"), 30);
        EXPECT_EQ(shownNumber(endless, "num_shop_sale_2digit_1"), c.endlessSale ? 20 : -1);
        // Closes the shop so that the next case opens a new one, which reads the sale list again.
        answer(shop, E_RESULT_OK);
    }
}

TEST_F(CloverShopDialogTest, WithACloverLeftTheRefillShowsTheErrorAndTheEndlessCloverCanStillBeBought)
{
    // One clover is enough to block the refill, although 100 rubies would cover its price of 10.
    setPlayer(R"("ruby": 100, "clover": 1)");
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    tap(panel(shop), "button_num_ruby_change_2");
    CloverBuyErrorDialog* error = front<CloverBuyErrorDialog>(shop);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(front<CloverBuyConfirmDialog>(shop), nullptr) << "no confirmation";
    answer(error, E_RESULT_OK);
    EXPECT_TRUE(codes.empty()) << "the shop stays";

    tap(panel(shop), "button_num_ruby_change_3");
    CloverBuyEndlessConfirmDialog* endless = front<CloverBuyEndlessConfirmDialog>(shop);
    ASSERT_NE(endless, nullptr);
    answer(endless, E_RESULT_CANCEL);
    // Gives the shop time to react to the cancel; checked at once, empty codes would prove little.
    et::stepFrames(10);
    EXPECT_TRUE(codes.empty()) << "cancel leaves the shop open";
    // Neither the refused refill nor the cancelled endless clover may reach the server.
    EXPECT_EQ(sent(BUY), 0u);
}

TEST_F(CloverShopDialogTest, APurchaseEndedWithNothingBoughtClosesTheConfirmationAndThenTheShop)
{
    struct Case
    {
        const char* what;
        const char* button; // the shop's buy button
        const char* layout; // the confirmation's part holding its OK
        int suspension;     // the server's answer to the purchase; 0: clovers came back before OK
        const char* notice; // the text of the suspension's message
    };
    const Case cases[] = {
        {"refill, ruby shop suspended", "button_num_ruby_change_2", "dlg_clover_ask_2", 10027,
         "LS_MSG_SHOP_SUSPEND"},
        {"refill, packs suspended", "button_num_ruby_change_2", "dlg_clover_ask_2", 10030,
         "LS_MSG_SHOP_PACK_SUSPEND"},
        {"endless clover, ruby shop suspended", "button_num_ruby_change_3", "dlg_clover_ask_3", 10027,
         "LS_MSG_SHOP_SUSPEND"},
        {"refill refused at OK for clovers that came back", "button_num_ruby_change_2", "dlg_clover_ask_2", 0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Codes and request records pile up across cases, and the checks below compare exact
        // contents and counts.
        codes.clear();
        server.clearRecords();
        // What the purchase would have brought, had the server sold it.
        server.on(BUY, pomuserver::Reply(R"({"clover": 5, "ruby": 0, "freeRuby": 70})", c.suspension));
        setPlayer(R"("ruby": 100, "paidRuby": 0, "freeRuby": 100, "clover": 0)");
        // The suspended cases keep 0 clovers. The last case gets 1, so the confirmation itself
        // must refuse at OK.
        const int clovers = c.suspension != 0 ? 0 : 1;
        int gains = 0;
        // Declared after gains, so it is destroyed first and the counter outlives the manager
        // whose listener refers to it.
        EventManager events;
        events.addListener(EventName::EVENT_PLAY_GET_CLOVER, [&gains](engine::EventCustom*) { ++gains; });
        CloverShopDialog* shop = openCloverShop();
        ASSERT_NE(shop, nullptr);
        // Holds a reference so that the shop can still be asked about after it closes; the
        // confirmation below is held the same way for its result code.
        engine::RefPtr<CloverShopDialog> keepShop(shop);
        tap(panel(shop), c.button);
        auto* ask = front<CloverBuyConfirmBaseDialog>(shop);
        ASSERT_NE(ask, nullptr);
        engine::RefPtr<CloverBuyConfirmBaseDialog> keepAsk(ask);
        ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
        // Set only once the confirmation is open. With a clover in hand any earlier, the shop's
        // refill button would show the error and never open the confirmation.
        me->setClover(clovers);
        tap(ask->getMainPlayer()->playerOfPart(c.layout), "button_common_ok_1");

        if (c.suspension != 0) {
            ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.notice));
            answer(message(), E_RESULT_OK);
        } else {
            // This error opens above the confirmation, not directly above the shop as it does when
            // the refill button itself refuses.
            CloverBuyErrorDialog* error = front<CloverBuyErrorDialog>(ask);
            ASSERT_NE(error, nullptr);
            answer(error, E_RESULT_OK);
        }
        ASSERT_TRUE(waitClosed(ask));
        // This result is what separates the case from a plain cancel: a cancelled confirmation
        // leaves the shop open, while this one takes the shop down with it.
        EXPECT_EQ(ask->getResultCode(), CloverBuyConfirmBaseDialog::RESULT_NOT_BOUGHT);
        ASSERT_TRUE(waitClosed(shop)) << "the shop closes after its confirmation";
        EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_CANCEL}) << "left, not bought";
        EXPECT_EQ(opener->getShopDialog(), nullptr);
        // A suspension is the server's answer, so one request was sent. The refusal at OK comes
        // before any request.
        EXPECT_EQ(sent(BUY), c.suspension != 0 ? 1u : 0u);
        EXPECT_EQ(gains, 0) << "no bought notice, no header playing a gain";
        // The scripted reply offers 5 clovers and 70 rubies, so unchanged balances show that its
        // body was not applied.
        EXPECT_EQ(me->getClover(), clovers);
        EXPECT_EQ(me->getRuby(), 100);
        EXPECT_FALSE(me->isCloverUnlimited());
        EXPECT_FALSE(LoadModalWnd::isOpen());
    }
}

TEST_F(CloverShopDialogTest, ARefillIsBoughtWithTheLooksDiscountAndTheShopClosesWithZero)
{
    // The reply fits the sale round, where 100 - 8 leaves 92 rubies. The full-price round reuses
    // it, and both rounds check the clovers rather than the rubies.
    server.on(BUY, pomuserver::Reply(R"({"clover": 5, "ruby": 0, "freeRuby": 92})"));
    for (bool sale : {true, false}) {
        SCOPED_TRACE(sale);
        codes.clear();
        server.clearRecords();
        // The sale round runs first, so without this the second round would still find its sale
        // and show the wrong button.
        GameInfo::getInstance()->clearSaleEventDataList();
        if (sale)
            openSale(1, CloverShopDialog::SALE_TARGET, 1);
        setPlayer(R"("ruby": 100, "paidRuby": 0, "freeRuby": 100, "clover": 0)");
        std::vector<int> gains;
        EventManager events;
        events.addListener(EventName::EVENT_PLAY_GET_CLOVER, [&gains](engine::EventCustom*) { gains.push_back(1); });
        CloverShopDialog* shop = openCloverShop();
        ASSERT_NE(shop, nullptr);
        engine::RefPtr<CloverShopDialog> keep(shop);
        tap(panel(shop), sale ? "button_num_ruby_change_sale_1" : "button_num_ruby_change_2");
        CloverBuyConfirmDialog* ask = front<CloverBuyConfirmDialog>(shop);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->isDiscount(), sale);
        ASSERT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
        AnimationPlayer* layout = ask->getMainPlayer()->playerOfPart("dlg_clover_ask_2");
        EXPECT_EQ(shownNumber(layout, "num_set_right_num_1digit_1"), 5) << "clovers of a refill";
        AnimationPlayer* prices = layout->playerOfPart(sale ? "num_set_ruby_num_set_2_sale_1" : "num_set_ruby_num_set_2");
        EXPECT_EQ(shownNumber(prices, "num_set_right_num_2digit_1"), 10);
        EXPECT_EQ(shownNumber(prices, "num_shop_sale_1digit_1"), sale ? 8 : -1);
        // The layout holds a price set for each look, and the one not in use must be hidden or two
        // prices would show.
        EXPECT_FALSE(visible(layout, sale ? "num_set_ruby_num_set_2" : "num_set_ruby_num_set_2_sale_1"));

        tap(layout, "button_common_ok_1");
        CloverBoughtDialog* bought = nullptr;
        // The predicate also stores what it finds, so once the wait succeeds bought points to the
        // notice.
        ASSERT_TRUE(stepUntil([&] { return (bought = front<CloverBoughtDialog>(ask)) != nullptr; }));
        EXPECT_EQ(sent(BUY), 1u);
        EXPECT_EQ(lastField(BUY, "commodityId"), 101);
        // The server is told which price the player saw: 1 from the sale button, 0 from the plain
        // one.
        EXPECT_EQ(lastField(BUY, "discountFlg"), sale ? 1 : 0);
        EXPECT_EQ(gains.size(), 1u) << "the headers play the clover gain";
        EXPECT_EQ(me->getClover(), 5);
        EXPECT_EQ(shownNumber(bought->getMainPlayer()->playerOfPart("dlg_clover_bought"), "num_set_right_num_1digit_1"),
                  5);
        // Answering the notice is enough: the confirmation and the shop close after it, and the
        // shop reports OK.
        answer(bought, E_RESULT_OK);
        ASSERT_TRUE(waitClosed(shop));
        EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_OK});
    }
}

TEST_F(CloverShopDialogTest, TooFewRubiesOpenTheRubyShopAndTheConfirmationStays)
{
    // 5 rubies fall short of the refill's price of 10, so OK has to lead to the ruby shop and not
    // to a request.
    setPlayer(R"("ruby": 5, "paidRuby": 0, "freeRuby": 5, "clover": 0)");
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    CloverBuyConfirmDialog* ask = openRefillConfirmation(shop);
    ASSERT_NE(ask, nullptr);
    confirm(ask);
    // The opener's current shop dialog is now the ruby shop, although the clover shop lies open
    // beneath it.
    auto* rubies = dynamic_cast<RubyShopDialog*>(opener->getShopDialog());
    ASSERT_NE(rubies, nullptr) << "the ruby shop opens above the clover shop";
    answer(rubies, E_RESULT_CANCEL);
    // Cancelling the ruby shop hands input back to the confirmation, so the player can try again
    // without reopening it.
    EXPECT_TRUE(stepUntil([ask] { return ask->isTapable(); }));
    EXPECT_FALSE(ask->isClosing());
    EXPECT_EQ(sent(BUY), 0u);
}

TEST_F(CloverShopDialogTest, TheServersSaleChangeClosesTheConfirmationAndTheShopWithTen)
{
    server.on(BUY, pomuserver::Reply("{}", 10016));
    setPlayer(R"("ruby": 100, "clover": 0)");
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    // Keeps the first shop's memory in use, so the new shop cannot get the same address and the
    // pointer comparison below really tells the two apart.
    engine::RefPtr<CloverShopDialog> first(shop);
    CloverBuyConfirmDialog* ask = openRefillConfirmation(shop);
    ASSERT_NE(ask, nullptr);
    confirm(ask);
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
    answer(message(), E_RESULT_OK);
    // For a moment the opener may have no shop at all, so the wait needs one that is both present
    // and different from the first.
    ASSERT_TRUE(stepUntil([&] { return opener->getShopDialog() && opener->getShopDialog() != shop; }));
    EXPECT_NE(dynamic_cast<CloverShopDialog*>(opener->getShopDialog()), nullptr) << "reopened with fresh prices";
    // A shop closed in order to be reopened reports no code; to the opener the visit is still
    // going on.
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(LoadModalWnd::isOpen());
}

TEST_F(CloverShopDialogTest, ARefusalTheServerLetsThroughBuysNothingAndTheConfirmationStays)
{
    // The purchase carries the stage being played: an event that ended meanwhile is refused with 10902.
    server.on(BUY, pomuserver::Reply("{}", 10902));
    setPlayer(R"("ruby": 100, "clover": 0)");
    int gains = 0;
    EventManager events;
    events.addListener(EventName::EVENT_PLAY_GET_CLOVER, [&gains](engine::EventCustom*) { ++gains; });
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    CloverBuyConfirmDialog* ask = openRefillConfirmation(shop);
    ASSERT_NE(ask, nullptr);
    confirm(ask);
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    // Only the code is looked for, as the message may hold other text around it.
    EXPECT_NE(message()->getMessage().find("10902"), std::string::npos) << message()->getMessage();
    EXPECT_EQ(front<CloverBoughtDialog>(ask), nullptr) << "no bought notice";
    EXPECT_EQ(gains, 0);
    EXPECT_EQ(me->getClover(), 0);
    answer(message(), E_RESULT_OK);
    // Unlike a suspension or a sale change, this refusal leaves both dialogs open and only has to
    // give the confirmation its taps back.
    EXPECT_TRUE(stepUntil([ask] { return ask->isTapable(); })) << "the confirmation can be tapped again";
    EXPECT_FALSE(ask->isClosing());
    EXPECT_TRUE(codes.empty()) << "the shop stays";
    // Exactly one request: answering the message must not send the purchase again.
    EXPECT_EQ(sent(BUY), 1u);
}

TEST_F(CloverShopDialogTest, TheVideosOutcomeSendsItsMovieStatusesAndEndsInTheRewardNotice)
{
    // ranToItsEnd is passed to afterPlayVideo() and rewardReported is set on the ad manager;
    // together they decide the outcome. A null message means that none may hold up the flow.
    struct Case
    {
        const char* what;
        bool ranToItsEnd;
        bool rewardReported;
        const char* message;
        std::vector<int> statuses;
        bool rewardNotice;
    };
    // Only a video that completed without a reported reward sends status 2 and gets no notice. One
    // that failed to play shows an error first, yet then sends 0 and ends in the reward notice
    // just like a rewarded one.
    const Case cases[] = {
        {"rewarded", true, true, nullptr, {0}, true},
        {"completed without a reward", true, false, "LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED", {2}, false},
        {"failed to play", false, false, "LS_MSG_VIDEO_AD_ERROR", {0}, true},
    };
    // The clover goes to the gift box.
    server.on(MOVIE, pomuserver::Reply(R"({"clover": 1, "giftBoxFlag": 1})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRecords();
        CloverShopDialog* shop = openCloverShop();
        ASSERT_NE(shop, nullptr);
        // Set in every case, before the outcome is handled, because the manager keeps the value of
        // the previous case.
        IronSourceManager::getInstance()->setIsVideoReceiveReward(c.rewardReported);
        // The test opens the loading window itself, and afterPlayVideo() is expected to close it
        // after its delay.
        LoadModalWnd::open();
        shop->afterPlayVideo(c.ranToItsEnd);
        et::stepFrames(2);
        EXPECT_TRUE(LoadModalWnd::isOpen()) << "for half a second";
        // Steps past the half second, so the window closes and the outcome is handled; idling then
        // lets the requests finish.
        et::advanceTime(0.6);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_FALSE(LoadModalWnd::isOpen());
        // The message has to be answered before the statuses are read, so that anything its answer
        // sends has gone out by then.
        if (c.message) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message));
            answer(message(), E_RESULT_OK);
            ASSERT_TRUE(stepUntilIdle());
        }
        EXPECT_EQ(movieStatuses(), c.statuses);
        MapVideoRewardDialog* notice = nullptr;
        if (c.rewardNotice) {
            EXPECT_TRUE(stepUntil([&] { return (notice = front<MapVideoRewardDialog>(shop)) != nullptr; }));
        } else {
            EXPECT_EQ(front<MapVideoRewardDialog>(shop), nullptr);
        }
        // A missing notice was only recorded as a failure above, so the pointer may still be null
        // here. The shop is closed either way, so the next case starts clean.
        if (notice)
            answer(notice, E_RESULT_OK);
        answer(shop, E_RESULT_OK);
    }
}

TEST_F(CloverShopDialogTest, TheOfferButtonsFollowTheSkyflagType)
{
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_BUTTON));
    EXPECT_FALSE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_SALE_BUTTON));
    // The flag swaps the two looks: one offer button is hidden as the other appears.
    shop->updateOfferButton(true);
    EXPECT_FALSE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_BUTTON));
    EXPECT_TRUE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_SALE_BUTTON));
    answer(shop, E_RESULT_OK);

    // Set between the two shops, so the second is created with it. With type "1" neither look may
    // appear, whatever updateOfferButton() is told; TearDown() clears the entry again.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SKYFLAG_TYPE, "1");
    shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    for (bool saleLook : {false, true}) {
        shop->updateOfferButton(saleLook);
        EXPECT_FALSE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_BUTTON));
        EXPECT_FALSE(visible(shop->getMainPlayer(), CloverShopDialog::OFFER_SALE_BUTTON));
    }
}

TEST_F(CloverShopDialogTest, InJapaneseTheOfferButtonOpensTheRewardAdsPageAfterItsRewards)
{
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::GREE_ADS_SW, "ON");
    // The page opens only after this request, so the test scripts its reply, here with an empty
    // body.
    server.on("/greeAdsReward/getGreeAdsRewardList", pomuserver::Reply("{}"));
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    tap(shop->getMainPlayer(), CloverShopDialog::OFFER_BUTTON);
    GreeAdsDialog* page = nullptr;
    // The page is looked for on the dialog layer and not above the shop, where the shop's own
    // dialogs are found.
    ASSERT_TRUE(stepUntil([&] { return (page = front<GreeAdsDialog>(dialogLayer)) != nullptr; }));
    EXPECT_EQ(sent("/greeAdsReward/getGreeAdsRewardList"), 1u) << "the rewards first";
    // With this config entry the button must ask for one reward list only and leave the other
    // provider's alone.
    EXPECT_EQ(sent("/skyflag/getSkyflagRewardList"), 0u);
    answer(page, E_RESULT_CANCEL);
    EXPECT_TRUE(codes.empty()) << "the shop stays";
}

TEST_F(CloverShopDialogTest, TheOfferButtonPressedTwiceAsksOnceAndOpensOnePage)
{
    // The shared check takes a factory because it opens the shop itself and then presses the
    // button.
    pressOfferTwice([this] { return openCloverShop(); });
}

TEST_F(CloverShopDialogTest, AShopGoneBeforeTheOfferRepliesOpensNoPage)
{
    // The shop has to be created inside the check, which closes it while the offer's reply is
    // still on its way.
    closeBeforeTheOfferReply([this] { return openCloverShop(); });
}

TEST_F(CloverShopDialogTest, AMaintenanceWithinTheEndlessCloversHourWarnsInsteadOfTheConfirmation)
{
    // The time is in milliseconds: 30 * 60 * 1000 is 1,800,000, half an hour from NOW and so
    // inside the hour that an endless clover would run.
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(NOW + 30 * 60 * 1000);
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    tap(panel(shop), "button_num_ruby_change_3");
    EXPECT_NE(front<MaintenanceBeforeDialog>(shop), nullptr);
    EXPECT_EQ(front<CloverBuyEndlessConfirmDialog>(shop), nullptr);
    // The notice time sits in a singleton that this class's TearDown() does not touch, so the test
    // puts it back itself.
    NoticeInfo::getInstance()->setMaintenanceNoticeTime(0);
}

TEST_F(CloverShopDialogTest, AskingFriendsLeadsToTheFriendListOnlyThroughItsSearchButton)
{
    server.on("/friend/friendList", pomuserver::Reply(R"({"friendList": []})"));
    CloverShopDialog* shop = openCloverShop();
    ASSERT_NE(shop, nullptr);
    // Both rounds use the same shop, so the order matters: OK leaves it open for a second tap,
    // while 201 closes it and has to come last.
    for (EResultCode code : {E_RESULT_OK, static_cast<EResultCode>(201)}) {
        tap(panel(shop), "button_all_ask_friend_1");
        FriendAskDialog* ask = front<FriendAskDialog>(shop);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->getMapId(), 0) << "clover mode";
        // Lets the friend list reply arrive before the dialog is answered, so that no request is
        // left open behind it.
        ASSERT_TRUE(stepUntilIdle()) << "the friend list it asks for";
        answer(ask, code);
    }
    ASSERT_TRUE(waitClosed(shop));
    // One single entry proves both halves: the OK round added no code, and the code 201 was passed
    // on by the shop unchanged.
    EXPECT_EQ(codes, std::vector<EResultCode>{static_cast<EResultCode>(201)}) << "only the search leaves the shop";
}

} // namespace
} // namespace shoptest
