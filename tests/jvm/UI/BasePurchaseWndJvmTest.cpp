// The store purchase flow against the Java stand-ins of the billing layer and
// the local game server: a purchase is credited once, a purchase whose
// verification answer was lost is completed by the recovery pass after a
// restart without a second credit, and every store outcome is reported once.

#include "UI/BasePurchaseWnd.h"

#include "../../UI/WndFixture.h"
#include "../Core/Platform/JavaLayerFixture.h"
#include "Core/LocalizedManager.h"
#include "Core/RapidJsonConfig.h"
#include "Data/PurchaseProductInfo.h"
#include "Dialog/Shop/PackBoughtDialog.h"
#include "Dialog/Shop/RecoveryPurchase_1_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_2_Dialog.h"
#include "Dialog/Shop/RecoveryPurchase_3_Dialog.h"
#include "Dialog/Shop/RubyBoughtDialog.h"
#include "Http/HttpInfo.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "server/GameServer.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"

#include "engine/RefPtr.h"
#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <mutex>
#include <set>

namespace {

using pomutest::BILLING;
using Result = BasePurchaseWnd::PurchaseResult;

// Builds the store's purchase record. The same text serves as receipt, as unconsumed item and as
// the ledger's key, so an equal product id and token always mean the same purchase. Nothing is
// escaped, so neither argument may contain a quote or a backslash.
std::string record(const std::string& productId, const std::string& token)
{
    return R"({"productId":")" + productId + R"(","purchaseToken":")" + token + R"("})";
}

/// The server's ledger: a receipt is credited the first time it is verified or recovered.
class Ledger
{
  public:
    // Installs the purchase endpoints on the server. The handlers keep a pointer to this ledger,
    // so no request may still be running when it is destroyed; the fixture's TearDown waits for
    // that.
    explicit Ledger(pomuserver::GameServer& server)
    {
        server.on("/purchase/beginPurchaseTransaction",
                  pomuserver::Reply(R"({"purchaseTransactionId":"T-1"})"));
        for (const char* path : {"/purchase/cancelPurchaseTransaction", "/purchase/failPurchaseTransaction",
                                 "/purchase/pendingPurchaseTransaction"})
            server.on(path, pomuserver::Reply("{}"));
        server.on("/purchase/verifyPurchaseReceipt", [this](const pomuserver::ReceivedRequest& request) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            // A body without a string receipt gives an empty one, which credit refuses, so a
            // malformed request gets code 10090 like a repeated receipt.
            const std::string receipt =
                body.IsObject() && body.HasMember("receipt") && body["receipt"].IsString()
                    ? body["receipt"].GetString()
                    : "";
            return credit(receipt) ? pomuserver::Reply(isRecovery ? R"({"isRecovery":true})" : "{}")
                                   : pomuserver::Reply("{}", 10090);
        });
        server.on("/purchase/recoveryPurchaseForGoogle", [this](const pomuserver::ReceivedRequest& request) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            std::string list;
            if (body.IsObject() && body.HasMember("recoveryList") && body["recoveryList"].IsArray()) {
                for (const auto& item : body["recoveryList"].GetArray()) {
                    const std::string productId = item["productId"].GetString();
                    const std::string receipt = item["storeReceipt"].GetString();
                    // Status 1 means credited by this request and 0 means not credited now, as for
                    // a receipt already known. A product listed in refusedProducts answers 2
                    // whatever credit returned.
                    int status = credit(receipt) ? 1 : 0;
                    if (refusedProducts.count(productId))
                        status = 2;
                    list += std::string(list.empty() ? "" : ",") + R"({"productId":")" + productId +
                            R"(","status":)" + std::to_string(status) + "}";
                }
            }
            return pomuserver::Reply(R"({"recoveryList":[)" + list + "]}");
        });
    }
    bool credit(const std::string& receipt)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The empty check comes first so that an empty receipt never enters the set. insert
        // reports false in second for a receipt already there: the first tok-1 record returns true
        // and raises credits to 1, the second returns false and leaves it at 1.
        if (receipt.empty() || !_credited.insert(receipt).second)
            return false;
        ++credits;
        return true;
    }
    // Takes the same lock as credit, since the test may read the count while a handler is working.
    int creditCount()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return credits;
    }

    // The handlers read these two settings without the lock, so a test sets them before it starts
    // the purchase or the recovery pass.
    bool isRecovery = false;
    std::set<std::string> refusedProducts;

  private:
    std::mutex _mutex;
    std::set<std::string> _credited;
    int credits = 0;
};

class BasePurchaseWndJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        if (IsSkipped())
            return;
        _oldDir = std::filesystem::current_path();
        // Relative paths resolve inside the temporary directory from here on, so this comes before
        // the project files are written. The old directory is kept for TearDown.
        std::filesystem::current_path(_art.path());
        uitest::WndFixture::writeProjects();
        ss::setLenientMode(true); // the shop's own dialogs show without their art
        auto* client = engine::network::HttpClient::getInstance();
        client->setCookieFilename(_art.file("cookies.txt"));
        HttpInfo::setBootstrapUrl(server.baseUrl());
        HttpInfo::setCaBundlePath(server.caBundlePath());
        startScene();
    }
    void TearDown() override
    {
        // Without a JVM, SetUp stopped before it saved _oldDir, and restoring an empty path would
        // throw.
        if (!pomutest::TestJvm::get())
            return;
        // With the manager gone, the main loop runs until no request is pending. Only then are the
        // addresses cleared, because the server and ledger are destroyed right after TearDown and
        // a late request would reach a dead handler.
        GameManager::deleteGameManager();
        EXPECT_TRUE(pomutest::stepUntil(
            [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        HttpInfo::setBootstrapUrl("");
        HttpInfo::setCaBundlePath("");
        engine::network::HttpClient::getInstance()->setCookieFilename("");
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        // Leaves the temporary directory while it still exists; _art is destroyed only after
        // TearDown.
        std::filesystem::current_path(_oldDir);
        JavaLayerTest::TearDown();
    }

    /// A scene with its dialog layer, the products and a shop dialog waiting to buy.
    void startScene()
    {
        scene = engine::Scene::create();
        engine::Layer* sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        dialogLayer = engine::Node::create();
        // The message dialogs are looked up under this layer by message(), so the layer has to
        // carry the name the dialog code uses.
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        sceneLayer->addChild(dialogLayer, 200);
        engine::Director::getInstance()->runWithScene(scene);
        rapidjson::Document master;
        // Tests buy by purchaseId: 11 is ruby_100 and 12 is pack_7. The two differ in shopType, 1
        // against 101, and end in different bought dialogs.
        master.Parse(R"({"MastPurchaseProduct": [
            {"purchaseId": 11, "productId": "ruby_100", "osType": 2, "displayYen": 120, "shopType": 1, "valid": 1},
            {"purchaseId": 12, "productId": "pack_7", "osType": 2, "displayYen": 480, "shopType": 101, "valid": 1},
            {"purchaseId": 13, "productId": "ruby_500", "osType": 2, "displayYen": 600, "shopType": 1, "valid": 1}]})");
        PurchaseProductInfo::getInstance()->AddPurchaseProductMastFromJson(master);
        shop = uitest::TestDialog::create();
        BaseDialog::openDialog(shop, nullptr, 0);
        uitest::WndFixture::settle(shop);
    }
    /// The game restarts: a fresh game manager and scene over the same stored files.
    void restart()
    {
        // Drops what the game holds in memory, the unconsumed items included, so that only stored
        // files carry over. The server and its ledger live on, as they would in a real restart.
        // startScene comes last because it points scene, dialogLayer and shop at fresh objects;
        // pointers taken earlier must not be used again.
        GameManager::deleteGameManager();
        IAPManager::getInstance()->clearAndroidUnConsumedItemMap();
        CommonPlatform::resetForTest();
        engine::testing::resetEngine();
        startScene();
    }
    void buy(int purchaseId)
    {
        shop->setTapable(false); // as the shop does before a purchase
        // Each outcome is appended, so a purchase reported twice leaves two entries and fails the
        // comparison with a one-element vector. buy does not clear the list; a test that buys
        // repeatedly does so itself.
        shop->beginPurchase(purchaseId, [this](Result result) { results.push_back(result); });
    }
    // Sets the outcome of the next store purchase. In these tests 1 is a success, 2 a
    // cancellation, 3 and 5 failures and 4 a pending purchase. The fixed text SIG stands for the
    // signature, so a test can search the recorded calls for it.
    static void answerPurchase(int result, const std::string& receipt)
    {
        JniHelper::callStaticVoidMethod(BILLING, "setPurchaseAnswer", result, receipt, std::string("SIG"));
    }
    static void answerUnconsumed(const std::vector<std::string>& records)
    {
        std::vector<std::string> lines;
        // Each line is the record, the separator ### and the signature. An empty list is a
        // successful answer with nothing in it.
        for (const std::string& line : records)
            lines.push_back(line + "###SIG");
        JniHelper::callStaticVoidMethod(BILLING, "setUnConsumedAnswer", true, lines);
    }
    template <typename T> T* dialogOnShop()
    {
        // Looks at direct children only and returns null when none has the type, so it can be
        // polled until the dialog appears.
        for (engine::Node* child : shop->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child))
                return dialog;
        return nullptr;
    }
    CommonDialog* message() const
    {
        // The cast turns a missing child into null as well, so callers need a single check.
        return dynamic_cast<CommonDialog*>(dialogLayer->getChildByName(CommonDialog::NODE_NAME));
    }
    /// Waits for a dialog and closes it.
    template <typename Find> void closeWhenShown(Find find, const char* what)
    {
        BaseWnd* dialog = nullptr;
        ASSERT_TRUE(pomutest::stepUntil([&] { return (dialog = find()) != nullptr; })) << what;
        // Closing removes the dialog from its parent, which may drop the last reference. The extra
        // one keeps it alive for the getParent polling below.
        engine::RefPtr<BaseWnd> held(dialog);
        uitest::WndFixture::settle(dialog);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(pomutest::stepUntil([&] { return dialog->getParent() == nullptr; })) << what;
    }
    void closeMessage(const char* key)
    {
        ASSERT_TRUE(pomutest::stepUntil([&] { return message() != nullptr; })) << key;
        // The text is compared before closing, as the dialog is gone afterwards.
        EXPECT_EQ(message()->getMessage(), getLocalizedString(key));
        closeWhenShown([&] { return message(); }, key);
    }
    bool waitForResult()
    {
        // Returns at once if a result is already there, so an old entry would satisfy it.
        return pomutest::stepUntil([&] { return !results.empty(); });
    }

    pomuserver::GameServer server;
    // Members are built in declaration order, and the ledger registers its handlers on the server,
    // so it has to follow it.
    Ledger ledger{server};
    engine::Scene* scene = nullptr;
    engine::Node* dialogLayer = nullptr;
    uitest::TestDialog* shop = nullptr;
    std::vector<Result> results;

  private:
    pomutest::TempDir _art;
    std::filesystem::path _oldDir;
};

TEST_F(BasePurchaseWndJvmTest, ABoughtProductIsVerifiedOnceAndConsumedOnceByTheRecoveryPass)
{
    answerPurchase(1, record("ruby_100", "tok-1"));
    buy(11);
    closeWhenShown([&] { return dialogOnShop<RubyBoughtDialog>(); }, "the ruby bought dialog");
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(results, std::vector<Result>{BasePurchaseWnd::PURCHASE_RESULT_COMPLETED});
    EXPECT_EQ(ledger.creditCount(), 1);
    EXPECT_FALSE(GameManager::isExistReceipt()) << "the verified receipt is dropped";
    EXPECT_FALSE(LoadModalWnd::isOpen());
    EXPECT_TRUE(shop->isTapable());
    EXPECT_EQ(server.handledCount("/purchase/verifyPurchaseReceipt"), 1u);
    // Kept in a variable because reading calls() also empties the record, and three searches need
    // the same text.
    const std::string javaCalls = calls();
    EXPECT_NE(javaCalls.find("purchase(ruby_100)"), std::string::npos);
    EXPECT_EQ(javaCalls.find("SIG"), std::string::npos) << "no signature reaches a log";
    EXPECT_EQ(javaCalls.find("tok-1"), std::string::npos) << "no purchase token reaches a log";

    // The store still holds the purchase: the recovery pass consumes it without a second credit.
    answerUnconsumed({record("ruby_100", "tok-1")});
    shop->recoveryPurchase();
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_1_Dialog>(); }, "nothing more to recover");
    // The record has the same text as the verified receipt, so the ledger answers status 0. The
    // item is consumed all the same, and the count stays at 1.
    EXPECT_EQ(ledger.creditCount(), 1);
    EXPECT_NE(calls().find("consumeItem([tok-1])"), std::string::npos);
    EXPECT_TRUE(IAPManager::getInstance()->getAndroidUnConsumedItemMap().empty());
    EXPECT_TRUE(shop->isTapable());
}

TEST_F(BasePurchaseWndJvmTest, APurchaseWhoseVerificationAnswerWasLostIsRecoveredAfterARestartAndCreditedOnce)
{
    answerPurchase(1, record("ruby_100", "tok-9"));
    // A drop loses the answer, not the work: the ledger has credited tok-9 before the client gives
    // up. With too few faults a resend could be answered, and the connection error would not
    // appear.
    server.failNext("/purchase/verifyPurchaseReceipt",
                    std::vector<pomuserver::Fault>(5, pomuserver::Fault::DROP));
    buy(11);
    ASSERT_TRUE(pomutest::stepUntil([&] { return message() != nullptr; })) << "the connection error";
    // Nothing is reported yet, since the client cannot tell whether the purchase was credited.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(GameManager::isExistReceipt()) << "the receipt stays until the server has answered";
    EXPECT_EQ(ledger.creditCount(), 1) << "the server credited the first send";

    restart();
    answerUnconsumed({record("ruby_100", "tok-9")});
    shop->recoveryPurchase();
    // The ledger already knows tok-9 and answers status 0, so the pass shows the same notice as
    // when there is nothing to recover, yet still consumes the item and clears the receipt.
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_1_Dialog>(); }, "already credited");
    EXPECT_EQ(ledger.creditCount(), 1) << "not credited twice";
    EXPECT_NE(calls().find("consumeItem([tok-9])"), std::string::npos);
    EXPECT_FALSE(GameManager::isExistReceipt()) << "the settled receipt no longer blocks purchases";
    EXPECT_FALSE(BasePurchaseWnd::existPurchaseReceipt());
}

TEST_F(BasePurchaseWndJvmTest, CancelledFailedAndPendingStorePurchasesEachReportOnce)
{
    struct Case
    {
        int store;
        const char* path;
        const char* message;
        Result result;
    };
    // Codes 3 and 5 must end alike. A cancellation has a null message, as it is reported without a
    // dialog.
    const Case cases[] = {
        {2, "/purchase/cancelPurchaseTransaction", nullptr, BasePurchaseWnd::PURCHASE_RESULT_CANCELLED},
        {3, "/purchase/failPurchaseTransaction", "LS_MSG_FAILED_PURCHASE",
         BasePurchaseWnd::PURCHASE_RESULT_FAILED},
        {5, "/purchase/failPurchaseTransaction", "LS_MSG_FAILED_PURCHASE",
         BasePurchaseWnd::PURCHASE_RESULT_FAILED},
        {4, "/purchase/pendingPurchaseTransaction", "LS_TEXT_PURCHASE_PENDING",
         BasePurchaseWnd::PURCHASE_RESULT_PENDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // Results and request records are cleared for each case, so the counts of 1 below belong
        // to this purchase alone.
        results.clear();
        server.clearRecords();
        answerPurchase(c.store, "");
        buy(11);
        if (c.message)
            closeMessage(c.message);
        ASSERT_TRUE(waitForResult());
        // Ten more frames give a second report time to arrive before the list is compared.
        engine::testing::stepFrames(10);
        EXPECT_EQ(results, std::vector<Result>{c.result});
        EXPECT_EQ(server.requestCount(c.path), 1u);
        EXPECT_EQ(server.requestCount("/purchase/verifyPurchaseReceipt"), 0u);
        EXPECT_FALSE(LoadModalWnd::isOpen());
        EXPECT_TRUE(shop->isTapable());
    }
    EXPECT_EQ(ledger.creditCount(), 0);
}

TEST_F(BasePurchaseWndJvmTest, EveryShopStateAnswerToThePurchaseStartClosesItsOverlayAndItsShop)
{
    // A window below the shops: once a purchase has ended, a tap must reach it again.
    closeWhenShown([&] { return shop; }, "the fixture's shop");
    uitest::TestWnd* below = uitest::TestWnd::create();
    ASSERT_NE(below, nullptr);
    dialogLayer->getParent()->addChild(below, 0);
    below->open(nullptr);
    uitest::WndFixture::settle(below);
    struct Case
    {
        int code;
        const char* message;
        EResultCode close;
    };
    // Five codes say the shop has changed and close it with a reopen result; 10027 and 10030
    // suspend it and close it with a cancel result.
    const Case cases[] = {{10015, "LS_MSG_SHOP_UPDATE", E_RESULT_REOPEN},
                          {10016, "LS_MSG_SHOP_UPDATE", E_RESULT_REOPEN},
                          {10017, "LS_MSG_SHOP_UPDATE", E_RESULT_REOPEN},
                          {10028, "LS_MSG_SHOP_UPDATE", E_RESULT_REOPEN},
                          {10029, "LS_MSG_SHOP_UPDATE", E_RESULT_REOPEN},
                          {10027, "LS_MSG_SHOP_SUSPEND", E_RESULT_CANCEL},
                          {10030, "LS_MSG_SHOP_PACK_SUSPEND", E_RESULT_CANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Replaces the ledger's T-1 answer, so the flow stops before the store is asked.
        server.on("/purchase/beginPurchaseTransaction", pomuserver::Reply("{}", c.code));
        // The close callback refers to this local vector, so the shop has to close within the same
        // pass of the loop; the wait below sees to it.
        std::vector<EResultCode> closes;
        shop = uitest::TestDialog::create();
        BaseDialog::openDialog(shop, [&closes](EResultCode code) { closes.push_back(code); }, 0);
        uitest::WndFixture::settle(shop);
        results.clear();
        buy(11);
        // Checked without stepping a frame: the overlay must be up as soon as beginPurchase
        // returns.
        EXPECT_TRUE(LoadModalWnd::isOpen()) << "the purchase waits behind its overlay";
        closeMessage(c.message);
        ASSERT_TRUE(pomutest::stepUntil([&] { return !closes.empty(); }, "the shop closed"));
        EXPECT_EQ(closes, std::vector<EResultCode>{c.close});
        EXPECT_FALSE(LoadModalWnd::isOpen());
        EXPECT_TRUE(results.empty()) << "no purchase was made or refused at the store";
        EXPECT_EQ(calls().find("purchase("), std::string::npos);
        // Taps are compared with the count just before, so one tap must add exactly one. An
        // overlay or shop left open would swallow it.
        const int taps = below->taps;
        pomutest::tapPart(below->getMainPlayer(), "btn_a");
        EXPECT_EQ(below->taps, taps + 1) << "the screen answers again";
    }
    // Records are not cleared in this loop, so the total shows one request for each of the seven
    // cases and no resend after an error code.
    EXPECT_EQ(server.requestCount("/purchase/beginPurchaseTransaction"), std::size(cases));
}

TEST_F(BasePurchaseWndJvmTest, AStoredReceiptBlocksANewPurchaseWithoutAnyRequest)
{
    // A saved receipt and transaction id look like a purchase that was never settled. The refusal
    // is decided locally, which is why the server sees no start request.
    GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-2"), "SIG");
    GameManager::saveTransactionId("T-0");
    buy(11);
    closeMessage("LS_MSG_EXIST_PURCHASE_RECEIPT");
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(results, std::vector<Result>{BasePurchaseWnd::PURCHASE_RESULT_FAILED});
    EXPECT_EQ(server.requestCount("/purchase/beginPurchaseTransaction"), 0u);
}

TEST_F(BasePurchaseWndJvmTest, APackShowsThePackDialogAndARecoveredPurchaseItsMessage)
{
    // Makes the verification answer carry isRecovery, which adds the recovery message after the
    // pack dialog. It is set before buying because the handler reads it when the receipt arrives.
    ledger.isRecovery = true;
    answerPurchase(1, record("pack_7", "tok-3"));
    buy(12);
    closeWhenShown([&] { return dialogOnShop<PackBoughtDialog>(); }, "the pack bought dialog");
    closeMessage("LS_MSG_PURCHASE_RECOVERY");
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(results, std::vector<Result>{BasePurchaseWnd::PURCHASE_RESULT_COMPLETED});
}

TEST_F(BasePurchaseWndJvmTest, RecoveryConsumesTheSettledPurchasesAndLeavesTheRefusedOne)
{
    // Statuses 1, 0 and 2: ruby_100 credited now, pack_7 credited before, ruby_500 refused.
    ASSERT_TRUE(ledger.credit(record("pack_7", "tok-b")));
    ledger.refusedProducts.insert("ruby_500");
    answerUnconsumed({record("ruby_100", "tok-a"), record("pack_7", "tok-b"), record("ruby_500", "tok-c")});
    shop->recoveryPurchase();
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_2_Dialog>(); }, "recovered");
    const std::string javaCalls = calls();
    // Both settled purchases are consumed in one call. tok-b leads although it was handed over
    // second, which follows the order of the product ids, pack_7 before ruby_100. tok-c is missing
    // because its product was refused.
    EXPECT_NE(javaCalls.find("consumeItem([tok-b|tok-a])"), std::string::npos) << javaCalls;
    const auto& left = IAPManager::getInstance()->getAndroidUnConsumedItemMap();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, "ruby_500");
    EXPECT_TRUE(shop->isTapable());
}

TEST_F(BasePurchaseWndJvmTest, ARecoveryPassVerifiesAStoredReceiptAndDropsItWhateverTheAnswer)
{
    // Verified now: the bought notice, then the recovered notice.
    GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-5"), "SIG");
    GameManager::saveTransactionId("T-5");
    // The store reports no items, so the stored receipt is the only thing this pass can settle.
    answerUnconsumed({});
    shop->recoveryPurchase();
    closeWhenShown([&] { return dialogOnShop<RubyBoughtDialog>(); }, "the bought notice");
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_2_Dialog>(); }, "recovered");
    EXPECT_FALSE(GameManager::isExistReceipt());
    EXPECT_EQ(ledger.creditCount(), 1);

    // Refused (credited before): the failure is told, the receipt dropped, and the failed notice shown.
    GameManager::saveReceipt("ruby_100", record("ruby_100", "tok-5"), "SIG");
    GameManager::saveTransactionId("T-5");
    // The ledger still holds tok-5 from the first half, so verification now answers 10090. The
    // credit count stays at 1, and the receipt is dropped even so.
    shop->recoveryPurchase();
    closeMessage("LS_MSG_FAILED_PURCHASE");
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_3_Dialog>(); }, "not recovered");
    EXPECT_FALSE(GameManager::isExistReceipt());
    EXPECT_EQ(ledger.creditCount(), 1);
    EXPECT_TRUE(shop->isTapable());
}

TEST_F(BasePurchaseWndJvmTest, RecoveryWithNothingToRecoverSaysSo)
{
    answerUnconsumed({});
    shop->recoveryPurchase();
    closeWhenShown([&] { return dialogOnShop<RecoveryPurchase_1_Dialog>(); }, "nothing to recover");
    // The pass asks the server once even when its list is empty.
    EXPECT_EQ(server.requestCount("/purchase/recoveryPurchaseForGoogle"), 1u);
    EXPECT_EQ(ledger.creditCount(), 0);
}

} // namespace
