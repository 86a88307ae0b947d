// Reply readers through the local game server: a fixture reply fills its
// holders before the completion runs; a malformed one leaves them as they
// were and ends in the error dialog, with no completion.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "App/PomuDeckData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "App/GameData.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/CraftInfo.h"
#include "Data/FriendInfo.h"
#include "Data/FriendInviteInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PomukatuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/DinnerInfo.h"
#include "Data/DojoInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/SugorokuInfo.h"
#include "Data/DrumPartyRankingData.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/StageInfo.h"
#include "Data/StageOvertakeData.h"
#include "Data/StageRewardEventData.h"
#include "Game/Pomu/ScoreCount.h"
#include "Data/WorldRecordPlayerData.h"
#include "UI/CommonDialog.h"
#include "support/GameServerTest.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using pomuserver::Reply;

// One row of the reader table, filled by position in cases() and run by two tests: one sends good
// and expects filled to turn true, the other sends malformed and then alsoMalformed and expects a
// stop. A new field belongs at the end, or the positional initialisers shift. A row that needs
// alsoMalformed but has no untouched of its own passes nullptr in that place.
struct ReaderCase {
    // Names the server route that gets the reply and doubles as the trace text. It must match the
    // route that call really requests, since the reply is registered under this key alone.
    const char* path;
    // Issues the request with the completion it is handed. It runs after freshManager(), so it is
    // also the place for preparation a row needs, such as a gacha master, a seeded box or the last
    // map type. Preparation done earlier would go away with the deleted manager.
    std::function<void(const HttpData::Callback&)> call;
    std::string good;
    // The first unusable reply of the row. Where it can, it stays close to good and breaks a late
    // part, so that a reader storing while it parses would leave the earlier parts behind in a
    // holder.
    std::string malformed;
    // Whether the holders show the good fixture.
    std::function<bool()> filled;
    // Whether no holder shows any part of a reply; without it, that they do not show the good fixture.
    std::function<bool()> untouched = nullptr;
    // Further unusable replies: parts broken after the first one a reader stores, counts below 0 or past
    // the int range, sums that do not fit.
    std::vector<std::string> alsoMalformed = {};
};

// Looked up on each call instead of being kept, because freshManager() deletes the instance
// between replies. The predicates in the table are built before that happens, so a pointer
// captured there would dangle by the time they run.
GameManager* manager()
{
    return GameManager::getInstance();
}

// Goes through manager() for the same reason: the player data belongs to the current game manager
// and is replaced along with it.
PlayerData* me()
{
    return manager()->getMyPlayerData();
}

// A fresh game manager with my empty player data, as each case starts.
void freshManager()
{
    // Deleting comes first, and the calls below then act on a new instance. Set the other way
    // round, the token and player data would be thrown away with the old manager, and holders
    // filled by the previous row would make the next row's checks meaningless.
    GameManager::deleteGameManager();
    manager()->setToken("T");
    manager()->setMyPlayerData(std::make_unique<PlayerData>());
    // The same event id that eventStageResult() puts in its parameters, so the stored last event
    // and the event named in a request agree.
    manager()->getGameData()->setLastEventId("E7");
}

// Master rows of a ruby gacha (11) and a spotlight gacha (51): line-ups and spotlight draws need them.
void loadGachaMaster()
{
    // Kept to the two gachas the table draws from or lists. The master lives in the game manager,
    // so rows that need it call this from their own request lambda, after freshManager() has
    // replaced the manager.
    rapidjson::Document master;
    master.Parse(R"({"masterVersion":"1","masterData":{"MastGacha":[{"gachaId":11,"gachaType":1},)"
                 R"({"gachaId":51,"gachaType":5}]}})");
    // ASSERT_TRUE returns from this helper only. If the master is refused the test is marked
    // failed, but the calling lambda still goes on to send its request.
    ASSERT_TRUE(manager()->setMaster(master));
}

// The stage result request of an event map kind, for the play of an event.
std::function<void(const HttpData::Callback&)> eventStageResult(MapInfo::EMapType mapType)
{
    // The map type is captured by value because the returned function is stored in the table and
    // called long after this helper has returned. The parameters are built anew inside it, so
    // repeated calls for several malformed replies share nothing.
    return [mapType](const HttpData::Callback& d) {
        StageResultParams result;
        result.eventId = "E7";
        HttpInfo::getInstance()->reqSetPlayStageResult(d, mapType, false, result);
    };
}

// Compares with zero, so it means something only against the empty PlayerData of freshManager().
// It covers the totals and item 301, the item most purchase fixtures name. The returned rubies are
// not part of it: rows whose replies carry returnRuby check getReturnRuby() themselves.
bool myTotalsUntouched()
{
    return me()->getClover() == 0 && me()->getCoin() == 0 && me()->getRuby() == 0 && me()->getPaidRuby() == 0 &&
           me()->getFreeRuby() == 0 && me()->getGachaPoint() == 0 && me()->getItemNum(301) == 0 &&
           me()->getAddGachaPoint() == 0;
}

// Fixture of the table tests and of the single reader tests after them. It gives each test a token
// and empty player data, and adds one exchange helper that reports both whether the completion ran
// and what the holders showed at that moment.
class HttpReadersTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::getInstance()->setToken("T");
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
        // The recovery lines sit in the IAPManager singleton, which deleting the game manager does
        // not reset. They are cleared before and after each test because the purchase recovery
        // test counts them exactly.
        IAPManager::getInstance()->clearAndroidRecoveryTransactionInfo();
    }
    void TearDown() override
    {
        IAPManager::getInstance()->clearAndroidRecoveryTransactionInfo();
        GameServerTest::TearDown();
    }

    static EventInfo* events() { return GameManager::getInstance()->getEventInfo(); }

    // Runs one exchange; true when its completion ran.
    bool exchange(const ReaderCase& c, const std::string& reply, bool& filledAtCompletion)
    {
        // The reply is registered before the request goes out, so the first step of the loop can
        // already answer it. Registering on the same path again replaces what the next exchange
        // will get, which is how one row can send several replies.
        server.on(c.path, Reply(reply));
        bool done = false;
        c.call([&](HttpData* data) {
            EXPECT_TRUE(data && data->isSuccess() && data->isRunCallback());
            // Sampled inside the completion on purpose. Checking after the wait would also pass if
            // the holders were filled later than the completion, and a caller that reads them in
            // its callback would then see old data. When the completion does not run, the caller's
            // initial value stays.
            filledAtCompletion = c.filled();
            done = true;
        });
        // Two ways out: the completion ran, or the client stopped on an error. Waiting for the
        // completion alone would leave an unusable reply to run into the wait's own limit. The
        // expectation fails when neither happens, so a false result normally means a stop.
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        return done;
    }
};

// Builds the table anew for each test. The predicates look holders up when called, so the rows
// hold no state. Out-of-range numbers are picked to look harmless when cut to 32 bits: 4294967296
// would become 0, and 4294967301 would become 5, the very count the web gift fixture uses. A
// reader has to check the range before it narrows.
std::vector<ReaderCase> cases()
{
    return {
        {"/event/rainbowChallengeStageInfo",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqRainbowChallengeStageInfo(d); },
         R"({"lotteryFlag":1,"rainbowFlagStageList":[{"stageId":305,"clearFlag":0}]})",
         R"({"lotteryFlag":1,"rainbowFlagStageList":[{"stageId":"305","clearFlag":0}]})",
         [] { return GameManager::getInstance()->getEventInfo()->isRainbowFlagChallengeStage(305); }},
        {"/event/mapPouchStageInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapPouchStageInfo(d); },
         R"({"settingFlag":1,"mapPouchStageList":[{"mapPouchEventSeq":4,"stageId":210,"limitDate":1900000000000,"receivedFlag":0,"rewardList":[{"commodityId":101,"paramId":0,"rewardCount":2}]}]})",
         R"({"settingFlag":1,"mapPouchStageList":{"stageId":210}})",
         [] { return GameManager::getInstance()->getEventInfo()->getMapPouchStageData(210) != nullptr; }},
        {"/event/eventDrumPartyRanking",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqEventDrumPartyRanking(d, "E5"); },
         R"({"drumPartyRankingList":[{"playerId":"P9","rank":1,"point":800}],"drumPartyGetRewardList":[],"drumPartyTeamPlayerList":[]})",
         R"({"drumPartyRankingList":[{"playerId":9,"rank":1,"point":800}]})",
         [] { return GameManager::getInstance()->getEventInfo()->getDrumPartyRankingList().size() == 1; }},
        {"/stagePlay/stageScoreRanking",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqStageScoreRanking(d, MapInfo::NORMAL, 10101); },
         R"({"worldRank":12,"friendRanking":[{"playerId":"P2","score":900,"rank":1},{"playerId":"P3","score":800,"rank":2}],)"
         R"("worldRecordPlayer":{"playerId":"W1","userName":"Top","score":99999,"myPomuIdList":[{"pomuId":4},{"pomuId":7}]}})",
         R"({"worldRank":12,"friendRanking":[{"playerId":2,"score":900,"rank":1}]})",
         [] {
             // Wants every part of the reply at once: rank 12, two friends, and the record holder
             // with score 99999 and ids 4 and 7 in the order sent. The reply names no monthly best
             // player, so that one must be null. The malformed twin sends a friend's playerId as a
             // number after a valid worldRank.
             const StageInfo* stages = GameManager::getInstance()->getStageInfo();
             return stages->getWorldRank() == 12 && stages->getFriendRankingList().size() == 2 &&
                    stages->getWorldRecordPlayer() && stages->getWorldRecordPlayer()->getScore() == 99999 &&
                    stages->getWorldRecordPlayer()->getMyPomuIdList() == std::vector<int>({4, 7}) &&
                    !stages->getMonthlyBestScorePlayer();
         }},
        {"/eventCraft/getCraftInfo",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetCraftInfo(d, "E7", 1, 0); },
         R"({"dispStatus":1,"teamId":33,"craftTeamPlayerList":[]})", R"({"dispStatus":1,"teamId":33,"craftTeamPlayerList":{}})",
         [] { return GameManager::getInstance()->getCraftInfo()->getTeamId() == 33; }},
        {"/gogoPomu/getGogoPomuInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetGogoPomuInfo(d); },
         R"({"serialClearCount":5,"playerNum":20,"failedPlayerNum":3,"clearKeepingPlayerList":[]})",
         R"({"serialClearCount":5,"playerNum":20,"failedPlayerNum":3,"clearKeepingPlayerList":7})",
         [] { return GameManager::getInstance()->getGogoPomuInfo()->getPlayerNum() == 20; }},
        {"/eventSugoroku/getSugorokuInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetSugorokuInfo(d, 0, 0); },
         R"({"sugorokuExcecuteFlag":1,"boardMapId":3,"blockId":12,"sugorokuLap":2})",
         R"({"sugorokuExcecuteFlag":1,"boardMapId":"3","blockId":12,"sugorokuLap":2})",
         [] { return GameManager::getInstance()->getSugorokuInfo()->getSugorokuData().getBoardMapId() == 3; }},
        {"/eventDojo/getDojoInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetDojoInfo(d, "E7"); },
         R"({"dojoLevel":3,"dojoLevelResultList":[{"eventId":"E6","dojoLevel":2,"userName":"me","pictureId":1,
             "titleId":0,"rank":4,"dojoLevelRankingRewardList":[{"commodityId":502,"amount":5}]}]})",
         R"({"dojoLevel":3,"dojoLevelResultList":[{"eventId":"E6","dojoLevel":2}]})",
         [] {
             // The level and the finished season come from different parts of the reply. The flag
             // shows that a season row was taken, and amount 5 comes from the first entry of its
             // reward list. The malformed reply keeps dojoLevel valid but cuts the season row down
             // to two keys, which makes the whole reply unusable.
             const DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
             return dojo->getDojoLevelValue() == 3 && dojo->getDojoSeasonFinishResult().flag &&
                    dojo->getDojoSeasonFinishResult().reward.getAmount() == 5;
         }},
        {"/eventSugoroku/getSugorokuLapRanking",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetSugorokuPointRanking(d); },
         R"({"sugorokuPointRankingList":[{"playerId":"F2","sugorokuLap":4,"rank":1}],)"
         R"("friendList":[{"playerId":"F2","userName":"Two","pictureId":1}]})",
         R"({"sugorokuPointRankingList":[{"playerId":"F2","sugorokuLap":"4","rank":1}],)"
         R"("friendList":[{"playerId":"F2","userName":"Two","pictureId":1}]})",
         [] {
             // Two holders are fed by one reply: the ranking and the friend data of the players in
             // it. Both must be there when the completion runs.
             return manager()->getSugorokuInfo()->getSugorokuPointRankingData("F2") &&
                    manager()->getFriendInfo()->getFriendData("F2");
         },
         [] {
             // In the malformed reply only sugorokuLap is wrong, sent as the string "4", while
             // friendList is valid. The friend must still be absent: a good list is not kept when
             // its neighbour is refused.
             return manager()->getSugorokuInfo()->getSugorokuPointRankingDataList().empty() &&
                    !manager()->getFriendInfo()->getFriendData("F2");
         }},
        {"/dinner/dinnerMapUnlock", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDinnerMapUnlock(d, 100004, 2); },
         R"({"lastUnlockedDinnerMapId":100004})", R"({"lastUnlockedDinnerMapId":"100004"})",
         [] { return GameManager::getInstance()->getDinnerInfo()->isUnlockedMap(100004); }},
        // Composed replies: each broken after its first part that would be stored, and counts out of range.
        {"/commodity/buyCommodity", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyCommodity(d, 101, false); },
         R"({"clover":5,"ruby":100,"freeRuby":20,"coin":3000,"gachaPoint":2,"itemData":[{"commodityId":301,"number":4}]})",
         R"({"clover":5,"ruby":100,"coin":3000,"itemData":{"commodityId":301,"number":4}})",
         [] { return me()->getClover() == 5 && me()->getRuby() == 120 && me()->getItemNum(301) == 4; },
         myTotalsUntouched,
         {R"({"clover":-5})", R"({"coin":-1,"clover":5})", R"({"ruby":-100,"freeRuby":20})", R"({"freeRuby":-1})",
          R"({"gachaPoint":-2})", R"({"dinnerTicketCnt":-1})", R"({"coin":2147483648})", R"({"coin":4294967296})",
          R"({"ruby":2147483647,"freeRuby":1})", R"({"itemData":[{"commodityId":301,"number":-4}]})",
          R"({"clover":5,"itemData":[{"commodityId":302,"number":1},{"commodityId":301,"number":4294967295}]})"}},
        {"/commodity/useCommodity",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqUseCommodity(d, MapInfo::NORMAL, false, 301, false, false); },
         R"({"itemData":[{"commodityId":301,"number":2}]})", R"({"itemData":[{"commodityId":301,"number":-2}]})",
         [] { return me()->getItemNum(301) == 2; }},
        {"/commodity/buySerialGacha",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuySerialGacha(d, 5, 1001, true, 0, 0); },
         R"({"coin":10,"addGachaPoint":3,"returnRuby":25,"playerPomu":[{"pomuId":41,"level":2}],)"
         R"("gachaResultList":[{"resultIndex":0,"myPomuIndex":0,"level":1,"pomuId":42,"skillLevel":1,"boostTargetFlag":0}],)"
         R"("itemData":[{"commodityId":301,"number":2}]})",
         R"({"coin":10,"playerPomu":[{"pomuId":41,"level":2}],)"
         R"("gachaResultList":[{"resultIndex":0,"myPomuIndex":0,"level":1,"pomuId":42,"skillLevel":1,"boostTargetFlag":0}],)"
         R"("itemData":7})",
         [] {
             // Character 41 comes from playerPomu and character 42 from gachaResultList, so the
             // two ids show that both lists reach my characters. The three numbers cover the coin,
             // the added points and the rubies given back.
             return manager()->getGachaInfo()->getGachaSerialDataList().size() == 1 && me()->getPlayerPomuData(41) &&
                    me()->getPlayerPomuData(42) && me()->getCoin() == 10 && me()->getAddGachaPoint() == 3 &&
                    me()->getReturnRuby() == 25;
         },
         [] {
             // The malformed reply is right up to itemData, which is the number 7 instead of a
             // list, so every earlier part must have been held back. One further reply pairs ruby
             // 2147483647 with freeRuby 1: each fits an int, their sum of 2147483648 does not.
             return manager()->getGachaInfo()->getGachaSerialDataList().empty() && !me()->getPlayerPomuData(41) &&
                    !me()->getPlayerPomuData(42) && myTotalsUntouched() && me()->getReturnRuby() == 0;
         },
         {R"({"gachaResultList":[{"pomuId":42}],"playerPomu":[{"pomuId":41}],"addGachaPoint":-3})",
          R"({"gachaResultList":[{"pomuId":42}],"playerPomu":[{"pomuId":41}],"returnRuby":-25})",
          R"({"gachaResultList":[{"pomuId":42}],"playerPomu":[{"pomuId":41}],"ruby":2147483647,"freeRuby":1})"}},
        {"/commodity/buyStartGacha",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyStartGacha(d, 6, 1002, 43); },
         R"({"gachaResultList":[{"resultIndex":0,"myPomuIndex":0,"level":1,"pomuId":43,"skillLevel":1,"boostTargetFlag":0}]})",
         R"({"gachaResultList":[{"pomuId":43}],"coin":-1})",
         [] { return me()->getPlayerPomuData(43) != nullptr; },
         [] { return manager()->getGachaInfo()->getGachaSerialDataList().empty() && !me()->getPlayerPomuData(43); }},
        {"/commodity/buyGacha", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyGacha(d, 1, 1001, false); },
         R"({"coin":4,"addGachaPoint":1,"playerPomu":[{"pomuId":7,"level":2}],"itemData":[{"commodityId":301,"number":2}]})",
         R"({"coin":4,"addGachaPoint":1,"playerPomu":[{"pomuId":7,"level":2}],"itemData":{"commodityId":301}})",
         [] { return me()->getPlayerPomuData(7) && me()->getCoin() == 4 && me()->getItemNum(301) == 2; },
         [] { return !me()->getPlayerPomuData(7) && myTotalsUntouched(); },
         {R"({"coin":4,"playerPomu":[{"pomuId":7,"level":2}],"addGachaPoint":-1})",
          R"({"playerPomu":[{"pomuId":7,"level":2}],"gachaPoint":-1})"}},
        {"/commodity/buySpotlightGacha",
         [](const HttpData::Callback& d) {
             // The master has to be in place before the draw, because spotlight entries are kept
             // only for a gacha it knows. It is loaded on each call, as the manager is new for
             // every reply.
             loadGachaMaster();
             // The same request function as in the row before, but for gacha 51 the reply is
             // served on the spotlight route, while gacha 1 uses the plain one. Changing the id
             // here means changing the path of the row too.
             HttpInfo::getInstance()->reqBuyGacha(d, 51, 1001, false);
         },
         R"({"coin":4,"playerPomu":[{"pomuId":7,"level":2}],)"
         R"("boxGachaPlayerDataList":[{"gachaId":8,"lineupList":[{"pomuId":5,"order":1,"status":0}]}],)"
         R"("spotlightGachaPlayerDataList":[{"gachaId":51,"lineupList":[{"pomuId":4,"number":1,"status":0}]}]})",
         R"({"coin":4,"playerPomu":[{"pomuId":7,"level":2}],)"
         R"("boxGachaPlayerDataList":[{"gachaId":8,"lineupList":[{"pomuId":5,"order":1,"status":0}]}],)"
         R"("spotlightGachaPlayerDataList":[{"gachaId":51,"lineupList":[{"pomuId":4,"number":"1"}]}]})",
         [] {
             // Box and spotlight entries travel in the same reply and land in separate lists keyed
             // by gacha id, so 8 and 51 are looked up apart, next to the drawn character 7.
             GachaInfo* gachas = manager()->getGachaInfo();
             return me()->getPlayerPomuData(7) && gachas->getBoxGachaDataList(8).size() == 1 &&
                    gachas->getSpotlightGachaDataList(51).size() == 1;
         },
         [] {
             // The malformed reply breaks in its last list, where number is the string "1". The
             // character, the coin and the valid box entries before it must all be missing, so the
             // reader checks the whole reply before it stores the first part.
             GachaInfo* gachas = manager()->getGachaInfo();
             return !me()->getPlayerPomuData(7) && myTotalsUntouched() && gachas->getBoxGachaDataList(8).empty() &&
                    gachas->getSpotlightGachaDataList(51).empty();
         },
         {R"({"playerPomu":[{"pomuId":7}],"boxGachaPlayerDataList":[{"gachaId":8,"lineupList":[{"pomuId":5,"order":1}]}],)"
          R"("spotlightGachaPlayerDataList":{"gachaId":51}})"}},
        // Box 8's slot 1 holds character 7, not drawn yet.
        {"/commodity/buyBoxGacha",
         [](const HttpData::Callback& d) {
             // Seeded before the request because the reply is checked against the held box: it
             // says that order 1 gave character 7. The last further reply differs from the good
             // one only in naming character 5 for that slot, and this mismatch alone makes it
             // unusable.
             manager()->getGachaInfo()->addBoxGachaData(8, 7, 1, 0);
             HttpInfo::getInstance()->reqBuyBoxGacha(d, 8, 1001, false);
         },
         R"({"order":1,"pomuId":7,"coin":4,"returnRuby":5,"playerPomu":[{"pomuId":7,"level":2}],"bonusRewardList":[{"commodityId":801,"paramId":4,"amount":1}]})",
         R"({"order":1,"pomuId":7,"coin":4,"returnRuby":5,"playerPomu":[{"pomuId":7,"level":2}],"bonusRewardList":[{"commodityId":801,"paramId":4,"amount":-1}]})",
         [] { return me()->getPlayerPomuData(7) && manager()->getGachaInfo()->getBoxGachaRewardCommodityId() == 801; },
         [] {
             // A commodity id of 0 stands for no bonus reward. The malformed reply is the good one
             // with a bonus amount of -1, so the character, coin 4 and returnRuby 5 were all
             // readable and must still not show.
             return !me()->getPlayerPomuData(7) && myTotalsUntouched() && me()->getReturnRuby() == 0 &&
                    manager()->getGachaInfo()->getBoxGachaRewardCommodityId() == 0;
         },
         {R"({"order":1,"pomuId":7,"coin":4,"playerPomu":[{"pomuId":7,"level":2}],"bonusRewardList":{"commodityId":801}})",
          R"({"order":1,"pomuId":7,"coin":4,"playerPomu":[{"pomuId":7,"level":2}],"returnRuby":-5})",
          R"({"order":1,"pomuId":5,"coin":4,"returnRuby":5,"playerPomu":[{"pomuId":7,"level":2}],"bonusRewardList":[{"commodityId":801,"paramId":4,"amount":1}]})"}},
        {"/pomu/levelUpPomu", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLevelUpPomu(d, 7, false); },
         R"({"coin":100,"playerPomu":[{"pomuId":7,"level":3}],"itemData":[]})",
         R"({"coin":100,"playerPomu":[{"pomuId":7,"level":3}],"itemData":{"commodityId":301}})",
         [] { return me()->getPlayerPomuData(7) && me()->getCoin() == 100; },
         [] { return !me()->getPlayerPomuData(7) && myTotalsUntouched(); },
         {R"({"playerPomu":[{"pomuId":7,"level":3}],"coin":-100})"}},
        {"/commodity/buyContinueDrumFeverLv",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyContinueDrumFeverLv(d, 4010, 1); },
         R"({"ruby":3,"eventList":[{"eventId":"C1","eventSubId":1,"type":34,"startDate":1,"endDate":4102412400000,)"
         R"("reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":4}]})",
         R"({"ruby":3,"eventList":[{"eventId":"C1","eventSubId":1,"type":34,"startDate":1,"endDate":4102412400000,)"
         R"("reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":4}],"itemData":5})",
         [] { return manager()->getEventInfo()->getEventData("C1", 34) && me()->getPaidRuby() == 3; },
         [] { return !manager()->getEventInfo()->getEventData("C1", 34) && myTotalsUntouched(); },
         {R"({"eventList":[{"eventId":"C1","eventSubId":1,"type":34,"startDate":1,"endDate":4102412400000,)"
          R"("reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":4}],"ruby":-3})"}},
        {"/eventSugoroku/sugorokuBuyCommodity",
         [](const HttpData::Callback& d) {
             // The purchase request takes no map kind as an argument, so the board game is set as
             // the last map played before it is sent. A fresh manager has lost any earlier
             // setting.
             manager()->getGameData()->setLastMapType(MapInfo::SUGOROKU);
             HttpInfo::getInstance()->reqSugorokuBuyCommodity(d, 7101, HttpInfo::DiscountFlag::OFF, 0);
         },
         R"({"coin":5,"sugorokuItemList":[{"commodityId":7101,"amount":2}]})",
         R"({"coin":5,"sugorokuItemList":[{"commodityId":7101,"amount":-2}]})",
         [] { return me()->getCoin() == 5 && manager()->getSugorokuInfo()->getSugorokuData().getSugorokuItemList().size() == 1; },
         [] { return myTotalsUntouched() && manager()->getSugorokuInfo()->getSugorokuData().getSugorokuItemList().empty(); },
         {R"({"sugorokuItemList":[{"commodityId":7101,"amount":2}],"itemData":7})"}},
        {"/commodity/getGachaLineup",
         [](const HttpData::Callback& d) {
             // Line-ups are kept only for gachas of the master, and the fixture lists gacha 11.
             // Without this call the good reply would leave the line-up list empty and the row
             // would fail.
             loadGachaMaster();
             HttpInfo::getInstance()->reqGetGachaLineup(d);
         },
         R"({"lineupList":[{"gachaId":11,"gachaType":1,"beginDate":0,"endDate":4102412400000,"lineup":[{"pomuId":1}]}],)"
         R"("gachaBannerList":[{"gachaBannerNo":1,"gachaId":11,"gachaType":1,"startDate":0,"endDate":4102412400000}]})",
         R"({"lineupList":[{"gachaId":11,"gachaType":1,"beginDate":0,"endDate":4102412400000,"lineup":[{"pomuId":1}]}],)"
         R"("gachaBannerList":[{"gachaBannerNo":"1"}]})",
         [] {
             // The line-up goes to the gacha holder and the banner to the notice holder, so one
             // reply has to reach both.
             return manager()->getGachaInfo()->getGachaLineupDataList().size() == 1 &&
                    manager()->getNoticeInfo()->getGachaBannerDataList().size() == 1;
         },
         [] {
             // The broken banner, whose number is a string, follows a valid line-up. An empty
             // line-up list shows that the first holder waits for the second list to be checked.
             return manager()->getGachaInfo()->getGachaLineupDataList().empty() &&
                    manager()->getNoticeInfo()->getGachaBannerDataList().empty();
         }},
        {"/news/getInfoBannerList", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetInfoBannerList(d); },
         R"({"infoBannerList":[{"infoBannerNo":1,"bannerText":"news"}],)"
         R"("adminMessageList":[{"messageGroupSeq":4,"messageText":"hello"}]})",
         R"({"infoBannerList":[{"infoBannerNo":1,"bannerText":"news"}],"adminMessageList":[{"messageGroupSeq":"4"}]})",
         [] {
             // Two banners from one infoBannerList row: the administrator message adds a banner of
             // its own. Its text is kept in a separate list, which therefore has one entry.
             return manager()->getNoticeInfo()->getBannerDataList().size() == 2 &&
                    manager()->getNoticeInfo()->getAdminMessageDataList().size() == 1;
         },
         [] {
             // Message sequences below zero are refused. A message's banner number is its sequence
             // negated, 4 giving -4, so a sequence of -4 would land on the positive numbers of
             // ordinary banners, and -2147483648 has no int counterpart at all.
             return manager()->getNoticeInfo()->getBannerDataList().empty() &&
                    manager()->getNoticeInfo()->getAdminMessageDataList().empty();
         },
         {R"({"infoBannerList":[{"infoBannerNo":1}],"adminMessageList":[{"messageGroupSeq":-2147483648}]})",
          R"({"infoBannerList":[{"infoBannerNo":1}],"adminMessageList":[{"messageGroupSeq":-4}]})",
          R"({"infoBannerList":{"infoBannerNo":1},"adminMessageList":[{"messageGroupSeq":4}]})"}},
        {"/stagePlay/stagePlayResult",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::NORMAL, false, {}); },
         R"({"hiScoreUpdateFlg":1,"rewardList":[{"commodityId":501,"amount":7},{"commodityId":501,"amount":3}],)"
         R"("eventRewardList":[{"commodityId":101,"paramId":0,"amount":2}],)"
         R"("mapPouchEventInfoList":[{"mapPouchEventSeq":4,"stageId":210,"rewardList":[{"commodityId":101,"paramId":0,"rewardCount":2}]}],)"
         R"("stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":30}]})",
         R"({"hiScoreUpdateFlg":1,"rewardList":[{"commodityId":501,"amount":7}],)"
         R"("eventRewardList":[{"commodityId":101,"paramId":0,"amount":2}],)"
         R"("mapPouchEventInfoList":[{"mapPouchEventSeq":4,"stageId":210,"rewardList":5}]})",
         [] {
             // Follows one stage result into its notices, stage and event holders. The two rows
             // for commodity 501 are added up, 7 + 3 = 10, so the reward map has a single entry.
             // The other lists hold one row each and are checked by their presence.
             return manager()->getNoticeInfo()->getHiScoreUpdateFlag() &&
                    manager()->getStageInfo()->getStageRewardList() == std::map<int, int>{{501, 10}} &&
                    manager()->getEventInfo()->getClearCpEventRewardList().size() == 1 &&
                    manager()->getEventInfo()->getMapPouchGetData(210) &&
                    manager()->getNoticeInfo()->getStageOvertakeDataList().size() == 1;
         },
         [] {
             // The high score flag comes first in the reply and is the easiest part to store too
             // early. Among the further replies, 2147483647 and 1 for the same commodity each pass
             // alone but overflow when added, so the running sum is checked as well as the rows.
             return !manager()->getNoticeInfo()->getHiScoreUpdateFlag() &&
                    manager()->getStageInfo()->getStageRewardList().empty() &&
                    manager()->getEventInfo()->getClearCpEventRewardList().empty() &&
                    !manager()->getEventInfo()->getMapPouchGetData(210) &&
                    manager()->getNoticeInfo()->getStageOvertakeDataList().empty();
         },
         {R"({"hiScoreUpdateFlg":1,"eventRewardList":[{"commodityId":101,"paramId":0,"amount":2}],)"
          R"("stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":30}],"stageOverTakeBragList":{"stageId":3}})",
          R"({"hiScoreUpdateFlg":1,"rewardList":[{"commodityId":501,"amount":2147483647},{"commodityId":501,"amount":1}]})",
          R"({"hiScoreUpdateFlg":1,"rewardList":[{"commodityId":501,"amount":-7}]})",
          R"({"hiScoreUpdateFlg":1,"eventRewardList":[{"commodityId":101,"paramId":0,"amount":-2}]})",
          R"({"hiScoreUpdateFlg":1,"mapPouchEventInfoList":[{"mapPouchEventSeq":4,"stageId":210,)"
          R"("rewardList":[{"commodityId":101,"paramId":0,"rewardCount":-2}]}]})",
          R"({"hiScoreUpdateFlg":1,"stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":-30}]})"}},
        {"/eventDojo/dojoStagePlayResult",
         eventStageResult(MapInfo::DOJO),
         R"({"hiScoreUpdateFlg":1,"preDojoLevel":3,"nowDojoLevel":4,"rewardList":[{"commodityId":101,"amount":1}]})",
         R"({"hiScoreUpdateFlg":1,"preDojoLevel":3,"nowDojoLevel":4,"dojoLevelRankingList":{"rank":1}})",
         [] { return manager()->getDojoInfo()->getDojoLevelValue() == 4 && manager()->getNoticeInfo()->getHiScoreUpdateFlag(); },
         [] {
             // A fresh dojo holder shows -1 for both levels, not 0. The replies also break after a
             // valid preDojoLevel, or in the shared reward list, so a dojo result has to pass the
             // common checks and its own before either part is stored.
             return manager()->getDojoInfo()->getDojoLevelValue() == -1 && manager()->getDojoInfo()->getPreDojoLevel() == -1 &&
                    !manager()->getNoticeInfo()->getHiScoreUpdateFlag() &&
                    manager()->getStageInfo()->getStageRewardList().empty();
         },
         {R"({"hiScoreUpdateFlg":1,"preDojoLevel":3,"nowDojoLevel":-5})", R"({"hiScoreUpdateFlg":1,"preDojoLevel":-2})",
          R"({"hiScoreUpdateFlg":1,"nowDojoLevel":4,"rewardList":[{"commodityId":101,"amount":-1}]})"}},
        {"/eventSugoroku/sugorokuStagePlayResult",
         eventStageResult(MapInfo::SUGOROKU),
         R"({"stageClearStreak":2,"sugorokuRewardList":[{"rewardType":1,"commodityId":101,"paramId":0,"amount":2}]})",
         R"({"stageClearStreak":2,"sugorokuRewardList":[{"rewardType":1,"commodityId":101,"paramId":0,"amount":-2}]})",
         [] { return manager()->getSugorokuInfo()->getSugorokuData().getSugorokuRewardList_result().size() == 1; },
         [] {
             // The streak of 2 is valid and stands before the bad reward, whose amount is -2. It
             // has to stay 0, or the board would count a win whose rewards were refused.
             return manager()->getSugorokuInfo()->getSugorokuData().getSugorokuRewardList_result().empty() &&
                    manager()->getSugorokuInfo()->getSugorokuData().getStageClearStreak() == 0;
         }},
        {"/pomu/gardeningResult", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGardeningResult(d, 7, 1, 2); },
         R"({"pomuGardeningList":[{"pomuId":7,"lineNo":1,"stepNo":2}],"gardeningMaterialList":[{"materialId":3,"materialCount":6}]})",
         R"({"pomuGardeningList":[{"pomuId":7,"lineNo":1,"stepNo":2}],"gardeningMaterialList":[{"materialId":3,"materialCount":6}],)"
         R"("pomuBackgroundList":5})",
         [] {
             // The cell is addressed by character, line and step together, and must match the row
             // that was sent. The material count is held per material id.
             return manager()->getGardeningInfo()->getPomuGardeningData(7, 1, 2) &&
                    manager()->getGardeningInfo()->getGardeningMaterialCount(3) == 6;
         },
         [] {
             // The malformed reply ends with pomuBackgroundList as a number after two valid lists.
             // Since a good gardening result replaces the garden as a whole, a half-applied one
             // would lose cells, so nothing may change.
             return !manager()->getGardeningInfo()->getPomuGardeningData(7, 1, 2) &&
                    manager()->getGardeningInfo()->getGardeningMaterialCount(3) == 0;
         },
         {R"({"pomuGardeningList":[{"pomuId":7,"lineNo":1,"stepNo":2}],"gardeningMaterialList":[{"materialId":3,"materialCount":-6}]})"}},
        {"/tapjoy/dinnerMapUnlockKeyMovieBonus",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDinnerMapUnlockKeyMovieBonus(0, d, 4); },
         R"({"dinnerMapUnlockMaterialCountList":[{"mapId":4,"count":2}]})",
         R"({"dinnerMapUnlockMaterialCountList":[{"mapId":4,"count":-2}]})",
         [] { return manager()->getDinnerInfo()->getMapUnlockMaterialCount(4) == 2; }},
        {"/activity/getPomuActivityInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPomuActivityInfo(d); },
         R"({"pomuActivityId":5,"ticketCount":3})", R"({"pomuActivityId":5,"ticketCount":-3})",
         [] { return me()->getPomuActivityId() == 5 && me()->getTicketCount() == 3; },
         [] { return me()->getPomuActivityId() == 0 && me()->getTicketCount() == 0; }},
        {"/mapUnlock/mapUnlock", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapUnlock(d, 4, 2); },
         R"({"scoreOverTakeList":[{"rank":2,"playerId":"p3","score":900,"rewardCoin":10}]})",
         R"({"scoreOverTakeList":[{"rank":2,"playerId":"p3","score":900,"rewardCoin":10}],"stageOverTakeBragList":5})",
         [] { return manager()->getNoticeInfo()->getScoreOvertakeData() != nullptr; },
         nullptr, {R"({"scoreOverTakeList":[{"rank":2,"playerId":"p3","score":900,"rewardCoin":-10}]})"}},
        {"/eventDojo/getDojoInfo", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetDojoInfo(d, "D1"); },
         R"({"dojoLevel":3})", R"({"dojoLevel":-2})", [] { return manager()->getDojoInfo()->getDojoLevelValue() == 3; },
         [] { return manager()->getDojoInfo()->getDojoLevelValue() == -1; }, {R"({"dojoLevel":3,"dojoLevelStepCount":-1})"}},
        {"/tapjoy/mapMovieBonus", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapMovieBonus(0, d); },
         R"({"commodityId":101,"amount":3})", R"({"commodityId":101,"amount":-3})",
         [] { return manager()->getMapVideoAmount() == 3; }},
        {"/login/login", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLogin(d, "KEY", "NONE", ""); },
         R"({"token":"T2","playerId":"P2","playerData":{"coin":5}})",
         R"({"token":"T2","playerId":"P2","playerData":{"coin":5},)"
         R"("spotlightGachaPlayerDataList":[{"gachaId":51,"lineupList":7}]})",
         [] { return manager()->getToken() == "T2"; }, nullptr,
         {R"({"token":"T2","playerData":{"coin":-5}})", R"({"token":"T2","playerData":{"freeRuby":-1}})",
          R"({"token":"T2","playerData":{"itemList":[{"commodityId":301,"number":-1}]}})",
          R"({"token":"T2","playerData":{"coin":2147483600},)"
          R"("stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":30},{"stageId":4,"playerId":"p3","rewardCoin":30}]})",
          R"({"token":"T2","playerData":{"coin":5},"stageOverTakeList":{"stageId":3}})",
          R"({"token":"T2","eventStatus":1,"eventRewardList":[{"commodityId":801,"paramId":12,"amount":-1}]})",
          R"({"token":"T2","eventRewardList":[{"commodityId":801,"paramId":12,"amount":2147483648}]})"}},
        {"/giftbox/getGiftBoxList", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetGiftBoxList(d); },
         R"({"giftList":[{"giftboxSeq":5,"type":1,"sendPlayerId":"","pomuId":0,"mapId":0,"displayName":"","pictureId":0,)"
         R"("titleId":0,"receiveDate":1,"limitDate":4102412400000,"commodityId":101,"number":3}]})",
         R"({"giftList":[{"giftboxSeq":5,"type":1,"sendPlayerId":"","pomuId":0,"mapId":0,"displayName":"","pictureId":0,)"
         R"("titleId":0,"receiveDate":1,"limitDate":4102412400000,"commodityId":101,"number":-1}]})",
         [] { return !manager()->getPlayerInfo()->getGiftList().empty(); }, nullptr,
         {R"({"giftList":[{"giftboxSeq":5,"type":1,"sendPlayerId":"","pomuId":0,"mapId":0,"displayName":"","pictureId":0,)"
          R"("titleId":0,"receiveDate":1,"limitDate":4102412400000,"commodityId":101,"number":2147483648}]})",
          R"({"giftList":{"giftboxSeq":5}})"}},
        {"/giftbox/getWebChargeGift", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetWebChargeGift(d); },
         R"({"ruby":5,"webChargeGiftList":[{"giftboxSeq":77,"type":1,"commodityId":102,"number":5}]})",
         R"({"ruby":5,"webChargeGiftList":[{"giftboxSeq":77,"type":1,"commodityId":102,"number":-5}]})",
         [] { return !manager()->getPlayerInfo()->getReceivedGiftList().empty(); },
         [] { return manager()->getPlayerInfo()->getReceivedGiftList().empty() && myTotalsUntouched(); },
         {R"({"webChargeGiftList":[{"giftboxSeq":77,"type":1,"commodityId":102,"number":4294967301}]})"}},
    };
}

TEST_F(HttpReadersTest, AFixtureReplyFillsItsHoldersBeforeTheCompletion)
{
    for (const ReaderCase& c : cases()) {
        SCOPED_TRACE(c.path);
        // Each row starts from empty holders. Several rows fill the same ones, the dojo level for
        // example, and would otherwise pass on what an earlier row left.
        freshManager();
        // Proves that the predicate can fail. Without this check, one that is already true on a
        // fresh manager would pass whatever the reader did with the reply.
        ASSERT_FALSE(c.filled());
        bool filledAtCompletion = false;
        // Ends the whole loop when a row does not complete. The client is then most likely
        // stopped, and nothing in this test closes its dialog, so the rows after it would fail for
        // a reason that is not their own.
        ASSERT_TRUE(exchange(c, c.good, filledAtCompletion));
        EXPECT_TRUE(filledAtCompletion);
    }
}

TEST_F(HttpReadersTest, AMalformedReplyLeavesTheHoldersAsTheyWereAndEndsInTheErrorDialog)
{
    for (const ReaderCase& c : cases()) {
        // The row's main broken reply goes first, then its further ones, each through the same
        // checks. As an example of the sums among them, the login row sends coin 2147483600 with
        // two overtake rewards of 30: one would fit, both make 2147483660, which is past the int
        // limit of 2147483647.
        std::vector<std::string> replies = {c.malformed};
        replies.insert(replies.end(), c.alsoMalformed.begin(), c.alsoMalformed.end());
        for (const std::string& reply : replies) {
            // The path alone would not tell which of a row's replies failed, so the reply text is
            // part of the trace.
            SCOPED_TRACE(std::string(c.path) + " " + reply);
            // Done for each reply, not just each row. The predicates compare with a fresh manager,
            // and a part leaked by one reply would otherwise be blamed on the next.
            freshManager();
            bool filledAtCompletion = false;
            EXPECT_FALSE(exchange(c, reply, filledAtCompletion)) << "no completion for an unusable reply";
            // A false result from exchange() could also mean that the wait ran out. This makes
            // sure that the client really stopped because of the reply.
            EXPECT_TRUE(http()->isStopped());
            // The row's own check is the stricter one, asking that no part at all was stored.
            // Without it, the test can only ask that the good state is not there, which a partly
            // stored reply could still satisfy. A row with several holders should therefore bring
            // its own check.
            EXPECT_TRUE(c.untouched ? c.untouched() : !c.filled()) << "a holder shows part of the reply";
            ASSERT_NE(errorDialog(), nullptr);
            // The number in brackets tells the kinds of server error apart: 11 is shown for a
            // reply that cannot be used, while the link tests below expect 7 for an unknown link
            // result.
            EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(11)");
            // The dialog has to be gone and the client running again before the next reply is
            // tried. If closing fails, later rows would only repeat the failure, so the test ends
            // here.
            ASSERT_TRUE(closeErrorDialog());
        }
    }
}

TEST_F(HttpReadersTest, DojoInfoDefaultsWhatTheReplyLeavesOut)
{
    // An empty object is a usable reply: every dojo key is optional. This is different from a key
    // that is there with a bad value, which the table shows to be refused.
    server.on("/eventDojo/getDojoInfo", Reply(R"({})"));
    bool done = false;
    http()->reqGetDojoInfo([&](HttpData*) { done = true; }, "D1");
    ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
    ASSERT_TRUE(done);
    const DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
    // The defaults are not uniform: both levels fall back to -1, the step count to 0 and the
    // out-of-term value to 1. Code that reads these getters must treat -1 as no level, and cannot
    // take 0 as the sign of a missing value everywhere.
    EXPECT_EQ(dojo->getDojoLevelValue(), -1);
    EXPECT_EQ(dojo->getPreDojoLevel(), -1);
    EXPECT_EQ(dojo->getDojoLevelStepCount(), 0);
    EXPECT_EQ(dojo->getIsOutOfTerm(), 1);
}

TEST_F(HttpReadersTest, DojoInfoMarksTheFirstSeasonResultPresentWithItsReward)
{
    DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
    // Hides the fixture's exchange() within this test. That one needs a table row, while here only
    // the reply changes. It returns whether the completion ran, so the caller can stop before it
    // reads the result.
    const auto exchange = [this](const std::string& reply) {
        server.on("/eventDojo/getDojoInfo", Reply(reply));
        bool done = false;
        http()->reqGetDojoInfo([&](HttpData*) { done = true; }, "D1");
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        return done;
    };
    // Two season rows, with two rewards in the first. The expectations below take row D0 and its
    // commodity 502, so the second row and the second reward are passed over. Their values all
    // differ, which makes a reader that lets the last row win easy to spot.
    ASSERT_TRUE(exchange(R"({"dojoLevel":7,"dojoLevelResultList":[
        {"eventId":"D0","dojoLevel":45,"userName":"me","pictureId":3,"titleId":8,"rank":12,
         "dojoLevelRankingRewardList":[{"commodityId":502,"amount":30,"paramId":0},{"commodityId":1,"amount":1}]},
        {"eventId":"Dx","dojoLevel":1,"userName":"x","pictureId":1,"titleId":0,"rank":1}]})"));
    const DojoInfo::SeasonFinishResult& result = dojo->getDojoSeasonFinishResult();
    EXPECT_TRUE(result.flag);
    EXPECT_EQ(result.eventId, "D0");
    EXPECT_EQ(result.dojoLevel, 45);
    EXPECT_EQ(result.userName, "me");
    EXPECT_EQ(result.pictureId, 3);
    EXPECT_EQ(result.pictureIdFlg, 0) << "0 when missing";
    EXPECT_EQ(result.titleId, 8);
    EXPECT_EQ(result.rank, 12);
    EXPECT_EQ(result.reward.getCommodityId(), 502);
    EXPECT_EQ(result.reward.getAmount(), 30);
    // The current level 7 and the finished season's level 45 use the same key at different depths
    // of the reply. They must not overwrite each other.
    EXPECT_EQ(dojo->getDojoLevelValue(), 7);

}

// Sends two results through the same manager. The dojo holder is not reset in between, so the
// second reply is judged by what it does to the values of the first.
TEST_F(HttpReadersTest, DojoStageResultSetsTheRanksAndTheirDefaults)
{
    struct Case {
        const char* reply;
        int pre;
        int now;
        int steps;
    };
    // The order matters. The first row leaves 3, 4 and 2 in the holder, and the empty reply must
    // then turn them into -1, -1 and 0. Swapped, the second row would pass on a fresh holder even
    // if the reader skipped missing keys.
    const std::vector<Case> results = {
        {R"({"preDojoLevel":3,"nowDojoLevel":4,"dojoLevelStepCount":2})", 3, 4, 2},
        {R"({})", -1, -1, 0},
    };
    for (const Case& c : results) {
        SCOPED_TRACE(c.reply);
        server.on("/eventDojo/dojoStagePlayResult", Reply(c.reply));
        bool done = false;
        StageResultParams result;
        // The dojo result is the result of an event map, so the request carries the event it was
        // played in.
        result.eventId = "D1";
        http()->reqSetPlayStageResult([&](HttpData*) { done = true; }, MapInfo::DOJO, false, result);
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        ASSERT_TRUE(done);
        const DojoInfo* dojo = GameManager::getInstance()->getDojoInfo();
        EXPECT_EQ(dojo->getPreDojoLevel(), c.pre);
        EXPECT_EQ(dojo->getDojoLevelValue(), c.now);
        EXPECT_EQ(dojo->getDojoLevelStepCount(), c.steps);
    }
}

TEST_F(HttpReadersTest, StagePlayKeepsTheSequenceAndTheEventStage)
{
    struct Case {
        const char* reply;
        int64_t seq;
        int stageId;
    };
    // Three reply shapes on one route, each with its own key for the play sequence: stagePlaySeq,
    // eventStagePlaySeq and dinnerStagePlaySeq. All end up in the same field. Only the event reply
    // names a stage, 501, and that replaces the stage asked for. The other two keep 10101.
    const std::vector<Case> plays = {
        {R"({"stagePlaySeq":77})", 77, 10101},
        {R"({"eventStagePlaySeq":78,"eventStageId":501})", 78, 501},
        {R"({"dinnerStagePlaySeq":79})", 79, 10101},
    };
    for (const Case& c : plays) {
        SCOPED_TRACE(c.reply);
        StageInfo* stages = GameManager::getInstance()->getStageInfo();
        // Set again for each reply, since the event row leaves 501 behind. Without it, the dinner
        // row would start from that stage and its expected 10101 would fail.
        stages->setCurrentStageId(10101);
        server.on("/stagePlay/stagePlay", Reply(c.reply));
        bool done = false;
        StagePlayParams params;
        params.stageId = 10101;
        http()->reqStagePlay([&](HttpData*) { done = true; }, params);
        ASSERT_TRUE(stepUntil([&] { return done; }));
        EXPECT_EQ(stages->getStagePlaySeq(), c.seq);
        EXPECT_EQ(stages->getCurrentStageId(), c.stageId);
    }
}

TEST_F(HttpReadersTest, ALetThroughCodeCarriesNothingToTheHolders)
{
    // The second argument is the result code sent with the body. The body is well formed and would
    // unlock map 100006 under a success code, so the final check depends on the code alone.
    server.on("/dinner/dinnerMapUnlock", Reply(R"({"lastUnlockedDinnerMapId":100006})", 10028));
    int code = 0;
    // This code does not stop the client: the completion runs and finds the code in
    // systemResultCode. A completion therefore cannot take its own call as proof that the holders
    // were updated, and has to look at the code.
    http()->reqDinnerMapUnlock([&](HttpData* data) { code = data->systemResultCode; }, 100006, 2);
    ASSERT_TRUE(stepUntil([&] { return code != 0; }));
    EXPECT_EQ(code, 10028);
    EXPECT_FALSE(GameManager::getInstance()->getDinnerInfo()->isUnlockedMap(100006));
}

TEST_F(HttpReadersTest, ArraysManyRepliesCarryAreReadWhateverTheOperation)
{
    // The handshake has no use of its own for an event list, which is the point: such shared
    // arrays are picked up from whatever reply they arrive in.
    server.on("/handshake/handshake",
              Reply(R"({"eventList":[{"eventId":"E9","eventSubId":1,"type":4,"startDate":1,"endDate":2,)"
                    R"("reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":0}],)"
                    R"("offerWallEventList":[{"offerWallEventSeq":3,"startDate":1,"endDate":4102412400000}]})"));
    bool done = false;
    http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_NE(events()->getEventData("E9"), nullptr);

    // A malformed shared array is left as it was and does not fail the exchange.
    server.on("/handshake/handshake", Reply(R"({"eventList":{"eventId":"E10"}})"));
    done = false;
    http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
    EXPECT_TRUE(done);
    // E9 came with the first handshake and is still held, so the refused list neither cleared the
    // events nor added E10. This is the lenient side of the readers. In the table, a bad list in
    // an operation's own reply stops the client instead.
    EXPECT_NE(events()->getEventData("E9"), nullptr);
    EXPECT_EQ(events()->getEventData("E10"), nullptr);
}

TEST_F(HttpReadersTest, AGiftListWithACountOutOfRangeIsLeftAsItWas)
{
    // Another reply's gift list is read leniently and never takes such a count; the exchange goes on. (The gift
    // box list's own reply makes it malformed: the table above.)
    const auto send = [this](const std::string& number) {
        // The number is pasted in as bare JSON, not as a string. The reader therefore meets a real
        // numeric value of -1 or 2147483648 and has to refuse it for its range, not for its type.
        server.on("/handshake/handshake",
                  Reply(R"({"giftList":[{"giftboxSeq":5,"commodityId":101,"number":)" + number + "}]}"));
        bool done = false;
        http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        EXPECT_TRUE(done);
    };
    PlayerInfo* gifts = GameManager::getInstance()->getPlayerInfo();
    // Puts a gift with count 3 in place first. The rounds below can then tell a list that was left
    // alone from one that was emptied or overwritten.
    send("3");
    ASSERT_NE(gifts->getGiftboxData(5), nullptr);
    for (const char* number : {"-1", "2147483648"}) {
        SCOPED_TRACE(number);
        send(number);
        ASSERT_NE(gifts->getGiftboxData(5), nullptr);
        // Still the count of the first list. Had 2147483648 been narrowed to an int, it would
        // typically show as a negative number here, and an emptied list would already have failed
        // the null check above.
        EXPECT_EQ(gifts->getGiftboxData(5)->getNumber(), 3);
    }
    gifts->clearGiftboxData();
}

TEST_F(HttpReadersTest, PurchaseRecoveryRefillsTheRecoveryLinesAndLetsRefusalsThrough)
{
    // Two products with different status values. Both are expected as lines, so the status does
    // not filter them at this point.
    server.on("/purchase/recoveryPurchaseForGoogle",
              Reply(R"({"recoveryList":[{"productId":"ruby1","status":1},{"productId":"ruby2","status":0}]})"));
    bool done = false;
    http()->reqRecoveryPurchaseReciptForGoogle([&](HttpData*) { done = true; }, {});
    ASSERT_TRUE(stepUntil([&] { return done; }));
    // Held by value, so the count checked here does not change when the refused requests below
    // run.
    const auto lines = IAPManager::getInstance()->getAndroidRecoveryTransactionInfoes();
    ASSERT_EQ(lines.size(), 2u);

    // A refused recovery or verification reaches the caller, who drops the pending purchase.
    for (const char* path : {"/purchase/recoveryPurchaseForGoogle", "/purchase/verifyPurchaseReceipt"}) {
        SCOPED_TRACE(path);
        // An empty body with code 30001. The same code is tried on recovery and on verification,
        // since both have to hand a refusal to their caller.
        server.on(path, Reply("{}", 30001));
        int code = 0;
        if (std::string(path) == "/purchase/verifyPurchaseReceipt")
            http()->reqVerifyPurchaseReceipt([&](HttpData* data) { code = data->systemResultCode; }, "T1", "R", "S", 0,
                                             false);
        else
            http()->reqRecoveryPurchaseReciptForGoogle([&](HttpData* data) { code = data->systemResultCode; }, {});
        // Also ends when the client stops. If the refusal were treated as a general error, the
        // next check would then fail at once with code 0, without waiting any longer.
        ASSERT_TRUE(stepUntil([&] { return code != 0 || http()->isStopped(); }));
        EXPECT_EQ(code, 30001);
        // The caller is the one who reacts to the refusal, so the player must not get the general
        // error dialog on top of it.
        EXPECT_EQ(errorDialog(), nullptr);
    }
    // A refused recovery brought no list, and the two lines of the earlier reply are still there.
    // An empty body under such a code must not be read as an empty recovery list.
    EXPECT_EQ(IAPManager::getInstance()->getAndroidRecoveryTransactionInfoes().size(), 2u);
}

} // namespace

namespace {

// Starts from a known session, token OLD-TOKEN and player P1. Each test can then tell a reply that
// stored nothing from one that stored a new value, which an empty token would not show as clearly.
class HttpLoginReadersTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::getInstance()->setToken("OLD-TOKEN");
        GameManager::getInstance()->setMyPlayerId("P1");
    }
    static GameManager* manager() { return GameManager::getInstance(); }
};

TEST_F(HttpLoginReadersTest, AnUnknownLinkResultOrAMissingTokenStoresNothing)
{
    // An unknown result is the data-link error; a link reply without its token leaves the forced link pending.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"linkResult":3,"token":"NEW-TOKEN"})", "LS_MSG_SERVER_ERROR\n(7)"},
        {R"({"linkResult":1})", "LS_MSG_SERVER_ERROR\n(11)"},
    };
    // The first reply does carry a token, yet its linkResult of 3 is unknown, so the token must
    // not be taken. The second has a known result but no token. They end in different messages, 7
    // and 11, which shows that the two causes are told apart.
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        server.on("/login/linkProvider", Reply(reply));
        // Set before each request because the check below is about keeping it. While it stays set,
        // the link is still to be done, and a failed reply must not clear it.
        manager()->setForceLinking(true);
        bool ran = false;
        http()->reqLinkProvider([&](HttpData*) { ran = true; });
        ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
        EXPECT_FALSE(ran);
        EXPECT_EQ(manager()->getToken(), "OLD-TOKEN");
        EXPECT_TRUE(manager()->isForceLinking());
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), message);
        // Waits until the game is back at the title screen, not just until the dialog has gone.
        // The next round would otherwise send its request in the middle of the change.
        ASSERT_TRUE(closeErrorDialogAndWaitForTitle());
        // The trip to the title lies between the rounds, so the starting token is put back for the
        // next comparison instead of relying on what the restart leaves.
        manager()->setToken("OLD-TOKEN");
    }
}

TEST_F(HttpLoginReadersTest, LinkResultsOneAndTwoStoreTheTokenAndOnlyOneUpdatesFriendsAndProvider)
{
    // Captures both update events for the whole test. It is cleared in each round, so the counts
    // below belong to one link result.
    engine::testing::CustomEventCapture events({EventName::EVENT_UPDATE_FRIEND, EventName::EVENT_UPDATE_PROVIDER});
    // Each pair is a link result and how often each event is expected. Both results store the
    // token and end the forced link, and only result 1 also tells listeners that the friends and
    // the provider have changed.
    const std::vector<std::pair<int, int>> results = {{1, 1}, {2, 0}};
    for (const auto& [linkResult, updates] : results) {
        SCOPED_TRACE(linkResult);
        events.clear();
        manager()->setForceLinking(true);
        // Puts the link result into the token as well, so result 1 answers with T1 and result 2
        // with T2. The second round therefore cannot pass on the token that the first one stored.
        server.on("/login/linkProvider",
                  Reply(R"({"linkResult":)" + std::to_string(linkResult) + R"(,"token":"T)" +
                        std::to_string(linkResult) + R"("})"));
        bool ran = false;
        http()->reqLinkProvider([&](HttpData*) { ran = true; });
        ASSERT_TRUE(stepUntil([&] { return ran; }));
        EXPECT_EQ(manager()->getToken(), "T" + std::to_string(linkResult));
        EXPECT_FALSE(manager()->isForceLinking());
        EXPECT_EQ(events.count(EventName::EVENT_UPDATE_FRIEND), updates);
        EXPECT_EQ(events.count(EventName::EVENT_UPDATE_PROVIDER), updates);
    }
}

TEST_F(HttpLoginReadersTest, LoginStoresTheSessionAndRemembersALinkError)
{
    server.on("/login/login", Reply(R"({"token":"T-LOGIN","playerId":"P42"})"));
    // Starts at -1 because 0 is the success code the wait looks for. A start value of 0 would end
    // the wait before any reply had come.
    int code = -1;
    http()->reqLogin([&](HttpData* data) { code = data->systemResultCode; }, "KEY", "NONE", "");
    ASSERT_TRUE(stepUntil([&] { return code == 0; }));
    EXPECT_EQ(manager()->getToken(), "T-LOGIN");
    EXPECT_EQ(manager()->getMyPlayerId(), "P42");
    EXPECT_FALSE(manager()->isLoginResultErrConnect());

    // The reply has code 80003 and no session. The completion still gets the code, and the manager
    // remembers that the login met a link error, while token T-LOGIN from the first login stays in
    // use.
    server.on("/login/login", Reply(R"({})", 80003));
    code = -1;
    http()->reqLogin([&](HttpData* data) { code = data->systemResultCode; }, "KEY", "GOOGLE", "g");
    ASSERT_TRUE(stepUntil([&] { return code == 80003; }));
    EXPECT_TRUE(manager()->isLoginResultErrConnect());
    EXPECT_EQ(manager()->getToken(), "T-LOGIN") << "a let-through code stores nothing";
    // Starting a forced link clears the remembered error. Code that wants to show the error has to
    // read it before it sets the flag.
    manager()->setForceLinking(true);
    EXPECT_FALSE(manager()->isLoginResultErrConnect());
}

TEST_F(HttpLoginReadersTest, ALoginReplyWithoutATokenIsUnusable)
{
    // The account deletion answers with a new session, so its reply follows the rules of a login
    // reply. Without a token the client stops, and the new player id P2 is not taken either: the
    // session changes as a whole or not at all.
    server.on("/login/deleteAccount", Reply(R"({"playerId":"P2"})"));
    bool ran = false;
    http()->reqDeleteAccount([&](HttpData*) { ran = true; });
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(manager()->getMyPlayerId(), "P1");
}

} // namespace

namespace {

// Reads a reply fixture as one string. A file that cannot be opened gives an empty string and no
// error, so a caller should check the text or what it leads to before drawing conclusions from an
// exchange.
std::string fixture(const std::string& name)
{
    std::ifstream file(pomutest::sourcePath("tests/fixtures/Data/replies/" + name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Same start as the reader fixture, a token and empty player data, for replies whose effect is
// checked over several holders or over more than one exchange.
class HttpHolderRepliesTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::getInstance()->setToken("T");
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    }
    static GameManager* manager() { return GameManager::getInstance(); }
};

TEST_F(HttpHolderRepliesTest, HolderFixturesReachTheirHoldersThroughTheirOperations)
{
    // A shorter row than ReaderCase: the reply comes from a file and there is no broken twin. The
    // predicates ask for entries that are known to be in those files, such as friend p2 or six
    // login bonus rows.
    struct Case {
        const char* path;
        const char* file;
        std::function<void(const HttpData::Callback&)> call;
        std::function<bool()> filled;
    };
    const std::vector<Case> cases = {
        {"/friend/friendList", "friend_list.json", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqFriendList(d); },
         [] { return manager()->getFriendInfo()->getFriendData("p2") != nullptr; }},
        {"/giftbox/getGiftBoxList", "gift_box_list.json",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetGiftBoxList(d); },
         [] { return !manager()->getPlayerInfo()->getGiftList().empty(); }},
        {"/commodity/getGachaLineup", "gacha_lineup.json",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetGachaLineup(d); },
         [] { return !manager()->getGachaInfo()->getGachaLineupDataList().empty(); }},
        {"/player/loginBonus", "login_bonus.json", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLoginBonus(d); },
         [] { return manager()->getNoticeInfo()->getLoginBonusDataList().size() == 6; }},
        {"/rolling/drawLotsRolling", "penalty_and_rolling.json",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDrawLotsRolling(d); },
         [] { return manager()->getPlayerInfo()->getRollingResult().size() == 2; }},
        {"/activity/getPomuActivityInfo", "pomu_activity_info.json",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPomuActivityInfo(d); },
         [] {
             return manager()->getPomukatuInfo()->getPomukatuLineUpList().size() == 3 &&
                    manager()->getMyPlayerData()->getPomuActivityId() == 3;
         }},
        {"/mission/powerDaily/getPowerDailyMissionIdList", "mission_progress.json",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPowerDailyMissionIdList(d); },
         [] {
             return manager()->getMissionInfo()->getPowerDailyMissionIdList().size() == 2 &&
                    manager()->getBeginnerMissionInfo()->getBeginnerMissionProgressData(1) != nullptr &&
                    manager()->getMissionInfo()->getEventPowerDailyMissionData(1) != nullptr;
         }},
    };
    // Line-ups are kept for the gachas of the master data only.
    rapidjson::Document master;
    // Loaded once and ahead of the loop. This test keeps one manager for all rows, so the master
    // stays in place until the line-up row needs it, and no row may delete the manager.
    master.Parse(R"({"masterVersion":"1","masterData":{"MastGacha":[{"gachaId":11,"gachaType":1}]}})");
    ASSERT_TRUE(manager()->setMaster(master));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string body = fixture(c.file);
        // A fixture that is missing or empty is reported here, in place of a puzzling failure in
        // the reader.
        ASSERT_FALSE(body.empty());
        server.on(c.path, Reply(body));
        bool filled = false;
        bool done = false;
        c.call([&](HttpData*) {
            // Taken while the completion runs, so the row fails if the holder is filled only
            // afterwards.
            filled = c.filled();
            done = true;
        });
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        EXPECT_TRUE(done);
        EXPECT_TRUE(filled);
    }
}

TEST_F(HttpHolderRepliesTest, ArraysAnyReplyCarriesReachTheirHolders)
{
    // Fixes the clock the plans are compared with. The first plan starts at 1700000000000 and is
    // past. The second starts at 1800000600000, which is 600000 ms or ten minutes ahead, so it is
    // the one announced. With the real time, the result would change from day to day.
    server.setServerTime(int64_t(1'800'000'000'000));
    server.on("/handshake/handshake",
              Reply(R"({"maintenancePlanList":[{"startDate":1700000000000},{"startDate":1800000600000}],)"
                    R"("penaltyList":[{"penaltyType":2,"endDate":1900000000000}],)"
                    R"("packSaleList":[{"packSaleId":"S1","purchaseId":12,"startDate":1,"endDate":2,"limitCount":1}],)"
                    R"("playerToPlayerSend":[{"playerId":"p2","sendType":4,"mapId":0}]})"));
    bool done = false;
    http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_EQ(manager()->getNoticeInfo()->getMaintenanceNoticeTime(), 1'800'000'600'000) << "the first future plan";
    EXPECT_EQ(manager()->getPlayerInfo()->getPenaltyStatus(), 2);
    ASSERT_NE(manager()->getPurchaseProductInfo()->getPackSaleData("S1"), nullptr);

    // The same pack sale in the next reply updates it; it does not pile up.
    done = false;
    // Sends the handshake again without registering a new reply, as the server keeps answering
    // this path with the same body.
    http()->reqHandshake([&](HttpData*) { done = true; }, false, false);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_EQ(manager()->getPurchaseProductInfo()->getPackSaleDataList().size(), 1u);
}

TEST_F(HttpHolderRepliesTest, AChangedFriendListReachesTheFriendHolderWhichTellsThePlayerInstead)
{
    // A code of its own handling, not a broken reply. The friend holder knows that 50007 means the
    // friend list has changed, so it shows its own dialog and the client keeps running.
    server.on("/friend/presentClover", Reply("{}", 50007));
    bool ran = false;
    // Sent through the holder and not through http(), since the special treatment of the code is
    // the holder's. The callback given here must not run, because no clover was sent.
    manager()->getFriendInfo()->reqPresentClover("p2", [&] { ran = true; });
    ASSERT_TRUE(stepUntil([&] { return errorDialog() != nullptr || http()->isStopped(); }));
    EXPECT_FALSE(http()->isStopped()) << "50007 is no client error";
    EXPECT_FALSE(ran);
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_UPDATED_FRIEND_LIST");
    EXPECT_EQ(errorDialog()->getTitle(), "LS_TEXT_PRESENT_CLOVER");
    // Closing it reloads the friend list.
    ASSERT_TRUE(closeErrorDialog());
    // The count is exactly one: closing the dialog asks for the list a single time. The message is
    // what starts the reload, so a change that hides the dialog would also leave the old list in
    // place.
    ASSERT_TRUE(stepUntil([&] { return server.requestCount("/friend/friendList") == 1; }));
}

TEST_F(HttpHolderRepliesTest, APurchaseReplyUpdatesMyCurrenciesAndItemsBeforeTheCompletion)
{
    engine::testing::CustomEventCapture events(
        {EventName::EVENT_UPDATE_RUBY, EventName::EVENT_UPDATE_COIN, EventName::EVENT_UPDATE_ITEM});
    PlayerData* me = manager()->getMyPlayerData();
    // An item the reply will not mention. It shows at the end that the item list is merged into
    // the held items and does not replace them.
    me->setItemNum(302, 9);
    server.on("/commodity/buyCommodity",
              Reply(R"({"clover":5,"ruby":100,"freeRuby":20,"coin":3000,"unlimitedCloverEndTime":1900000000000,)"
                    R"("itemData":[{"commodityId":301,"number":4}]})"));
    // The initial -1 also marks that the completion has not run yet, as a real count cannot be
    // negative. Counting inside the completion is what proves the order. Counted later, events
    // sent after it would be included.
    int eventsAtCompletion = -1;
    http()->reqBuyCommodity([&](HttpData*) { eventsAtCompletion = static_cast<int>(events.records().size()); }, 101,
                            false);
    ASSERT_TRUE(stepUntil([&] { return eventsAtCompletion >= 0; }));
    EXPECT_EQ(eventsAtCompletion, 3) << "the three update events go out before the completion";
    EXPECT_EQ(me->getClover(), 5);
    // The total is the sum of both kinds, 100 paid and 20 free. The reply's ruby key alone is the
    // paid part, as the next check shows.
    EXPECT_EQ(me->getRuby(), 120);
    EXPECT_EQ(me->getPaidRuby(), 100);
    EXPECT_EQ(me->getCoin(), 3000);
    EXPECT_EQ(me->getItemNum(301), 4);
    EXPECT_EQ(me->getItemNum(302), 9) << "items the reply does not name keep their count";

    // A malformed item list stores nothing of the reply.
    server.on("/commodity/buyCommodity", Reply(R"({"coin":1,"itemData":{"commodityId":301}})"));
    // The request may be sent without a completion. The wait below then has only the stopped
    // client to look at.
    http()->reqBuyCommodity(nullptr, 101, false);
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    // The coin of 1 stands before the broken item list and was readable. Keeping 3000 shows that
    // the list was checked before the coin was stored.
    EXPECT_EQ(me->getCoin(), 3000);
}

TEST_F(HttpHolderRepliesTest, AnAdministratorMessageListAloneReplacesItsBannersWithoutDoublingThem)
{
    // Returns the numbers in the order the holder keeps them, so the comparison below covers the
    // order as well as the contents.
    const auto bannerNumbers = [] {
        std::vector<int> numbers;
        for (const auto& banner : manager()->getNoticeInfo()->getBannerDataList())
            numbers.push_back(banner->getBannerNo());
        return numbers;
    };
    const std::vector<std::string> replies = {
        R"({"infoBannerList":[{"infoBannerNo":1}],"adminMessageList":[{"messageGroupSeq":4,"messageText":"a"}]})",
        R"({"adminMessageList":[{"messageGroupSeq":4,"messageText":"b"}]})",
        R"({"adminMessageList":[{"messageGroupSeq":5,"messageText":"c"}]})",
    };
    // A message's banner has its sequence negated as its number, and it stands before the ordinary
    // banner 1. The second reply repeats message 4, which must not give -4, -4, 1. The third
    // brings message 5, so -4 goes and -5 comes. Replies without an infoBannerList leave banner 1
    // alone.
    const std::vector<std::vector<int>> shown = {{-4, 1}, {-4, 1}, {-5, 1}};
    for (size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(replies[i]);
        server.on("/news/getInfoBannerList", Reply(replies[i]));
        bool done = false;
        http()->reqGetInfoBannerList([&](HttpData*) { done = true; });
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        ASSERT_TRUE(done);
        EXPECT_EQ(bannerNumbers(), shown[i]);
        EXPECT_EQ(manager()->getNoticeInfo()->getAdminMessageDataList().size(), 1u);
    }
}

TEST_F(HttpHolderRepliesTest, GiftsReceivedAreTheRequestedOnesTheServerDidNotRefuse)
{
    // Loads a real gift box first, as a receipt names gifts by sequence and is matched against the
    // gifts already held.
    server.on("/giftbox/getGiftBoxList", Reply(fixture("gift_box_list.json")));
    bool done = false;
    http()->reqGetGiftBoxList([&](HttpData*) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }));
    const auto& gifts = manager()->getPlayerInfo()->getGiftList();
    ASSERT_GE(gifts.size(), 2u);
    // The sequences are copied out as numbers now. The gift list is a live reference into the
    // holder, and the receipt below may change what stands at these positions.
    const uint64_t first = gifts[0]->getGiftboxSeq();
    const uint64_t second = gifts[1]->getGiftboxSeq();

    // The reply says only which gift was refused. It does not list the ones that were given.
    server.on("/giftbox/getGift",
              Reply(R"({"giftErrorList":[{"giftboxSeq":)" + std::to_string(second) + R"(,"errorCode":26}]})"));
    done = false;
    http()->reqGetGift([&](HttpData*) { done = true; }, {first, second}, 0);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    const auto& received = manager()->getPlayerInfo()->getReceivedGiftList();
    // Worked out from the request: first and second were asked for and second was refused, so
    // first remains. The refused one has to be found in a list of its own, so the player can be
    // told about it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->getGiftboxSeq(), first);
    const GiftboxFailData* refused = manager()->getPlayerInfo()->getReceiveFailGiftData(second);
    ASSERT_NE(refused, nullptr);

    // A receipt that also carries the box keeps the gift it received until the gift list has shown it.
    const uint64_t third = gifts.size() > 2 ? gifts[2]->getGiftboxSeq() : first;
    // The reply also carries a gift list with an unknown gift 9999. Taking it in would replace the
    // box while the received gift is still to be shown, so it is left aside, and the last check
    // finds no such gift.
    server.on("/giftbox/getGift", Reply(R"({"giftList":[{"giftboxSeq":9999}]})"));
    done = false;
    http()->reqGetGift([&](HttpData*) { done = true; }, {third}, 0);
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_FALSE(manager()->getPlayerInfo()->getReceivedGiftList().empty());
    EXPECT_EQ(manager()->getPlayerInfo()->getGiftboxData(9999), nullptr);
}

TEST_F(HttpHolderRepliesTest, WebStoreGiftsAreReceivedAtOnce)
{
    PlayerData* me = manager()->getMyPlayerData();
    // The amount appears twice, as the new ruby total and as a gift row. The row goes straight to
    // the received gifts, with no receipt request in between, and the total is what my paid rubies
    // are set to, so the 50 is not added a second time.
    server.on("/giftbox/getWebChargeGift",
              Reply(R"({"ruby":50,"webChargeGiftList":[{"giftboxSeq":77,"type":1,"commodityId":102,"number":50}]})"));
    bool done = false;
    http()->reqGetWebChargeGift([&](HttpData*) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }));
    const auto& received = manager()->getPlayerInfo()->getReceivedGiftList();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->getGiftboxSeq(), 77u);
    EXPECT_EQ(received[0]->getNumber(), 50);
    EXPECT_EQ(me->getPaidRuby(), 50);

    // Nothing bought: nothing received; a row without its sequence is unusable.
    manager()->getPlayerInfo()->clearReceivedGiftList();
    // An empty reply is the normal answer when nothing was bought. The received list is cleared
    // just before, because it would otherwise still show gift 77.
    server.on("/giftbox/getWebChargeGift", Reply("{}"));
    done = false;
    http()->reqGetWebChargeGift([&](HttpData*) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_TRUE(manager()->getPlayerInfo()->getReceivedGiftList().empty());
    server.on("/giftbox/getWebChargeGift", Reply(R"({"webChargeGiftList":[{"commodityId":102}]})"));
    done = false;
    http()->reqGetWebChargeGift([&](HttpData*) { done = true; });
    // Here the stop is the expected end, so the wait accepts both outcomes and the check after it
    // decides. The row has a commodity but no sequence, and a gift without one could not be told
    // from others.
    ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
    EXPECT_FALSE(done);
    EXPECT_TRUE(manager()->getPlayerInfo()->getReceivedGiftList().empty());
}

} // namespace

namespace {

// Base for tests of replies that change my own records. The draw, name, garden and festival
// fixtures below derive from it for its exchange helper, so a change to SetUp reaches them as
// well.
class HttpPlayerRepliesTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::getInstance()->setToken("T");
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
    }
    static GameManager* manager() { return GameManager::getInstance(); }
    static PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

    // Serves the reply on the path, runs the request to its completion.
    void exchange(const char* path, const std::string& reply, const std::function<void(const HttpData::Callback&)>& call)
    {
        // For replies that must succeed. A stop fails the assertion, so tests of unusable replies
        // cannot use this helper and do their own waiting. The assertion leaves the helper only:
        // the calling test goes on and its later checks run too.
        server.on(path, Reply(reply));
        bool done = false;
        call([&](HttpData*) { done = true; });
        ASSERT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        ASSERT_TRUE(done) << path;
    }
};

TEST_F(HttpPlayerRepliesTest, PlayerRepliesReachMyRecords)
{
    // Not cleared between the rows, so the counts below are totals since the start of the test.
    engine::testing::CustomEventCapture events({EventName::EVENT_ADD_CLOVER_BY_TAPJOY, EventName::EVENT_UPDATE_USER_NAME,
                                                EventName::EVENT_UPDATE_POMUKATU_TICKET});
    struct Case {
        const char* path;
        std::string reply;
        std::function<void(const HttpData::Callback&)> call;
        std::function<bool()> stored;
    };
    // The rows run in order on one manager and build on each other. The second video bonus has
    // giftBoxFlag set and updates the clover to 5, yet the event count stays at 1. The same map
    // key sent twice still counts once, and the second activity reply raises no event because the
    // count of 9 did not change. Reordering or removing a row changes what the next one proves.
    const std::vector<Case> cases = {
        {"/tapjoy/movieBonus", R"({"clover":4,"nextCloverRecoveryTime":1900000000000})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqTapjoyMovieBonus(0, d); },
         [&] { return me()->getClover() == 4 && events.count(EventName::EVENT_ADD_CLOVER_BY_TAPJOY) == 1; }},
        {"/tapjoy/movieBonus", R"({"clover":5,"giftBoxFlag":1})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqTapjoyMovieBonus(0, d); },
         [&] { return me()->getClover() == 5 && events.count(EventName::EVENT_ADD_CLOVER_BY_TAPJOY) == 1; }},
        {"/tapjoy/mapMovieBonus", R"({"commodityId":201,"amount":3})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapMovieBonus(0, d); },
         [] { return manager()->getMapVideoCommodityId() == 201 && manager()->getMapVideoAmount() == 3; }},
        {"/tapjoy/mapUnlockKeyMovieBonus", R"({"mapUnlockKey":{"mapId":4,"playerId":"","giftboxSeq":0}})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapUnlockKeyMovieBonus(0, d, 4); },
         [] { return me()->getMapUnlockKeyCount(4) == 1; }},
        {"/tapjoy/mapUnlockKeyMovieBonus", R"({"mapUnlockKey":{"mapId":4,"playerId":"","giftboxSeq":0}})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapUnlockKeyMovieBonus(1, d, 4); },
         [] { return me()->getMapUnlockKeyCount(4) == 1; }},
        // A dinner map's video brings a material: its map's count, never a world key.
        {"/tapjoy/dinnerMapUnlockKeyMovieBonus",
         R"({"dinnerMapUnlockMaterialCountList":[{"mapId":100002,"count":2}],
             "mapUnlockKey":{"mapId":5,"playerId":"","giftboxSeq":0}})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDinnerMapUnlockKeyMovieBonus(0, d, 100002); },
         [] {
             // The reply holds both a material count and a world key. Only the material may be
             // taken for a dinner map, so map 5 must still have no key.
             return DinnerInfo::getInstance()->getMapUnlockMaterialCount(100002) == 2 &&
                    me()->getMapUnlockKeyCount(5) == 0;
         }},
        {"/player/setUserName", R"({"userName":"Pomu","inviteDataList":[{"eventId":"I1","playerId":"p9","playerName":"Nao"}]})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqSetUserName(d, "Pomu"); },
         [&] {
             // One reply reaches three places: my name, the event that announces it, and the list
             // of players who invited me.
             return me()->getUserName() == "Pomu" && events.count(EventName::EVENT_UPDATE_USER_NAME) == 1 &&
                    manager()->getFriendInviteInfo()->getInvitedMeData("p9") != nullptr;
         }},
        {"/pomu/pomuDeckSave", R"({"pomuDeckList":[{"deckNo":1,"myPomuIdList":[3,4],"backgroundId":9}]})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqPomuDeckSave(d, 1, {3, 4}, 9); },
         [] {
             const PomuDeckData* deck = me()->getPomuDeckData(1);
             return deck && deck->backgroundId == 9 && deck->pomuIdList == std::vector<int>({3, 4});
         }},
        {"/pomu/levelUpPomu", R"({"coin":40,"playerPomu":[{"pomuId":7,"level":3}]})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLevelUpPomu(d, 7, false); },
         [] { return me()->getCoin() == 40 && me()->getPlayerPomuData(7) && me()->getPlayerPomuData(7)->level == 3; }},
        {"/activity/getPomuActivityInfo", R"({"pomuActivityId":5,"ticketCount":9})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPomuActivityInfo(d); },
         [&] { return me()->getTicketCount() == 9 && events.count(EventName::EVENT_UPDATE_POMUKATU_TICKET) == 1; }},
        {"/activity/getPomuActivityInfo", R"({"pomuActivityId":5,"ticketCount":9})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGetPomuActivityInfo(d); },
         [&] { return events.count(EventName::EVENT_UPDATE_POMUKATU_TICKET) == 1; }},
        {"/mission/daily/lot", R"({"dailyMissionProgress":{"dailyMissionLotSeq":88,"dailyMissionId":3,"count":5}})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLot(d); },
         [] { return me()->getDailyMissionData().dailyMissionLotSeq == 88; }},
        {"/mission/daily/lot", R"({"dinnerDailyMissionProgress":[{"dailyMissionLotSeq":91,"dailyMissionId":4}]})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqLot(d); },
         [] {
             // Dinner missions are held apart from the daily mission, and the argument true
             // selects them. The sequence 88 of the row before has to survive, which catches a
             // reader that writes both into one record.
             return me()->getDailyMissionData(true).dailyMissionLotSeq == 91 &&
                    me()->getDailyMissionData().dailyMissionLotSeq == 88;
         }},
        {"/dinner/dinnerBuyCommodity", R"({"dinnerTicketCnt":6,"ruby":10,"freeRuby":5})",
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDinnerBuyCommodity(d, 6000, false); },
         [] { return me()->getDinnerTicket() == 6 && me()->getRuby() == 15 && me()->getFreeRuby() == 5; }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is part of the trace because several rows share a path.
        SCOPED_TRACE(std::to_string(i) + " " + cases[i].path);
        exchange(cases[i].path, cases[i].reply, cases[i].call);
        EXPECT_TRUE(cases[i].stored());
    }
}

TEST_F(HttpPlayerRepliesTest, ABoardGamePurchaseKeepsTheBoardItemsAndTheStopStage)
{
    // Set by hand, since this fixture does not do it. The purchase request takes neither the map
    // kind nor the event as an argument.
    manager()->getGameData()->setLastMapType(MapInfo::SUGOROKU);
    manager()->getGameData()->setLastEventId("S1");
    exchange("/eventSugoroku/sugorokuBuyCommodity",
             R"({"coin":70,"sugorokuItemList":[{"commodityId":7001,"amount":2}],"stopStageStatus":1})",
             [](const HttpData::Callback& d) {
                 HttpInfo::getInstance()->reqSugorokuBuyCommodity(d, 7001, HttpInfo::DiscountFlag::OFF, 0);
             });
    const SugorokuData& board = manager()->getSugorokuInfo()->getSugorokuData();
    // The item list, the stop stage status and the coin come in one reply but belong to the board
    // and to my data. The pointer is asserted first, as a missing item means the reply did not
    // reach the board at all.
    ASSERT_NE(board.getSugorokuItemData(7001), nullptr);
    EXPECT_EQ(board.getStopStageStatus(), 1);
    EXPECT_EQ(me()->getCoin(), 70);
}

TEST_F(HttpPlayerRepliesTest, ABoardGamePurchaseTellsTheBoardItsItemsAndABoardResultKeepsItsWinnings)
{
    manager()->getGameData()->setLastMapType(MapInfo::SUGOROKU);
    manager()->getGameData()->setLastEventId("S1");
    engine::testing::CustomEventCapture events({EventName::EVENT_UPDATE_SUGOROKU_ITEM});
    exchange("/eventSugoroku/sugorokuBuyCommodity", R"({"sugorokuItemList":[{"commodityId":7000,"amount":3}]})",
             [](const HttpData::Callback& d) {
                 HttpInfo::getInstance()->reqSugorokuBuyCommodity(d, 7000, HttpInfo::DiscountFlag::OFF, 0);
             });
    // A single purchase reply gives a single event. Views that count items redraw on it.
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_SUGOROKU_ITEM), 1);

    StageResultParams result;
    result.eventId = "S1";
    // The board result comes after a purchase on the same manager. Its winnings go to a result
    // list and not to the pending rewards, which the last check finds empty. Merging the two lists
    // would show the rewards on the map before the play itself has been shown.
    exchange("/eventSugoroku/sugorokuStagePlayResult",
             R"({"stageClearStreak":2,"sugorokuRewardList":[{"rewardType":1,"commodityId":7000,"paramId":0,"amount":2}]})",
             [&](const HttpData::Callback& d) {
                 HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::SUGOROKU, false, result);
             });
    const SugorokuData& board = manager()->getSugorokuInfo()->getSugorokuData();
    EXPECT_EQ(board.getStageClearStreak(), 2);
    ASSERT_EQ(board.getSugorokuRewardList_result().size(), 1u);
    EXPECT_EQ(board.getSugorokuRewardList_result()[0]->getAmount(), 2);
    EXPECT_TRUE(board.getSugorokuRewardList().empty()) << "pending only once the map has shown the play";
}

} // namespace

namespace {

// The replies of a play: its start, its result on every map kind, and what any reply may carry about plays.
class HttpPlayRepliesTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        manager()->setToken("T");
        manager()->setMyPlayerData(std::make_unique<PlayerData>());
        // Results of event maps name event E1 in their parameters, and this sets the same id as
        // the last event.
        manager()->getGameData()->setLastEventId("E1");
    }
    void TearDown() override
    {
        // The video switches live in their own singleton and would outlast the game manager. They
        // are reset here so that a switch turned on by one test does not reach the next.
        resetVideoSwitches();
        GameServerTest::TearDown();
    }
    static void resetVideoSwitches()
    {
        IronSourceManager* ads = IronSourceManager::getInstance();
        ads->setIsMapReward(false);
        ads->setIsCloverReward(false);
        ads->setIsSugorokuReward(false);
    }
    static GameManager* manager() { return GameManager::getInstance(); }

    // Serves the reply on the path and runs the request; true when its completion ran.
    bool exchange(const char* path, const std::string& reply, const std::function<void(const HttpData::Callback&)>& call)
    {
        // Unlike the helper of the player fixture, this one returns the outcome and does not
        // assert it, because some tests here expect the play not to start.
        server.on(path, Reply(reply));
        bool done = false;
        call([&](HttpData*) { done = true; });
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        return done;
    }
    bool play(const std::string& reply)
    {
        // Resets the play data of the stage before each request, as a new play would. Checks after
        // a refused reply can then rely on a known starting state.
        manager()->getStageInfo()->initPrepareData(10101);
        StagePlayParams params;
        params.stageId = 10101;
        return exchange("/stagePlay/stagePlay", reply,
                        [&](const HttpData::Callback& d) { HttpInfo::getInstance()->reqStagePlay(d, params); });
    }
};

TEST_F(HttpPlayRepliesTest, AStagePlayReplyDealsTheLottedKindsAndTheAdjustStatus)
{
    // No master is loaded, so there is no stage row to limit the number of kinds, and all three
    // lotted ones count. Their order is kept as sent and not sorted.
    ASSERT_TRUE(play(R"({"stagePlaySeq":5,"lottedList":[12,4,9],"adjustStatus":1})"));
    StageInfo* stages = manager()->getStageInfo();
    EXPECT_EQ(stages->getAppearPomuId(), std::vector<int>({12, 4, 9}));
    EXPECT_EQ(stages->getPomuNum(), 3) << "no stage row: every lotted kind plays";
    EXPECT_TRUE(stages->getAdjustStatus());

    // If the new list were added to the held one, this would give 12, 4, 9, 7. The adjust status
    // is switched back as well, so nothing of the play before carries over.
    ASSERT_TRUE(play(R"({"stagePlaySeq":6,"lottedList":[7],"adjustStatus":0})"));
    EXPECT_EQ(stages->getAppearPomuId(), std::vector<int>({7})) << "a new play starts from its own list";
    EXPECT_FALSE(stages->getAdjustStatus());
}

TEST_F(HttpPlayRepliesTest, AStagePlayReplyWithAnUnusableLottedListStartsNoPlay)
{
    // Two ways to be unusable: an object in place of the list, and a list whose second entry is a
    // string. In the second the 3 is fine, so a reader that fills the list while it goes would
    // leave it behind.
    for (const char* reply : {R"({"stagePlaySeq":5,"lottedList":{"pomuId":3}})",
                              R"({"stagePlaySeq":5,"lottedList":[3,"4"]})"}) {
        SCOPED_TRACE(reply);
        // A new manager for each reply, because the sequence is compared with its initial -1. The
        // token has to be set again, since it went with the old manager.
        GameManager::deleteGameManager();
        manager()->setToken("T");
        EXPECT_FALSE(play(reply));
        EXPECT_EQ(manager()->getStageInfo()->getStagePlaySeq(), -1) << "nothing of the reply is kept";
        EXPECT_TRUE(manager()->getStageInfo()->getAppearPomuId().empty());
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(11)");
        ASSERT_TRUE(closeErrorDialog());
    }
}

TEST_F(HttpPlayRepliesTest, EveryStageResultSetsTheHighScoreTheReportAndThePlaysRewards)
{
    // Tells for each map kind which route its result uses and which optional parts it takes.
    // packSales and overtakes say whether the reply's list replaces the held one or is ignored.
    struct Kind {
        MapInfo::EMapType mapType;
        const char* path;
        bool packSales;
        bool overtakes;
    };
    // The high score, the report flag and the rewards are common to all seven kinds. Pack sales
    // are taken by all but the dinner map, and overtakes only by the normal and the dinner map. A
    // new map kind needs a row here.
    const std::vector<Kind> kinds = {
        {MapInfo::NORMAL, "/stagePlay/stagePlayResult", true, true},
        {MapInfo::EVENT, "/event/eventStagePlayResult", true, false},
        {MapInfo::DINNER, "/dinner/dinnerStagePlayResult", false, true},
        {MapInfo::FEST, "/eventFes/fesStagePlayResult", true, false},
        {MapInfo::DOJO, "/eventDojo/dojoStagePlayResult", true, false},
        {MapInfo::CRAFT, "/eventCraft/craftStagePlayResult", true, false},
        {MapInfo::SUGOROKU, "/eventSugoroku/sugorokuStagePlayResult", true, false},
    };
    // The same body goes to every route, including the parts a kind is meant to ignore. Commodity
    // 501 appears twice with another one in between, so adding up must not depend on the rows
    // being neighbours.
    const std::string reply =
        R"({"hiScoreUpdateFlg":1,"scoreReportFlg":1,)"
        R"("rewardList":[{"commodityId":501,"amount":30},{"commodityId":301,"amount":1},{"commodityId":501,"amount":20}],)"
        R"("packSaleList":[{"packSaleId":"S7","purchaseId":12,"startDate":1,"endDate":2,"limitCount":1}],)"
        R"("stageOverTakeList":[{"stageId":10101,"playerId":"p2","rewardCoin":50}]})";
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.path);
        NoticeInfo* notices = manager()->getNoticeInfo();
        StageInfo* stages = manager()->getStageInfo();
        // Every value is first set to the opposite of what the reply brings, or filled with an old
        // entry. The manager is shared by the rounds, so without this a round could pass on the
        // result of the one before.
        notices->setHiScoreUpdateFlag(false);
        manager()->getScoreCount()->setScoreReportFlag(false);
        stages->clearStageRewardList();
        stages->addStageReward(999, 1);
        notices->clearPackSaleId();
        notices->addPackSaleId("OLD");
        notices->clearOverTakeData();
        notices->addStageOvertakeData(1, "old", 5);
        StageResultParams result;
        result.eventId = "E1";
        ASSERT_TRUE(exchange(kind.path, reply, [&](const HttpData::Callback& d) {
            HttpInfo::getInstance()->reqSetPlayStageResult(d, kind.mapType, false, result);
        }));
        EXPECT_TRUE(notices->getHiScoreUpdateFlag());
        EXPECT_TRUE(manager()->getScoreCount()->getScoreReportFlag());
        // The seeded entry 999 has to be gone, and 30 + 20 gives 50 for commodity 501.
        EXPECT_EQ(stages->getStageRewardList(), (std::map<int, int>{{301, 1}, {501, 50}}))
            << "the last play's rewards only, one commodity's amounts added up";
        // For the dinner map the old id stays: its result does not even clear the list.
        EXPECT_EQ(notices->getPackSaleIdList(),
                  kind.packSales ? std::vector<std::string>{"S7"} : std::vector<std::string>{"OLD"});
        // The size is 1 in both cases, so it cannot tell them apart. The coins do: 50 comes from
        // the reply, 5 is the seeded notice that was kept.
        ASSERT_EQ(notices->getStageOvertakeDataList().size(), 1u);
        EXPECT_EQ(notices->getStageOvertakeDataList()[0]->getRewardCoin(), kind.overtakes ? 50 : 5);
    }

    // A result without them clears the flags and the rewards of the play before.
    ASSERT_TRUE(exchange("/stagePlay/stagePlayResult", "{}", [](const HttpData::Callback& d) {
        HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::NORMAL, false, {});
    }));
    // The loop ended with both flags set and two rewards held. An absent flag is therefore read as
    // false and an absent list as empty, so the next result screen does not repeat the last one.
    EXPECT_FALSE(manager()->getNoticeInfo()->getHiScoreUpdateFlag());
    EXPECT_FALSE(manager()->getScoreCount()->getScoreReportFlag());
    EXPECT_TRUE(manager()->getStageInfo()->getStageRewardList().empty());
}

TEST_F(HttpPlayRepliesTest, AnUnusableRewardListStoresNothingOfTheResult)
{
    // Seeds a reward of an earlier play. An unusable result must keep it, unlike an empty but
    // usable one, which clears the list.
    manager()->getStageInfo()->addStageReward(501, 7);
    EXPECT_FALSE(exchange("/stagePlay/stagePlayResult", R"({"hiScoreUpdateFlg":1,"rewardList":{"commodityId":501}})",
                          [](const HttpData::Callback& d) {
                              HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::NORMAL, false, {});
                          }));
    EXPECT_TRUE(http()->isStopped());
    EXPECT_FALSE(manager()->getNoticeInfo()->getHiScoreUpdateFlag());
    EXPECT_EQ(manager()->getStageInfo()->getStageRewardList(), (std::map<int, int>{{501, 7}}));
}

TEST_F(HttpPlayRepliesTest, ACraftResultKeepsItsTargetItem)
{
    StageResultParams result;
    result.eventId = "E1";
    // The two craft keys are enough on their own. The parts common to stage results are optional
    // and left out here.
    ASSERT_TRUE(exchange("/eventCraft/craftStagePlayResult", R"({"targetCraftItemId":3,"targetCraftItemCount":12})",
                         [&](const HttpData::Callback& d) {
                             HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::CRAFT, false, result);
                         }));
    EXPECT_EQ(manager()->getCraftInfo()->getTargetCraftItemId(), 3);
    EXPECT_EQ(manager()->getCraftInfo()->getTargetCraftItemCount(), 12);
}

TEST_F(HttpPlayRepliesTest, TheCompanionMissionOfAStageResultWaitsForTheMapToShowIt)
{
    // Sent by a handshake first, to give the shown count its starting value of 3.
    const std::string mission = R"({"otomoPomuMissionId":8,"currentCount":3,"otomoPomuMissionEndDate":1900000000000})";
    PomuInfo* pomus = manager()->getPomuInfo();
    // Any other reply sets the shown mission and the latest one.
    ASSERT_TRUE(exchange("/handshake/handshake", mission,
                         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqHandshake(d, false, false); }));
    EXPECT_EQ(pomus->getOtomoPomuMissionId(), 8);
    EXPECT_EQ(pomus->getOtomoPomuMissionCurrentCount(), 3);

    ASSERT_TRUE(exchange("/stagePlay/stagePlayResult", R"({"otomoPomuMissionId":8,"currentCount":5})",
                         [](const HttpData::Callback& d) {
                             HttpInfo::getInstance()->reqSetPlayStageResult(d, MapInfo::NORMAL, false, {});
                         }));
    // The stage result brings 5 but leaves the shown count at 3 and stores 5 as the count after
    // the play. The map needs both ends to move its gauge. Writing 5 to both would make the gauge
    // jump without any movement.
    EXPECT_EQ(pomus->getOtomoPomuMissionCurrentCount(), 3) << "the map moves the gauge from the shown count";
    EXPECT_EQ(pomus->getAfterOtomoPomuMissionCurrentCount(), 5);
}

TEST_F(HttpPlayRepliesTest, AnyReplyMayCarryStageRewardEventsVideoSwitchesAndTheAdsFlag)
{
    // Set beforehand because the reply's row names the map and the board switch but not this one.
    // It tells an absent key from one sent as 0.
    IronSourceManager::getInstance()->setIsCloverReward(true);
    ASSERT_TRUE(exchange(
        "/handshake/handshake",
        R"({"stageRewardEventList":[{"stageRewardEventSeq":4,"startDate":0,"endDate":4102412400000,"rewardType":1,"commodityId":501,"timesCount":2}],)"
        R"("movieManagementList":[{"mapReward":1,"sugorokuDiceReward":1}],"greeAdsRewardFlg":1,"otomoPomuDelCountDouble":1900000000000})",
        [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqHandshake(d, false, false); }));
    const StageRewardEventData* event = manager()->getStageInfo()->getValidStageRewardEventData();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getStageRewardEventSeq(), 4);
    // The reply leaves out the map kind and the reader fills in 1. The event would otherwise
    // belong to no map and not be found as valid.
    EXPECT_EQ(event->getTargetMapType(), 1) << "a missing map kind is the normal map";
    EXPECT_EQ(event->getTimesCount(), 2);
    IronSourceManager* ads = IronSourceManager::getInstance();
    EXPECT_TRUE(ads->getIsMapReward());
    EXPECT_TRUE(ads->getIsSugorokuReward());
    EXPECT_TRUE(ads->getIsCloverReward()) << "a switch the row leaves out keeps its value";
    EXPECT_TRUE(manager()->getEventInfo()->getGreeAdsRewardFlg());
    EXPECT_EQ(manager()->getPomuInfo()->getOtomoPomuDelCountDoubleDate(), 1'900'000'000'000);

    // The next list replaces the events; a malformed one is left out and fails nothing.
    ASSERT_TRUE(exchange("/handshake/handshake", R"({"stageRewardEventList":[],"greeAdsRewardFlg":0})",
                         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqHandshake(d, false, false); }));
    // An empty list is a real answer and removes the events. It differs from a reply without the
    // key or with a value that is no list.
    EXPECT_EQ(manager()->getStageInfo()->getValidStageRewardEventData(), nullptr);
    EXPECT_FALSE(manager()->getEventInfo()->getGreeAdsRewardFlg());
    ASSERT_TRUE(exchange("/handshake/handshake", R"({"stageRewardEventList":7,"movieManagementList":{"mapReward":0}})",
                         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqHandshake(d, false, false); }));
    // The refused value was an object with mapReward 0. Had it been read as a row, the switch
    // would now be off.
    EXPECT_TRUE(ads->getIsMapReward());
}

TEST_F(HttpPlayRepliesTest, AMapUnlockReplacesTheOvertakeNotices)
{
    NoticeInfo* notices = manager()->getNoticeInfo();
    notices->addStageOvertakeData(1, "old", 5);
    ASSERT_TRUE(exchange("/mapUnlock/mapUnlock",
                         R"({"scoreOverTakeList":[{"rank":2,"playerId":"p3","score":900,"rewardCoin":10}]})",
                         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqMapUnlock(d, 4, 2); }));
    // The reply names no stage overtakes, yet the old one is dropped: a map unlock starts a new
    // set of notices. Only the score overtake it brings is left.
    EXPECT_TRUE(notices->getStageOvertakeDataList().empty());
    ASSERT_NE(notices->getScoreOvertakeData(), nullptr);
    EXPECT_EQ(notices->getScoreOvertakeData()->getRewardCoin(), 10);
}

} // namespace

namespace {

// Takes over the exchange helper and player data of its base, and adds a path through the game's
// real login. The full player data arrives with that login, not with a single request.
class HttpDrawRepliesTest : public HttpPlayerRepliesTest {
protected:
    // Runs the game's login flow as a new player whose login answers `reply`; whether it reached its completion.
    bool loginAsNewPlayer(const std::string& reply)
    {
        // The flow asks for the master version, then the master, then the new player, so each step
        // needs its reply ready. The version is 1 in both master replies, and the empty master
        // data is enough to get through.
        server.on("/master/getMasterVersion", Reply(R"({"masterVersion":"1"})"));
        server.on("/master/getAllMasterData", Reply(R"({"masterVersion":"1","masterData":{}})"));
        server.on("/login/newPlayer", Reply(reply));
        bool done = false;
        // The flag handed to the completion is ignored. Reaching it is what counts as a finished
        // login, and a false result means that the client stopped on the way.
        manager()->reqCheckMasterAndLogin([&](bool) { done = true; });
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        return done;
    }
    // The login ended in the error dialog of an unusable reply, its session not stored.
    void expectUnusableLogin(const char* token)
    {
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(11)");
        // The token to pass in is the one from the refused reply. It is compared for being
        // different, so the check does not depend on which token was held before.
        EXPECT_NE(manager()->getToken(), token);
    }
};

TEST_F(HttpDrawRepliesTest, AMultiDrawAddsItsCharactersAndKeepsTheRubiesGivenBack)
{
    exchange("/commodity/buySerialGacha",
             R"({"coin":10,"addGachaPoint":3,"returnRuby":25,"gachaResultList":[)"
             R"({"resultIndex":0,"myPomuIndex":0,"level":1,"pomuId":41,"skillLevel":1,"boostTargetFlag":0},)"
             R"({"resultIndex":1,"myPomuIndex":0,"level":1,"pomuId":42,"skillLevel":2,"boostTargetFlag":1}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuySerialGacha(d, 5, 1001, true, 0, 0); });
    ASSERT_NE(me()->getPlayerPomuData(41), nullptr);
    ASSERT_NE(me()->getPlayerPomuData(42), nullptr);
    // Character 42 has skill level 2 in the draw's own row, so the values are taken from there and
    // not from a default for new characters.
    EXPECT_EQ(me()->getPlayerPomuData(42)->skillLevel, 2);
    EXPECT_EQ(manager()->getGachaInfo()->getGachaSerialDataList().size(), 2u);
    EXPECT_EQ(me()->getAddGachaPoint(), 3);
    EXPECT_EQ(me()->getReturnRuby(), 25);
    // The reply says only how many rubies come back. The gacha id 5 and the discount flag are
    // those of the request, remembered along with the number so the refund can later be matched to
    // its draw.
    EXPECT_EQ(me()->getReturnRubyGachaId(), 5);
    EXPECT_TRUE(me()->getReturnRubyDiscount());

    // A start draw's characters join too; it added no points unless it says so.
    exchange("/commodity/buyStartGacha",
             R"({"gachaResultList":[{"resultIndex":0,"myPomuIndex":0,"level":1,"pomuId":43,"skillLevel":1,"boostTargetFlag":0}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyStartGacha(d, 6, 1002, 43); });
    EXPECT_NE(me()->getPlayerPomuData(43), nullptr);
    // The multi draw before left 3 here. An absent addGachaPoint must reset it to 0, or the start
    // draw would seem to have earned points.
    EXPECT_EQ(me()->getAddGachaPoint(), 0);
}

TEST_F(HttpDrawRepliesTest, AnEmptiedSpotlightLineUpSoldNothing)
{
    // The reply carries a coin and a character along with the empty flag. With the flag set both
    // are ignored, which the checks below show by coin 0 and no character 7.
    exchange("/commodity/buyGacha", R"({"isSpotlightGachaEmpty":1,"coin":1,"playerPomu":[{"pomuId":7,"level":2}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyGacha(d, 1, 1001, false); });
    EXPECT_TRUE(manager()->getGachaInfo()->isSpotlightGachaEmpty());
    EXPECT_EQ(me()->getCoin(), 0);
    EXPECT_EQ(me()->getPlayerPomuData(7), nullptr);

    exchange("/commodity/buyGacha", R"({"coin":4,"addGachaPoint":1,"playerPomu":[{"pomuId":7,"level":2}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyGacha(d, 1, 1001, false); });
    // The flag has to fall with the next normal draw, whose reply does not mention it. Left
    // standing, it would make a successful draw look like an empty one.
    EXPECT_FALSE(manager()->getGachaInfo()->isSpotlightGachaEmpty());
    EXPECT_EQ(me()->getCoin(), 4);
    EXPECT_EQ(me()->getAddGachaPoint(), 1);
    ASSERT_NE(me()->getPlayerPomuData(7), nullptr);
}

TEST_F(HttpDrawRepliesTest, ASpotlightDrawRebuildsItsEntriesOnlyUnlessItsLineUpWasEmptied)
{
    rapidjson::Document master;
    master.Parse(R"({"masterVersion":"1","masterData":{"MastGacha":[{"gachaId":51,"gachaType":5}]}})");
    ASSERT_TRUE(manager()->setMaster(master));
    // Builds the reply's spotlight list with numbers counting from 1 and characters from 4 up. A
    // count of 2 gives number 1 with character 4 and number 2 with character 5, both with status
    // 1.
    const auto entries = [](int count) {
        std::string rows;
        for (int number = 1; number <= count; ++number)
            rows += (number > 1 ? "," : "") + std::string(R"({"pomuId":)") + std::to_string(number + 3) +
                    R"(,"number":)" + std::to_string(number) + R"(,"status":1})";
        return R"("spotlightGachaPlayerDataList":[{"gachaId":51,"lineupList":[)" + rows + "]}]";
    };
    struct Case {
        const char* what;
        std::string reply;
        size_t entries;
    };
    // The order carries the test. The first draw leaves 3 entries. The emptied reply lists 1 but
    // must leave those 3. The next draw lists 2 and must end with 2, where adding to the held ones
    // would give 5.
    const Case cases[] = {
        {"a draw", "{\"coin\":5," + entries(3) + "}", 3},
        {"an emptied line-up keeps them", "{\"isSpotlightGachaEmpty\":1," + entries(1) + "}", 3},
        {"the next draw rebuilds them", "{\"coin\":4," + entries(2) + "}", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exchange("/commodity/buySpotlightGacha", c.reply,
                 [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyGacha(d, 51, 1001, false); });
        EXPECT_EQ(manager()->getGachaInfo()->getSpotlightGachaDataList(51).size(), c.entries);
    }
    EXPECT_EQ(me()->getCoin(), 4);
}

TEST_F(HttpDrawRepliesTest, AContinuePurchaseHasTheEventInPlaceBeforeItsEvent)
{
    const std::string reply =
        R"({"ruby":3,"eventList":[{"eventId":"C1","eventSubId":1,"type":34,"startDate":1,"endDate":4102412400000,)"
        R"("reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":4}]})";
    struct Case {
        const char* path;
        const char* event;
        std::function<void(const HttpData::Callback&)> call;
    };
    const std::vector<Case> cases = {
        {"/commodity/buyContinueDrumFeverLv", EventName::EVENT_CONTINUE_DRUM_PARTY_EVENT_DATA,
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyContinueDrumFeverLv(d, 4010, 1); }},
        {"/commodity/buyEventContinueBonus", EventName::EVENT_CONTINUE_CLEAR_CP_EVENT_DATA,
         [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqBuyEventContinueBonus(d, 4000, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The event from the first path would still be held in the second round. The listener
        // would then find it even if the purchase sent its event too early.
        GameManager::deleteGameManager();
        manager()->setToken("T");
        manager()->setMyPlayerData(std::make_unique<PlayerData>());
        // Three outcomes can be told apart: -1 means that the event was not sent, 0 that it was
        // sent before C1 was in place, and 4, the fixture's maxPoint, that the listener found the
        // new data.
        int feverAtEvent = -1;
        EventManager listeners;
        listeners.addListener(c.event, [&](engine::EventCustom*) {
            const EventData* event = manager()->getEventInfo()->getEventData("C1", 34);
            feverAtEvent = event ? event->getMaxPoint() : 0;
        });
        exchange(c.path, reply, c.call);
        EXPECT_EQ(feverAtEvent, 4);
        EXPECT_EQ(me()->getPaidRuby(), 3);
    }
}

TEST_F(HttpDrawRepliesTest, TheFullPlayerDataPaysTheOvertakesAndStartsTheAdsWithMyPlayerId)
{
    // The ads singleton may already be marked as started by another test. Clearing the mark shows
    // that it is this login that starts it.
    IronSourceManager::getInstance()->setInit(false);
    // An overtake notice from before the login, with a reward too large to miss. If it were paid
    // too, the coin would be 1149 and not 100 + 30 + 20 = 150.
    manager()->getNoticeInfo()->addStageOvertakeData(1, "old", 999);
    ASSERT_TRUE(loginAsNewPlayer(
        R"({"token":"T9","playerId":"P9","userKey":"UK9",)"
        R"("playerData":{"playerId":"P9","coin":100,"billingStatus":1},)"
        R"("stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":30},{"stageId":4,"playerId":"p3","rewardCoin":20}],)"
        R"("boxGachaPlayerDataList":[{"gachaId":8,"lineupList":[{"pomuId":5,"order":1,"status":0}]}]})"));
    ASSERT_NE(me(), nullptr);
    EXPECT_EQ(me()->getCoin(), 150) << "the coins of the two stage overtakes, not of the old notice";
    // The two overtakes are also kept as notices, and the old one is gone. The player can be shown
    // what was paid, and the coins need no second step.
    EXPECT_EQ(manager()->getNoticeInfo()->getStageOvertakeDataList().size(), 2u);
    EXPECT_EQ(manager()->getGachaInfo()->getBoxGachaDataList(8).size(), 1u);
    EXPECT_TRUE(IronSourceManager::getInstance()->getInit());
    // Puts the mark back, as this singleton outlives the game manager and the next test should not
    // find it started.
    IronSourceManager::getInstance()->setInit(false);
}

TEST_F(HttpDrawRepliesTest, AFullPlayerDataWithACountOutOfRangeEndsTheLoginInTheErrorDialog)
{
    // Both numbers are valid alone. Their sum, 2147483700, is 53 past the int limit of 2147483647,
    // so the reader has to work out the paid total before it stores the player data, the notices
    // or the session.
    EXPECT_FALSE(loginAsNewPlayer(
        R"({"token":"T9","playerId":"P9","userKey":"UK9","playerData":{"playerId":"P9","coin":2147483000},)"
        R"("stageOverTakeList":[{"stageId":3,"playerId":"p2","rewardCoin":700}]})"));
    expectUnusableLogin("T9");
    EXPECT_EQ(me()->getCoin(), 0) << "no part of the player data is stored";
    EXPECT_TRUE(manager()->getNoticeInfo()->getStageOvertakeDataList().empty());
}

TEST_F(HttpDrawRepliesTest, ASpecialEventRewardThatIsNoCountEndsTheLoginInTheErrorDialogWithTheOldRewardsKept)
{
    // State 2 and a reward of 7 stand for an event already held. Both have to survive, as a partly
    // replaced list would pair the new state with old rewards.
    manager()->setSpecialEventState(2);
    manager()->addSpecialEventReward(102, 0, 7);
    // The first reward row is fine and the second has the amount -3. A single bad row refuses the
    // whole login, including the token and the valid event status of 1.
    EXPECT_FALSE(loginAsNewPlayer(
        R"({"token":"T9","playerId":"P9","userKey":"UK9","playerData":{"playerId":"P9","coin":5},)"
        R"("eventStatus":1,"eventRewardList":[{"commodityId":801,"paramId":12,"amount":1},)"
        R"({"commodityId":101,"paramId":0,"amount":-3}]})"));
    expectUnusableLogin("T9");
    EXPECT_EQ(manager()->getSpecialEventState(), 2);
    ASSERT_EQ(manager()->getSpecialEventRewardList().size(), 1u);
    // The seeded amount 7 shows that the held entry is the old one. The size alone would not,
    // because the reply's valid first row would also have left one entry.
    EXPECT_EQ(manager()->getSpecialEventRewardList()[0]->getAmount(), 7);
}

} // namespace

namespace {

class HttpNameRepliesTest : public HttpPlayerRepliesTest {};

TEST_F(HttpNameRepliesTest, ANewNameReachesMyFestivalAndCraftTeamEntries)
{
    // Entries are matched by my player id, so it has to be set before the name comes in. The
    // fixture itself does not set one.
    manager()->setMyPlayerId("P1");
    manager()->getEventInfo()->addFestPlayer("P1", "Old", 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
    manager()->getCraftInfo()->addCraftTeamPlayer("P1", "Old", 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
    // Another member of the same team. The new name must not reach this entry, which catches an
    // update that goes through the whole team without comparing ids.
    manager()->getCraftInfo()->addCraftTeamPlayer("p2", "Other", 0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
    exchange("/player/setUserName", R"({"userName":"Pomu"})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqSetUserName(d, "Pomu"); });
    EXPECT_EQ(manager()->getEventInfo()->getFestPlayer("P1")->getUserName(), "Pomu");
    EXPECT_EQ(manager()->getCraftInfo()->getCraftTeamPlayer("P1")->getUserName(), "Pomu");
    EXPECT_EQ(manager()->getCraftInfo()->getCraftTeamPlayer("p2")->getUserName(), "Other");
}

TEST_F(HttpNameRepliesTest, AnActivityReplyKeepsTheActivitysEnd)
{
    exchange("/activity/usePomuActivityTicket", R"({"pomuActivityId":5,"pomuActivityExpireDate":1900000000000})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqUsePomuActivityTicket(d, 1, 2, 3); });
    // The end date is held in milliseconds in a 64-bit range: 1900000000000 does not fit in an
    // int.
    EXPECT_EQ(me()->getPomuActivityExpireDate(), 1'900'000'000'000);
    EXPECT_EQ(me()->getPomuActivityId(), 5);
}

} // namespace

namespace {

class HttpGardenRepliesTest : public HttpPlayerRepliesTest {};

TEST_F(HttpGardenRepliesTest, AGardeningResultReplacesTheGardenBeforeItsEvent)
{
    // A character held at level 3, so that the reply's level 4 has something to update.
    PlayerPomuData held;
    held.pomuId = 7;
    held.level = 3;
    me()->setPlayerPomuData(held);
    GardeningInfo* gardens = manager()->getGardeningInfo();
    // A grown cell and a material that the reply does not name. They show that the garden lists
    // are replaced as a whole, whereas my items in a purchase reply are merged.
    gardens->addPomuGardeningData(9, 1, 1);
    gardens->updateGardeningMaterialData(5, 99);
    engine::testing::CustomEventCapture events({EventName::EVENT_GARDENING_RESULT});
    exchange("/pomu/gardeningResult",
             R"({"playerPomu":[{"pomuId":7,"level":4}],"pomuGardeningList":[{"pomuId":7,"lineNo":1,"stepNo":2}],)"
             R"("gardeningMaterialList":[{"materialId":3,"materialCount":6}],)"
             R"("pomuBackgroundList":[{"pomuId":7,"deckSetFlag":1,"getDate":1}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqGardeningResult(d, 7, 1, 2); });
    EXPECT_EQ(me()->getPlayerPomuData(7)->level, 4);
    EXPECT_NE(gardens->getPomuGardeningData(7, 1, 2), nullptr);
    EXPECT_EQ(gardens->getPomuGardeningData(9, 1, 1), nullptr) << "the grown cells come whole";
    EXPECT_EQ(gardens->getGardeningMaterialCount(3), 6);
    // Material 5 had a count of 99. Being absent from the new list now means 0, so the server has
    // to send every material each time.
    EXPECT_EQ(gardens->getGardeningMaterialCount(5), 0);
    // The background row for character 7 has deckSetFlag 1, and its character id becomes the
    // background in use.
    EXPECT_EQ(gardens->getSettingBackgroundId(), 7);
    EXPECT_EQ(events.count(EventName::EVENT_GARDENING_RESULT), 1);
}

} // namespace

namespace {

class HttpFestRepliesTest : public HttpPlayerRepliesTest {};

TEST_F(HttpFestRepliesTest, AFestivalPointRankingComesWholeAndAnUnusableOneLeavesTheHeldOne)
{
    EventInfo* events = manager()->getEventInfo();
    // An old row that the first reply has to push out. With a merge, the list would hold two
    // entries.
    events->addFestPointRankingData("old", 1, 5);
    exchange("/eventFes/fesPointRanking", R"({"fesPointRankingList":[{"playerId":"p2","rank":1,"fesPoint":70}]})",
             [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqFestPointRanking(d, "F1"); });
    ASSERT_EQ(events->getFestPointRankingDataList().size(), 1u);
    EXPECT_EQ(events->getFestPointRankingDataList()[0]->getPlayerId(), "p2");

    // In the first reply the ranked player's id is a number. In the second the ranking is a valid
    // empty list and the fault lies in fesPlayerList, whose row has no player id. Storing the
    // ranking before checking that list would leave it empty.
    for (const char* reply : {R"({"fesPointRankingList":[{"playerId":3,"rank":1,"fesPoint":70}]})",
                              R"({"fesPointRankingList":[],"fesPlayerList":[{"userName":"x"}]})"}) {
        SCOPED_TRACE(reply);
        // Done by hand because the inherited exchange helper fails the test when the completion
        // does not run, and that is what is expected here.
        server.on("/eventFes/fesPointRanking", Reply(reply));
        bool ran = false;
        http()->reqFestPointRanking([&](HttpData*) { ran = true; }, "F1");
        ASSERT_TRUE(stepUntil([&] { return ran || http()->isStopped(); }));
        EXPECT_FALSE(ran);
        ASSERT_EQ(events->getFestPointRankingDataList().size(), 1u);
        EXPECT_EQ(events->getFestPointRankingDataList()[0]->getPlayerId(), "p2");
        // The client is stopped after a refused reply. The second reply can be tried only when the
        // dialog is closed and the game is back at the title.
        ASSERT_TRUE(closeErrorDialogAndWaitForTitle());
    }
}

} // namespace
