// Every holder's master tables as GameManager::setMaster fills and replaces them: one row per table,
// looked up by its key, and nothing for an absent key.

#include "DataTestBase.h"

#include "App/GameData.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/CraftInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/DojoInfo.h"
#include "Data/EventInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FriendInviteInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/MapInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/SugorokuInfo.h"
#include "Master/DinnerStageMast.h"
#include "Master/GogoPomuRewardMast.h"
#include "Master/LoginBonusRewardMast.h"

#include <functional>

namespace {

using datatest::DataTestBase;

// Feeds one JSON text with a row or two per table through GameManager::setMaster, then asks each
// table's holder for a key that is there and a key that is not. The text is shared by the tests,
// and tableCases turns each table into a pair of lookups, so loading, emptying and deleting are
// checked over the same list. A table added to the text is tested only once it also has a line in
// tableCases. The lookups use the holders found when tableCases is called, so each test builds the
// list after its last change to the master.
const char* const ALL_TABLES = R"({
  "masterVersion": "20261231-2",
  "masterData": {
    "MastLoginBonusReward": [{"loginBonusId": 3, "day": 1}, {"loginBonusId": 3, "day": 2}],
    "MastCoinRate": [{"coinRateId": 1, "ruby": 10}],
    "MastPurchaseProduct": [{"purchaseId": 10, "osType": 2, "valid": 1}, {"purchaseId": 11, "osType": 1, "valid": 1}],
    "MastPurchaseProductCommodity": [{"purchaseId": 10, "commodityId": 20}],
    "MastPackPurchaseProduct": [{"packSaleId": "p1", "purchaseId": 12, "osType": 2},
                                {"packSaleId": "p2", "purchaseId": 12, "osType": 1}],
    "MastPackPurchaseProductCommodity": [{"purchaseId": 12, "order": 1}],
    "MastPackPurchaseProductTerm": [{"packSaleId": "p1", "limitCount": 3}],
    "MastEventRealGiftCpPurchaseReward": [{"eventId": "e1", "packSaleId": "p1"}],
    "MastBoxGachaBonusReward": [{"gachaId": 5}],
    "MastBoxGachaLineup": [{"gachaId": 5}],
    "MastSpotlightGachaLineup": [{"gachaId": 5}],
    "MastStartGachaLineup": [{"gachaId": 5}],
    "MastAreaMission": [{"areaMissionId": 1}],
    "MastDailyMission": [{"dailyMissionId": 2}],
    "MastPowerDailyMission": [{"missionId": 3}],
    "MastPowerDailyMissionReward": [{"missionId": 3}],
    "MastOtomoPomuMission": [{"otomoPomuMissionId": 4}],
    "MastEvent": [{"eventId": "e1", "eventName": "Spring"}],
    "MastEventAreaMission": [{"eventAreaMissionId": 1}],
    "MastEventAllAreaMission": [{"eventAllAreaMissionId": 2}],
    "MastEventAreaOpen": [{"eventId": "e1"}],
    "MastEventReward": [{"eventId": "e1"}],
    "MastEventAllAreaMissionGroupOpen": [{"eventId": "e1"}],
    "MastEventFesDetail": [{"eventId": "e1"}],
    "MastEventFesBoostPomu": [{"eventId": "e1"}],
    "MastEventFesRankingReward": [{"eventId": "e1"}],
    "MastEventItemUseRankingReward": [{"eventId": "e1"}],
    "MastEventDrumPartyRankingReward": [{"eventId": "e1"}],
    "MastEventCollabPomu": [{"eventId": "e1"}],
    "MastEventNpc": [{"eventId": "e1"}],
    "MastEventAreaBoostPomu": [{"eventId": "e1"}],
    "MastEventTutorial": [{"eventId": "e1", "eventTutorialId": 1}],
    "MastEventTutorialText": [{"eventId": "e1", "eventTutorialId": 1}],
    "MastEventTutorialStageSet": [{"eventId": "e1", "eventTutorialId": 1}],
    "MastEventInvite": [{"eventId": "e1"}],
    "MastEventInviteReward": [{"eventId": "e1"}],
    "MastEventDojoLevel": [{"dojoLevel": 1}],
    "MastEventDojoLevelReward": [{"dojoLevel": 1}],
    "MastEventCraftCondition": [{"eventId": "e1"}],
    "MastEventCraftDeliverables": [{"eventId": "e1"}],
    "MastEventCraftExchange": [{"eventId": "e1"}],
    "MastEventCraftRankingReward": [{"eventId": "e1"}],
    "MastDinnerStage": [{"stageId": 7001, "mapId": 3, "moveCount": 20}, {"stageId": 7001, "mapId": 3, "moveCount": 99}],
    "MastDinnerStageStarChallenge": [{"stageId": 7001}],
    "MastDinnerDailyMission": [{"dailyMissionId": 5}],
    "MastDinnerAreaMission": [{"areaMissionId": 6}],
    "MastBeginnerMission": [{"beginnerMissionId": 1}],
    "MastBeginnerMissionReward": [{"beginnerMissionId": 1}],
    "MastEventSugorokuBoardMap": [{"eventId": "e1"}],
    "MastEventSugorokuBoardBlock": [{"boardMapId": 9}],
    "MastEventSugorokuStage": [{"eventId": "e1"}],
    "MastEventSugorokuBonusStage": [{"boardMapId": 9}],
    "MastEventSugorokuBoostPomu": [{"eventId": "e1"}],
    "MastEventSugorokuItemExchangeCoin": [{"eventId": "e1"}],
    "MastGogoPomuReward": [{"gogoPomuType": 1, "commodityId": 7}, {"gogoPomuType": 1, "commodityId": 8}]
  }
})";

// One lookup of a table: with the key the fixture holds, and with one it lacks.
struct TableCase
{
    // Names the table in the trace of a failing check, since all tables run through the same
    // expectations.
    const char* table;
    // Both lookups return an untyped pointer, because a grouped table answers with a vector of
    // rows and a unique table with a single row; only null or not null is compared.
    std::function<const void*()> present;
    std::function<const void*()> absent;
};

// Pairs each table of ALL_TABLES with a key from that text and a key it must not answer to. Call
// it again after the game manager was deleted, because the lambdas keep the holder pointers
// fetched here.
std::vector<TableCase> tableCases()
{
    auto* notices = NoticeInfo::getInstance();
    auto* products = PurchaseProductInfo::getInstance();
    auto* gachas = GachaInfo::getInstance();
    auto* missions = MissionInfo::getInstance();
    auto* events = EventInfo::getInstance();
    auto* eventTutorials = EventTutorialInfo::getInstance();
    auto* invites = FriendInviteInfo::getInstance();
    auto* dojo = DojoInfo::getInstance();
    auto* craft = CraftInfo::getInstance();
    auto* dinner = DinnerInfo::getInstance();
    auto* dinnerMissions = DinnerMissionInfo::getInstance();
    auto* beginner = BeginnerMissionInfo::getInstance();
    auto* sugoroku = SugorokuInfo::getInstance();
    auto* gogo = GogoPomuInfo::getInstance();
// Builds one TableCase from a table name: BY_KEY(products, CoinRate, 1, 2) gives the text
// "CoinRate" and the calls products->GetCoinRateMast(1) and products->GetCoinRateMast(2). The
// lambdas capture by copy, since the local holder pointers are gone once this function returns. A
// getter has to follow the Get...Mast pattern to be listed here.
#define BY_KEY(holder, table, key, missing)                                                                    \
    TableCase                                                                                                  \
    {                                                                                                          \
        #table, [=] { return static_cast<const void*>(holder->Get##table##Mast(key)); },                       \
            [=] { return static_cast<const void*>(holder->Get##table##Mast(missing)); }                        \
    }
    // Some missing keys also catch mixed-up tables or columns. Purchase 11 is in the text, but
    // with osType 1, so PurchaseProduct must not hold it. The real gift row has eventId e1 and
    // packSaleId p1; that e1 finds nothing shows that packSaleId is the key. AreaMission holds 1
    // and lacks 2 while DailyMission holds 2 and lacks 1, so swapping the two tables would fail
    // both lookups.
    return {
        BY_KEY(notices, LoginBonusReward, 3, 4),
        BY_KEY(products, CoinRate, 1, 2),
        BY_KEY(products, PurchaseProduct, 10, 11),
        BY_KEY(products, PurchaseProductCommodity, 10, 11),
        BY_KEY(products, PackPurchaseProduct, 12, 13),
        BY_KEY(products, PackPurchaseProductCommodity, 12, 13),
        BY_KEY(products, PackPurchaseProductTerm, "p1", "p2"),
        BY_KEY(products, EventRealGiftCpPurchaseReward, "p1", "e1"),
        BY_KEY(gachas, BoxGachaBonusReward, 5, 6),
        BY_KEY(gachas, BoxGachaLineup, 5, 6),
        BY_KEY(gachas, SpotlightGachaLineup, 5, 6),
        BY_KEY(gachas, StartGachaLineup, 5, 6),
        BY_KEY(missions, AreaMission, 1, 2),
        BY_KEY(missions, DailyMission, 2, 1),
        BY_KEY(missions, PowerDailyMission, 3, 4),
        BY_KEY(missions, PowerDailyMissionReward, 3, 4),
        BY_KEY(missions, OtomoPomuMission, 4, 3),
        BY_KEY(events, Event, "e1", "e2"),
        BY_KEY(events, EventAreaMission, 1, 2),
        BY_KEY(events, EventAllAreaMission, 2, 1),
        BY_KEY(events, EventAreaOpen, "e1", "e2"),
        BY_KEY(events, EventReward, "e1", "e2"),
        BY_KEY(events, EventAllAreaMissionGroupOpen, "e1", "e2"),
        BY_KEY(events, EventFesDetail, "e1", "e2"),
        BY_KEY(events, EventFesBoostPomu, "e1", "e2"),
        BY_KEY(events, EventFesRankingReward, "e1", "e2"),
        BY_KEY(events, EventItemUseRankingReward, "e1", "e2"),
        BY_KEY(events, EventDrumPartyRankingReward, "e1", "e2"),
        BY_KEY(events, EventCollabPomu, "e1", "e2"),
        BY_KEY(events, EventNpc, "e1", "e2"),
        BY_KEY(events, EventAreaBoostPomu, "e1", "e2"),
        BY_KEY(eventTutorials, EventTutorial, "e1", "e2"),
        BY_KEY(eventTutorials, EventTutorialText, "e1", "e2"),
        BY_KEY(eventTutorials, EventTutorialStageSet, "e1", "e2"),
        BY_KEY(invites, EventInvite, "e1", "e2"),
        BY_KEY(invites, EventInviteReward, "e1", "e2"),
        BY_KEY(dojo, EventDojoLevel, 1, 2),
        BY_KEY(dojo, EventDojoLevelReward, 1, 2),
        BY_KEY(craft, EventCraftCondition, "e1", "e2"),
        BY_KEY(craft, EventCraftDeliverables, "e1", "e2"),
        BY_KEY(craft, EventCraftExchange, "e1", "e2"),
        BY_KEY(craft, EventCraftRankingReward, "e1", "e2"),
        BY_KEY(dinner, DinnerStage, 7001, 7002),
        BY_KEY(dinner, DinnerStageStarChallenge, 7001, 7002),
        BY_KEY(dinnerMissions, DinnerDailyMission, 5, 6),
        BY_KEY(dinnerMissions, DinnerAreaMission, 6, 5),
        BY_KEY(beginner, BeginnerMission, 1, 2),
        BY_KEY(beginner, BeginnerMissionReward, 1, 2),
        BY_KEY(sugoroku, EventSugorokuBoardMap, "e1", "e2"),
        BY_KEY(sugoroku, EventSugorokuBoardBlock, 9, 8),
        BY_KEY(sugoroku, EventSugorokuStage, "e1", "e2"),
        BY_KEY(sugoroku, EventSugorokuBonusStage, 9, 8),
        BY_KEY(sugoroku, EventSugorokuBoostPomu, "e1", "e2"),
        BY_KEY(sugoroku, EventSugorokuItemExchangeCoin, "e1", "e2"),
        BY_KEY(gogo, GogoPomuReward, 1, 2),
    };
#undef BY_KEY
}

class MasterTablesTest : public DataTestBase {
protected:
    // Parses the text into the fixture's document and hands that to setMaster, which must accept
    // it. ASSERT_TRUE returns from the function it stands in, so the helper has to return void.
    void load(const char* json)
    {
        parse(document, json);
        ASSERT_TRUE(GameManager::getInstance()->setMaster(document));
    }

    rapidjson::Document document;
};

TEST_F(MasterTablesTest, EveryTableAnswersByItsKey)
{
    load(ALL_TABLES);
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.table);
        EXPECT_NE(c.present(), nullptr);
        EXPECT_EQ(c.absent(), nullptr);
    }

    // Grouped tables keep every row in arrival order; unique tables keep the first row of a key.
    const auto* days = NoticeInfo::getInstance()->GetLoginBonusRewardMast(3);
    // ASSERT, because the next line reads the second row by index and must not run on a shorter
    // group.
    ASSERT_EQ(days->size(), 2u);
    EXPECT_EQ((*days)[1]->day, 2);
    const auto* rewards = GogoPomuInfo::getInstance()->GetGogoPomuRewardMast(1);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0]->commodityId, 7);
    // Stage 7001 comes twice in the text, with moveCount 20 and then 99; 20 shows that the later
    // row did not overwrite the first.
    EXPECT_EQ(DinnerInfo::getInstance()->GetDinnerStageMast(7001)->moveCount, 20);
    // The dinner map plays the dinner holder's stage rows.
    GameData* game = GameManager::getInstance()->getGameData();
    // getStageMast picks its table by the last map type, so the type has to be set before each
    // call.
    game->setLastMapType(MapInfo::DINNER);
    EXPECT_EQ(GameManager::getInstance()->getStageMast(7001), DinnerInfo::getInstance()->GetDinnerStageMast(7001));
    game->setLastMapType(MapInfo::NORMAL);
    // The text fills no stage table for normal maps, so the same id finds nothing there.
    EXPECT_EQ(GameManager::getInstance()->getStageMast(7001), nullptr);
    // Store rows of another platform never enter.
    EXPECT_EQ(PurchaseProductInfo::getInstance()->GetPackPurchaseProductMast(12)->size(), 1u);
}

// A master that names no table must still clear the tables of the one before it: keys that the
// first load filled must now give null. The second text also carries another masterVersion.
TEST_F(MasterTablesTest, NextDownloadEmptiesEveryTable)
{
    load(ALL_TABLES);
    rapidjson::Document empty;
    parse(empty, R"({"masterVersion": "20261231-3", "masterData": {}})");
    ASSERT_TRUE(GameManager::getInstance()->setMaster(empty));
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.present(), nullptr);
    }
}

// Deleting the manager drops the loaded rows, and the next use starts from nothing: a new manager,
// no valid master version, and null for keys that were loaded before.
TEST_F(MasterTablesTest, DeletedGameManagerComesBackWithEmptyHolders)
{
    load(ALL_TABLES);
    GameManager::deleteGameManager();
    EXPECT_EQ(GameManager::getExistingInstance(), nullptr);
    // Asked directly after the deletion, before the test itself calls GameManager::getInstance
    // again, so the holder must be reachable without that call.
    const PurchaseProductInfo* after = PurchaseProductInfo::getInstance();
    EXPECT_NE(after, nullptr);
    EXPECT_EQ(GameManager::getInstance()->getMasterVersion(), GameManager::MASTER_VERSION_INVALID);
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.present(), nullptr);
    }
}

} // namespace
