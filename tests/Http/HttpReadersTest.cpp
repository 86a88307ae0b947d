// Reply readers through the local game server: a fixture reply fills its
// holders before the completion runs; a malformed one leaves them as they
// were and ends in the error dialog, with no completion.

#include "Http/HttpInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventName.h"
#include "Core/Platform/IAPManager.h"
#include "Data/DinnerInfo.h"
#include "Data/DrumPartyRankingData.h"
#include "Data/EventInfo.h"
#include "Data/StageInfo.h"
#include "UI/CommonDialog.h"
#include "support/GameServerTest.h"

#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

namespace {

using pomuserver::Reply;

struct ReaderCase {
    const char* path;
    std::function<void(const HttpData::Callback&)> call;
    std::string good;
    std::string malformed;
    // Whether the holders show the good fixture.
    std::function<bool()> filled;
};

class HttpReadersTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        GameManager::getInstance()->setToken("T");
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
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
        server.on(c.path, Reply(reply));
        bool done = false;
        c.call([&](HttpData* data) {
            EXPECT_TRUE(data && data->isSuccess() && data->isRunCallback());
            filledAtCompletion = c.filled();
            done = true;
        });
        EXPECT_TRUE(stepUntil([&] { return done || http()->isStopped(); }));
        return done;
    }
};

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
        {"/dinner/dinnerMapUnlock", [](const HttpData::Callback& d) { HttpInfo::getInstance()->reqDinnerMapUnlock(d, 100004, 2); },
         R"({"lastUnlockedDinnerMapId":100004})", R"({"lastUnlockedDinnerMapId":"100004"})",
         [] { return GameManager::getInstance()->getDinnerInfo()->isUnlockedMap(100004); }},
    };
}

TEST_F(HttpReadersTest, AFixtureReplyFillsItsHoldersBeforeTheCompletion)
{
    for (const ReaderCase& c : cases()) {
        SCOPED_TRACE(c.path);
        GameManager::deleteGameManager();
        GameManager::getInstance()->setToken("T");
        ASSERT_FALSE(c.filled());
        bool filledAtCompletion = false;
        ASSERT_TRUE(exchange(c, c.good, filledAtCompletion));
        EXPECT_TRUE(filledAtCompletion);
    }
}

TEST_F(HttpReadersTest, AMalformedReplyLeavesTheHoldersAsTheyWereAndEndsInTheErrorDialog)
{
    for (const ReaderCase& c : cases()) {
        SCOPED_TRACE(c.path);
        GameManager::deleteGameManager();
        GameManager::getInstance()->setToken("T");
        bool filledAtCompletion = false;
        EXPECT_FALSE(exchange(c, c.malformed, filledAtCompletion)) << "no completion for an unusable reply";
        EXPECT_TRUE(http()->isStopped());
        EXPECT_FALSE(c.filled());
        ASSERT_NE(errorDialog(), nullptr);
        EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(11)");
        ASSERT_TRUE(closeErrorDialog());
    }
}

TEST_F(HttpReadersTest, StagePlayKeepsTheSequenceAndTheEventStage)
{
    struct Case {
        const char* reply;
        int64_t seq;
        int stageId;
    };
    const std::vector<Case> plays = {
        {R"({"stagePlaySeq":77})", 77, 10101},
        {R"({"eventStagePlaySeq":78,"eventStageId":501})", 78, 501},
        {R"({"dinnerStagePlaySeq":79})", 79, 10101},
    };
    for (const Case& c : plays) {
        SCOPED_TRACE(c.reply);
        StageInfo* stages = GameManager::getInstance()->getStageInfo();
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
    server.on("/dinner/dinnerMapUnlock", Reply(R"({"lastUnlockedDinnerMapId":100006})", 10028));
    int code = 0;
    http()->reqDinnerMapUnlock([&](HttpData* data) { code = data->systemResultCode; }, 100006, 2);
    ASSERT_TRUE(stepUntil([&] { return code != 0; }));
    EXPECT_EQ(code, 10028);
    EXPECT_FALSE(GameManager::getInstance()->getDinnerInfo()->isUnlockedMap(100006));
}

TEST_F(HttpReadersTest, ArraysManyRepliesCarryAreReadWhateverTheOperation)
{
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
    EXPECT_NE(events()->getEventData("E9"), nullptr);
    EXPECT_EQ(events()->getEventData("E10"), nullptr);
}

TEST_F(HttpReadersTest, PurchaseRecoveryRefillsTheRecoveryLinesAndLetsRefusalsThrough)
{
    server.on("/purchase/recoveryPurchaseForGoogle",
              Reply(R"({"recoveryList":[{"productId":"ruby1","status":1},{"productId":"ruby2","status":0}]})"));
    bool done = false;
    http()->reqRecoveryPurchaseReciptForGoogle([&](HttpData*) { done = true; }, {});
    ASSERT_TRUE(stepUntil([&] { return done; }));
    const auto lines = IAPManager::getInstance()->getAndroidRecoveryTransactionInfoes();
    ASSERT_EQ(lines.size(), 2u);

    // A refused recovery or verification reaches the caller, who drops the pending purchase.
    for (const char* path : {"/purchase/recoveryPurchaseForGoogle", "/purchase/verifyPurchaseReceipt"}) {
        SCOPED_TRACE(path);
        server.on(path, Reply("{}", 30001));
        int code = 0;
        if (std::string(path) == "/purchase/verifyPurchaseReceipt")
            http()->reqVerifyPurchaseReceipt([&](HttpData* data) { code = data->systemResultCode; }, "T1", "R", "S", 0,
                                             false);
        else
            http()->reqRecoveryPurchaseReciptForGoogle([&](HttpData* data) { code = data->systemResultCode; }, {});
        ASSERT_TRUE(stepUntil([&] { return code != 0 || http()->isStopped(); }));
        EXPECT_EQ(code, 30001);
        EXPECT_EQ(errorDialog(), nullptr);
    }
    EXPECT_EQ(IAPManager::getInstance()->getAndroidRecoveryTransactionInfoes().size(), 2u);
}

} // namespace

namespace {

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

TEST_F(HttpLoginReadersTest, AnUnknownLinkResultIsTheDataLinkErrorAndStoresNothing)
{
    server.on("/login/linkProvider", Reply(R"({"linkResult":3,"token":"NEW-TOKEN"})"));
    manager()->setForceLinking(true);
    bool ran = false;
    http()->reqLinkProvider([&](HttpData*) { ran = true; });
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(manager()->getToken(), "OLD-TOKEN");
    EXPECT_TRUE(manager()->isForceLinking());
    ASSERT_NE(errorDialog(), nullptr);
    EXPECT_EQ(errorDialog()->getMessage(), "LS_MSG_SERVER_ERROR\n(7)");
}

TEST_F(HttpLoginReadersTest, LinkResultsOneAndTwoStoreTheTokenAndOnlyOneUpdatesFriendsAndProvider)
{
    engine::testing::CustomEventCapture events({EventName::EVENT_UPDATE_FRIEND, EventName::EVENT_UPDATE_PROVIDER});
    const std::vector<std::pair<int, int>> results = {{1, 1}, {2, 0}};
    for (const auto& [linkResult, updates] : results) {
        SCOPED_TRACE(linkResult);
        events.clear();
        manager()->setForceLinking(true);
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
    int code = -1;
    http()->reqLogin([&](HttpData* data) { code = data->systemResultCode; }, "KEY", "NONE", "");
    ASSERT_TRUE(stepUntil([&] { return code == 0; }));
    EXPECT_EQ(manager()->getToken(), "T-LOGIN");
    EXPECT_EQ(manager()->getMyPlayerId(), "P42");
    EXPECT_FALSE(manager()->isLoginResultErrConnect());

    server.on("/login/login", Reply(R"({})", 80003));
    code = -1;
    http()->reqLogin([&](HttpData* data) { code = data->systemResultCode; }, "KEY", "GOOGLE", "g");
    ASSERT_TRUE(stepUntil([&] { return code == 80003; }));
    EXPECT_TRUE(manager()->isLoginResultErrConnect());
    EXPECT_EQ(manager()->getToken(), "T-LOGIN") << "a let-through code stores nothing";
    manager()->setForceLinking(true);
    EXPECT_FALSE(manager()->isLoginResultErrConnect());
}

TEST_F(HttpLoginReadersTest, ALoginReplyWithoutATokenIsUnusable)
{
    server.on("/login/deleteAccount", Reply(R"({"playerId":"P2"})"));
    bool ran = false;
    http()->reqDeleteAccount([&](HttpData*) { ran = true; });
    ASSERT_TRUE(stepUntil([&] { return http()->isStopped(); }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(manager()->getMyPlayerId(), "P1");
}

} // namespace
