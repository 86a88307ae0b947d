/*
 * Exercises the platform calls with no Java side behind them: requests come back with an empty
 * value, are answered on the spot, or wait for an answer that the tests supply by hand. For the
 * last kind a request such as purchase leaves its callback in a slot, and the test then plays the
 * answering side by calling onPurchaseResult or onUnConsumedItems itself. Most of the state is
 * static or held by singletons, so the fixture resets it around its tests. The IAPManager test
 * runs without that fixture and clears the recovery list itself before counting lines.
 */
#include "Core/Platform/CommonPlatform.h"

#include "App/GameManager.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/LocalNotification.h"
#include "Core/Platform/OAuthManager.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "Core/UserDefaultKey.h"
#include "Dialog/Stage/ReviewGuideDialog.h"
#include "UI/LoadModalWnd.h"
#include "support/LocalTimeZone.h"
#include "support/TempDir.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;

// Gives the tests a fresh engine, fresh platform state and a writable directory of their own.
class CommonPlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        et::resetEngine();
        CommonPlatform::resetForTest();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        // Dropped only after the writable path points into the temp directory, so the instance
        // made by the next getInstance() starts with that path in place.
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override
    {
        engine::UserDefault::destroyInstance();
        et::resetEngine();
        GameManager::deleteGameManager();
        // A test may have installed a fixed clock; taking it out here keeps the frozen time from
        // reaching later tests.
        GameManager::setDeviceClock(nullptr);
    }

    pomutest::TempDir dir;
};

// Many of these calls return nothing, so for them the check is simply that they come back without
// Java. Where there is a result, it must be the empty one: false, "" or 0.
TEST_F(CommonPlatformTest, WithoutJavaEveryCallGivesItsEmptyValueAndKeepsNothingPending)
{
    CommonPlatform::copyClipBoard("x");
    CommonPlatform::showShare("t", "u");
    CommonPlatform::showShareImage("p");
    CommonPlatform::showToast("t");
    CommonPlatform::openUrl("u");
    CommonPlatform::setCrashlyticsUserIdentifier("P1");
    CommonPlatform::setCrashlyticsLog("stageId", 3);
    CommonPlatform::setCrashlyticsLog("Scene", std::string("MapScene"));
    CommonPlatform::permissionSetting();
    CommonPlatform::openTwitter("t", "u");
    // The callback is null on purpose: a caller that does not want the answer must be able to make
    // the request too.
    CommonPlatform::setUpPurchasePriceInfo({"a", "b"}, nullptr);
    CommonPlatform::getUnConsumedItem();
    CommonPlatform::consumeItem({});
    EXPECT_FALSE(CommonPlatform::openScheme("u"));
    EXPECT_EQ(CommonPlatform::getOpenedSchemeUrl(), "");
    EXPECT_EQ(CommonPlatform::getAdvertisingIdentifier(), "");
    EXPECT_EQ(CommonPlatform::getDeviceName(), "");
    EXPECT_EQ(CommonPlatform::getOSVersionName(), "");
    EXPECT_EQ(CommonPlatform::getPurchasePriceInfo("a"), "");
    EXPECT_EQ(CommonPlatform::getPurchaseOriginalPrice("a"), 0);
    CommonPlatform::checkOtherMusicActive();
    EXPECT_FALSE(CommonPlatform::isOtherMusicActive());

    OAuthManager::init();
    OAuthManager::login();
    EXPECT_FALSE(OAuthManager::isLoggedIn());
    EXPECT_EQ(OAuthManager::getAccessToken(), "");
    FirebaseManager::getInstance()->init();
    FirebaseManager::getInstance()->commodityEvent(201);
    LocalNotification::registPush();
    LocalNotification::cancelPush();
    OAuthManager::logout();
    OAuthManager::refresh();
    FirebaseManager::getInstance()->setEnableRemotePush(false);
    FirebaseManager::getInstance()->levelVictoryEvent(3);
    FirebaseManager::getInstance()->watchVideoEvent();
    LocalNotification::show("text", 60, 1);
    LocalNotification::requestNotificationPermission();
    TapjoyIntegration::setUserId("P1", nullptr);
    TapjoyIntegration::init("P1");
    TapjoyIntegration::showOffers();
    TapjoyIntegration::isAvailableOffers();
    TapjoyIntegration::sendPurchaseEvent("abc", 120);
    auto* ads = IronSourceManager::getInstance();
    ads->init(0, "P1");
    ads->rewardVideoSugoroku();
    ads->interstitialAfterNotice();
    ads->loadInterstitial();
    EXPECT_FALSE(ads->isRewardVideo("Clover"));
    EXPECT_FALSE(ads->isRewardVideoClover());
    EXPECT_FALSE(ads->isRewardVideoMap(true));
    EXPECT_FALSE(ads->isRewardVideoMapUnlock(false));
    CommonPlatform::openTwitterForShare("t", "u");
    CommonPlatform::openInstagram("t", "u");
    CommonPlatform::stopOtherMusic();
    // Some calls above only post work for the main thread, such as the loading overlay of
    // showOffers, which opens on a later frame. Stepping frames here runs that work inside this
    // test instead of leaving it for the next one.
    et::stepFrames(2);
    ads->setInit(false);
    TapjoyIntegration::resetForTest();
    // Comes after the frames have run, because an overlay that is still only posted would not be
    // seen by isOpen().
    while (LoadModalWnd::isOpen())
        LoadModalWnd::close();

    // Requests that cannot reach Java keep no slot, so a later answer finds nothing to call.
    int answers = 0;
    CommonPlatform::removeDirectory("/d", [&](bool) { ++answers; });
    CommonPlatform::saveImage("/p", [&](int) { ++answers; });
    CommonPlatform::getFriendInviteUrl("t", [&](const std::string&) { ++answers; });
    // These three play the late answers to the requests above. The callbacks count into a local
    // variable, so a slot that had kept one would show up as a count above 0.
    CommonPlatform::onRemoveDirectoryResult(true);
    CommonPlatform::onCopyFileResult(1);
    CommonPlatform::onFriendInviteUrl("u");
    EXPECT_EQ(answers, 0);
}

TEST_F(CommonPlatformTest, AnswersOfThisPlatformWithoutJava)
{
    const std::string writable = dir.path();
    // The directory names are joined straight onto the writable path, with no separator in
    // between, so the path has to bring its own trailing slash.
    EXPECT_EQ(CommonPlatform::getCacheDirectoryPath(), writable + "pscache/");
    EXPECT_EQ(CommonPlatform::getTmpDirectoryPath(), writable + "pstmp/");
    EXPECT_EQ(CommonPlatform::getLibraryDirectoryPath(), writable + "Library/");
    EXPECT_FALSE(CommonPlatform::addExcludedFromBackupToItemAtPath(writable));
    EXPECT_FALSE(CommonPlatform::isAppInstalled("com.twitter.android"));
    EXPECT_EQ(CommonPlatform::getTrackingAuthorizationStatus(), 3);
    EXPECT_FALSE(CommonPlatform::isNeedAppleSignIn());
    EXPECT_EQ(CommonPlatform::getClassName(), "jp/co/brightmoor/pomuland/pomupomu/AppActivity");
    EXPECT_EQ(CommonPlatform::getFirebaseClassName(), "jp/co/brightmoor/pomuland/pomupomu/FirebaseManager");

    std::vector<std::string> tokens;
    // The answer arrives during the call itself, with an empty token. The brackets make that
    // visible: an empty token is recorded as "[]", whereas no answer would leave the list empty.
    // The request with a null callback adds no entry.
    CommonPlatform::appleSignIn([&](const std::string& token) { tokens.push_back("[" + token + "]"); });
    CommonPlatform::appleSignIn(nullptr);
    EXPECT_EQ(tokens, std::vector<std::string>{"[]"});
    CommonPlatform::requestUpdateTransaction();
    CommonPlatform::setAlternateIconName("icon");
}

TEST_F(CommonPlatformTest, GalleryFileNameUsesDeviceLocalTime)
{
    // In this notation the sign is reversed: JST-9 lies nine hours ahead of UTC. 22:08:09 plus
    // nine hours is 07:08:09 on the following day, so the expected name shows March 5 although the
    // UTC date is March 4.
    pomutest::LocalTimeZone zone("JST-9");
    // The clock reports milliseconds, hence the factor 1000; the widening to int64_t comes first
    // so that the product cannot overflow a 32-bit type.
    GameManager::setDeviceClock([] { return int64_t(1709590089) * 1000; }); // 2024-03-04 22:08:09 UTC
    EXPECT_EQ(CommonPlatform::getSaveFileName(), "pomu_2024-03-05-07-08-09.png");
}

TEST_F(CommonPlatformTest, ReviewGuideRunsTheCallbackAtOnceWhenDismissedForGood)
{
    engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, true);
    // A scene is running, so a dialog would have a place to appear. The null lookup below
    // therefore comes from the stored flag and not from a missing parent.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    int runs = 0;
    CommonPlatform::openReviewGuide([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(BaseDialog::getDialogLayer()->getChildByName(ReviewGuideDialog::NODE_NAME), nullptr);
}

TEST_F(CommonPlatformTest, ReviewGuideOffersTheStorePageAndCallsBackWhenItCloses)
{
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    int runs = 0;
    CommonPlatform::openReviewGuide([&] { ++runs; });
    // Found by node name on the running scene, which is where the dialog is attached. The cast
    // also proves that the node is the expected dialog type.
    auto* dialog = dynamic_cast<ReviewGuideDialog*>(scene->getChildByName(ReviewGuideDialog::NODE_NAME));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getUrl(), PlatformSettings::getInstance().storeAppPageUrl);
    EXPECT_EQ(runs, 0);
    // Closing with the cancel result still runs the callback, so the caller continues whether or
    // not the player goes to the store. Afterwards the scene is searched again by name, and the
    // old pointer is not used.
    dialog->close(E_RESULT_CANCEL);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scene->getChildByName(ReviewGuideDialog::NODE_NAME), nullptr);
}

TEST_F(CommonPlatformTest, PurchaseAnswerWithoutACallbackIsIgnored)
{
    // Nothing has been requested yet, so this answer has to be dropped without a call.
    CommonPlatform::onPurchaseResult(1, "a", "b");
    std::vector<int> codes;
    CommonPlatform::purchase("ruby", [&](int code, const std::string&, const std::string&) { codes.push_back(code); });
    // Unlike removeDirectory and saveImage, purchase keeps its callback even without Java, and an
    // answer does not use it up: both 5 and 9 reach the same callback.
    CommonPlatform::onPurchaseResult(5, "", "");
    CommonPlatform::onPurchaseResult(9, "", "");
    EXPECT_EQ(codes, (std::vector<int>{5, 9}));
}

TEST_F(CommonPlatformTest, UnconsumedRecordsAreSplitAtTheSeparator)
{
    auto* iap = IAPManager::getInstance();
    int runs = 0;
    CommonPlatform::getUnConsumedItem([&] { ++runs; });
    // Covers the record shapes: receipt with signature, empty signature, no separator, unreadable
    // receipt, and separator alone.
    CommonPlatform::onUnConsumedItems(true, {"{\"productId\":\"a\"}###sig", "{\"productId\":\"b\"}###",
                                             "{\"productId\":\"c\"}", "not json###s", "###"});
    EXPECT_EQ(runs, 1);
    // Five records make four entries because the map is keyed by productId. The last two yield no
    // productId, so both land under the empty key.
    ASSERT_EQ(iap->getAndroidUnConsumedItemMap().size(), 4u);
    EXPECT_EQ(iap->getAndroidUnConsumedItem("a")->getSignature(), "sig");
    EXPECT_EQ(iap->getAndroidUnConsumedItem("b")->getSignature(), "");
    // Without a separator the record is kept whole, with no signature, so the purchase is not lost.
    EXPECT_EQ(iap->getAndroidUnConsumedItem("c")->getReceipt(), R"({"productId":"c"})");
    EXPECT_EQ(iap->getAndroidUnConsumedItem("")->getReceipt(), "") << "the last record under \"\" wins";

    // A successful answer with no records replaces the map instead of adding to it, so the four
    // earlier entries disappear.
    CommonPlatform::onUnConsumedItems(true, {});
    EXPECT_EQ(runs, 2) << "the slot keeps its callback until the next request";
    EXPECT_TRUE(iap->getAndroidUnConsumedItemMap().empty());

    CommonPlatform::getUnConsumedItem();
    CommonPlatform::onUnConsumedItems(true, {});
    EXPECT_EQ(runs, 2) << "a request without a callback empties the slot";
}

TEST(IAPManagerTest, RecoveryLinesAreCopiedInAndStayOwned)
{
    auto* iap = IAPManager::getInstance();
    // The manager is a singleton, so lines left by other code in this process would upset the
    // counts below.
    iap->clearAndroidRecoveryTransactionInfo();
    iap->addAndroidRecoveryTransactionInfo("a", 0);
    iap->addAndroidRecoveryTransactionInfo("b", 1);
    const auto lines = iap->getAndroidRecoveryTransactionInfoes();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->getProductId(), "b");
    EXPECT_EQ(lines[1]->getStatus(), 1);

    // Replacing the list with (some of) its own lines keeps them valid.
    iap->setAndroidRecoveryTransactionInfoes({lines[1]});
    const auto replaced = iap->getAndroidRecoveryTransactionInfoes();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]->getProductId(), "b");
    iap->clearAndroidRecoveryTransactionInfo();
    EXPECT_TRUE(iap->getAndroidRecoveryTransactionInfoes().empty());

    iap->addAndroidUnConsumedItemMap("x", "r1", "s1");
    // Adding a product that is already present replaces its entry, so the newer receipt is the one
    // found.
    iap->addAndroidUnConsumedItemMap("x", "r2", "s2");
    EXPECT_EQ(iap->getAndroidUnConsumedItem("x")->getReceipt(), "r2");
    iap->eraseAndroidUnConsumedItemMap("x");
    EXPECT_EQ(iap->getAndroidUnConsumedItem("x"), nullptr);
    EXPECT_TRUE(iap->init());
}

} // namespace
