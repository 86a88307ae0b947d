// Shop banners: the image with its end date and expiry mark by the notice or lottery banner it shows, the
// fading banner of a cycle under stepped frames, and the sale banner downloaded from the local test server.

#include "Core/CommonUtil.h"

#include "Core/Platform/CommonPlatform.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "ServerClock.h"
#include "UI/LoadModalWnd.h"
#include "UI/WndFixture.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/TestHttpServer.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace et = engine::testing;
using coretest::ServerClock;
using pomutest::UiPart;

// Both are milliseconds: an hour is 60 x 60 x 1,000. The server clock is set to NOW, so end dates
// in the tests are written as an offset from it.
constexpr int64_t NOW = 1'800'000'000'000;
constexpr int64_t HOUR = 3'600'000;

// Adds a fixed server clock and one small animation project to the window fixture. The shop
// animation has the banner, date and expiry parts, while the plain one has the date part alone and
// so gives the tests a player with nowhere to put a banner.
class CommonUtilBannerTest : public uitest::WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        clock = std::make_unique<ServerClock>();
        clock->setMs(NOW);
        pomutest::writeUiProject(
            "ui/ui_banner_test.ssbp",
            {pomutest::windowPack("shop", "main",
                                  {UiPart("ui_banner_shop_dummy", "null"), UiPart("ui_systemfont_date"),
                                   UiPart("ui_txt_news_expire"), UiPart("ui_dummy_systemfont_1"),
                                   UiPart("ui_dummy_systemfont_3")}),
             pomutest::windowPack("plain", "main", {UiPart("ui_systemfont_date")})});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_banner_test.ssbp"), "ui_banner_test");
        fs::create_directories(CommonPlatform::getTmpDirectoryPath());
    }
    void TearDown() override
    {
        clock.reset();
        WndFixture::TearDown();
    }

    AnimationPlayer* addPlayer(const std::string& animation = "shop/main")
    {
        AnimationPlayer* player = AnimationPlayer::create("ui_banner_test");
        EXPECT_TRUE(player->ss::Player::play(animation, 1));
        sceneLayer->addChild(player);
        return player;
    }
    /// A banner picture at the local path of the URL.
    static std::string picture(const std::string& url)
    {
        const std::string path = CommonUtil::urlToPath(url);
        EXPECT_TRUE(pomutest::writeSolidPng(path, 20, 10, engine::Color4B(5, 6, 7, 255)));
        return path;
    }
    // A part without a child named banner gives a null pointer, which the tests read as no banner
    // shown. The part itself has to exist, so a plain/main player must not be passed.
    static engine::Sprite* banner(AnimationPlayer* player)
    {
        return dynamic_cast<engine::Sprite*>(
            player->spriteOfPart("ui_banner_shop_dummy")->getChildByName("banner"));
    }
    static engine::Label* date(AnimationPlayer* player)
    {
        return dynamic_cast<engine::Label*>(
            player->spriteOfPart("ui_systemfont_date")->getChildByName("ttflabel"));
    }
    static bool expiryShown(AnimationPlayer* player)
    {
        return player->getPartSprite("ui_txt_news_expire")->isVisible();
    }

    std::unique_ptr<ServerClock> clock;
};

TEST_F(CommonUtilBannerTest, ANoticeBannerShowsItsDateAndTheExpiryMarkWithinItsLastDay)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    notices->addBannerData(1, 0, "https://cdn.test/b/soon.png", "until 4/1", "", "", 0, NOW + 23 * HOUR, 0, 0,
                           0);
    notices->addBannerData(2, 0, "https://cdn.test/b/later.png", "", "", "", 0, NOW + 25 * HOUR, 0, 0, 0);
    const std::string soon = picture("https://cdn.test/b/soon.png");
    const std::string later = picture("https://cdn.test/b/later.png");
    AnimationPlayer* player = addPlayer();

    // No URL is passed that could match, so the notice is found through the local path of its
    // picture.
    EXPECT_TRUE(CommonUtil::setShopBanner(player, "unused", soon, nullptr, true));
    ASSERT_NE(banner(player), nullptr);
    ASSERT_NE(date(player), nullptr);
    EXPECT_EQ(date(player)->getString(), "until 4/1");
    EXPECT_FLOAT_EQ(date(player)->getTTFConfig().fontSize, 20);
    EXPECT_TRUE(expiryShown(player)) << "23 hours left";
    ASSERT_EQ(banner(player)->getChildren().size(), 1u);
    // The last argument of true lays a layer of the banner's size over it, at opacity 128 of 255,
    // about half.
    auto* cover = dynamic_cast<engine::Layer*>(banner(player)->getChildren().front());
    ASSERT_NE(cover, nullptr) << "dimmed";
    EXPECT_EQ(cover->getOpacity(), 128);
    EXPECT_EQ(cover->getContentSize(), banner(player)->getContentSize());

    // The same player is used again, so the call must also undo what the first one left: date,
    // expiry mark and cover. The mark is on with 23 hours to go and off with 25, which puts the
    // limit between them.
    EXPECT_TRUE(CommonUtil::setShopBanner(player, "unused", later, nullptr, false));
    EXPECT_EQ(date(player), nullptr) << "the former date went; this banner has none";
    EXPECT_FALSE(expiryShown(player)) << "25 hours left";
    EXPECT_TRUE(banner(player)->getChildren().empty());
    // A count of one shows that the old sprite was removed and not just covered by the new one.
    EXPECT_EQ(player->spriteOfPart("ui_banner_shop_dummy")->getChildren().size(), 1u);
}

TEST_F(CommonUtilBannerTest, LotteryBannersOfTheDatelessTypesShowNoDate)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    for (int type : {1, 2, 3, 6}) {
        // Cleared so that each round has one lottery row. The rows end two hours ahead, so the
        // expiry mark would be due by time alone; that types 1, 2 and 6 don't get it shows that it
        // goes with the date.
        notices->clearGachaBannerData();
        const std::string url = "https://cdn.test/g/type" + std::to_string(type) + ".png";
        notices->addGachaBannerData(type, 10, type, 0, url, NOW - HOUR, NOW + 2 * HOUR);
        AnimationPlayer* player = addPlayer();
        EXPECT_TRUE(CommonUtil::setShopBanner(player, url, picture(url), nullptr, false)) << type;
        if (type == 3) {
            ASSERT_NE(date(player), nullptr);
            EXPECT_FLOAT_EQ(date(player)->getTTFConfig().fontSize, 20);
            EXPECT_TRUE(expiryShown(player));
        } else {
            EXPECT_EQ(date(player), nullptr) << type;
            EXPECT_FALSE(expiryShown(player)) << type;
        }
    }
}

TEST_F(CommonUtilBannerTest, ABrokenImageShowsNothingAndADialogWithoutABannerPartNeedsNone)
{
    const std::string broken = CommonUtil::urlToPath("https://cdn.test/broken.png");
    std::ofstream(broken, std::ios::binary) << "not a picture";
    AnimationPlayer* player = addPlayer();
    EXPECT_FALSE(CommonUtil::setShopBanner(player, "", broken, nullptr, false));
    EXPECT_EQ(banner(player), nullptr);
    EXPECT_FALSE(expiryShown(player)) << "no banner data";
    // With no banner part there is nothing to fill, so the same broken file counts as success.
    EXPECT_TRUE(CommonUtil::setShopBanner(addPlayer("plain/main"), "", broken, nullptr, false));

    // The completion is called at once for a player without a banner part, so a caller waiting for
    // it is not held up.
    int completions = 0;
    CommonUtil::setShopBannerWithFade(
        addPlayer("plain/main"), broken, [&completions] { ++completions; }, nullptr);
    EXPECT_EQ(completions, 1) << "before it returns";
}

TEST_F(CommonUtilBannerTest, AFadingBannerFadesInAndGivesWayAfterItsTime)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    // Both rows use the same picture. The notice has an empty date text, so the date comes from
    // the lottery row of type 3, and an end three days ahead keeps the expiry mark off.
    notices->addBannerData(1, 0, "https://cdn.test/n/one.png", "", "", "", 0, NOW + 3 * 24 * HOUR, 0, 0, 0);
    notices->addGachaBannerData(5, 10, 3, 0, "https://cdn.test/n/one.png", NOW - HOUR, NOW + 3 * 24 * HOUR);
    const std::string path = picture("https://cdn.test/n/one.png");
    AnimationPlayer* player = addPlayer();
    int completions = 0;
    CommonUtil::setShopBannerWithFade(
        player, path, [&completions] { ++completions; }, nullptr);
    // These pointers are good only while the banner is shown; the checks after it has gone look
    // the children up again.
    engine::Sprite* shown = banner(player);
    engine::Label* shownDate = date(player);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shownDate, nullptr) << "the lottery banner of the same picture gives the date";
    EXPECT_FLOAT_EQ(shownDate->getTTFConfig().fontSize, 20);
    EXPECT_FALSE(expiryShown(player));
    EXPECT_EQ(shown->getOpacity(), 0);

    et::advanceTime(0.5);
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(shownDate->getOpacity(), 255);
    // 0.5 + 4.8 gives 5.3 s with the banner still up, and 0.3 more gives 5.6 s with it gone, so
    // the change falls between the two. The further 6 s show that the completion runs once and the
    // cycle doesn't repeat itself.
    et::advanceTime(4.8);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(banner(player), nullptr);
    et::advanceTime(0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(banner(player), nullptr);
    EXPECT_EQ(date(player), nullptr);
    et::advanceTime(6);
    EXPECT_EQ(completions, 1);

    // A lottery banner alone: its end date at 28 points.
    notices->clearBannerData();
    CommonUtil::setShopBannerWithFade(
        player, path, [&completions] { ++completions; }, nullptr);
    ASSERT_NE(date(player), nullptr);
    EXPECT_FLOAT_EQ(date(player)->getTTFConfig().fontSize, 28);
}

TEST_F(CommonUtilBannerTest, ASaleBannerIsDownloadedShownAndABrokenOneDeleted)
{
    pomutest::TestHttpServer server;
    const std::string pngPath = CommonPlatform::getTmpDirectoryPath() + "made.png";
    ASSERT_TRUE(pomutest::writeSolidPng(pngPath, 8, 8, engine::Color4B(1, 1, 1, 255)));
    // Read in binary so that the server replies with exactly the bytes of the file.
    std::ifstream in(pngPath, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    server.on("/sale.png", pomutest::ScriptedReply(200, png, "image/png"));
    GameInfo::getInstance()->addSaleEventData(1, NOW - HOUR, NOW + HOUR, 4, 1, 0, server.url("/sale.png"), 0);

    AnimationPlayer* player = addPlayer();
    // 4 is matched against the fourth value of the sale row above. The loading window opens at
    // once and closes when the download is done, so stepping until the count is 0 waits for the
    // reply.
    CommonUtil::setSaleShopBanner(player, 4, false, nullptr);
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 1);
    ASSERT_TRUE(pomutest::stepUntil([&] { return LoadModalWnd::getOpenCount() == 0; }));
    ASSERT_NE(banner(player), nullptr);
    EXPECT_TRUE(fs::exists(CommonUtil::urlToPath(server.url("/sale.png"))));

    // True hides the banner part even though the sale and its picture are both there.
    CommonUtil::setSaleShopBanner(player, 4, true, nullptr);
    EXPECT_FALSE(player->getPartSprite("ui_banner_shop_dummy")->isVisible());
    AnimationPlayer* other = addPlayer();
    CommonUtil::setSaleShopBanner(other, 9, false, nullptr);
    EXPECT_FALSE(other->getPartSprite("ui_banner_shop_dummy")->isVisible()) << "no sale of that target";
    EXPECT_EQ(LoadModalWnd::getOpenCount(), 0);

    // A file that passes as a PNG but makes no picture is deleted, so the next time fetches it again.
    const std::string url = server.url("/claims.png");
    const std::vector<unsigned char> claims = pomutest::pngClaiming(4, 4);
    std::ofstream(CommonUtil::urlToPath(url), std::ios::binary)
        .write(reinterpret_cast<const char*>(claims.data()), std::streamsize(claims.size()));
    GameInfo::getInstance()->addSaleEventData(2, NOW - HOUR, NOW + HOUR, 5, 1, 0, url, 0);
    AnimationPlayer* third = addPlayer();
    CommonUtil::setSaleShopBanner(third, 5, false, nullptr);
    ASSERT_TRUE(pomutest::stepUntil([&] { return LoadModalWnd::getOpenCount() == 0; }));
    EXPECT_EQ(banner(third), nullptr);
    EXPECT_FALSE(fs::exists(CommonUtil::urlToPath(url)));
    // The server has no reply set up for this path; a count of 0 shows that the file was rejected
    // from disk without a request.
    EXPECT_EQ(server.requestCount("/claims.png"), 0u) << "it was on disk already";
}

} // namespace
