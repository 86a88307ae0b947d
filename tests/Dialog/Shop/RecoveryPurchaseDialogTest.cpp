#include "ShopDialogFixture.h"

#include "App/BaseScene.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IAPManager.h"
#include "Dialog/Shop/RecoveryPurchase_1_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_3_Dialog.h"
#include "Dialog/Shop/RubyBoughtDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"

namespace shoptest {
namespace {

std::string record(const std::string& productId, const std::string& token)
{
    return R"({"productId":")" + productId + R"(","purchaseToken":")" + token + R"("})";
}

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStore();
        server.clearRecords();
        const char* path = c.receipt ? "/purchase/verifyPurchaseReceipt" : "/purchase/recoveryPurchaseForGoogle";
        server.on(path, pomuserver::Reply(c.reply, c.resultCode));
        if (c.receipt) {
            GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-1"), "SIG");
            GameManager::saveTransactionId("T-1");
        }
        RubyShopDialog* shop = openShop<RubyShopDialog>([] { return getRubyShopDialog(); }, true);
        ASSERT_NE(shop, nullptr);
        tap(shop->getMainPlayer(), "button_shop_purchase");
        EXPECT_FALSE(shop->isTapable());
        // The store's answer, as the billing layer posts it.
        std::vector<std::string> records;
        if (c.unconsumed)
            records.push_back(record("ruby_100", "tok-1") + "###SIG");
        CommonPlatform::onUnConsumedItems(true, records);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(server.requestCount(path), 1u);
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
        ASSERT_TRUE(stepUntil([&] {
            notice = front<RecoveryPurchase_1_Dialog>(shop);
            if (!notice)
                notice = front<RecoveryPurchase_2_Dialog>(shop);
            if (!notice)
                notice = front<RecoveryPurchase_3_Dialog>(shop);
            return notice != nullptr;
        }));
        const int shown = dynamic_cast<RecoveryPurchase_1_Dialog*>(notice)   ? 1
                          : dynamic_cast<RecoveryPurchase_2_Dialog*>(notice) ? 2
                                                                             : 3;
        EXPECT_EQ(shown, c.notice);
        EXPECT_FALSE(GameManager::isExistReceipt());
        answer(notice, E_RESULT_OK);
        EXPECT_TRUE(shop->isTapable()) << "the shop is usable again";
        answer(shop, E_RESULT_CANCEL);
    }
}

TEST_F(RecoveryPurchaseDialogTest, TheFailedNoticesCloseWithZeroAndTheRestoredOneLeadsToTheTitle)
{
    for (int kind : {1, 3}) {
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

    const int titles = manager->getGoToTitleCount();
    RecoveryPurchase_2_Dialog* restored = RecoveryPurchase_2_Dialog::create();
    ASSERT_TRUE(open(restored));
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
