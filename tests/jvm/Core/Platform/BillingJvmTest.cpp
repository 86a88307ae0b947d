#include "Core/Platform/CommonPlatform.h"

#include "App/GameManager.h"
#include "Core/Platform/IAPManager.h"

#include "JavaLayerFixture.h"

#include <string>
#include <vector>

namespace {

using pomutest::BILLING;

class BillingJvmTest : public pomutest::JavaLayerTest {};

// Two fields of a purchase record matter to these cases: productId is the key under which an open
// item is filed, and purchaseToken is what consumeItem sends to Java.
const std::string RECORD_A = R"({"productId":"ruby_a","purchaseToken":"tok-a"})";
const std::string RECORD_B = R"({"productId":"ruby_b","purchaseToken":"tok-b"})";

TEST_F(BillingJvmTest, PricesAreAskedPerProductAndSetUpWithOneStringArray)
{
    // The text before the colon names the Java method and the rest its argument, so this answer is
    // for ruby_a only. The literal is in two pieces because a hex escape swallows all hex digits
    // that follow, and the 120 would become part of it.
    setText("getPurchasePriceInfo:ruby_a", "\xef\xbf\xa5" "120");
    // The price is far above 2147483647, so it survives only if the whole way from Java to
    // getOriginalPrice is 64 bits wide.
    JniHelper::callStaticVoidMethod(pomutest::STAND_IN, "setNumber", std::string("getPurchaseOriginalPrice:ruby_a"),
                                    int64_t(1200000000000LL));
    CommonPlatform::setUpPurchasePriceInfo({"ruby_a", "ruby_b", "pack_1"}, [](int) { FAIL() << "never called"; });
    EXPECT_EQ(calls(), "setUpPurchasePriceInfo([ruby_a|ruby_b|pack_1])");
    EXPECT_EQ(IAPManager::getInstance()->getPriceStr("ruby_a"), "\xef\xbf\xa5" "120");
    EXPECT_EQ(IAPManager::getInstance()->getOriginalPrice("ruby_a"), 1200000000000LL);
    // The set-up made one call for three products. Each price is fetched by a Java call of its
    // own, at the moment it is asked for.
    EXPECT_EQ(calls(), "getPurchasePriceInfo(ruby_a)\ngetPurchaseOriginalPrice(ruby_a)");
}

TEST_F(BillingJvmTest, PurchaseStoresTheReceiptThenReportsTheResultOnTheMainThread)
{
    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(BILLING, "setPurchaseAnswer", 1, RECORD_A, std::string("sig-a"));
    std::vector<std::string> results;
    // The callback reads the stored values itself, because checking them after the frame could not
    // tell whether they were stored before or after it ran.
    CommonPlatform::purchase("ruby_a", [&](int code, const std::string& first, const std::string& second) {
        // The flow verifies the stored receipt as soon as it hears result 1.
        const std::string stored = GameManager::loadProductId() + "|" + GameManager::loadReceipt() + "|" +
                                   GameManager::loadReceiptCipheredPayload();
        results.push_back(std::to_string(code) + " " + first + " " + second + " stored=" + stored +
                          (onMainThread() ? "" : " off main"));
    });
    EXPECT_EQ(calls(), "purchase(ruby_a)");
    // The answer has already been fired by now, but it waits in the main thread's queue until the
    // next frame.
    EXPECT_TRUE(results.empty());
    nextFrame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "1 " + RECORD_A + " sig-a stored=ruby_a|" + RECORD_A + "|sig-a");

    // The callback stays stored: a later answer reaches it too.
    JniHelper::callStaticVoidMethod(BILLING, "firePurchaseCallback", 2, std::string(""), std::string(""));
    nextFrame();
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(BillingJvmTest, UnconsumedPurchasesRefillTheMapBeforeTheCallbackRuns)
{
    auto* iap = IAPManager::getInstance();
    // An item left from an earlier query. It must disappear, which shows that an answer replaces
    // the map instead of adding to it.
    iap->addAndroidUnConsumedItemMap("stale", "{}", "s");
    fromOtherJavaThread();
    // Each entry is a record and its signature joined by ###. Four entries give three items:
    // ruby_a, ruby_b and one under the empty id. For the repeated ruby_b the later entry wins, so
    // its signature is "second", and the third part "extra" is ignored.
    JniHelper::callStaticVoidMethod(
        BILLING, "setUnConsumedAnswer", true,
        std::vector<std::string>{RECORD_A + "###sig-a", RECORD_B + "###first", RECORD_B + "###second###extra",
                                 std::string(R"({"purchaseToken":"t"})") + "###"});
    std::vector<size_t> sizesSeen;
    CommonPlatform::getUnConsumedItem([&] { sizesSeen.push_back(iap->getAndroidUnConsumedItemMap().size()); });
    EXPECT_EQ(calls(), "getUnConsumedItem()");
    EXPECT_NE(iap->getAndroidUnConsumedItem("stale"), nullptr) << "refilled on the main thread";
    nextFrame();
    // The size is taken inside the callback, so a 3 here means that the refill was finished before
    // the callback ran.
    EXPECT_EQ(sizesSeen, std::vector<size_t>{3});
    EXPECT_EQ(iap->getAndroidUnConsumedItem("stale"), nullptr);
    ASSERT_NE(iap->getAndroidUnConsumedItem("ruby_b"), nullptr);
    EXPECT_EQ(iap->getAndroidUnConsumedItem("ruby_b")->getSignature(), "second");
    ASSERT_NE(iap->getAndroidUnConsumedItem(""), nullptr) << "a record without productId stays, under \"\"";
    EXPECT_EQ(iap->getAndroidUnConsumedItem("")->getSignature(), "");

    // Without a callback the answer only refills the map; a failed answer empties it.
    CommonPlatform::getUnConsumedItem();
    // The flag decides and not the list: a failed answer that still carries a record leaves the
    // map empty. The callback of the first query is not called again.
    JniHelper::callStaticVoidMethod(BILLING, "fireUnConsumedItemCallback", false,
                                    std::vector<std::string>{RECORD_A + "###x"});
    nextFrame();
    EXPECT_EQ(sizesSeen.size(), 1u);
    EXPECT_TRUE(iap->getAndroidUnConsumedItemMap().empty());
}

// A caller that waits for the query must hear of its end even when it fails and brings no items,
// and must hear of it exactly once.
TEST_F(BillingJvmTest, AFailedUnconsumedAnswerStillRunsTheCallback)
{
    int runs = 0;
    CommonPlatform::getUnConsumedItem([&] { ++runs; });
    JniHelper::callStaticVoidMethod(BILLING, "fireUnConsumedItemCallback", false, std::vector<std::string>{});
    nextFrame();
    EXPECT_EQ(runs, 1);
}

TEST_F(BillingJvmTest, ConsumeSendsTheTokensAndErasesTheItems)
{
    auto* iap = IAPManager::getInstance();
    iap->addAndroidUnConsumedItemMap("ruby_a", RECORD_A, "sa");
    iap->addAndroidUnConsumedItemMap("broken", "not json", "sb");
    iap->addAndroidUnConsumedItemMap("ruby_b", RECORD_B, "sc");
    // The item with unreadable JSON has no token, so null takes its place and the array keeps one
    // entry for each item. Both items passed in are erased, the unreadable one too, while ruby_b
    // was not passed and stays.
    CommonPlatform::consumeItem({iap->getAndroidUnConsumedItem("ruby_a"), iap->getAndroidUnConsumedItem("broken")});
    EXPECT_EQ(calls(), "consumeItem([tok-a|null])");
    EXPECT_EQ(iap->getAndroidUnConsumedItemMap().size(), 1u);
    EXPECT_NE(iap->getAndroidUnConsumedItem("ruby_b"), nullptr);

    // An empty list is not a shortcut: the Java call is still made, with an empty array.
    CommonPlatform::consumeItem({});
    EXPECT_EQ(calls(), "consumeItem([])");
}

TEST_F(BillingJvmTest, ARecordNestedFarTooDeepIsReadAsDamagedAndTheRecordsAfterItStillCount)
{
    const size_t depth = 200'000;
    // The text is well-formed JSON, with 200,000 opening brackets and as many closing ones, so
    // only its depth sets it apart from an ordinary record. Its productId is not used although it
    // comes before the nested part.
    const std::string deep = R"({"productId":"ruby_a","purchaseToken":"tok-a","developerPayload":)" +
                             std::string(depth, '[') + std::string(depth, ']') + "}";
    fromOtherJavaThread();
    JniHelper::callStaticVoidMethod(BILLING, "setUnConsumedAnswer", true,
                                    std::vector<std::string>{deep + "###sig-a", RECORD_B + "###sig-b"});
    bool answered = false;
    CommonPlatform::getUnConsumedItem([&] { answered = true; });
    EXPECT_EQ(calls(), "getUnConsumedItem()");
    nextFrame();
    ASSERT_TRUE(answered);
    auto* iap = IAPManager::getInstance();
    EXPECT_EQ(iap->getAndroidUnConsumedItem("ruby_a"), nullptr);
    ASSERT_NE(iap->getAndroidUnConsumedItem(""), nullptr) << "kept as a record without productId, as damaged text is";
    ASSERT_NE(iap->getAndroidUnConsumedItem("ruby_b"), nullptr);
    // Consuming the damaged item works as for any other unreadable record: null stands in for its
    // token, and the token of the good record follows in its own place.
    CommonPlatform::consumeItem({iap->getAndroidUnConsumedItem(""), iap->getAndroidUnConsumedItem("ruby_b")});
    EXPECT_EQ(calls(), "consumeItem([null|tok-b])");
}

TEST_F(BillingJvmTest, AReceiptOnItsOwnIsStoredOnTheMainThread)
{
    fromOtherJavaThread();
    // The product id passed here differs from the one inside the record, which is ruby_b. The
    // stored id is pack_1, so it comes from the argument and not from the JSON.
    JniHelper::callStaticVoidMethod(BILLING, "fireSaveReceipt", std::string("pack_1"), RECORD_B, std::string("sb"));
    EXPECT_EQ(GameManager::loadProductId(), "");
    nextFrame();
    EXPECT_EQ(GameManager::loadProductId(), "pack_1");
    EXPECT_EQ(GameManager::loadReceipt(), RECORD_B);
    EXPECT_EQ(GameManager::loadReceiptCipheredPayload(), "sb");
}

} // namespace
