/*
 * Drives the friend ask dialog against a local server by tapping its rows, for clover requests
 * (map id 0) as well as for the unlocking of a given map. The fixture supplies a layout file, the
 * server's replies and three friends, two of whom already have a request recorded in FriendInfo.
 * openAsk opens the dialog and waits for its friend list; the tests then compare row order, sent
 * bodies, recorded requests and button states. FriendInfo and the registered replies outlive a
 * single case, so what one case records or replaces is still there for the next.
 */
#include "../Stage/StageDialogFixture.h"

#include "Data/FriendData.h"
#include "Dialog/Friend/FriendAskDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/ListLayer.h"

#include <functional>

namespace stagetest {
namespace {

class FriendAskDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        using pomutest::UiPart;
        // The list part is sized, and its rows carry the ask and profile buttons where they can be tapped.
        writeLenientFile("ui_menu_friendask",
                         {{"anm_dlg_friend_ask",
                           {"dlg_friend_ask"},
                           {},
                           {UiPart("dlg_friend_ask_dlg_friend_a_1", "instance", 0, 0, 0, 0, "ask_list/main")}},
                          {"ask_list",
                           {"main"},
                           {},
                           {UiPart("anc_list_item", "null", -290, 300), UiPart("scroll_area", "null", 0, 0, 580, 480),
                            UiPart("systemfont_num_friend_pomupomu")}},
                          {"set_user_6",
                           {"set_user_6_clover", "set_user_6_bridge"},
                           {},
                           {UiPart("button_all_ask_friend_2", "button", 200, 60),
                            UiPart("button_all_ask_friend_3", "button", 200, 60),
                            UiPart("button_dummy_prof_icon", "button", 40, 60)}}});
        // Both paths answer with success by default. The test of a changed friend list registers
        // its own reply with code 50007 over these.
        server.on("/friend/requestClover", pomuserver::Reply("{}"));
        server.on("/friend/requestMapUnlock", pomuserver::Reply("{}"));
        serveThreeFriends();
    }
    /// Me, three friends: F-2 active last, F-3 asked for a clover today, F-1 the least active; F-2 asked for
    /// the key of map 7.
    void serveThreeFriends()
    {
        // The dates set the order among friends who may still be asked: 500 comes before 300, and
        // 300 before 100. P-1 is the player's own record, which must not become a row.
        serveFriends(R"({"playerId":"P-1","userName":"me","lastActiveDate":9},
                        {"playerId":"F-1","userName":"one","lastActiveDate":100},
                        {"playerId":"F-2","userName":"two","lastActiveDate":300},
                        {"playerId":"F-3","userName":"three","lastActiveDate":500})");
        // FriendInfo is shared, so requests recorded by an earlier case are dropped before the two
        // known ones go in. The last argument is the map id: 7 for F-2, and 0 for a clover
        // request, which belongs to no map.
        FriendInfo::getInstance()->clearPlayerToPlayerSend();
        FriendInfo::getInstance()->addPlayerToPlayerSend("F-3", PlayerToPlayerSendData::SEND_TYPE_REQUEST_CLOVER, 0);
        FriendInfo::getInstance()->addPlayerToPlayerSend("F-2", PlayerToPlayerSendData::SEND_TYPE_REQUEST_MAP_UNLOCK, 7);
    }
    void serveFriends(const std::string& rows)
    {
        // The rows are comma-separated JSON objects without the array brackets, which are added
        // here. Calling this again changes what the next load of the list returns.
        server.on("/friend/friendList", pomuserver::Reply(R"({"friendList":[)" + rows + "]}"));
    }
    FriendAskDialog* openAsk(int mapId)
    {
        // Map id 0 selects the clover form of the dialog, so it cannot stand for a map in these
        // tests.
        FriendAskDialog* ask = mapId == 0 ? FriendAskDialog::create() : FriendAskDialog::createWithMapId(mapId);
        EXPECT_TRUE(open(ask));
        EXPECT_TRUE(stepUntilIdle()) << "the friend list it asks for";
        et::stepFrames(1);
        return ask;
    }
    static std::vector<std::string> rowIds()
    {
        // The rows belong to the class and not to one dialog, so no dialog is passed in. Call this
        // after openAsk, which waits until the list has been loaded.
        std::vector<std::string> ids;
        for (const FriendData& row : FriendAskDialog::getRows())
            ids.push_back(row.getPlayerId());
        return ids;
    }
    static AnimationPlayer* rowOf(FriendAskDialog* ask, ssize_t idx) { return ask->getDataSourcePlayer(idx); }
    static bool enabled(AnimationPlayer* row, const std::string& button)
    {
        // A null row, or a row without this part, counts as not enabled. Only a true result
        // therefore proves that the button is there.
        AnimationPartSprite* sprite = row ? row->spriteOfPart(button) : nullptr;
        return sprite && sprite->isEnabledButton();
    }
};

TEST_F(FriendAskDialogTest, FriendsWhoMayStillBeAskedComeFirstMostRecentlyActiveFirst)
{
    // Each case follows from the dates and the recorded requests. For clovers F-3 is already asked
    // and drops to the end despite its date of 500, leaving F-2 (300) before F-1 (100). For map 7
    // it is F-2 that drops, and for map 8 the dates alone give F-3, F-2, F-1.
    struct Case
    {
        int mapId;
        std::vector<std::string> order;
        const char* button;
        const char* animation;
    };
    // For map 7 F-2 was asked already; for map 8 nobody was.
    const Case cases[] = {{0, {"F-2", "F-1", "F-3"}, "button_all_ask_friend_2", "set_user_6/set_user_6_clover"},
                          {7, {"F-3", "F-1", "F-2"}, "button_all_ask_friend_3", "set_user_6/set_user_6_bridge"},
                          {8, {"F-3", "F-2", "F-1"}, "button_all_ask_friend_3", "set_user_6/set_user_6_bridge"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapId);
        FriendAskDialog* ask = openAsk(c.mapId);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(rowIds(), c.order) << "never my own record";
        AnimationPlayer* list = ask->getMainPlayer()->playerOfPart(FriendAskDialog::LIST_PART);
        EXPECT_FALSE(visible(list, "ui_txt_friend_nobody"));
        ASSERT_NE(ask->getFriendCountLabel(), nullptr);
        // Only the count before the slash is compared, so the limit after it may change without
        // breaking the test.
        EXPECT_EQ(ask->getFriendCountLabel()->getString().substr(0, 2), "3/");
        AnimationPlayer* last = rowOf(ask, 2);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->getPlayAnimeName(), c.animation);
        // Row 2 holds the friend already asked for clovers and for map 7, so its button must be
        // off there. For map 8 it holds F-1, who can still be asked.
        EXPECT_EQ(enabled(last, c.button), c.mapId == 8) << "the friend asked already cannot be asked again";
        EXPECT_TRUE(enabled(rowOf(ask, 0), c.button));
        et::pressBack();
        ASSERT_TRUE(waitClosed(ask));
        EXPECT_EQ(codes.back(), E_RESULT_OK) << "the back key closes as the close button does";
    }
}

TEST_F(FriendAskDialogTest, EachFriendAskedSendsOneRequestShowsItsNoticeAndDisablesTheRow)
{
    struct Case
    {
        int mapId;
        const char* path;
        const char* button;
        // The two kinds of request show notices of different classes, so each case brings its own
        // lookup, which yields null until its notice is in front.
        std::function<BaseWnd*(FriendAskDialog*)> notice;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {0, "/friend/requestClover", "button_all_ask_friend_2",
         [](FriendAskDialog* ask) { return front<CloverRequestDoneDialog>(ask); }, {"F-2", "F-1"}},
        {7, "/friend/requestMapUnlock", "button_all_ask_friend_3",
         [](FriendAskDialog* ask) { return front<MapUnlockRequestDoneDialog>(ask); }, {"F-3", "F-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The counts below start at one for each case, which holds only if earlier requests are
        // forgotten first.
        server.clearRecords();
        FriendAskDialog* ask = openAsk(c.mapId);
        ASSERT_NE(ask, nullptr);
        // Row 1 must still hold the second friend after row 0 was asked: the list keeps its order
        // while open and does not move an asked friend to the end at once.
        for (size_t row = 0; row < c.asked.size(); ++row) {
            tapInPlace(rowOf(ask, static_cast<ssize_t>(row)), c.button);
            // Taps are refused from the moment of the tap until the notice has been answered,
            // which keeps a second request from starting meanwhile.
            EXPECT_FALSE(ask->isTapable());
            BaseWnd* done = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (done = c.notice(ask)) != nullptr; }));
            EXPECT_EQ(server.requestCount(c.path), row + 1) << "one request per friend asked";
            const rapidjson::Document body = lastBody(c.path);
            EXPECT_EQ(body["targetPlayerId"].GetString(), c.asked[row]);
            // The check functions tell whether a friend may still be asked, so false means that
            // the request was recorded. A map request is recorded for its map id, which the body
            // must carry too.
            if (c.mapId != 0) {
                EXPECT_EQ(body["mapId"].GetInt(), c.mapId);
                EXPECT_FALSE(FriendInfo::getInstance()->checkRequestMapUnlock(c.asked[row], c.mapId));
            } else {
                EXPECT_FALSE(FriendInfo::getInstance()->checkRequestClover(c.asked[row])) << "recorded for today";
            }
            answer(done, E_RESULT_OK);
            EXPECT_TRUE(ask->isTapable());
            EXPECT_FALSE(enabled(rowOf(ask, static_cast<ssize_t>(row)), c.button));
        }
        // Row 2 was never tapped here; its request was recorded by serveThreeFriends.
        EXPECT_FALSE(enabled(rowOf(ask, 2), c.button)) << "the friend asked before";
        answer(ask, E_RESULT_OK);
    }
}

TEST_F(FriendAskDialogTest, TheProfileIconOpensThatFriendsProfile)
{
    FriendAskDialog* ask = openAsk(0);
    ASSERT_NE(ask, nullptr);
    // In the clover order F-2, F-1, F-3, row 1 belongs to F-1.
    tapInPlace(rowOf(ask, 1), "button_dummy_prof_icon");
    auto* profile = front<ProfileFriendDialog>(ask);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getProfilePlayerId(), "F-1");
}

TEST_F(FriendAskDialogTest, AChangedFriendListEndsTheRequestWithoutItsNoticeAndTheListTakesTapsAgain)
{
    struct Case
    {
        int mapId;
        const char* path;
        const char* button;
    };
    for (const Case& c : {Case{0, "/friend/requestClover", "button_all_ask_friend_2"},
                          Case{8, "/friend/requestMapUnlock", "button_all_ask_friend_3"}}) {
        SCOPED_TRACE(c.path);
        // The previous case left a list holding F-1 alone, so the three friends are put back
        // before the dialog opens.
        serveThreeFriends();
        FriendAskDialog* ask = openAsk(c.mapId);
        ASSERT_NE(ask, nullptr);
        server.on(c.path, pomuserver::Reply("{}", 50007));
        // The shorter list is registered after the dialog has loaded three friends and before the
        // tap, so only a reload caused by the failed request can bring it in.
        serveFriends(R"({"playerId":"F-1","userName":"one"})");
        tapInPlace(rowOf(ask, 0), c.button);
        ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
        EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_UPDATED_FRIEND_LIST"));
        EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_REQUEST_LIST"));
        answer(message(), E_RESULT_OK);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(front<CloverRequestDoneDialog>(ask), nullptr);
        EXPECT_EQ(front<MapUnlockRequestDoneDialog>(ask), nullptr);
        EXPECT_TRUE(ask->isTapable());
        EXPECT_EQ(rowIds(), std::vector<std::string>{"F-1"}) << "the reloaded list";
        answer(ask, E_RESULT_OK);
    }
}

TEST_F(FriendAskDialogTest, WithoutFriendsTheNobodyTextShowsAndTheSearchClosesWith201)
{
    // The reply holds only the player's own record, which is left out of the rows, so the list
    // ends up empty although the reply is not.
    serveFriends(R"({"playerId":"P-1","userName":"me"})");
    FriendAskDialog* ask = openAsk(0);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(rowIds().empty());
    AnimationPlayer* list = ask->getMainPlayer()->playerOfPart(FriendAskDialog::LIST_PART);
    EXPECT_TRUE(visible(list, "ui_txt_friend_nobody"));
    tap(list, "button_all_foot_search_1");
    ASSERT_TRUE(waitClosed(ask));
    EXPECT_EQ(codes.back(), static_cast<EResultCode>(201));
}

} // namespace
} // namespace stagetest
