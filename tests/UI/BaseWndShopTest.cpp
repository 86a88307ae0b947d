/*
 * Tests how a window opens, stacks, closes and reopens shop dialogs, and what happens around a
 * purchase: reply codes, sales that begin while a shop is open, lottery sale checks and the map
 * header's plus buttons. Shops are made by a factory handed to openShopDialog, which lets the
 * window build a fresh one when a shop closes with the reopen code. The fixture fixes the device
 * clock at NOW, so sale and lottery periods are written relative to it. Game state lives in
 * process-wide singletons, which the tests fill before they open or check anything.
 */
#include "WndFixture.h"

#include "UI/MapHeaderUI.h"

#include "Dialog/Shop/CloverBoughtEndlessDialog.h"

#include "App/PlayerData.h"
#include "Core/LocalizedManager.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Http/HttpData.h"
#include "Master/GachaLineupMast.h"
#include "UI/CommonDialog.h"
#include "UI/EventNewlyInitiatedChecker.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/LoadModalWnd.h"
#include "engine/RefPtr.h"

namespace uitest {
namespace {

constexpr int64_t NOW = 1700000000000;

/// A shop of the clover sale target that remembers the sale open when it was built.
class SaleShopDialog : public BaseDialog, public EventNewlyInitiatedChecker
{
  public:
    static SaleShopDialog* create()
    {
        auto* dialog = new SaleShopDialog();
        dialog->init();
        // Remembers the matching sale as it stands now. A sale added to GameInfo after this point
        // is therefore new to the dialog, which is what the purchase check looks for.
        dialog->initSaleEventData();
        dialog->autorelease();
        return dialog;
    }
    // Matches the fourth argument of addSaleEventData in the test that uses this shop.
    int getTargetType() override { return 3; }
    std::string getDataKey() override { return "ui_test"; }
    std::string getSsaeName() override { return "dlg"; }
    std::string getMotionName() override { return "main"; }
};

// Fixture with a fixed clock and one open window, plus helpers to open shops, close dialogs and
// find the message dialog.
class BaseWndShopTest : public WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        ss::setLenientMode(true); // the shops' own art is not needed here
        GameManager::setDeviceClock([] { return NOW; });
        // Each test gets its own PlayerData, so a lottery count or an unlimited clover time set in
        // one is not seen by the next.
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
        wnd = openWindow();
    }
    void TearDown() override
    {
        // The clock function and the lenient mode are process-wide settings and would otherwise
        // stay on for later tests.
        GameManager::setDeviceClock(nullptr);
        ss::setLenientMode(false);
        WndFixture::TearDown();
    }

    /// Opens a shop through the window's stack and returns it when it opened.
    template <typename T> T* openShop(bool stacking, std::vector<int>* codes = nullptr)
    {
        // Tells a refused opening from a successful one. With ruby already open and a second ruby
        // refused, a stale lastMade would still equal the top of the stack and be returned as if
        // it had just opened.
        lastMade = nullptr;
        wnd->openShopDialog(
            [this]() -> BaseDialog* {
                // The window can call this factory again after a reopen, so lastMade follows the
                // newest shop and not just the first.
                lastMade = T::create();
                return lastMade;
            },
            [codes](EResultCode code) {
                if (codes)
                    codes->push_back(code);
            },
            stacking);
        return dynamic_cast<T*>(wnd->getShopDialog() == lastMade ? lastMade : nullptr);
    }
    static void closeAndWait(BaseWnd* dialog, EResultCode code)
    {
        // Keeps the dialog alive after its parent drops it, since the wait below still asks it for
        // getParent().
        engine::RefPtr<BaseWnd> held(dialog);
        settle(dialog);
        dialog->close(code);
        EXPECT_TRUE(et::runUntil([&] { return dialog->getParent() == nullptr; }, 60, "closed"));
    }
    // Looks the message up by node name in the dialog layer; null means that none is showing,
    // which some tests expect.
    CommonDialog* message() const
    {
        return dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    }
    void closeMessage()
    {
        CommonDialog* dialog = message();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(dialog, nullptr);
        closeAndWait(dialog, E_RESULT_OK);
    }

    TestWnd* wnd = nullptr;
    BaseDialog* lastMade = nullptr;
};

TEST_F(BaseWndShopTest, OnlyTheRubyShopStacksAndNothingOpensAboveIt)
{
    CloverShopDialog* clover = openShop<CloverShopDialog>(false);
    ASSERT_NE(clover, nullptr);
    EXPECT_EQ(clover->getLocalZOrder(), 2);
    EXPECT_EQ(wnd->getShopDialog(), clover);
    EXPECT_EQ(openShop<CoinShopDialog>(false), nullptr) << "coin shops do not stack";
    RubyShopDialog* ruby = openShop<RubyShopDialog>(true);
    ASSERT_NE(ruby, nullptr) << "the ruby shop opens above the clover shop";
    EXPECT_EQ(ruby->getShopDialog(), ruby) << "every window of the tree sees the root window's stack";
    EXPECT_EQ(openShop<RubyShopDialog>(true), nullptr) << "nothing opens above the ruby shop";

    // The ruby shop is closed first, as it is on top; the clover shop under it then becomes the
    // current one again.
    closeAndWait(ruby, E_RESULT_CANCEL);
    EXPECT_EQ(wnd->getShopDialog(), clover);
    closeAndWait(clover, E_RESULT_OK);
    EXPECT_EQ(wnd->getShopDialog(), nullptr);

    // The stack is empty at this point, so the refusal can only come from the flag.
    wnd->setShopOpeningAllowed(false);
    EXPECT_EQ(openShop<CoinShopDialog>(false), nullptr);
}

TEST_F(BaseWndShopTest, AWindowTornDownWithAShopOpenLeavesNothingAlive)
{
    ASSERT_NE(openShop<CloverShopDialog>(false), nullptr);
    settle(wnd->getShopDialog());
    // A weak handle, because the window itself cannot be asked once it is gone. It expires only
    // when nothing shares ownership of the handle any longer.
    const std::weak_ptr<bool> alive = wnd->getAliveHandle();
    wnd->removeFromParent();
    et::stepFrames(1);
    EXPECT_TRUE(alive.expired()) << "the shop's callback does not keep its window alive";
}

TEST_F(BaseWndShopTest, AShopClosedWithTenReopensFreshWithTheStackUnchanged)
{
    std::vector<int> codes;
    CoinShopDialog* first = openShop<CoinShopDialog>(false, &codes);
    ASSERT_NE(first, nullptr);
    // Held, so a shop made where it was is not taken for it.
    const engine::RefPtr<CoinShopDialog> heldFirst(first);
    closeAndWait(first, E_RESULT_REOPEN);
    BaseDialog* second = wnd->getShopDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // A close that leads to a reopen is not reported: the caller's callback waits for the close
    // that really ends the shop.
    EXPECT_TRUE(codes.empty());
    closeAndWait(second, E_RESULT_REOPEN);
    BaseDialog* third = wnd->getShopDialog();
    ASSERT_NE(third, nullptr);
    closeAndWait(third, E_RESULT_CANCEL);
    // Three shops were closed, but just the last, with E_RESULT_CANCEL, reaches the callback. It
    // was passed once and still applies to the third shop, so it survives both reopenings.
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(wnd->getShopDialog(), nullptr);
}

TEST_F(BaseWndShopTest, PurchaseRepliesWithShopStateCodesShowTheirMessages)
{
    struct Case
    {
        int code;
        const char* message;
        const char* title;
        const char* after; // "cancel", "close", "success"
    };
    // Codes and their routes: the first two show the update message and then cancel, the next two
    // show a suspension message and then close the shop. 0 and 10031 go straight to success, so a
    // code next to a handled one is not caught by accident.
    const Case cases[] = {{10015, "LS_MSG_SHOP_UPDATE", "LS_TEXT_SHOP_UPDATE", "cancel"},
                          {10028, "LS_MSG_SHOP_UPDATE", "LS_TEXT_SHOP_UPDATE", "cancel"},
                          {10027, "LS_MSG_SHOP_SUSPEND", "LS_TEXT_MAINTENANCE", "close"},
                          {10030, "LS_MSG_SHOP_PACK_SUSPEND", "LS_TEXT_MAINTENANCE", "close"},
                          {0, nullptr, nullptr, "success"},
                          {10031, nullptr, nullptr, "success"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<int> closes;
        TestDialog* shop = TestDialog::create();
        engine::RefPtr<TestDialog> held(shop);
        wnd->openDialogToFront(shop, [&](EResultCode code) { closes.push_back(code); });
        settle(shop);
        HttpData reply(0, "/purchase/beginPurchaseTransaction", "{}", nullptr, true);
        reply.systemResultCode = c.code;
        std::string seen;
        // The first callback takes a successful reply and must receive the very same HttpData; the
        // second is the cancel route.
        shop->receiveBuyAnyHandler(
            &reply, [&](HttpData* data) { seen = data == &reply ? "success" : "?"; },
            [&] { seen = "cancel"; });
        if (c.message) {
            CommonDialog* dialog = message();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getMessage(), getLocalizedString(c.message));
            EXPECT_EQ(dialog->getTitle(), getLocalizedString(c.title));
            EXPECT_TRUE(seen.empty()) << "the route waits for the message";
            closeMessage();
        }
        // Gives a close that was started above time to finish before its result is read.
        et::stepFrames(20);
        if (std::string(c.after) == "close") {
            EXPECT_EQ(closes, std::vector<int>{E_RESULT_CANCEL}) << "a suspended shop sold nothing";
            // The shop has closed itself in this case, so there is nothing left to remove.
            continue;
        }
        EXPECT_EQ(seen, c.after);
        EXPECT_TRUE(closes.empty());
        // Takes the still open shop away, so the next case starts without it and its callback no
        // longer refers to this round's closes.
        shop->removeFromParent();
    }
}

TEST_F(BaseWndShopTest, TheShortRouteClosesTheOverlayAndReopensTheShop)
{
    std::vector<int> codes;
    TestDialog* shop = TestDialog::create();
    engine::RefPtr<TestDialog> held(shop);
    wnd->openDialogToFront(shop, [&](EResultCode code) { codes.push_back(code); });
    settle(shop);
    // Opened by hand, as if a request were running, so that the test can see the route take it
    // down.
    LoadModalWnd::open();
    HttpData reply(0, "/purchase/beginPurchaseTransaction", "{}", nullptr, true);
    reply.systemResultCode = 10016;
    // No cancel callback is given this time. The route then ends by closing the shop with code 10,
    // the reopen code, where the longer form would have called the cancel callback.
    shop->receiveBuyAnyHandler(&reply, [](HttpData*) { FAIL() << "no success"; });
    closeMessage();
    EXPECT_FALSE(LoadModalWnd::isOpen());
    ASSERT_TRUE(et::runUntil([&] { return !codes.empty(); }, 60, "the shop closed"));
    EXPECT_EQ(codes, std::vector<int>{10});
}

TEST_F(BaseWndShopTest, ASaleThatStartedWhileTheShopWasOpenReopensItExceptDuringATutorial)
{
    std::vector<int> codes;
    SaleShopDialog* shop = nullptr;
    wnd->openShopDialog(
        [&]() -> BaseDialog* {
            // Writing to the outer variable on each call lets the test notice a reopening by the
            // pointer changing.
            shop = SaleShopDialog::create();
            return shop;
        },
        [&](EResultCode code) { codes.push_back(code); }, false);
    ASSERT_NE(shop, nullptr);
    settle(shop);
    // No sale existed when the shop was built, so the one added next counts as started while it
    // was open.
    EXPECT_EQ(shop->getSaleEventData(), nullptr);
    GameInfo::getInstance()->addSaleEventData(1, NOW - 1000, NOW + 3600000, 3, 1, 0, "", 0);

    int bought = 0;
    // The purchase is passed as a callback and must not run here: the new sale brings up the
    // update message, and confirming it reopens the shop with bought still 0.
    shop->doProcWithEventCheck(
        shop, [&] { ++bought; }, false);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_SHOP_UPDATE"));
    closeMessage();
    SaleShopDialog* first = shop;
    // Holding the old shop keeps its address in use, so the fresh one is sure to differ in the
    // comparison below.
    engine::RefPtr<SaleShopDialog> heldFirst(first);
    ASSERT_TRUE(et::runUntil([&] { return shop != first; }, 60, "reopened"));
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(codes.empty());
    auto* fresh = dynamic_cast<SaleShopDialog*>(wnd->getShopDialog());
    EXPECT_EQ(fresh, shop);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->getSaleEventData(), nullptr) << "the fresh shop knows the sale";
    GameInfo::getInstance()->clearSaleEventDataList();
    EXPECT_EQ(fresh->getSaleEventData()->getSaleTarget(), 3) << "a copy outlives the holder's list";

    // During a tutorial the purchase goes ahead without the message.
    GameInfo::getInstance()->addSaleEventData(2, NOW - 1000, NOW + 3600000, 3, 1, 0, "", 0);
    auto* old = SaleShopDialog::create();
    GameInfo::getInstance()->clearSaleEventDataList();
    // create() already remembered sale 2. Running the lookup again with the list empty makes the
    // dialog forget it, so sale 3 is new to it and would call for the message outside a tutorial.
    old->initSaleEventData();
    GameInfo::getInstance()->addSaleEventData(3, NOW - 1000, NOW + 3600000, 3, 1, 0, "", 0);
    addTutorials(
        R"({"MastTutorial": [{"tutorialId": 50101, "type": 0, "trigger": 1, "stage": 0, "nextId": 0}]})");
    TutorialManager::getInstance()->startTutorial(50101);
    old->doProcWithEventCheck(
        old, [&] { ++bought; }, false);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(message(), nullptr);
    // With true as the last argument the purchase runs as well; the tutorial is still active here.
    old->doProcWithEventCheck(
        old, [&] { ++bought; }, true);
    EXPECT_EQ(bought, 2);
}

TEST_F(BaseWndShopTest, LotterySaleChecksWaitForTheLotteryTutorial)
{
    GameInfo::getInstance()->addSaleEventData(1, NOW - 1000, NOW + 3600000, 7, 1, 0, "", 0);
    GameInfo::getInstance()->addSaleEventData(2, NOW - 1000, NOW + 3600000, 8, 1, 0, "", 0);
    // The coin check also depends on the player's progress, while the ruby check on the next line
    // passes without it.
    EXPECT_FALSE(GachaSaleEventChecker::getIsCoinGachaOpenSaleEvent()) << "the lottery tutorial is not done";
    EXPECT_TRUE(GachaSaleEventChecker::getIsRubyGachaOpenSaleEvent());
    EXPECT_FALSE(GachaSaleEventChecker::getIsBoxGachaOpenSaleEvent());
    // One recorded draw is enough for the checker to regard the lottery tutorial as done; the
    // sales themselves do not change between the two coin checks.
    GameManager::getInstance()->getMyPlayerData()->setPlayerGachaCount(0, 1);
    EXPECT_TRUE(GachaSaleEventChecker::getIsCoinGachaOpenSaleEvent());
    EXPECT_FALSE(GachaSaleEventChecker::getIsBoxGachaOpenSaleEvent()) << "no box sale";
    EXPECT_FALSE(GachaSaleEventChecker::getIsGachaPointGachaOpenSaleEvent());
}

TEST_F(BaseWndShopTest, TheLineUpSearchWalksEveryCurrentLotteryInOrder)
{
    // Builds a line-up row in which only the lottery and the pomuId differ, the two fields the
    // searches below look at.
    auto row = [](int gachaId, int pomuId) {
        GachaLineupMast mast;
        mast.set(gachaId, pomuId, 0, 1, 0, "", 0);
        return mast;
    };
    GachaInfo* gacha = GachaInfo::getInstance();
    // Both lotteries run from a second before NOW to a second after it, so they count as current.
    // They share pomuId 11, which must be found once in each, in the order they were added.
    gacha->addGachaLineup(1, 1, NOW - 1000, NOW + 1000, 0, {row(1, 10), row(1, 11), row(1, 12)});
    gacha->addGachaLineup(2, 1, NOW - 1000, NOW + 1000, 0, {row(2, 20), row(2, 11)});
    // Starts with a null entry on purpose: the find call must clear the list, or the size below
    // would be 3.
    GachaSaleEventChecker::LineupList found{nullptr};
    GachaSaleEventChecker::findGachaLineupList(found,
                                               [](const GachaLineupMast& m) { return m.pomuId == 11; });
    ASSERT_EQ(found.size(), 2u) << "emptied first";
    EXPECT_EQ(found[0]->gachaId, 1);
    EXPECT_EQ(found[1]->gachaId, 2);
    // This variant appends without clearing. Only row 20 of the second lottery passes the test, so
    // it becomes the third entry.
    GachaSaleEventChecker::addGachaLineupList(found, [](const GachaLineupMast& m) { return m.pomuId >= 20; });
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2]->pomuId, 20);
}

TEST_F(BaseWndShopTest, TheHeadersPlusButtonsOpenTheirShopsInTheStack)
{
    // With a player given, the header sits at order 3; without one, as at the end of this test, it
    // is placed at 1001.
    wnd->makeMapHeader(wnd->getMainPlayer());
    MapHeaderUI* header = wnd->getMapHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getLocalZOrder(), 3);
    et::CustomEventCapture closes({"event_CoinShopClose", "event_RubyShopClose", "event_CloverShopClose"});

    // The shop is read right after each dispatch with no frame in between, so the handlers have to
    // open it at once.
    EventManager::dispatch("event_PlusCoinBtnTapped");
    auto* coin = dynamic_cast<CoinShopDialog*>(wnd->getShopDialog());
    ASSERT_NE(coin, nullptr);
    EventManager::dispatch("event_PlusCloverBtnTapped");
    EXPECT_EQ(wnd->getShopDialog(), coin) << "coin shops do not stack";
    EventManager::dispatch("event_PlusRubyBtnTapped");
    auto* ruby = dynamic_cast<RubyShopDialog*>(wnd->getShopDialog());
    ASSERT_NE(ruby, nullptr) << "the ruby shop opens above the coin shop";
    EventManager::dispatch("event_PlusRubyBtnTapped");
    EXPECT_EQ(wnd->getShopDialog(), ruby) << "nothing above the ruby shop";

    closeAndWait(ruby, E_RESULT_CANCEL);
    closeAndWait(coin, E_RESULT_CANCEL);
    EXPECT_EQ(closes.count("event_RubyShopClose"), 1);
    EXPECT_EQ(closes.count("event_CoinShopClose"), 1);

    // Unlimited clovers show the notice instead of the shop.
    GameManager::getInstance()->getMyPlayerData()->setUnlimitedCloverEndTime(NOW + 3600000);
    EventManager::dispatch("event_PlusCloverBtnTapped");
    EXPECT_EQ(wnd->getShopDialog(), nullptr);
    CloverBoughtEndlessDialog* endless = nullptr;
    for (engine::Node* child : wnd->getChildren())
        if ((endless = dynamic_cast<CloverBoughtEndlessDialog*>(child)))
            break;
    ASSERT_NE(endless, nullptr);
    closeAndWait(endless, E_RESULT_OK);
    // Closing the notice sends the clover shop's close event too, so listeners hear of an end even
    // though no clover shop was opened.
    EXPECT_EQ(closes.count("event_CloverShopClose"), 1);

    // During a tutorial the buttons open nothing.
    addTutorials(
        R"({"MastTutorial": [{"tutorialId": 50101, "type": 0, "trigger": 1, "stage": 0, "nextId": 0}]})");
    TutorialManager::getInstance()->startTutorial(50101);
    EventManager::dispatch("event_PlusCoinBtnTapped");
    EXPECT_EQ(wnd->getShopDialog(), nullptr);

    wnd->removeMapHeader();
    EXPECT_EQ(wnd->getMapHeader(), nullptr);
    wnd->makeMapHeader();
    EXPECT_EQ(wnd->getMapHeader()->getLocalZOrder(), 1001);
}

} // namespace
} // namespace uitest
