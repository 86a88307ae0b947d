/*
 * Drives the restore button of the ruby shop from the tap to the closing notice, with the store
 * and the server both played by the test. The tap locks the shop,
 * CommonPlatform::onUnConsumedItems stands for the store's answer, and the canned server reply
 * decides which of three numbered notices ends the run. A kept receipt switches the request from
 * recovery to verification and can put another dialog before the notice. A second test leaves a
 * half-finished receipt save on disk and restores from it, and a third opens the notices on their
 * own to check their buttons. Purchase state sits in singletons and on disk, so it has to be
 * cleared between runs.
 */
#include "ShopDialogFixture.h"

#include "App/BaseScene.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IAPManager.h"
#include "Dialog/Shop/RecoveryPurchase_1_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_3_Dialog.h"
#include "Dialog/Shop/RubyBoughtDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "support/KillPoint.h"
#include "support/ReadOnlyDirectory.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace shoptest {
namespace {

// Builds the purchase JSON that serves both as a kept receipt and as a store record. The arguments
// are pasted in unescaped, so they must not contain quotes or backslashes.
std::string record(const std::string& productId, const std::string& token)
{
    return R"({"productId":")" + productId + R"(","purchaseToken":")" + token + R"("})";
}

// Clears the store state on both sides of a test, because the IAPManager singleton and the
// CommonPlatform statics outlive the fixture object. The kept receipt is deleted in TearDown,
// before the base class takes its own set-up down.
class RecoveryPurchaseDialogTest : public ShopDialogTest
{
  protected:
    void SetUp() override
    {
        ShopDialogTest::SetUp();
        resetStore();
    }
    void TearDown() override
    {
        resetStore();
        GameManager::deleteReceipt();
        ShopDialogTest::TearDown();
    }
    // Static and free of fixture state, so the table test can also call it between two cases and
    // not just at the start and end of a test.
    static void resetStore()
    {
        IAPManager::getInstance()->clearAndroidUnConsumedItemMap();
        IAPManager::getInstance()->clearAndroidRecoveryTransactionInfo();
        CommonPlatform::resetForTest();
    }
};

TEST_F(RecoveryPurchaseDialogTest, TheRestoreButtonOpensTheNoticeOfWhatTheStoreAndTheServerSay)
{
    struct Case
    {
        const char* what;
        bool unconsumed;      // the store holds a purchase not yet consumed
        bool receipt;         // a receipt is kept from a purchase cut short
        const char* reply;    // the server's answer to the recovery or the verification
        int resultCode;
        const char* message;  // a message shown before the notice
        int notice;
    };
    const Case cases[] = {
        {"nothing at all", false, false, R"({"recoveryList":[]})", 0, nullptr, 1},
        {"a purchase restored", true, false, R"({"recoveryList":[{"productId":"ruby_100","status":1}]})", 0, nullptr, 2},
        {"a purchase credited before", true, false, R"({"recoveryList":[{"productId":"ruby_100","status":0}]})", 0,
         nullptr, 1},
        {"the server refuses the list", true, false, "{}", 10090, nullptr, 3},
        {"a kept receipt verified", false, true, "{}", 0, nullptr, 2},
        {"a kept receipt refused", false, true, "{}", 10090, "LS_MSG_FAILED_PURCHASE", 3},
    };
    // The cases share one fixture, so the store state and the server's records are reset at the
    // top of the loop. Without clearRecords the count of exactly one request would fail from the
    // second case on a repeated path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStore();
        server.clearRecords();
        // A kept receipt changes which endpoint the button leads to: with it the receipt is
        // verified, without it the recovery list is asked for. The same path is used for the reply
        // and for the request count further down.
        const char* path = c.receipt ? "/purchase/verifyPurchaseReceipt" : "/purchase/recoveryPurchaseForGoogle";
        server.on(path, pomuserver::Reply(c.reply, c.resultCode));
        // The receipt and its transaction id have to be in place before the tap, which is what
        // sets off the verification.
        if (c.receipt) {
            GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-1"), "SIG");
            GameManager::saveTransactionId("T-1");
        }
        RubyShopDialog* shop = openShop<RubyShopDialog>([] { return getRubyShopDialog(); }, true);
        ASSERT_NE(shop, nullptr);
        tap(shop->getMainPlayer(), "button_shop_purchase");
        // The shop stays locked from the tap until the notice has been answered. The matching
        // check for the unlock comes at the end of the case.
        EXPECT_FALSE(shop->isTapable());
        // The store's answer, as the billing layer posts it.
        std::vector<std::string> records;
        // A store record is the purchase JSON and its signature joined by "###", here
        // {"productId":"ruby_100","purchaseToken":"tok-1"}###SIG.
        if (c.unconsumed)
            records.push_back(record("ruby_100", "tok-1") + "###SIG");
        // The answer is posted with an empty list too. The cases without an unconsumed purchase
        // still expect their one request, so an empty list must not end the flow early.
        CommonPlatform::onUnConsumedItems(true, records);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(server.requestCount(path), 1u);
        // A verified receipt first shows the bought dialog, and the notice follows once that is
        // answered. A purchase restored through the recovery list goes straight to its notice.
        if (c.receipt && c.resultCode == 0) {
            RubyBoughtDialog* bought = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (bought = front<RubyBoughtDialog>(shop)) != nullptr; }));
            answer(bought, E_RESULT_OK);
        }
        if (c.message) {
            ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
            EXPECT_EQ(message()->getMessage(), getLocalizedString(c.message));
            answer(message(), E_RESULT_OK);
        }
        BaseDialog* notice = nullptr;
        // Looks for the three notice types in turn and stops at whichever is in front, so that a
        // wrong notice shows up as a wrong number below and not as a timeout.
        ASSERT_TRUE(stepUntil([&] {
            notice = front<RecoveryPurchase_1_Dialog>(shop);
            if (!notice)
                notice = front<RecoveryPurchase_2_Dialog>(shop);
            if (!notice)
                notice = front<RecoveryPurchase_3_Dialog>(shop);
            return notice != nullptr;
        }));
        // The last branch needs no cast: the wait above ended with one of the three types, so what
        // is neither 1 nor 2 is 3.
        const int shown = dynamic_cast<RecoveryPurchase_1_Dialog*>(notice)   ? 1
                          : dynamic_cast<RecoveryPurchase_2_Dialog*>(notice) ? 2
                                                                             : 3;
        EXPECT_EQ(shown, c.notice);
        // Holds for the refused receipt as well: with result code 10090 the receipt is dropped,
        // not kept for another try.
        EXPECT_FALSE(GameManager::isExistReceipt());
        answer(notice, E_RESULT_OK);
        EXPECT_TRUE(shop->isTapable()) << "the shop is usable again";
        answer(shop, E_RESULT_CANCEL);
    }
}

// Produces a receipt save that was cut between naming its set and copying it into place, then
// checks two things with an unwritable directory: the receipt still counts as pending and blocks a
// new purchase, and the restore button sends it with its own transaction id.
TEST_F(RecoveryPurchaseDialogTest, AReceiptCutAfterItWasNamedStaysPendingOnAFullDiskAndTheRestoreVerifiesIt)
{
    const auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The purchase's receipt killed right after its set was named and before any of it was copied into place.
    const std::string marker = dir.file("purchaseSet.dat");
    std::string begun;
    bool cut = false;
    // Searches for the wanted interruption by killing the save after step 1, then 2, and so on, so
    // the test does not depend on how many steps the save takes before it.
    for (int n = 1; !cut; ++n) {
        GameManager::deleteReceipt();
        GameManager::saveTransactionId("T-1");
        // Read after the transaction id is saved and before the receipt is, so a later difference
        // in the marker can come from saveReceipt alone.
        begun = bytesOf(marker);
        const bool killed = pomutest::runKilledAfterStep(
            n, [] { GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-1"), "SIG"); });
        // Also ends the search: once n exceeds the number of steps, the save finishes without
        // being killed and the loop would otherwise run on.
        ASSERT_TRUE(killed) << "no kill left the set named and not yet in place";
        // The three conditions pin the moment down: the marker has changed, so the set is named;
        // the staged receipt exists; and the temporary file of the copying is not there yet.
        cut = bytesOf(marker) != begun && std::filesystem::exists(dir.file("receipt.dat.set")) &&
              !std::filesystem::exists(dir.file("purchaseSetVerify.dat.tmp"));
    }
    server.on("/purchase/verifyPurchaseReceipt", pomuserver::Reply("{}"));
    // Held in an optional so that the directory can be made writable again in the middle of the
    // test and not just at the end of the scope.
    std::optional<pomutest::ReadOnlyDirectory> full;
    full.emplace(dir.path());
    ASSERT_TRUE(full->holds());

    RubyShopDialog* shop = openShop<RubyShopDialog>([] { return getRubyShopDialog(); }, true);
    ASSERT_NE(shop, nullptr);
    et::stepFrames(1);
    tapInPlace(row(shop, 0), "button_change_money");
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_EXIST_PURCHASE_RECEIPT"));
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([shop] { return shop->isTapable(); }));
    EXPECT_EQ(sent("/purchase/beginPurchaseTransaction"), 0u) << "the pending receipt blocks a new purchase";

    // Holding the reply leaves time to inspect the request and to lift the write block before the
    // client handles the answer.
    server.holdReplies();
    tap(shop->getMainPlayer(), "button_shop_purchase");
    CommonPlatform::onUnConsumedItems(true, {});
    ASSERT_TRUE(stepUntil([this] { return sent("/purchase/verifyPurchaseReceipt") == 1; }));
    rapidjson::Document body;
    for (const auto& request : server.requests())
        if (request.path == "/purchase/verifyPurchaseReceipt")
            body.Parse(request.body.c_str());
    // An ASSERT, because indexing a rapidjson object by a missing name is itself an assertion
    // failure in that library.
    ASSERT_TRUE(body.IsObject() && body.HasMember("receipt") && body.HasMember("purchaseTransactionId"));
    EXPECT_EQ(std::string(body["receipt"].GetString()), record("ruby_100", "tok-1"));
    EXPECT_EQ(std::string(body["purchaseTransactionId"].GetString()), "T-1");
    // Must come before releaseReplies: the verified receipt is removed when the answer is handled,
    // and that needs a writable directory.
    full.reset();
    server.releaseReplies();
    RubyBoughtDialog* bought = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (bought = front<RubyBoughtDialog>(shop)) != nullptr; }));
    answer(bought, E_RESULT_OK);
    RecoveryPurchase_2_Dialog* restored = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (restored = front<RecoveryPurchase_2_Dialog>(shop)) != nullptr; }));
    EXPECT_FALSE(GameManager::isExistReceipt()) << "verified, the receipt is done with";
    answer(restored, E_RESULT_OK);
}

// Notices 1 and 3 share their buttons and close with a result code, while notice 2 leaves for the
// title scene without reporting one.
TEST_F(RecoveryPurchaseDialogTest, TheFailedNoticesCloseWithZeroAndTheRestoredOneLeadsToTheTitle)
{
    for (int kind : {1, 3}) {
        // The cast gives both branches of the conditional a common type, as two unrelated dialog
        // pointers would not compile.
        BaseDialog* notice = kind == 1 ? static_cast<BaseDialog*>(RecoveryPurchase_1_Dialog::create())
                                       : RecoveryPurchase_3_Dialog::create();
        ASSERT_TRUE(open(notice));
        const std::string layout = "dlg_purchase_purchase_" + std::to_string(kind);
        AnimationPlayer* panel = notice->getMainPlayer()->playerOfPart(layout);
        EXPECT_TRUE(isButton(panel, "button_all_help_2")) << layout;
        tap(panel, "button_all_help_2");
        EXPECT_FALSE(notice->isClosing()) << "the inquiry page leaves the notice open";
        tap(notice->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes.back(), E_RESULT_OK);
    }

    // The counter is compared with its value from before the tap, so earlier title changes do not
    // matter.
    const int titles = manager->getGoToTitleCount();
    RecoveryPurchase_2_Dialog* restored = RecoveryPurchase_2_Dialog::create();
    ASSERT_TRUE(open(restored));
    // The loop above left its own result codes here, and the check for no close needs an empty
    // list to start from.
    codes.clear();
    tap(restored->getMainPlayer()->playerOfPart("dlg_purchase_purchase_2"), "button_common_ok_1");
    EXPECT_EQ(manager->getGoToTitleCount(), titles + 1);
    EXPECT_TRUE(codes.empty()) << "no close: the title scene replaces everything";
    ASSERT_TRUE(stepUntil([] {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        return layer && std::string(layer->getSceneName()) == "TitleScene";
    }));
}

} // namespace
} // namespace shoptest
