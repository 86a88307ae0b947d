// Notices and banners: the daily notice fetch with its picture downloads from the local test server,
// news banners with administrator messages in front, recommend and gacha banners and the gacha banner strip.

#include "DataTestBase.h"

#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "UI/LoadModalWnd.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/TestHttpServer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
using pomutest::ScriptedReply;
namespace fs = std::filesystem;
namespace et = engine::testing;

// Feeds reply texts to the notice holder and checks which banners it keeps, in what order, and
// which are open at nowMs, the test clock. The daily fetch runs from end to end: the queued
// requests are answered by hand, the pictures come from an HTTP server inside the test, and frames
// are stepped until the callback fires. SetUp has to create the game manager before it asks for
// the holder, which is null until then. TearDown puts back the language, server URL and lenient
// mode, which would otherwise outlast the test.
class NoticeInfoBannerTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        EXPECT_EQ(NoticeInfo::getInstance(), nullptr) << "none before the game manager";
        GameManager::getInstance();
        notices = NoticeInfo::getInstance();
    }

    void TearDown() override
    {
        LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
        GameInfo::changeServerUrl("");
        ss::setLenientMode(false);
        DataTestBase::TearDown();
    }

    /// The banner list fixture with its picture URLs on the local test server.
    void loadBannerList(const std::string& server)
    {
        std::ifstream file(pomutest::sourcePath("tests/fixtures/Data/replies/info_banner_list.json"));
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Searches from the start again after each replacement until no placeholder is left; 9 is
        // the length of ${SERVER}. The server text must not contain the placeholder itself, or the
        // loop would not end.
        for (size_t at = text.find("${SERVER}"); at != std::string::npos; at = text.find("${SERVER}"))
            text.replace(at, 9, server);
        parse(bannerReply, text);
        notices->setInfoBannerListFromJson(bannerReply);
    }

    static std::vector<int> numbers(const NoticeInfo::BannerView& banners)
    {
        std::vector<int> result;
        for (const BannerData* banner : banners)
            result.push_back(banner->getBannerNo());
        return result;
    }

    std::vector<int> allNumbers() const
    {
        std::vector<int> result;
        for (const auto& banner : notices->getBannerDataList())
            result.push_back(banner->getBannerNo());
        return result;
    }

    // The local path a banner is expected to have: the temporary directory with the picture's file
    // name directly behind it, so /banner/bn_event.png becomes bn_event.png there.
    static std::string tmp(const std::string& name) { return CommonPlatform::getTmpDirectoryPath() + name; }

    pomutest::TempDir writable;
    rapidjson::Document bannerReply;
    NoticeInfo* notices = nullptr;
};

// Administrator messages become banners with negative numbers: message 2 is found as csmsg2 with
// number -2. They stand in front in ascending number, while the four news banners follow as 3, 1,
// 4, 2, which is not sorted by number.
TEST_F(NoticeInfoBannerTest, AdministratorMessagesStandInFrontOfTheNewsBanners)
{
    loadBannerList("https://cdn.test");
    EXPECT_EQ(allNumbers(), (std::vector<int>{-3, -2, -1, 3, 1, 4, 2}));
    const BannerData* message = notices->getBannerDataFromKeyward("csmsg2");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getBannerNo(), -2);
    EXPECT_EQ(message->getBannerText(), "Second");
    EXPECT_EQ(message->getBannerUrl(), "");
    EXPECT_EQ(message->getPopUpPath(), "") << "no picture to fetch";
    EXPECT_EQ(notices->getAdminMessageData(3)->getMessageText(), "Last");
    EXPECT_EQ(notices->getAdminMessageDataList().size(), 3u);
    EXPECT_EQ(notices->getAdminMessageData(4), nullptr);

    const BannerData* event = notices->getBannerDataFromBannerKeyward("bn_event");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getBannerPath(), tmp("bn_event.png"));
    EXPECT_EQ(event->getLinkUrl(), "pomu://event");
    EXPECT_EQ(event->getBannerType(), 2);
    EXPECT_EQ(notices->getBannerDataFromBannerPath(tmp("bn_gone.png"))->getBannerNo(), 1);
    EXPECT_EQ(notices->getBannerDataFromBannerPath(tmp("bn_photo.jpg")), nullptr)
        << "a JPEG gets no local path";
    EXPECT_EQ(notices->getBannerDataFromBannerKeyward("nothing"), nullptr);

    // Both periods exclude their ends.
    notices->makeBannerDataList();
    // makeBannerDataList filters the full list -3, -2, -1, 3, 1, 4, 2 without reordering it: the
    // index list drops -3 and 4, and the popup list drops -3, 3 and 2.
    EXPECT_EQ(numbers(notices->getIndexBannerDataList()), (std::vector<int>{-2, -1, 3, 1, 2}));
    EXPECT_EQ(numbers(notices->getPopupBannerDataList()), (std::vector<int>{-2, -1, 1, 4}));

    // Messages go with their list; their banners go with the banners.
    notices->clearAdminMessageData();
    EXPECT_TRUE(notices->getAdminMessageDataList().empty());
    // Still 7, the four news banners and the three made from messages, although the messages
    // themselves are gone.
    EXPECT_EQ(notices->getBannerDataList().size(), 7u);
    notices->clearBannerData();
    EXPECT_TRUE(notices->getIndexBannerDataList().empty());
}

// Follows one fetch through login bonus request, banner list request, downloads and callback. The
// call is then repeated on the same day, on the next day and after a reset, and the request counts
// tell what was asked again.
TEST_F(NoticeInfoBannerTest, TheDailyFetchRunsOncePerCalendarDayAndDownloadsThePictures)
{
    ss::setLenientMode(true);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    et::stepFrames(1);
    pomutest::TestHttpServer server;
    // A real PNG is written and read back as bytes, so the server can send a valid picture and the
    // size of the downloaded file can be compared with it.
    ASSERT_TRUE(pomutest::writeSolidPng(writable.file("src.png"), 2, 2, engine::Color4B(9, 9, 9, 255)));
    std::ifstream pngFile(writable.file("src.png"), std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(pngFile)), std::istreambuf_iterator<char>());
    for (const char* path : {"/banner/bn_event.png", "/banner/pop_event.png",
                             "/pm2/notice/ev_banner/other/en/bn_other_gachaget_news_s.png",
                             "/pm2/notice/ev_banner/other/en/bn_other_gachaget_news_l.png"})
        server.on(path, ScriptedReply(200, png, "image/png"));
    // Two ways to fail: a 404, and a 200 whose body is a web page. Neither may leave a file or
    // keep the callback from reporting true.
    server.on("/banner/bn_gone.png", ScriptedReply(404, "gone"));
    server.on("/banner/bn_html.png", ScriptedReply(200, "<html>maintenance</html>", "text/html"));
    GameInfo::changeServerUrl(server.url(""));

    std::vector<bool> results;
    notices->reqNoticeData([&results](bool downloaded) { results.push_back(downloaded); });
    // The fetch time is already set when the request is made, before any answer.
    EXPECT_EQ(notices->getNoticeFetchTime(), nowMs);
    ASSERT_TRUE(answer("/player/loginBonus"));
    EXPECT_EQ(queuedCount("/news/getInfoBannerList"), 1u) << "the banner list follows the login bonus";
    EXPECT_EQ(lastQueued("/news/getInfoBannerList")->requestJson, R"({"langId":2})");
    // The banners are put in the holder with the test server's URLs before the list request is
    // answered, since that answer starts the downloads.
    loadBannerList(server.url(""));
    // The requests' own overlays are the client's; the holder adds one for the downloads.
    const int before = LoadModalWnd::getOpenCount();
    ASSERT_TRUE(answer("/news/getInfoBannerList"));
    EXPECT_EQ(LoadModalWnd::getOpenCount(), before + 1) << "the overlay stands while the pictures come";
    // The downloads end on later frames, so the main loop has to be stepped until the callback has
    // run.
    ASSERT_TRUE(pomutest::stepUntil([&results] { return !results.empty(); }));
    et::stepFrames(3);
    EXPECT_EQ(results, (std::vector<bool>{true})) << "a missing picture does not hold back the others";
    EXPECT_EQ(LoadModalWnd::getOpenCount(), before);

    EXPECT_EQ(fs::file_size(tmp("bn_event.png")), png.size());
    EXPECT_TRUE(fs::exists(tmp("pop_event.png")));
    EXPECT_TRUE(fs::exists(tmp("bn_other_gachaget_news_l.png")));
    EXPECT_FALSE(fs::exists(tmp("bn_gone.png")));
    EXPECT_FALSE(fs::exists(tmp("bn_html.png"))) << "a page that is no picture is not kept";
    EXPECT_EQ(server.requestCount("/banner/pop_event.png"), 1u) << "two banners, one picture";
    // The banners without their pictures still show.
    EXPECT_NE(notices->getBannerDataFromBannerKeyward("bn_gone"), nullptr);
    // The test does not call makeBannerDataList, so the fetch itself has built the index list.
    EXPECT_EQ(numbers(notices->getIndexBannerDataList()), (std::vector<int>{-2, -1, 3, 1, 2}));

    // The same day: at once, false, and nothing is asked.
    notices->reqNoticeData([&results](bool downloaded) { results.push_back(downloaded); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(queuedCount("/player/loginBonus"), 1u);

    // The next UTC+9 day asks again; known pictures are not fetched again.
    nowMs += 86'400'000;
    // The clock has moved by 86,400,000 ms, which is 24 hours, so it stands on the following
    // calendar day whatever the time was.
    notices->reqNoticeData([&results](bool downloaded) { results.push_back(downloaded); });
    EXPECT_EQ(queuedCount("/player/loginBonus"), 2u);
    ASSERT_TRUE(answer("/player/loginBonus"));
    ASSERT_TRUE(answer("/news/getInfoBannerList"));
    ASSERT_TRUE(pomutest::stepUntil([&results] { return results.size() == 3; }));
    EXPECT_EQ(server.requestCount("/banner/bn_event.png"), 1u);
    // bn_gone left no file the first time, so it is tried again, while bn_event is already there.
    EXPECT_EQ(server.requestCount("/banner/bn_gone.png"), 2u);

    // The title's reset forgets the fetch.
    notices->clearAllData();
    // With the time back at 0 the next call asks again although the day is the same.
    EXPECT_EQ(notices->getNoticeFetchTime(), 0);
    notices->reqNoticeData(nullptr);
    EXPECT_EQ(queuedCount("/player/loginBonus"), 3u);
}

// Links tell the banners apart here, since numbers can be equal and would not show that ties keep
// their order.
TEST_F(NoticeInfoBannerTest, RecommendBannersStayInDescendingNumberAndShowInTheirPeriod)
{
    rapidjson::Document reply;
    loadFixture(reply, "replies/notice_player.json");
    notices->setRecommendBannerListFromJson(reply);
    std::vector<std::string> links;
    for (const BannerData* banner : notices->getValidRecommendBannerList())
        links.push_back(banner->getLinkUrl());
    // 8 ends now; equal numbers keep their arrival order.
    EXPECT_EQ(links, (std::vector<std::string>{"d", "a", "c"}));
    notices->clearRecommendBannerData();
    EXPECT_TRUE(notices->getValidRecommendBannerList().empty());
}

TEST_F(NoticeInfoBannerTest, GachaBannersComeInDescendingNumberAndOpenFromTheirStart)
{
    rapidjson::Document reply;
    loadFixture(reply, "replies/gacha_lineup.json");
    notices->setGachaBannerListFromJson(reply);
    std::vector<int> seen;
    for (const GachaBannerData* banner : notices->getGachaBannerDataList())
        seen.push_back(banner->getGachaBannerNo());
    EXPECT_EQ(seen, (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(notices->getGachaBannerData()->getGachaBannerNo(), 9);
    EXPECT_EQ(notices->getGachaBannerDataFromGachaId(12)->getGachaBannerNo(), 5);
    EXPECT_EQ(notices->getGachaBannerDataFromGachaId(13), nullptr);
    EXPECT_EQ(notices->getGachaBannerDataFromBannerPath(tmp("g11.png"))->getGachaBannerNo(), 9);
    EXPECT_EQ(notices->getGachaBannerDataFromGachaId(11)->getGachaType(), 0) << "absent gachaType reads 0";

    notices->clearGachaBannerData();
    // The period includes its start and excludes its end: with the end one millisecond after the
    // start, the banner is given at nowMs and gone at nowMs + 1.
    notices->addGachaBannerData(1, 1, 1, 1, "u", nowMs, nowMs + 1);
    EXPECT_NE(notices->getGachaBannerData(), nullptr) << "open from its start";
    nowMs += 1;
    EXPECT_EQ(notices->getGachaBannerData(), nullptr) << "closed at its end";
}

// The first argument is the banner number and the third the gacha type. Of the five banners, 8 has
// type 1 and 7 starts only at close, which leaves 9, 6 and 4 for a type 2 strip. 9 and 4 share one
// URL and are joined under 4, so the order is 6, 4, with the sale in front.
TEST_F(NoticeInfoBannerTest, TheStripHasOnePicturePerUrlAndTheOpenSaleInFront)
{
    const int64_t open = nowMs - 1;
    const int64_t close = nowMs + 1000;
    notices->addGachaBannerData(4, 1, 2, 1, "https://cdn.test/shared.png", open, close);
    notices->addGachaBannerData(9, 2, 2, 1, "https://cdn.test/shared.png", open, close);
    notices->addGachaBannerData(6, 3, 2, 1, "https://cdn.test/own.png", open, close);
    notices->addGachaBannerData(8, 4, 1, 1, "https://cdn.test/coin.png", open, close);
    notices->addGachaBannerData(7, 5, 2, 1, "https://cdn.test/later.png", close, close + 1);
    GameInfo::getInstance()->addSaleEventData(1, open, close, 8, 1, 0, "https://cdn.test/sale.png", 0);

    notices->makeGachaBannerLoopData(2, false, true);
    const auto& strip = notices->getGachaBannerLoopDataList();
    ASSERT_EQ(strip.size(), 3u);
    // INT_MAX as the sale's number keeps it ahead of the banners in descending order.
    EXPECT_EQ(strip[0]->getGachaBannerNo(), INT_MAX);
    EXPECT_EQ(strip[0]->getBannerPath(), tmp("sale.png"));
    EXPECT_EQ(strip[1]->getGachaBannerNo(), 6);
    EXPECT_EQ(strip[2]->getGachaBannerNo(), 4) << "a shared picture ends with the smallest number";
    EXPECT_EQ(notices->getGachaBannerLoopData()->getGachaBannerNo(), INT_MAX);
    EXPECT_EQ(notices->getGachaBannerLoopData(2)->getBannerUrl(), "https://cdn.test/shared.png");
    EXPECT_EQ(notices->getGachaBannerLoopData(3), nullptr);
    EXPECT_EQ(notices->getGachaBannerLoopData(-1), nullptr);

    // The ruby sale counts for type 2 only; the coin sale (target 7) for types 1 and 3.
    notices->makeGachaBannerLoopData(2, true, false);
    // The second argument asks for the coin sale and the third for the ruby sale. Type 2 with only
    // the coin flag gets no sale, so the strip starts with banner 6.
    EXPECT_EQ(notices->getGachaBannerLoopData()->getGachaBannerNo(), 6);
    notices->makeGachaBannerLoopData(1, true, true);
    // Type 1 leaves just banner 8; the open ruby sale is not added although its flag is set.
    EXPECT_EQ(notices->getGachaBannerLoopDataList().size(), 1u) << "no coin sale is open";
    GameInfo::getInstance()->addSaleEventData(2, open, close, 7, 1, 0, "https://cdn.test/coinsale.png", 0);
    notices->makeGachaBannerLoopData(3, true, false);
    // No banner has type 3, so the single entry is the coin sale itself.
    ASSERT_EQ(notices->getGachaBannerLoopDataList().size(), 1u);
    EXPECT_EQ(notices->getGachaBannerLoopData()->getBannerUrl(), "https://cdn.test/coinsale.png");

    notices->clearAllData();
    EXPECT_EQ(notices->getGachaBannerLoopDataList().size(), 1u) << "the strip is the gacha window's to clear";
    notices->clearGachaBannerLoopData();
    EXPECT_EQ(notices->getGachaBannerLoopData(), nullptr);
}

// The default banner's URL is built from the server URL and the current language when master data
// is set, so both are set before loadMaster. Japanese has no folder of its own in the path,
// English uses en and traditional Chinese zhtw; the local file name is the same for all three.
TEST_F(NoticeInfoBannerTest, TheDefaultGachaBannerFollowsTheLanguage)
{
    GameInfo::changeServerUrl("https://res.test");
    struct Case
    {
        LanguageType language;
        int langId;
        const char* url;
    };
    const Case cases[] = {
        {LanguageType::JAPANESE, 1,
         "https://res.test/pm2/notice/ev_banner/other/bn_other_gachaget_news_s.png"},
        {LanguageType::ENGLISH, 2,
         "https://res.test/pm2/notice/ev_banner/other/en/bn_other_gachaget_news_s.png"},
        {LanguageType::CHINESE_TRADITIONAL, 3,
         "https://res.test/pm2/notice/ev_banner/other/zhtw/bn_other_gachaget_news_s.png"},
    };
    for (const Case& c : cases) {
        LocalizedManager::getInstance()->setCurrentLanguage(c.language);
        loadMaster(); // master data sets the default banner
        const GachaBannerData& banner = notices->getDefaultGachaBannerData();
        EXPECT_EQ(banner.getBannerUrl(), c.url);
        EXPECT_EQ(banner.getLangId(), c.langId);
        EXPECT_EQ(banner.getBannerPath(), tmp("bn_other_gachaget_news_s.png"));
        EXPECT_EQ(banner.getGachaId(), 0);
    }
}

// Wrong types in place of the lists must change nothing: an object, a string, a number and null
// instead of arrays, then documents that are an array or a bare true instead of an object. Banners
// are loaded first, because unchanged counts would prove nothing on an empty holder.
TEST_F(NoticeInfoBannerTest, MalformedBannerListsLeaveTheBannersAsTheyWere)
{
    loadBannerList("https://cdn.test");
    rapidjson::Document gacha;
    loadFixture(gacha, "replies/gacha_lineup.json");
    notices->setGachaBannerListFromJson(gacha);
    for (const char* json :
         {R"({"infoBannerList":{"infoBannerNo":1},"adminMessageList":"x","gachaBannerList":5,
                                 "recommendBannerList":null})",
          R"([])", R"(true)"}) {
        rapidjson::Document bad;
        parse(bad, json);
        notices->setInfoBannerListFromJson(bad);
        notices->setGachaBannerListFromJson(bad);
        notices->setRecommendBannerListFromJson(bad);
    }
    EXPECT_EQ(notices->getBannerDataList().size(), 7u);
    EXPECT_EQ(notices->getAdminMessageDataList().size(), 3u);
    EXPECT_EQ(notices->getGachaBannerDataList().size(), 3u);
}

} // namespace
