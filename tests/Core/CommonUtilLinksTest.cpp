// Outside pages of my player built for a table of settings and ids, with every parameter encoded and
// only on the configured HTTPS hosts; the file copy.

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/Platform/PlatformSettings.h"
#include "Core/UserDefaultKey.h"
#include "Data/ConfigInfo.h"
#include "ServerClock.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Reads to the end of the stream buffer. A file that cannot be opened gives an empty string, so a
// missing file and an empty one look alike to the caller.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Settings, config and the player sit in singletons that outlive a test, so they are cleared both
// before and after each one. Every host and key gets its own value, so an address built from the
// wrong one cannot compare equal.
class CommonUtilLinksTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        ConfigInfo::getInstance()->clearAllConfig();
        PlatformSettings& settings = PlatformSettings::getInstance();
        settings.reset();
        settings.greeAdsHost = "https://ads.test";
        settings.greeAdsSandboxHost = "https://sandbox.ads.test:8443";
        settings.greeAdsSiteKey = "0123456789abcdef0123456789abcdef";
        settings.greeAdsRowSiteKey = "11111111111111111111111111111111";
        settings.greeAdsSandboxSiteKey = "22222222222222222222222222222222";
        settings.greeAdsSandboxRowSiteKey = "fedcba9876543210fedcba9876543210";
        settings.skyflagHost = "https://wall.test";
        settings.skyflagStagingHost = "https://stg.wall.test";
        settings.webStoreHost = "https://store.test";
        settings.webStoreStagingHost = "https://stg.store.test";
        // The space and the ampersand make missing encoding visible: the id has to appear as
        // p%201%262, since a bare & would start another query parameter.
        GameManager::getInstance()->setMyPlayerId("p 1&2");
    }
    void TearDown() override
    {
        PlatformSettings::getInstance().reset();
        ConfigInfo::getInstance()->clearAllConfig();
        GameManager::deleteGameManager();
        engine::testing::resetEngine();
    }
};

// The flag picks one of two pages and the sandbox switch picks the pair: 36903 with 2887 or 36906
// with 2889 normally, 24381 with 1690 or 24386 with 1696 in the sandbox. The digest is taken over
// the raw player id, while the query carries the encoded one.
TEST_F(CommonUtilLinksTest, RewardAdsPagesCarryTheRowsIdsAndADigestOfTheKeyNeverTheKey)
{
    // Digests: SHA-256 of "p 1&2;2887;<key>" and "p 1&2;1696;<key>" as hashed independently.
    EXPECT_EQ(CommonUtil::getGreeAdsUrl(false),
              "https://ads.test/3.0.36903i?identifier=p%201%262&media_id=2887"
              "&digest=9523a9abd99f0d7ba6ec8f072c5e9a8e11469dee588c54b4e1c04435754faf30");
    // The search stops before the digest, and its closing & pins the whole media id, so 28890
    // would not match.
    EXPECT_NE(CommonUtil::getGreeAdsUrl(true).find(
                  "https://ads.test/3.0.36906i?identifier=p%201%262&media_id=2889&"),
              std::string::npos);
    // The switch takes effect on the next call with nothing rebuilt. The sandbox host also shows
    // that a port is accepted.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::GREE_ADS_SANDBOX, "ON");
    const std::string sandbox = CommonUtil::getGreeAdsUrl(true);
    EXPECT_EQ(sandbox, "https://sandbox.ads.test:8443/3.0.24386i?identifier=p%201%262&media_id=1696"
                       "&digest=c18f325049e9773bc971cae944ae54c7129bd2e09533352a9263f0bf2f10647a");
    // This key is the same sixteen characters twice, so looking for one half also catches a
    // partial leak.
    EXPECT_EQ(sandbox.find("fedcba9876543210"), std::string::npos);
    EXPECT_NE(CommonUtil::getGreeAdsUrl(false).find("/3.0.24381i?"), std::string::npos);
    EXPECT_NE(CommonUtil::getGreeAdsUrl(false).find("&media_id=1690&"), std::string::npos);

    // No page without a key, nor on a host that is not HTTPS.
    PlatformSettings::getInstance().greeAdsSandboxSiteKey.clear();
    EXPECT_EQ(CommonUtil::getGreeAdsUrl(false), "");
    // Back on the normal pair, whose key is still set, so the empty results in the loop come from
    // the host alone.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::GREE_ADS_SANDBOX, "OFF");
    // Refused in turn: plain HTTP, no value, a scheme without a host, a host with a path, and a
    // host with a user part.
    for (const char* host :
         {"http://ads.test", "", "https://", "https://ads.test/path", "https://user@ads.test"}) {
        PlatformSettings::getInstance().greeAdsHost = host;
        EXPECT_EQ(CommonUtil::getGreeAdsUrl(false), "") << host;
    }
}

TEST_F(CommonUtilLinksTest, OfferwallAndWebStorePagesByDeployment)
{
    struct Case
    {
        const char* skyflagType;
        const char* url;
    };
    for (const Case& c :
         {Case{"2", "https://stg.wall.test/ad/p/ow/index?_owp=d27e90fa-6b1c-4f3e-8a7d-5e0b9c4f61a2"
                    "&suid=p%201%262"},
          Case{"1", "https://wall.test/ad/p/ow/index?_owp=a9c4e1b7-2f5d-4c8a-9e3b-7d1f6a0c5e94"
                    "&suid=p%201%262"},
          Case{"", "https://wall.test/ad/p/ow/index?_owp=a9c4e1b7-2f5d-4c8a-9e3b-7d1f6a0c5e94"
                   "&suid=p%201%262"}}) {
        // Adding a key again replaces its value: the row for "1" gets the production page although
        // "2" was stored just before.
        ConfigInfo::getInstance()->addConfigData(ConfigInfo::SKYFLAG_TYPE, c.skyflagType);
        // Without an advertising id the address ends with the player id.
        EXPECT_EQ(CommonUtil::getSkyflagUrl(), c.url) << c.skyflagType;
    }
    // The last row left the type empty, which selects production, so this is the host the next
    // call uses.
    PlatformSettings::getInstance().skyflagHost = "http://wall.test";
    EXPECT_EQ(CommonUtil::getSkyflagUrl(), "");

    auto me = std::make_unique<PlayerData>();
    // The store identifies the player by friend code, not by the player id from SetUp. The space
    // becomes %20 and the slash %2F.
    me->setFriendCode("AB 12/3");
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    EXPECT_EQ(CommonUtil::getWebStoreUrl(), "https://store.test/pomupomu/?user_id=AB%2012%2F3");
    // The store follows SERVER_TYPE, whereas the offerwall above follows SKYFLAG_TYPE.
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SERVER_TYPE, "1");
    EXPECT_EQ(CommonUtil::getWebStoreUrl(), "https://stg.store.test/pomupomu/?user_id=AB%2012%2F3");
    // An empty staging host gives no address. There is no fallback to the production host, which
    // is still set.
    PlatformSettings::getInstance().webStoreStagingHost.clear();
    EXPECT_EQ(CommonUtil::getWebStoreUrl(), "");
}

TEST_F(CommonUtilLinksTest, TheRealGoodsAddressPageCarriesTheCampaignPlayerAndPrizeEncoded)
{
    // SetUp leaves these two hosts alone, so the test supplies them itself.
    PlatformSettings::getInstance().realGoodsHost = "https://goods.test";
    PlatformSettings::getInstance().realGoodsStagingHost = "https://stg.goods.test";
    EXPECT_EQ(CommonUtil::getRealGoodsAddressUrl("ev&x=1", 5000),
              "https://goods.test/login_present.php?eventId=ev%26x%3D1&playerId=p%201%262&commodityId=5000")
        << "server values cannot add a query key";
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::SERVER_TYPE, "1");
    EXPECT_EQ(CommonUtil::getRealGoodsAddressUrl("ev1", 5000),
              "https://stg.goods.test/login_present.php?eventId=ev1&playerId=p%201%262&commodityId=5000");
    PlatformSettings::getInstance().realGoodsStagingHost.clear();
    EXPECT_EQ(CommonUtil::getRealGoodsAddressUrl("ev1", 5000), "");
}

// The button needs a player, a paid billing status and its switch; the guidance has a further
// switch and a stored date. A guidance call that answers true also moves that date, so asking is
// not free of side effects.
TEST_F(CommonUtilLinksTest, TheWebStoreButtonAndItsGuidanceAtMostOnceInThreeCalendarDays)
{
    pomutest::TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    // Dropped after the path changes, so the next getInstance starts afresh instead of keeping
    // values from an earlier test.
    engine::UserDefault::destroyInstance();
    coretest::ServerClock clock;
    // Mid-afternoon tells calendar days from elapsed time: the next showing is due at midnight on
    // the 13th, 57 hours later, not 72.
    clock.setUtc9(2026, 3, 10, 15, 0, 0);
    // Replaces the current player with a new one that has just this billing status, so a later
    // call can turn a payer into a non-payer.
    const auto player = [](int billingStatus) {
        rapidjson::Document data;
        data.Parse(("{\"billingStatus\":" + std::to_string(billingStatus) + "}").c_str());
        auto me = std::make_unique<PlayerData>();
        me->set(data);
        GameManager::getInstance()->setMyPlayerData(std::move(me));
    };
    EXPECT_FALSE(CommonUtil::isOpenWebStoreButton()) << "no player yet";
    EXPECT_FALSE(CommonUtil::isOpenWebStoreInduction());
    player(1);
    EXPECT_FALSE(CommonUtil::isOpenWebStoreButton()) << "switch off";
    ConfigInfo::getInstance()->addConfigData(ConfigInfo::WEB_STORE_RUBY, "ON");
    EXPECT_TRUE(CommonUtil::isOpenWebStoreButton());
    EXPECT_FALSE(CommonUtil::isOpenWebStoreInduction()) << "its own switch is off";

    ConfigInfo::getInstance()->addConfigData(ConfigInfo::WEB_STORE, "ON");
    EXPECT_TRUE(CommonUtil::isOpenWebStoreInduction());
    // The date is kept as text in seconds, hence the division of the clock's milliseconds by 1000.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(UserDefaultKey::WEB_STORE_DATE, ""),
              std::to_string(coretest::ServerClock::utc9Ms(2026, 3, 13, 0, 0, 0) / 1000))
        << "the UTC+9 midnight three days on";
    EXPECT_FALSE(CommonUtil::isOpenWebStoreInduction());
    // One second before the stored time still refuses; the exact second, checked next, is allowed.
    clock.setUtc9(2026, 3, 12, 23, 59, 59);
    EXPECT_FALSE(CommonUtil::isOpenWebStoreInduction());
    clock.setUtc9(2026, 3, 13, 0, 0, 0);
    EXPECT_TRUE(CommonUtil::isOpenWebStoreInduction());

    player(0);
    EXPECT_FALSE(CommonUtil::isOpenWebStoreButton()) << "never paid";
    // Far beyond any date stored above, so the refusal comes from the billing status and not from
    // the three-day wait.
    clock.setUtc9(2026, 4, 1, 0, 0, 0);
    EXPECT_FALSE(CommonUtil::isOpenWebStoreInduction());
    // Dropped while the temporary folder still exists, as `writable` is destroyed at the end of
    // this scope.
    engine::UserDefault::destroyInstance();
}

TEST_F(CommonUtilLinksTest, AFileIsCopiedByteForByteOrNotAtAll)
{
    pomutest::TempDir dir;
    // The explicit length keeps all nine bytes; without it the string would end at the zero byte
    // after "pic". The last byte is not valid text either.
    const std::string bytes("pic\0ture\xff", 9);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // copyFile reads them.
    std::ofstream(dir.file("a.png"), std::ios::binary) << bytes;
    std::ofstream(dir.file("b.png"), std::ios::binary) << "old";
    CommonUtil::copyFile(dir.file("a.png"), dir.file("b.png"));
    EXPECT_EQ(readBytes(dir.file("b.png")), bytes);
    CommonUtil::copyFile(dir.file("a.png"), dir.file("new.png"));
    EXPECT_EQ(readBytes(dir.file("new.png")), bytes);

    std::ofstream(dir.file("empty.png"), std::ios::binary).flush();
    // Both calls aim at b.png, which holds the nine bytes from the first copy, so a target
    // truncated before the source was checked would show.
    CommonUtil::copyFile(dir.file("empty.png"), dir.file("b.png"));
    CommonUtil::copyFile(dir.file("missing.png"), dir.file("b.png"));
    EXPECT_EQ(readBytes(dir.file("b.png")), bytes) << "an empty or missing source changes nothing";
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.png")));
}

} // namespace
