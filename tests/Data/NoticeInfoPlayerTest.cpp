// The player's own notices: login bonuses in their order with their rewards, overtakes, special ruby
// shops, badge counts and their event, pack news and offerwall rewards.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Master/LoginBonusRewardMast.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <memory>
#include <vector>

namespace {

using datatest::DataTestBase;

// Feeds JSON replies and master rows to the shared NoticeInfo object and reads back what it keeps
// for the player. The setup loads one common reply, used by the overtake, shop, badge and
// offerwall tests, while the login bonus, reward and pack tests build their own documents. Several
// tests first store an entry that the reply lacks, so its disappearance proves that a new list
// replaces the old one. Others send a value of the wrong JSON type and expect the earlier state to
// stay. Pack news also depends on the test clock, the product master, the campaign data and the
// current language.
class NoticeInfoPlayerTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        // The base setup comes first because the singletons and the fixture loader used below rely
        // on the state it prepares. The bare GameManager call is made for its effect alone.
        DataTestBase::SetUp();
        GameManager::getInstance();
        notices = NoticeInfo::getInstance();
        loadFixture(reply, "replies/notice_player.json");
    }

    rapidjson::Document reply;
    NoticeInfo* notices = nullptr;
};

TEST_F(NoticeInfoPlayerTest, LoginBonusesShowKindsOneAndTwoFirstThenByEndWithKindThreeLast)
{
    auto me = std::make_unique<PlayerData>();
    me->setTotalLoginDays(9);
    // The move below hands ownership to the manager, so this plain pointer is kept to read the day
    // count afterwards. It stays valid only while the manager holds this player.
    PlayerData* player = me.get();
    GameManager::getInstance()->setMyPlayerData(std::move(me));

    // Bonus 99 is not among the ids expected from the reply, so finding it later would mean the
    // new list was appended to the old one.
    notices->addLoginBonusData(99, 1, 1, 0, 0, 0);
    rapidjson::Document bonus;
    loadFixture(bonus, "replies/login_bonus.json");
    notices->setLoginBonusFromJson(bonus);
    std::vector<int> ids;
    for (const auto& entry : notices->getLoginBonusDataList())
        ids.push_back(entry->getLoginBonusId());
    // 52 ends before 51; 51 and 60 end together and keep their order.
    EXPECT_EQ(ids, (std::vector<int>{1, 20, 52, 51, 60, 30}));
    EXPECT_EQ(notices->getLoginBonusData(1)->getLoginBonusType(), 1) << "no kind: its id";
    EXPECT_EQ(notices->getLoginBonusData(30)->getResourceId(), 9);
    EXPECT_EQ(notices->getLoginBonusData(99), nullptr) << "the list was emptied";
    EXPECT_EQ(notices->getLoginBonusGetFlag(), 1);
    // The player started at 9, so the reply with the flag set adds one day. The next reply has no
    // flag and leaves the count at 10.
    EXPECT_EQ(player->getTotalLoginDays(), 10);

    rapidjson::Document again;
    parse(again, R"({"loginBonus":[]})");
    notices->setLoginBonusFromJson(again);
    EXPECT_EQ(notices->getLoginBonusGetFlag(), 0) << "absent flag reads 0";
    EXPECT_EQ(player->getTotalLoginDays(), 10);
    // The flag is 1 here, which would raise the count to 11 if it were handled on its own. The
    // text in place of the array has to stop the whole reply.
    parse(again, R"({"loginBonusGetFlag":1,"loginBonus":"x"})");
    notices->setLoginBonusFromJson(again);
    EXPECT_EQ(player->getTotalLoginDays(), 10) << "a malformed reply changes nothing";
}

TEST_F(NoticeInfoPlayerTest, TheNextRewardIsTheSmallestDayAfterTheGivenOne)
{
    // The rows of bonus 1 are out of day order: 3, 1, 7, 3. Taking the row that follows day 1 in
    // the table would give day 7, while the right answer is day 3, with commodity 301 ahead of
    // 302.
    rapidjson::Document master;
    parse(master, R"({"masterData":{"MastLoginBonusReward":[
        {"loginBonusId":1,"day":3,"commodityId":301},{"loginBonusId":1,"day":1,"commodityId":101},
        {"loginBonusId":1,"day":7,"commodityId":502},{"loginBonusId":1,"day":3,"commodityId":302},
        {"loginBonusId":2,"day":1,"commodityId":503}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    // This lookup wants the exact day. Day 2 lies between two existing days and still gives null,
    // not a neighbour.
    EXPECT_EQ(notices->getLoginBonusRewardMast(1, 3)->commodityId, 301);
    EXPECT_EQ(notices->getLoginBonusRewardMast(1, 2), nullptr);
    EXPECT_EQ(notices->getNextLoginBonusRewardMast(1, 1)->commodityId, 301) << "the first of equal days";
    // The comparison is strict: starting from day 3, the second row of day 3 is skipped and day 7
    // is found.
    EXPECT_EQ(notices->getNextLoginBonusRewardMast(1, 3)->day, 7);
    EXPECT_EQ(notices->getNextLoginBonusRewardMast(1, 7), nullptr) << "the last day has no next";
    EXPECT_EQ(notices->getNextLoginBonusRewardMast(5, 0), nullptr);
    EXPECT_EQ(notices->GetLoginBonusRewardMast(2)->size(), 1u);
}

TEST_F(NoticeInfoPlayerTest, OvertakesAreKeptUntilTheirDialogsClearThem)
{
    notices->addOverTakeDataFromJson(reply);
    // A fatal check, since the next line dereferences the result.
    ASSERT_NE(notices->getScoreOvertakeData(), nullptr);
    EXPECT_EQ(notices->getScoreOvertakeData()->getPlayerId(), "p3") << "the last row stays";
    // Stage overtakes are found by player id, brag entries by stage id. Stage 101 has an overtake
    // but no brag entry, which shows that the two are kept apart.
    EXPECT_EQ(notices->getStageOvertakeData("p2")->getStageId(), 101);
    EXPECT_TRUE(notices->isStageOvertakeData("p4"));
    EXPECT_FALSE(notices->isStageOvertakeData("p5"));
    EXPECT_TRUE(notices->isStageOvertakeBragData(104));
    EXPECT_FALSE(notices->isStageOvertakeBragData(101));
    EXPECT_EQ(notices->getStageOvertakeTotalReward(), 75);

    // This clears the stage overtakes together with their reward total, but leaves the brag
    // entries. Those go with the score overtake in the wider clear below.
    notices->clearStageOverTakeData();
    EXPECT_EQ(notices->getStageOvertakeTotalReward(), 0);
    EXPECT_TRUE(notices->isStageOvertakeBragData(104));
    notices->clearOverTakeData();
    EXPECT_EQ(notices->getScoreOvertakeData(), nullptr);
    EXPECT_FALSE(notices->isStageOvertakeBragData(104));
}

TEST_F(NoticeInfoPlayerTest, SpecialRubyShopsAreReplacedByEachList)
{
    notices->setKotobukiShopData(9, 1);
    notices->setKotobukiShopDataFromJson(reply);
    EXPECT_EQ(notices->getKotobukiShopData(9), nullptr);
    EXPECT_EQ(notices->getKotobukiShopData(1)->getOpenCondition(), 3);
    EXPECT_EQ(notices->getKotobukiShopData(2)->getOpenCondition(), 0);
    // Clearing by id removes shop 1 alone. Shop 2 was found above and is left for the full clear
    // to remove.
    notices->clearKotobukiShopData(1);
    EXPECT_EQ(notices->getKotobukiShopData(1), nullptr);
    notices->clearAllData();
    EXPECT_EQ(notices->getKotobukiShopData(2), nullptr);
}

TEST_F(NoticeInfoPlayerTest, AChangedBadgeCountIsAnnouncedWithItsId)
{
    EventManager events;
    std::vector<int> announced;
    // The event carries the badge id, not the new count, so a listener has to ask NoticeInfo for
    // the count. The cast is unchecked and relies on the payload being an engine::Value.
    events.addListener(EventName::EVENT_UPDATE_BADGE_COUNT, [&announced](engine::EventCustom* event) {
        announced.push_back(static_cast<engine::Value*>(event->getUserData())->asInt());
    });
    notices->setBadgeCountFromJson(reply);
    EXPECT_EQ(announced, (std::vector<int>{1})) << "badge 2 stays at 0";
    EXPECT_EQ(notices->getBadgeCount(NoticeInfo::BADGE_ID_GIFT), 4);
    notices->setBadgeCountFromJson(reply);
    EXPECT_EQ(announced.size(), 1u) << "the same counts announce nothing";
    // The return value tells whether the count changed: badge 1 already holds 4, badge 2 goes from
    // 0 to 3. This direct setter sends no event, as the announced list still has one entry further
    // down.
    EXPECT_FALSE(notices->setBadgeCount(1, 4));
    EXPECT_TRUE(notices->setBadgeCount(2, 3));

    // The friend request count drops to 0 as soon as the request is queued, with no reply needed.
    // The gift count keeps its 4.
    notices->reqCheckBadge();
    EXPECT_EQ(notices->getBadgeCount(NoticeInfo::BADGE_ID_FRIEND_REQUEST), 0);
    EXPECT_EQ(announced.size(), 1u) << "cleared without an event";
    EXPECT_EQ(queuedCount("/player/checkBadge"), 1u);
    notices->clearAllData();
    EXPECT_EQ(notices->getBadgeCount(1), 4) << "badge counts outlive the session data";
}

TEST_F(NoticeInfoPlayerTest, PackNewsAnnounceOpenUnsoldPacksWithAProduct)
{
    // A sale needs a row in both tables, joined by purchase id. Each row here is valid and for the
    // same osType, so those fields are not what leaves a pack out.
    rapidjson::Document master;
    parse(master, R"({"masterData":{
        "MastPurchaseProduct":[{"purchaseId":6,"osType":2,"valid":1},{"purchaseId":7,"osType":2,"valid":1},
            {"purchaseId":8,"osType":2,"valid":1},{"purchaseId":9,"osType":2,"valid":1},
            {"purchaseId":11,"osType":2,"valid":1},{"purchaseId":2015,"osType":2,"valid":1}],
        "MastPackPurchaseProduct":[{"packSaleId":"CoinPack_spring","purchaseId":6,"osType":2},
            {"packSaleId":"StagePack_soldout","purchaseId":7,"osType":2},
            {"packSaleId":"ScorePack_later","purchaseId":8,"osType":2},
            {"packSaleId":"PowderPack_a","purchaseId":9,"osType":2},
            {"packSaleId":"GardeningPackA_x","purchaseId":11,"osType":2},
            {"packSaleId":"SugorokuPack_x","purchaseId":2015,"osType":2}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    rapidjson::Document sales;
    loadFixture(sales, "replies/pack_sale_list.json");
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    products->addPackSaleDataListFromJson(sales);
    // Purchase 6 already has an open coin pack sale. A start equal to the clock does not count as
    // open, so 6 appears once in the expected list.
    products->addPackSaleData("NormalPack0001_edge", 6, nowMs, nowMs + 10, 0, 1);
    // Announced: the coin and powder packs. Left out: 2 (no product row), the sold-out stage pack,
    // the later score pack, gardening pack A, purchase 2015, and a sale starting exactly now.
    EXPECT_EQ(notices->getPackNewsList(), (std::vector<int>{6, 9}));

    notices->addPackSaleId("EventPack_a");
    notices->clearPackSaleId();
    notices->addPackSaleId("StagePack_b");
    EXPECT_EQ(notices->getPackSaleIdList(), (std::vector<std::string>{"StagePack_b"}));
}

TEST_F(NoticeInfoPlayerTest, ARealGoodsPackIsAnnouncedInJapaneseWhenItsCampaignListsIt)
{
    rapidjson::Document master;
    parse(master, R"({"masterData":{
        "MastPurchaseProduct":[{"purchaseId":2,"osType":2,"valid":1},{"purchaseId":3,"osType":2,"valid":1}],
        "MastPackPurchaseProduct":[{"packSaleId":"EventPack_goods","purchaseId":2,"eventId":"goods","osType":2},
            {"packSaleId":"EventPack_unlisted","purchaseId":3,"eventId":"goods","osType":2}]}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
    // The pairs give each purchase id its extra information in this campaign: pack 2 gets 1 and
    // pack 3 gets 0. Both packs share the event id, so this value is what separates them.
    EventInfo::getInstance()->addEventData("goods", 1, 23, 0, 0, 0, 0, 0, 0, false, {}, {{2, 1}, {3, 0}}, 0,
                                           0);
    PurchaseProductInfo* products = PurchaseProductInfo::getInstance();
    // Both sales are open by one millisecond on either side of the clock, so time cannot be the
    // reason for a missing pack.
    products->addPackSaleData("EventPack_goods", 2, nowMs - 1, nowMs + 1, 0, 1);
    products->addPackSaleData("EventPack_unlisted", 3, nowMs - 1, nowMs + 1, 0, 1);
    // The language rule concerns this pack type. If the type were different, the checks below
    // would say nothing about it, so the test stops here.
    ASSERT_EQ(products->getPackType(products->GetPurchaseProductMast(2)), PACK_REAL_GOODS_EVENT);

    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::JAPANESE);
    EXPECT_EQ(notices->getPackNewsList(), (std::vector<int>{2})) << "pack 3's extra information is not 1";
    // Only the language changes between the two checks, so the list has to be worked out again on
    // each call.
    LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH);
    EXPECT_TRUE(notices->getPackNewsList().empty()) << "real-goods campaigns are announced in Japanese only";
}

TEST_F(NoticeInfoPlayerTest, OfferwallRewardsAreReplacedByEachList)
{
    notices->addOfferwallReward(1, 1);
    notices->setOfferwallRewardListFromJson(reply);
    EXPECT_EQ(notices->getOfferwallRewardList(),
              (std::vector<NoticeInfo::OfferwallReward>{{502, 30}, {101, 1}}));
    rapidjson::Document bad;
    // An object stands where an array is expected. The two rewards from the previous list must
    // survive it.
    parse(bad, R"({"rewardList":{"commodityId":1}})");
    notices->setOfferwallRewardListFromJson(bad);
    EXPECT_EQ(notices->getOfferwallRewardList().size(), 2u);
    notices->clearAllData();
    EXPECT_EQ(notices->getOfferwallRewardList().size(), 2u) << "offerwall rewards outlive the session data";
}

} // namespace
