// The board game's reward lists, lap-reward table, friend lap ranking and help pages against the local game
// server.

#include "BoardGameDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/FriendInfo.h"
#include "Dialog/BoardGame/SugorokuGoalRewardListDialog.h"
#include "Dialog/BoardGame/SugorokuPointRewardDialog.h"
#include "Dialog/BoardGame/SugorokuRankingDialog.h"
#include "Dialog/BoardGame/SugorokuRewardGetListDialog.h"
#include "Dialog/BoardGame/SugorokuTutorialDialog.h"
#include "Dialog/BoardGame/SugorokuTutorialPageDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "UI/CommonDialog.h"

#include "engine/Label.h"

namespace boarddialogtest {
namespace {

// Lap rewards at 3 (rubies), 5 (a character) and 10 laps (rubies); the second board map opens three days
// after the event starts.
constexpr const char* LAP_TABLES = R"({
  "MastEvent":[{"eventId":"ev5","eventName":"Dice Fair","extraId":"sgr"}],
  "MastEventSugorokuBoardMap":[{"eventId":"ev5","boardMapId":1},{"eventId":"ev5","boardMapId":2,"openDelayDay":3}],
  "MastEventReward":[
    {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":1,"needPoint":3,"commodityId":512,"amount":30},
    {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":2,"needPoint":5,"commodityId":801,"paramId":9,"amount":1},
    {"eventId":"ev5","eventSubId":3,"rewardBoxId":1,"index":3,"needPoint":10,"commodityId":512,"amount":50}],
  "MastEventSugorokuBoostPomu":[{"eventId":"ev5","pomuId":3,"boostRate":10},{"eventId":"ev5","pomuId":9,"boostRate":20}],
  "MastEventAreaOpen":[{"eventId":"ev5","eventSubId":1,"index":"1","mapId":301}],
  "MastEventAreaMission":[{"eventAreaMissionId":1,"areaMapId":301,"missionType":1,"count":1,"rewardCommodityId":801,
                           "rewardParamId":4,"rewardAmount":1},
                          {"eventAreaMissionId":2,"areaMapId":301,"missionType":1,"count":1,"rewardCommodityId":1501,
                           "rewardParamId":77,"rewardAmount":1}],
  "MastPomu":[{"pomuId":3,"pomuName":"Mint"},{"pomuId":4,"pomuName":"Lime"},{"pomuId":9,"pomuName":"Plum"}]})";

// Joins the objects with commas but adds no enclosing brackets, so the text must go inside an
// array. received({1, 2}) gives {"rewardBoxId":1,"index":1},{"rewardBoxId":1,"index":2}, and an
// empty list gives an empty string. The box is fixed at 1, the one box LAP_TABLES uses.
std::string received(std::initializer_list<int> indexes)
{
    std::string out;
    for (int index : indexes)
        out += (out.empty() ? "" : ",") + std::string(R"({"rewardBoxId":1,"index":)") +
               std::to_string(index) + "}";
    return out;
}

// Puts LAP_TABLES in place for every test of the class. The expected rows, laps to go and names
// below all follow from those tables, so a changed needPoint or paramId there changes the
// expectations here.
class RewardDialogTest : public BoardGameDialogTest
{
  protected:
    void SetUp() override
    {
        BoardGameDialogTest::SetUp();
        loadMaster(LAP_TABLES);
    }
};

// Opens the dialog once for each of six looks. Rewards at hand give look 1 or 2, a next bonus
// still ahead gives 3 or 4, and no bonus left gives 5 or 6; the odd number of each pair is for a
// second map already open.
TEST_F(RewardDialogTest, TheGoalBonusLooksByTheSecondMapTheRewardsAndTheLapsToTheNextBonus)
{
    struct Case
    {
        // Whether the second board map is open at NOW; the event's start is derived from it.
        bool open;
        bool rewards;
        int laps;
        // The number at the end of both the state part's name and the animation's name.
        int look;
        // Which of the three count sets shows: 1 with rewards, 2 with a bonus still ahead, 3 once
        // the last bonus at 10 laps is reached.
        int countSet;
    };
    const Case cases[] = {{true, true, 4, 1, 1},  {true, false, 4, 3, 2},  {true, false, 10, 5, 3},
                          {false, true, 4, 2, 1}, {false, false, 4, 4, 2}, {false, false, 10, 6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // The second map opens three days after the start. A start four days ago puts that one day
        // in the past, while a start an hour ago leaves it 2 days and 23 hours ahead.
        const int64_t start = c.open ? NOW - 4 * DAY : NOW - HOUR;
        loadEvents(NOW + 7 * DAY, "", start);
        loadBoard(c.laps);
        std::vector<RewardData> rewards;
        if (c.rewards) {
            RewardData ruby;
            ruby.set(512, 0, 30);
            rewards.push_back(ruby);
        }
        SugorokuGoalRewardListDialog* goal =
            open(SugorokuGoalRewardListDialog::createWithRewardList(rewards, 1));
        ASSERT_NE(goal, nullptr);
        const std::string state =
            commonutil::partName("dlg_sugoroku_point_reward_get_bonus_rewad_%d", c.look);
        EXPECT_EQ(goal->getStatePart(), state);
        EXPECT_EQ(goal->getMainPlayer()->getPlayAnimeName(),
                  commonutil::partName("anm_dlg_sugoroku_reward/dlg_point_bonus_get_%d", c.look));
        AnimationPlayer* panel = goal->getMainPlayer()->playerOfPart(state);
        // Goes through all three sets, so that a set left visible beside the expected one fails
        // too.
        for (int set = 1; set <= 3; ++set)
            EXPECT_EQ(visible(panel, commonutil::partName("set_sugoroku_goal_count_%d", set)),
                      set == c.countSet);
        AnimationPlayer* count =
            nested(panel, commonutil::partName("set_sugoroku_goal_count_%d", c.countSet));
        EXPECT_EQ(number(count, "num_set_right_num_4digit_3"), c.laps);
        // The cases with set 2 all have 4 laps and the next bonus is at 5, which leaves 5 - 4 = 1
        // lap to go.
        if (c.countSet == 2) {
            EXPECT_EQ(number(count, "num_set_right_num_2digit_1"), 1);
        }
        // The opening time is written only while the second map is still closed; once it is open
        // the label is empty.
        const std::string opening = label(panel, "ui_systemfont_date_1");
        EXPECT_EQ(opening, c.open ? "" : CommonUtil::timeToSmartString(start + 3 * DAY));
        ASSERT_NE(goal->getList(), nullptr);
        // The rewards are read back through the static list of SugorokuRewardGetListDialog, not
        // through the goal dialog itself. Without rewards that list has to be empty, also right
        // after a case that had one.
        EXPECT_EQ(SugorokuRewardGetListDialog::getRewardList().size(), c.rewards ? 1u : 0u);
        // Each case closes its dialog and waits for the end of it, so the next case starts from
        // newly loaded events and laps with no earlier dialog open.
        goal->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(goal));
    }
}

// The order depends on both the lap count and what was taken. With 5 laps and index 1 taken, the
// reward at 5 can be claimed and comes first, 10 is still ahead, and the received one at 3 goes
// last.
TEST_F(RewardDialogTest, TheLapTableShowsRewardsReachedFirstThenAheadThenReceivedWithTheLapsToGo)
{
    const struct
    {
        const char* name;
        std::string taken;
        int laps;
        std::vector<int> needs; // 0: the complete header
        // Laps up to the next reward not yet reached: 10 - 5 = 5 in the first case, and 0 once all
        // 10 laps are done.
        int toGo;
    } cases[] = {{"five laps, the first taken", received({1}), 5, {5, 10, 3}, 5},
                 {"every reward taken", received({1, 2, 3}), 10, {0, 3, 5, 10}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadEvents(NOW + 7 * DAY, c.taken);
        loadBoard(c.laps);
        SugorokuPointRewardDialog* table = open(SugorokuPointRewardDialog::create());
        ASSERT_NE(table, nullptr);
        std::vector<int> needs;
        // A null row is the header and is noted as 0. No reward in LAP_TABLES needs 0 laps, so the
        // header can't be mistaken for a reward.
        for (const auto& row : SugorokuPointRewardDialog::getRows())
            needs.push_back(row ? row->getCount() : 0);
        EXPECT_EQ(needs, c.needs);
        AnimationPlayer* panel = table->getMainPlayer()->playerOfPart("dlg_sugoroku_point_reward");
        EXPECT_EQ(number(panel, "num_set_right_num_4digit_1"), c.laps);
        EXPECT_EQ(number(panel, "num_set_right_num_4digit_2"), c.toGo);
        table->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(table));
    }
}

TEST_F(RewardDialogTest, AfterTheEventsEndTheRewardsNotReachedShowAsFailed)
{
    // The event's end lies an hour back, so the 4 laps loaded next can't grow any more.
    loadEvents(NOW - HOUR);
    loadBoard(4);
    SugorokuPointRewardDialog* table = open(SugorokuPointRewardDialog::create());
    ASSERT_NE(table, nullptr);
    et::stepFrames(1);
    // The three-lap reward is reached; five and ten laps are out of reach now.
    AnimationPlayer* reached = table->getDataSourcePlayer(ssize_t(0));
    // Row 1 is the five-lap reward, the character with paramId 9. It was missed by one lap, so it
    // may show neither the clear badge nor the get button.
    AnimationPlayer* missed = table->getDataSourcePlayer(ssize_t(1));
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(missed, nullptr);
    EXPECT_TRUE(visible(reached, "ui_mission_img_done"));
    EXPECT_FALSE(visible(reached, "ui_mission_img_failed"));
    EXPECT_TRUE(visible(missed, "ui_mission_img_failed"));
    EXPECT_FALSE(visible(missed, "ui_badge_clear"));
    EXPECT_FALSE(visible(missed, "button_all_get_1"));
    EXPECT_FALSE(visible(missed, "layout_set_gift_set_gift_3"))
        << "a character's reward shows in its own part";
}

// Sets up the friends the ranking is matched against and keeps the helpers that serve, open and
// tap the list. A test calls serveRanking() before openRanking(), because the rows come from the
// server's reply.
class RankingTest : public BoardGameDialogTest
{
  protected:
    void SetUp() override
    {
        BoardGameDialogTest::SetUp();
        loadMaster(LAP_TABLES);
        // Written during set-up, so that the project is there before a test creates the dialog.
        pomutest::writeListDialogProject("ui/ui_menu_friendranking.ssbp", "anm_dlg_eventranking",
                                         "dlg_eventranking", "dlg_eventranking");
        // Three friends and the player's own entry "me". Ranking rows are kept only for ids added
        // here.
        for (const char* id : {"F-1", "F-2", "F-3", "me"})
            FriendInfo::getInstance()->addFriendData(id, std::string("name ") + id, 0, "", 1, 0, 1, 0, 1, 1,
                                                     0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0);
    }
    // Takes objects made by entry(), joined with commas by the caller. An empty string gives a
    // valid reply with an empty array.
    void serveRanking(const std::string& rows)
    {
        server.on("/eventSugoroku/getSugorokuLapRanking",
                  pomuserver::Reply(R"({"sugorokuPointRankingList":[)" + rows + "]}"));
    }
    // A member and not a local of openRanking(), because open() is given its address and the
    // dialog is still open when openRanking() returns.
    std::vector<int> codes;
    // entry("F-2", 7, 1) gives {"playerId":"F-2","sugorokuLap":7,"rank":1}. The id is inserted
    // without escaping, so it must not contain quotes or backslashes.
    static std::string entry(const std::string& id, int laps, int rank)
    {
        return R"({"playerId":")" + id + R"(","sugorokuLap":)" + std::to_string(laps) + R"(,"rank":)" +
               std::to_string(rank) + "}";
    }
    /// Taps a row's button moved into the row, apart from the row's other button and the dialog's own.
    static void tapInRow(AnimationPlayer* row, const std::string& part)
    {
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // goes on.
        ASSERT_NE(row, nullptr);
        // The point (480, 60) is in the row's own coordinates and is converted to world space, so
        // the tap follows the row wherever the list has placed it.
        pomutest::tapPartMovedTo(row, part, row->convertToWorldSpace(engine::Vec2(480, 60)));
    }
    SugorokuRankingDialog* openRanking()
    {
        SugorokuRankingDialog* ranking = open(SugorokuRankingDialog::create(), &codes);
        // The ranking has to arrive before the rows can be looked at. This is EXPECT and not
        // ASSERT because gtest's fatal assertions can't be used in a function that returns a
        // value; callers check the pointer themselves.
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(1);
        return ranking;
    }
};

TEST_F(RankingTest, RowsGoByRankWithMyOwnFirstAmongEqualsAndRanksShowAtMost999)
{
    // F-3 stands before "me" in the reply with the same rank 2, so the expected order shows that
    // the dialog moves the own row up. X-9 has rank 1 but was never added as a friend.
    serveRanking(entry("F-2", 7, 1) + "," + entry("F-3", 4, 2) + "," + entry("me", 4, 2) + "," +
                 entry("F-1", 1, 1500) + "," + entry("X-9", 9, 1));
    SugorokuRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(SugorokuRankingDialog::getRows(), (std::vector<std::string>{"F-2", "me", "F-3", "F-1"}))
        << "a player not among my friends is left out";
    // Counted from 0 among the rows kept: F-2 is 0 and "me" is 1.
    EXPECT_EQ(SugorokuRankingDialog::getMyRowIndex(), 1);
    AnimationPlayer* mine = ranking->getDataSourcePlayer(ssize_t(1));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getPlayAnimeName(), "set_user_sugorokurank/set_user_sugorokurank_own");
    EXPECT_FALSE(visible(mine, SugorokuRankingDialog::CLOVER_BUTTON));
    // Row 3 is F-1, whose served rank 1500 is cut to 999 on display. It also shows that other
    // players' rows use the plain animation.
    AnimationPlayer* last = ranking->getDataSourcePlayer(ssize_t(3));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPlayAnimeName(), "set_user_sugorokurank/set_user_sugorokurank");
    AnimationPlayer* rank = nested(last, "set_rank");
    EXPECT_EQ(number(rank, "num_rank_fes"), 999);
}

TEST_F(RankingTest, WithoutEntriesTheListIsEmptyButTheFriendCountShows)
{
    serveRanking("");
    SugorokuRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(SugorokuRankingDialog::getRows().empty());
    AnimationPlayer* panel = ranking->getMainPlayer()->playerOfPart("dlg_eventranking");
    AnimationPartSprite* part = panel->spriteOfPart("systemfont_num_friend_pomupomu");
    // The text is a label attached to the part's sprite under the same name as the part, so it is
    // looked up as a child and not read as a part.
    auto* count = dynamic_cast<engine::Label*>(part->getChildByName("systemfont_num_friend_pomupomu"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3/0") << "three game friends of mine, no map limit in the master";
}

// Goes through both answers in one open dialog: first an accepted present to F-1 in row 0, then a
// refused one to F-2 in row 1, whose button has not been used.
TEST_F(RankingTest, AnAcceptedCloverShowsItsNoticeAndSpendsTheButtonARefusedOneLeavesIt)
{
    serveRanking(entry("F-1", 3, 1) + "," + entry("F-2", 2, 2));
    SugorokuRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    server.on("/friend/presentClover", pomuserver::Reply("{}"));
    tapInRow(ranking->getDataSourcePlayer(ssize_t(0)), SugorokuRankingDialog::CLOVER_BUTTON);
    CloverPresentDoneDialog* done = nullptr;
    // The notice appears only after the server's reply, so frames are stepped until it is found;
    // the lambda leaves the pointer in done for the steps below.
    ASSERT_TRUE(stepUntil([&] { return (done = find<CloverPresentDoneDialog>(ranking)) != nullptr; }));
    EXPECT_EQ(lastBody("/friend/presentClover")["targetPlayerId"].GetString(), std::string("F-1"));
    settle(done);
    done->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(done));
    // The row is asked for again by its index, so the check is made on the row as it stands after
    // the notice has closed.
    EXPECT_FALSE(ranking->getDataSourcePlayer(ssize_t(0))
                     ->getButton(SugorokuRankingDialog::CLOVER_BUTTON)
                     ->isEnabledButton());
    EXPECT_TRUE(ranking->isTapable());

    // The friend list changed meanwhile: the server refuses, the message shows, no notice and the button
    // stays.
    server.on("/friend/presentClover", pomuserver::Reply("{}", 50007));
    // The refusal makes the game read the friend list again, so that request needs a reply of its
    // own before the button is tapped.
    server.on("/friend/friendList", pomuserver::Reply("{}"));
    tapInRow(ranking->getDataSourcePlayer(ssize_t(1)), SugorokuRankingDialog::CLOVER_BUTTON);
    CommonDialog* refused = nullptr;
    // The message is a child of the dialog layer, unlike the clover notice, which is looked for
    // under the ranking dialog.
    ASSERT_TRUE(stepUntil([&] {
        return (refused = dialogLayer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME)) != nullptr;
    }));
    EXPECT_EQ(find<CloverPresentDoneDialog>(ranking), nullptr);
    // The ranking stays locked while the message is up and takes taps again only after the friend
    // list has been reread, which is what the wait below looks for.
    EXPECT_FALSE(ranking->isTapable());
    settle(refused);
    refused->close(E_RESULT_OK);
    ASSERT_TRUE(stepUntil([ranking] { return ranking->isTapable(); }))
        << "once the friend list is read again";
    EXPECT_TRUE(FriendInfo::getInstance()->checkPresentClover("F-2"));
    // Asked for only now, because the rows were rebuilt after the friend list was read.
    AnimationPlayer* second = ranking->getDataSourcePlayer(ssize_t(1));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getButton(SugorokuRankingDialog::CLOVER_BUTTON)->isEnabledButton());
    EXPECT_EQ(SugorokuRankingDialog::getRows().size(), 2u) << "rebuilt on the friend list read anew";
}

TEST_F(RankingTest, AFriendsPictureOpensTheirProfile)
{
    serveRanking(entry("F-1", 3, 1));
    SugorokuRankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    // The same row also holds the clover button, so the tap goes through tapInRow() to reach the
    // picture's button alone.
    tapInRow(ranking->getDataSourcePlayer(ssize_t(0)), SugorokuRankingDialog::PROFILE_BUTTON);
    EXPECT_NE(find<ProfileFriendDialog>(ranking), nullptr);
}

// Builds on the tables of RewardDialogTest, because the help pages take their event title and
// character names from the same master data.
class HelpTest : public RewardDialogTest
{
  protected:
    void SetUp() override
    {
        RewardDialogTest::SetUp();
        pomutest::writeListDialogProject("ui/ui_menu_main.ssbp", "anm_dlg_eventnews", "dlg_eventnews_tuto",
                                         "dlg_eventnews_dlg_eventnews_tu_1");
    }
    // Character n has its own nested part, and each of those parts uses the same label name, so
    // the part has to be picked first.
    static std::string name(AnimationPlayer* page, int n)
    {
        return label(nested(page, "set_sugoroku_tuto_ch_" + std::to_string(n)), "ui_systemfont_name");
    }
};

TEST_F(HelpTest, TheIndexOpensEachTopicsPage)
{
    SugorokuTutorialDialog* index = open(SugorokuTutorialDialog::create());
    ASSERT_NE(index, nullptr);
    ASSERT_NE(index->getPage().getContent(), nullptr);
    // The number at the end of the button's name is the page it opens: 004 leads to page 4.
    tapMoved(index->getPage().getContent(), "button_all_tuto_004");
    auto* page = find<SugorokuTutorialPageDialog>(index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageNumber(), 4);
}

TEST_F(HelpTest, TheFirstPageNamesTheEventItsRewardCharactersAndTheMedalOfItsOwnRewards)
{
    SugorokuTutorialPageDialog* page = open(SugorokuTutorialPageDialog::createWithPage(1));
    ASSERT_NE(page, nullptr);
    AnimationPlayer* content = page->getPage().getContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(label(content, "ui_systemfont_title"), "Dice Fair");
    // The event's character, then the area mission's; the event gives no medal, so the mission's is not
    // shown.
    EXPECT_EQ(name(content, 1), "Plum");
    // The names come from MastPomu by paramId: the event's five-lap reward has 9, Plum, and the
    // area mission's reward has 4, Lime.
    EXPECT_EQ(name(content, 2), "Lime");
    EXPECT_TRUE(visible(content, "set_sugoroku_tuto_ch_2"));
    // The one medal in the tables, paramId 77, belongs to the area mission, so the label falls
    // back to a dash.
    EXPECT_EQ(label(nested(content, "set_sugoroku_tuto_medal"), "ui_systemfont_medal"), "-");
}

TEST_F(HelpTest, TheBoostPageShowsTwoBoostCharactersInItsSecondAndThirdPlaces)
{
    SugorokuTutorialPageDialog* page = open(SugorokuTutorialPageDialog::createWithPage(5));
    ASSERT_NE(page, nullptr);
    AnimationPlayer* content = page->getPage().getContent();
    ASSERT_NE(content, nullptr);
    // With two boost characters the first place stays hidden and the names move up by one: the
    // entry for pomuId 3 goes to place 2 and the one for 9 to place 3.
    EXPECT_FALSE(visible(content, "set_sugoroku_tuto_ch_1"));
    EXPECT_TRUE(visible(content, "set_sugoroku_tuto_ch_2"));
    EXPECT_TRUE(visible(content, "set_sugoroku_tuto_ch_3"));
    EXPECT_EQ(name(content, 2), "Mint");
    EXPECT_EQ(name(content, 3), "Plum");
}

} // namespace
} // namespace boarddialogtest
