// The shops against the Java stand-ins and the local game server: the store's price text on a price
// button, and the clover shop's video button through the ads layer to the movie bonus.

#include "Dialog/Shop/CloverShopDialog.h"
#include "Dialog/Shop/RubyKotobukiDialog.h"

#include "../Core/Platform/JavaLayerFixture.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/RapidJsonConfig.h"
#include "Data/GameInfo.h"
#include "Dialog/Stage/MapVideoRewardDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "server/GameServer.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"

#include <rapidjson/document.h>

#include <mutex>

namespace {

using pomutest::ACTIVITY;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;
namespace et = engine::testing;

// The device clock is fixed to this value in milliseconds, so time windows built around it don't
// depend on the day the test runs.
constexpr int64_t NOW = 1700000000000;
constexpr const char* MOVIE = "/tapjoy/movieBonus";

// Builds a small scene with a dialog layer and an opener window, loads just enough master and
// player data for two shops, and completes a handshake with the local server before each test.
// Most of what it sets is global, so TearDown has to put it back.
class ShopDialogsJvmTest : public pomutest::JavaLayerTest
{
  protected:
    void SetUp() override
    {
        JavaLayerTest::SetUp();
        if (IsSkipped())
            return;
        GameManager::setDeviceClock([] { return NOW; });
        ss::setLenientMode(true); // the notices the shops open show without their art
        writeTradeFile();
        // Taken before the temporary directory is added, so TearDown can restore the list without
        // it.
        _searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(_art.path(), true);
        engine::network::HttpClient::getInstance()->setCookieFilename(_art.file("cookies.txt"));
        // The address and the certificates must be in place before the handshake at the end of
        // this function, which is the first request.
        HttpInfo::setBootstrapUrl(server.baseUrl());
        HttpInfo::setCaBundlePath(server.caBundlePath());

        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        dialogLayer = engine::Node::create();
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        layer->addChild(dialogLayer, 200);
        // The clover shop is opened through this window and read back from it. It lies below the
        // dialog layer, at order 0 against 200.
        opener = BaseWnd::create();
        layer->addChild(opener, 0);
        opener->open(nullptr);
        opener->setTapable(true);
        engine::Director::getInstance()->runWithScene(scene);

        // The product id kotobuki_900 is the key under which the price test sets the store's text.
        // The yen price of 600 differs from every text used there, so a label taken from the
        // master data would be noticed.
        rapidjson::Document master;
        master.Parse(R"({"masterVersion":"1","masterData":{
          "MastCommodity": [{"commodityId": 101, "type": 1, "number": 5, "priceType": 0, "price": 10}],
          "MastPurchaseProduct": [
            {"purchaseId": 31, "productId": "kotobuki_900", "osType": 2, "tier": 2, "displayYen": 600,
             "shopType": 2, "campaignType": 5, "valid": 1}],
          "MastPurchaseProductCommodity": [{"purchaseId": 31, "commodityId": 502, "amount": 900}]}})");
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        // The clovers start at 0, so the video test can read the one it earned straight from the
        // total.
        rapidjson::Document player;
        player.Parse(R"({"playerId": "P-1", "ruby": 100, "clover": 0})");
        me = GameManager::getInstance()->setMyPlayerData(player);
        GameManager::getInstance()->setMyPlayerId("P-1");
        bool done = false;
        HttpInfo::getInstance()->reqHandshake([&](HttpData*) { done = true; }, false, false);
        ASSERT_TRUE(pomutest::stepUntil([&] { return done; }));
        // The handshake leaves a request and perhaps Java calls behind; both logs are emptied so
        // that a test sees only its own.
        server.clearRecords();
        calls();
    }
    void TearDown() override
    {
        if (!pomutest::TestJvm::get())
            return;
        opener = nullptr;
        // The sale event of the price test is held by a singleton and would otherwise still be
        // running in the next test.
        GameInfo::getInstance()->clearSaleEventDataList();
        IronSourceManager::getInstance()->setIsCloverReward(false);
        GameManager::deleteGameManager();
        // The server is a member and goes away after this function, so open requests have to
        // finish first, and before the addresses they rely on are reset.
        EXPECT_TRUE(pomutest::stepUntil(
            [] { return engine::network::HttpClient::getInstance()->getPendingCount() == 0; }));
        HttpInfo::setBootstrapUrl("");
        HttpInfo::setCaBundlePath("");
        engine::network::HttpClient::getInstance()->setCookieFilename("");
        engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        JavaLayerTest::TearDown();
    }

    /// The shops' file: the clover shop's panel with its video button, the special offer's price button.
    void writeTradeFile()
    {
        const UiPart hitArea("_hit_area", "normal", -50, -30, 100, 60);
        // Instance parts name the pack and animation they show: the special offer leads from
        // anm_dlg_specialshop through offer to price. The tests walk down the same part names, so
        // a renamed part has to change in both places.
        pomutest::writeUiProject(
            _art.file("ui/ui_menu_trade.ssbp"),
            {UiPack("anm_dlg_clover",
                    {UiPart("button_common_close2_1", "button", 300, 500),
                     UiPart("dlg_clover_shop_dlg_clover_sho_1", "instance", 0, 0, 0, 0, "clover_panel/main")},
                    {UiAnime("dlg_clover_shop")}),
             UiPack("clover_panel", {UiPart("button_video_video_1", "button", -200, 200)}, {UiAnime("main")}),
             UiPack("anm_dlg_specialshop",
                    {UiPart("dlg_specialshop", "instance", 0, 0, 0, 0, "offer/main")}, {UiAnime("dlg_specialshop")}),
             UiPack("offer", {UiPart("button_change_money_2", "instance", 0, -200, 0, 0, "price/main")},
                    {UiAnime("main")}),
             UiPack("price", {hitArea, UiPart("ui_dummy_systemfont", "null"), UiPart("ui_systemfont_money")},
                    {UiAnime("main")})});
    }
    // Looks at direct children only and returns the first match, or null; a dialog in front of
    // another dialog isn't found from the layer.
    template <typename T> T* inFront(engine::Node* parent) const
    {
        for (engine::Node* child : parent->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child))
                return dialog;
        return nullptr;
    }
    std::vector<int> movieStatuses() const { return pomutest::intFieldsSent(server, MOVIE, "movieStatus"); }

    pomuserver::GameServer server;
    engine::Node* dialogLayer = nullptr;
    BaseWnd* opener = nullptr;
    PlayerData* me = nullptr;

  private:
    pomutest::TempDir _art;
    std::vector<std::string> _searchPaths;
};

TEST_F(ShopDialogsJvmTest, TheStoresPriceShowsWithASmallYenSignOrAsTheStoreWroteIt)
{
    struct Case
    {
        const char* store;
        std::vector<std::string> shown; // the price label, then the small yen sign when there is one
    };
    // A leading full-width yen sign is split off and shown as the narrow one: the sign with 120
    // gives the label 120 and then the small sign. The sign alone has no amount to split from and
    // stays whole, as does a dollar price. The first literal is written in two pieces because the
    // hex escape would otherwise swallow the digits after it.
    const Case cases[] = {{"\xef\xbf\xa5" "120", {"120", "\xc2\xa5"}},
                          {"\xef\xbf\xa5", {"\xef\xbf\xa5"}},
                          {"$5.99", {"$5.99"}}};
    // The sale runs from one second before the fixed clock to one hour after it, so it is open
    // while the offers are created.
    GameInfo::getInstance()->addSaleEventData(0, NOW - 1000, NOW + 3600000, 4, 2, 5, "", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // Set before the dialog is created, since the labels are read right after creation with no
        // frame in between.
        setText("getPurchasePriceInfo:kotobuki_900", c.store);
        RubyKotobukiDialog* offer = RubyKotobukiDialog::createWithSuperFlg(false);
        ASSERT_NE(offer, nullptr);
        // The dialog is never added to a parent, so this reference holds it while its parts are
        // read.
        engine::RefPtr<RubyKotobukiDialog> keep(offer);
        AnimationPlayer* price = offer->getMainPlayer()->playerOfPart("dlg_specialshop")->playerOfPart(
            "button_change_money_2");
        EXPECT_EQ(pomutest::partLabels(price, "ui_systemfont_money"), c.shown);
    }
    EXPECT_NE(calls().find("getPurchasePriceInfo(kotobuki_900)"), std::string::npos);
}

// Follows one rewarded video from the tap to the player's clover count, with the Java events fired
// by hand between the two movie reports.
TEST_F(ShopDialogsJvmTest, TheVideoButtonPlaysTheCloverVideoAndItsCloverReachesMyClovers)
{
    // Both the Java side's ready video and the manager's switch are set before the shop is
    // created, as its button is expected to be enabled from the start.
    setFlag("isIronSourceRewardVideo:Clover", true);
    IronSourceManager::getInstance()->setIsCloverReward(true);
    // The opened video earns nothing yet; the finished one a clover, counted into my clovers.
    server.on(MOVIE, [](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        // The type and the member are checked first, because RapidJSON asserts when a missing
        // member is read. Only status 0 is answered with a clover; the opening report with status
        // 1 gets an empty object.
        const bool granted = body.IsObject() && body.HasMember("movieStatus") && body["movieStatus"] == 0;
        return pomuserver::Reply(granted ? R"({"clover": 1})" : "{}");
    });
    // Gets one entry for each event, not the number of clovers. It is declared before the event
    // manager and so outlives it, which matters as the listener holds a reference to it.
    std::vector<int> added;
    EventManager events;
    events.addListener(EventName::EVENT_ADD_CLOVER, [&added](engine::EventCustom*) { added.push_back(1); });
    // The lambda names its return type because the shop's own create would otherwise make it
    // return the derived pointer.
    opener->openShopDialog([]() -> BaseDialog* { return CloverShopDialog::create(); }, nullptr, false);
    auto* shop = dynamic_cast<CloverShopDialog*>(opener->getShopDialog());
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(pomutest::stepUntil([shop] { return shop->isTapable(); }));
    AnimationPlayer* panel = shop->getMainPlayer()->playerOfPart(CloverShopDialog::PANEL);
    ASSERT_NE(panel->spriteOfPart("button_video_video_1"), nullptr);
    EXPECT_TRUE(panel->spriteOfPart("button_video_video_1")->isEnabledButton()) << "a video is ready";
    // Empties the call log once the shop is up, so the play call found later must come from the
    // tap.
    calls();

    pomutest::tapPart(panel, "button_video_video_1");
    // The overlay and the disabled button are checked in the same step as the tap, before any time
    // passes, so a second tap can't ask for another video.
    EXPECT_TRUE(LoadModalWnd::isOpen());
    EXPECT_FALSE(panel->spriteOfPart("button_video_video_1")->isEnabledButton());
    et::advanceTime(0.6);
    EXPECT_NE(calls().find("playIronSourceRewardVideo(Clover)"), std::string::npos);
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoOpen");
    // The opening report has to be handled before the reward is fired, which keeps the order of
    // the two statuses certain.
    ASSERT_TRUE(pomutest::stepUntil([&] { return server.handledCount(MOVIE) == 1; }));
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoReceiveReward");
    JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoCompleted");
    nextFrame();
    et::advanceTime(0.6);
    // The clover arrives with the server's reply over a real connection, so it is waited for and
    // not expected after a fixed time.
    ASSERT_TRUE(pomutest::stepUntil([&] { return !added.empty(); })) << "the clover counted in";
    EXPECT_EQ(movieStatuses(), (std::vector<int>{1, 0}));
    // The 0 of the player data plus the 1 in the reply to status 0; the opening report added
    // nothing.
    EXPECT_EQ(me->getClover(), 1);
    EXPECT_FALSE(LoadModalWnd::isOpen());
    EXPECT_EQ(inFront<MapVideoRewardDialog>(shop), nullptr) << "not sent to the gift box";
    EXPECT_FALSE(shop->isVideoClover());
}

} // namespace
