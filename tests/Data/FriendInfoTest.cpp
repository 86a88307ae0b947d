// The friend holder: friends and their ranks, event standings, offers and searches from fixture
// replies, and the sends to other players with their shared refusal rule.

#include "DataTestBase.h"

#include "App/PlayerData.h"
#include "Data/FriendInfo.h"
#include "Data/GiftboxData.h"
#include "Data/PlayerMapUnlockKeyData.h"
#include "Data/StageInfo.h"
#include "UI/CommonDialog.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using datatest::DataTestBase;
namespace et = engine::testing;

// Exercises the shared friend holder from both sides: readers fill it from reply documents, and
// the req calls queue requests whose answers, delivered by the test, decide what gets recorded.
// SetUp sets my player id to "me" because counts and the send to all friends leave that entry out.
// Tests that need friends call loadFriends first, and those that look for a dialog call runScene
// before sending. The check methods return true while a send is still allowed, so a recorded send
// shows up as false.
class FriendInfoTest : public DataTestBase
{
  protected:
    void SetUp() override
    {
        DataTestBase::SetUp();
        friends = FriendInfo::getInstance();
        GameManager::getInstance()->setMyPlayerId("me");
    }

    void loadFriends()
    {
        loadFixture(friendList, "replies/friend_list.json");
        friends->setFriendDataListFromJson(friendList);
        friends->SetPlayerToPlayerSendFromJson(friendList);
    }

    /// A running scene whose dialogs need no art.
    void runScene()
    {
        // The lenient mode is a global switch, which is why TearDown has to turn it off again for
        // the tests that follow.
        ss::setLenientMode(true);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        et::stepFrames(1);
    }

    // Runs for the tests without a scene too, where switching the mode off changes nothing. The
    // switch is reset before the base fixture is torn down.
    void TearDown() override
    {
        ss::setLenientMode(false);
        DataTestBase::TearDown();
    }

    // Pairs come in the order of the friend map, which is by player id and not by rank, so
    // expected lists put "me" before "p2" even when p2 ranks higher.
    std::vector<std::pair<std::string, int>> ranks() const
    {
        std::vector<std::pair<std::string, int>> result;
        for (const auto& entry : friends->getFriendDataMap())
            result.emplace_back(entry.first, entry.second->getRank());
        return result;
    }

    // The request must already be queued, since the result of lastQueued is dereferenced at once.
    // With several requests to one path, the body is that of the latest.
    static std::string bodyOf(const std::string& path) { return lastQueued(path)->requestJson; }

    rapidjson::Document friendList;
    FriendInfo* friends = nullptr;
};

TEST_F(FriendInfoTest, TheFriendListHoldsMyOwnEntryWhichNoCountIncludes)
{
    loadFriends();
    EXPECT_EQ(friends->getFriendDataMap().size(), 4u);
    ASSERT_NE(friends->getMyFriendData(), nullptr);
    EXPECT_EQ(friends->getMyFriendData()->getUserName(), "Me");
    EXPECT_EQ(friends->getGameFriendCount(), 3);
    // The argument selects a kind of friend, the value passed third to addFriendData. The fixture
    // has no friend of kind 1 besides me, so the count is 0.
    EXPECT_EQ(friends->getFriendCount(1), 0);

    const FriendData* aki = friends->getFriendData("p2");
    ASSERT_NE(aki, nullptr);
    EXPECT_EQ(aki->getFriendStatus(), 1);
    EXPECT_EQ(aki->getMyPomuIdList(), (std::vector<int>{4, 5}));
    EXPECT_EQ(friends->getFriendData("p3")->getFriendStatus(), -1);
    EXPECT_EQ(friends->getFriendData("nobody"), nullptr);

    EXPECT_EQ(friends->getEventFriendDataList("ev1")->size(), 2u);
    EXPECT_EQ(friends->getMyEventFriendData("ev1")->getEventStageId(), 8);
    EXPECT_EQ(friends->getEventFriendData("ev2", "p3")->getRank(), 1);
    // A known event without an entry for the player and an event that is not known at all both
    // give null, so callers must check the pointer before using it.
    EXPECT_EQ(friends->getEventFriendData("ev2", "me"), nullptr);
    EXPECT_EQ(friends->getEventFriendDataList("ev3"), nullptr);

    // Only my own entry: nobody to count.
    friends->clearAllData();
    // With my entry alone the map has size 1, and the count has to come out as 0 because that
    // entry is taken off.
    friends->addFriendData("me", "Me", 0, "", 1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, {}, 0, 0, 0);
    EXPECT_EQ(friends->getGameFriendCount(), 0);
    EXPECT_EQ(friends->getEventFriendDataList("ev1")->size(), 2u) << "event standings outlive clearAllData";
}

TEST_F(FriendInfoTest, ANewFriendIsRankedByFlagCountAndRemovingOneClosesTheGap)
{
    loadFriends(); // ranks p2 1 (50 flags), me 2 and p3 2 (30), p4 4 (10)
    SimplePlayerData newcomer;
    // The ninth value is the flag count, 30, the same as that of me and p3.
    newcomer.set("p5", "New", 1, 0, 0, 1, 1, 0, 30, 0, 0, 0, 0, {}, 0, 0, 0);
    friends->addFriendData(&newcomer);
    // Equal counts share a rank and the next rank skips the shared places. p2 with 50 stays 1, me,
    // p3 and p5 with 30 share 2, and p4 with 10 has four players ahead of it, so it moves from 4
    // to 5.
    EXPECT_EQ(ranks(), (std::vector<std::pair<std::string, int>>{
                           {"me", 2}, {"p2", 1}, {"p3", 2}, {"p4", 5}, {"p5", 2}}));
    EXPECT_EQ(friends->getFriendData("p5")->getFriendStatus(), -1);

    // Puts p3 into the stage ranking first, so that the empty list after the removal shows that
    // deleting a friend also reaches into StageInfo.
    StageInfo::getInstance()->addFriendRanking("p3", 900, 1);
    EXPECT_TRUE(friends->deleteAndUpdateFriendData("p3"));
    EXPECT_TRUE(StageInfo::getInstance()->getFriendRankingList().empty())
        << "dropped from the stage rankings";
    // Without p3 three players are ahead of p4, which moves up from 5 to 4. Those sharing rank 2
    // had nobody removed above them and keep it.
    EXPECT_EQ(ranks(),
              (std::vector<std::pair<std::string, int>>{{"me", 2}, {"p2", 1}, {"p4", 4}, {"p5", 2}}));
    // A second removal finds no entry. Both removal methods report this with false, so a caller
    // can tell a real removal from a repeated one.
    EXPECT_FALSE(friends->deleteAndUpdateFriendData("p3"));
    EXPECT_FALSE(friends->deleteFriendData("p3"));
}

TEST_F(FriendInfoTest, RemovingTheSecondOfRanksOneTwoTwoFourGivesOneTwoThree)
{
    loadFriends();
    // p3 shares rank 2 with me. My rank must not move when p3 goes, while p4 loses one of the
    // three players ahead of it and goes from 4 to 3.
    friends->deleteAndUpdateFriendData("p3");
    EXPECT_EQ(ranks(), (std::vector<std::pair<std::string, int>>{{"me", 2}, {"p2", 1}, {"p4", 3}}));
}

TEST_F(FriendInfoTest, FacebookFriendsGoAndMyOwnEntryStays)
{
    // My own entry is given kind 1 as well, the kind that is about to be deleted, so that it
    // survives by its id and not by its kind.
    friends->addFriendData("me", "Me", 1, "", 1, 0, -1, 0, 0, 0, 0, 9, 0, 0, 1, 0, 0, 0, {}, 0, 0, 0);
    friends->addFriendData("fb", "Fb", 1, "u", 1, 0, -1, 0, 0, 0, 0, 5, 0, 0, 2, 0, 0, 0, {}, 0, 0, 0);
    friends->addFriendData("g", "Game", 0, "", 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 0, 0, {}, 0, 0, 0);
    EXPECT_EQ(friends->getFriendCount(1), 1);
    friends->deleteFacebookFriendData();
    // fb held rank 2 between me and g. Its removal closes the gap, and g moves from 3 to 2.
    EXPECT_EQ(ranks(), (std::vector<std::pair<std::string, int>>{{"g", 2}, {"me", 1}}));
}

TEST_F(FriendInfoTest, TheFriendLimitIsThatOfMyHighestUnlockedMap)
{
    loadMaster(); // map 1 allows 3 friends; map 6 has no limit set
    EXPECT_EQ(friends->getFriendMaxCount(), 0) << "no player data yet";
    auto me = std::make_unique<PlayerData>();
    me->setUnlockedMapId(1);
    // Ownership of the player data moves to GameManager on the next line, so this raw pointer is
    // the way to change the unlocked map later. It is valid as long as GameManager keeps that
    // object.
    PlayerData* player = me.get();
    GameManager::getInstance()->setMyPlayerData(std::move(me));
    EXPECT_EQ(friends->getFriendMaxCount(), 3);
    // The limit is looked up anew on each call, so changing the unlocked map takes effect without
    // telling the holder. Map 4 has no row in the master data, and the answer falls back to 0, not
    // to the limit of a lower map.
    player->setUnlockedMapId(4);
    EXPECT_EQ(friends->getFriendMaxCount(), 0) << "a map without a row";
}

TEST_F(FriendInfoTest, OffersRecommendationsAndSearchResultsComeFromTheirReplies)
{
    rapidjson::Document offers;
    loadFixture(offers, "replies/friend_offer_list.json");
    friends->setFriendOfferDataListFromJson(offers);
    ASSERT_NE(friends->getFriendOfferData("o1"), nullptr);
    EXPECT_EQ(friends->getFriendOfferData("o1")->getOfferDate(), 1'699'000'000'000);
    EXPECT_EQ(friends->getFriendOfferedData("o2")->getDinnerStageClearCount(), 2);
    EXPECT_EQ(friends->getFriendOfferedData("o2")->getDeleteAccountFlag(), 1);
    EXPECT_EQ(friends->getRecommendPlayerMap().size(), 2u);
    EXPECT_EQ(friends->getSearchFriendData("s1"), nullptr) << "the offer reader leaves the search alone";

    // The same document also carries the search result under its own key. Each reader picks out
    // its own lists, which is why s1 appears only after this call.
    friends->setSearchFriendDataListFromJson(offers);
    EXPECT_EQ(friends->getSearchFriendDataMap().size(), 1u);
    EXPECT_EQ(friends->getSearchFriendData("s1")->getStageFlagCount(), 12);
    EXPECT_TRUE(friends->deleteSearchFriendData("s1"));
    EXPECT_FALSE(friends->deleteSearchFriendData("s1"));

    friends->addFriendOfferData("o3", "Late", 1, 0, 0, 0, 0, 0, 0, 0, 0, 55, 0, {1}, 0, 0);
    EXPECT_EQ(friends->getFriendOfferData("o3")->getOfferDate(), 55);
    // A search result takes one argument less than an offer: it has no offer date, so the date
    // reads 0.
    friends->addSearchFriendData("s2", "Other", 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, {}, 0, 0);
    EXPECT_EQ(friends->getSearchFriendData("s2")->getOfferDate(), 0);
    // A recommendation can be made from an entry that is already held in another list, here a
    // player who sent me an offer, and is then found under the same player id.
    friends->addRecommendPlayer(friends->getFriendOfferedData("o2"));
    EXPECT_EQ(friends->getRecommendPlayer("o2")->getUserName(), "Asked");
}

TEST_F(FriendInfoTest, SendRecordsAnswerTheChecksByTypeAndMap)
{
    loadFriends();
    // p2 has a recorded clover request but no clover present. The two kinds are tracked apart, so
    // one being used up leaves the other allowed.
    EXPECT_FALSE(friends->checkRequestClover("p2"));
    EXPECT_TRUE(friends->checkPresentClover("p2"));
    EXPECT_FALSE(friends->checkRequestMapUnlock("p2", 3));
    EXPECT_TRUE(friends->checkRequestMapUnlock("p2", 4)) << "a request for map 3 does not block map 4";
    EXPECT_FALSE(friends->checkReplyRequestMapUnlock("p3", 6));
    EXPECT_TRUE(friends->checkReplyRequestMapUnlock("p3", 5));
    // A player without a record has been sent nothing, so the check allows the send. It does not
    // test whether the player is a friend.
    EXPECT_TRUE(friends->checkRequestClover("stranger"));
    EXPECT_TRUE(friends->checkPresentCloverAll()) << "p2 and p4 may still get one";

    // A new day drops one clover request and one clover present per player.
    friends->clearCloverSendData();
    EXPECT_TRUE(friends->checkRequestClover("p2"));
    EXPECT_TRUE(friends->checkPresentClover("p3"));
    // The map unlock request is not part of the daily reset and still blocks map 3 after the
    // clover records are gone.
    EXPECT_FALSE(friends->checkRequestMapUnlock("p2", 3));

    // Records a clover present for the friends in the map. After that nobody is left to receive
    // one, so the check for all friends turns false.
    friends->addPlayerToPlayerSendCloverAll();
    EXPECT_FALSE(friends->checkPresentCloverAll());
    EXPECT_EQ(friends->getPlayerToPlayerSend("me"), nullptr) << "I send myself nothing";

    // With an empty friend map there is nobody to give to, and the check must answer false instead
    // of true for want of a blocked friend.
    friends->clearFriendDataMap();
    EXPECT_FALSE(friends->checkPresentCloverAll()) << "no friends";
}

TEST_F(FriendInfoTest, ASuccessfulSendIsRecordedWhenItsReplyArrives)
{
    loadFriends();
    // Drops the records that came with the fixture, so that the checks below depend on nothing but
    // the sends made in this test.
    friends->clearPlayerToPlayerSend();
    int done = 0;
    const auto count = [&done] { ++done; };

    friends->reqRequestClover("p4", count);
    EXPECT_EQ(bodyOf("/friend/requestClover"), R"({"targetPlayerId":"p4"})");
    EXPECT_TRUE(friends->checkRequestClover("p4")) << "nothing recorded before the reply";
    ASSERT_TRUE(answer("/friend/requestClover"));
    EXPECT_FALSE(friends->checkRequestClover("p4"));

    friends->reqPresentClover("p4", count);
    EXPECT_TRUE(lastQueued("/friend/presentClover")->showLoading);
    ASSERT_TRUE(answer("/friend/presentClover"));
    EXPECT_FALSE(friends->checkPresentClover("p4"));

    friends->reqRequestMapUnlock("p4", 7, count);
    EXPECT_EQ(bodyOf("/friend/requestMapUnlock"), R"({"targetPlayerId":"p4","mapId":7})");
    ASSERT_TRUE(answer("/friend/requestMapUnlock"));
    EXPECT_FALSE(friends->checkRequestMapUnlock("p4", 7));

    // One request covers the whole list, and its reply records a present for the other friends as
    // well as p4. That makes the check for all friends false.
    friends->reqPresentCloverAll(1, count);
    EXPECT_EQ(bodyOf("/tapjoy/cloverAllPresent"), R"({"movieStatus":1})");
    ASSERT_TRUE(answer("/tapjoy/cloverAllPresent"));
    EXPECT_FALSE(friends->checkPresentCloverAll());
    // Four sends were answered with success, and each of them ran its completion once.
    EXPECT_EQ(done, 4);
}

TEST_F(FriendInfoTest, ASendRefusedForAChangedFriendListRecordsNothingAndReloadsTheList)
{
    runScene();
    loadFriends();
    friends->clearPlayerToPlayerSend();
    // Shared by the completions of the five cases. It must still be 0 at the end, because a send
    // refused with this code shows the dialog instead of calling its completion.
    int done = 0;
    struct Case
    {
        std::function<void()> send;
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {[&] { friends->reqRequestClover("p4", [&done] { ++done; }); }, "/friend/requestClover",
         "LS_TEXT_REQUEST_LIST"},
        {[&] { friends->reqPresentClover("p4", [&done] { ++done; }); }, "/friend/presentClover",
         "LS_TEXT_PRESENT_CLOVER"},
        {[&] { friends->reqPresentCloverAll(0, [&done] { ++done; }); }, "/tapjoy/cloverAllPresent",
         "LS_TEXT_PRESENT_CLOVER"},
        {[&] { friends->reqPresentCloverAsReply("p4", [&done] { ++done; }, true); }, "/friend/presentClover",
         "LS_TEXT_PRESENT_CLOVER"},
        {[&] { friends->reqRequestMapUnlock("p4", 2, [&done] { ++done; }); }, "/friend/requestMapUnlock",
         "LS_TEXT_REQUEST_LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Counted before the send and compared as a difference, because the queue keeps the reload
        // requests of the earlier cases: the second case expects 2, the third 3.
        const size_t reloads = queuedCount("/friend/friendList");
        c.send();
        ASSERT_TRUE(answer(c.path, FriendInfo::RESULT_CODE_FRIEND_LIST_UPDATED));
        // The dialog is found by its node name, so an earlier one left open would be mistaken for
        // the new one. The check at the end of the loop makes sure it is gone before the next
        // case.
        auto* dialog = dynamic_cast<CommonDialog*>(
            BaseDialog::getDialogLayer()->getChildByName(CommonDialog::NODE_NAME));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTitle(), c.title);
        EXPECT_EQ(dialog->getMessage(), "LS_MSG_UPDATED_FRIEND_LIST");
        EXPECT_EQ(queuedCount("/friend/friendList"), reloads) << "reloaded only when the dialog closes";
        dialog->close(E_RESULT_OK);
        // Closing takes effect over later frames, so the test steps until the reload has been
        // queued. The wait has a limit, and a reload that never comes fails the test instead of
        // hanging it.
        ASSERT_TRUE(et::runUntil([reloads] { return queuedCount("/friend/friendList") == reloads + 1; }, 120,
                                 "the dialog closed and the list was asked for"));
        EXPECT_EQ(BaseDialog::getDialogLayer()->getChildByName(CommonDialog::NODE_NAME), nullptr);
    }
    EXPECT_EQ(done, 0);
    EXPECT_EQ(friends->getPlayerToPlayerSend("p4"), nullptr);
    // Nothing was recorded for any of the five refused sends, so friends may still be given a
    // clover.
    EXPECT_TRUE(friends->checkPresentCloverAll());
}

TEST_F(FriendInfoTest, ACloverGivenInAnswerIsRecordedOnlyOnSuccess)
{
    // The claim-all's answers go without a completion: a refused one is only not recorded.
    runScene();
    // The scene is running, so a dialog could open here. Its absence shows that this refusal is
    // passed over quietly, unlike that of the same send in the test above.
    friends->reqPresentCloverAsReply("p2", nullptr, false);
    EXPECT_FALSE(lastQueued("/friend/presentClover")->showLoading);
    ASSERT_TRUE(answer("/friend/presentClover", FriendInfo::RESULT_CODE_FRIEND_LIST_UPDATED));
    EXPECT_TRUE(friends->checkPresentClover("p2"));
    EXPECT_EQ(BaseDialog::getDialogLayer()->getChildByName(CommonDialog::NODE_NAME), nullptr);

    friends->reqPresentCloverAsReply("p2", nullptr, true);
    EXPECT_TRUE(lastQueued("/friend/presentClover")->showLoading);
    ASSERT_TRUE(answer("/friend/presentClover"));
    EXPECT_FALSE(friends->checkPresentClover("p2"));
}

TEST_F(FriendInfoTest, AGiftIsAnsweredWithTheSendTypeOfItsKind)
{
    struct Case
    {
        int type;
        int commodityId;
        int sendType;
        bool recorded;
    };
    // Type 13 is answered according to its commodity, 101 with send type 3 and 301 with 6, and
    // neither leaves a record. Type 5 is answered with 7, which counts as a reply to a map unlock
    // request and is recorded.
    const Case cases[] = {{13, 101, 3, false}, {13, 301, 6, false}, {5, 701, 7, true}};
    uint64_t seq = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.commodityId);
        // Without this, the record of an earlier case could be taken for one made by the current
        // case.
        friends->clearPlayerToPlayerSend();
        GiftboxData gift;
        gift.set(seq, c.type, "p2", 0, 0, 4, "Aki", 1, 0, 0, c.commodityId, 1, 0, nowMs + 1000, "");
        // -1 is not one of the send types, so a completion that never ran would be noticed.
        int answered = -1;
        friends->reqReplyGift(&gift, [&answered](int sendType) { answered = sendType; });
        // The check returns false once a reply is recorded, hence the negation. The record is made
        // when the request is queued, unlike the clover sends, which wait for a successful reply.
        EXPECT_EQ(!friends->checkReplyRequestMapUnlock("p2", 4), c.recorded) << "recorded before the reply";
        EXPECT_EQ(friends->getPlayerToPlayerSend("p2") != nullptr, c.recorded);
        EXPECT_EQ(bodyOf("/friend/replyGift"), R"({"targetPlayerId":"p2","giftboxSeq":)" +
                                                   std::to_string(seq) + R"(,"sendType":)" +
                                                   std::to_string(c.sendType) + R"(,"mapId":4})");
        // An arbitrary failing result. The completion still gets the send type, so it must not be
        // read as a sign of success.
        ASSERT_TRUE(answer("/friend/replyGift", 123));
        EXPECT_EQ(answered, c.sendType) << "whatever the result";
        ++seq;
    }

    // The sequence number is the largest unsigned 64-bit value. It has to reach the request body
    // digit for digit, which a signed or floating-point conversion on the way would break.
    PlayerMapUnlockKeyData request{9, "p3", 18446744073709551615ull};
    int answered = -1;
    friends->reqReplyGiftMapUnlock(&request, [&answered](int sendType) { answered = sendType; });
    EXPECT_FALSE(friends->checkReplyRequestMapUnlock("p3", 9));
    EXPECT_EQ(bodyOf("/friend/replyGift"),
              R"({"targetPlayerId":"p3","giftboxSeq":18446744073709551615,"sendType":7,"mapId":9})");
    ASSERT_TRUE(answer("/friend/replyGift"));
    EXPECT_EQ(answered, 7);
}

TEST_F(FriendInfoTest, FriendRequestsPassStraightToTheServerClient)
{
    // The flag becomes a number in the request: false is sent as 2 and true as 1, not as 0 and 1.
    friends->reqReplyFriendOffer(nullptr, "o2", false);
    EXPECT_EQ(bodyOf("/friend/replyFriendOffer"), R"({"targetPlayerId":"o2","replyType":2})");
    friends->reqReplyFriendOffer(nullptr, "o2", true);
    EXPECT_EQ(bodyOf("/friend/replyFriendOffer"), R"({"targetPlayerId":"o2","replyType":1})");
    // The code contains a quotation mark, which must be escaped in the body or the request would
    // no longer be valid JSON.
    friends->reqSearchFriend(nullptr, "AB\"12");
    EXPECT_EQ(bodyOf("/friend/searchFriend"), R"({"friendCode":"AB\"12"})");
    friends->reqSendOffer(nullptr, "x");
    friends->reqStopOffer(nullptr, "x");
    friends->reqFriendCancel(nullptr, "x");
    friends->reqFriendList(nullptr);
    friends->reqFriendOfferList(nullptr);
    for (const char* path : {"/friend/sendOffer", "/friend/stopOffer", "/friend/friendCancel"})
        EXPECT_EQ(bodyOf(path), R"({"targetPlayerId":"x"})") << path;
    EXPECT_TRUE(lastQueued("/friend/friendList")->showLoading);
    EXPECT_TRUE(lastQueued("/friend/friendOfferList")->showLoading);
}

TEST_F(FriendInfoTest, MalformedRepliesLeaveTheListsAsTheyWere)
{
    loadFriends();
    rapidjson::Document offers;
    loadFixture(offers, "replies/friend_offer_list.json");
    friends->setFriendOfferDataListFromJson(offers);
    // Lists of the wrong type, and lists with one row that lacks its id or has a key of the wrong kind.
    for (const char* json : {R"({"friendList":{"playerId":"p9"},"eventFriendList":3,"playerToPlayerSend":"x",
                                 "friendOfferList":null,"friendOfferedList":{},"friendRecommendList":"x","playerList":1})",
                             R"({"friendList":[{"playerId":"p9"},{"userName":"No id"}],
                                 "eventFriendList":[{"eventId":"ev9","playerId":"p9"},{"eventId":"ev9"}],
                                 "playerToPlayerSend":[{"playerId":"p9","sendType":"2"}],
                                 "friendOfferList":[{"playerId":"o9","offerDate":"soon"}],
                                 "friendRecommendList":[{"playerId":7}],"playerList":[3]})",
                             R"([])", R"(42)"}) {
        rapidjson::Document bad;
        parse(bad, json);
        // The second document has a good row for p9 next to one without an id. Keeping p9 would
        // show up as a changed list, so a reader has to check the whole list before it replaces
        // anything.
        friends->setFriendDataListFromJson(bad);
        friends->SetPlayerToPlayerSendFromJson(bad);
        friends->setFriendOfferDataListFromJson(bad);
        friends->setSearchFriendDataListFromJson(bad);
    }
    EXPECT_EQ(friends->getFriendDataMap().size(), 4u);
    EXPECT_EQ(friends->getEventFriendDataList("ev1")->size(), 2u);
    // The request to p2 from the fixture is still recorded, so the bad send lists did not clear
    // the earlier ones.
    EXPECT_FALSE(friends->checkRequestClover("p2"));
    EXPECT_NE(friends->getFriendOfferData("o1"), nullptr);
    EXPECT_EQ(friends->getRecommendPlayerMap().size(), 2u);
}

} // namespace
