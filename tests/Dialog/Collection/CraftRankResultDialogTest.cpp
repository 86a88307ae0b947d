/*
 * Checks the crafting event's result dialog, with one ranking tab per deliverable, and the dialog
 * that lists the rewards received. The tests put rankings, team members, events and rewards
 * straight into CraftInfo and EventInfo, then open a dialog and read its tabs, rows and messages.
 * This data has to be in place before the dialog is created, since the opening tab, the scroll
 * position and the rows follow from it. The reward dialog keeps its rows in a static list, which
 * is filled on opening and emptied on closing.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/EventInfo.h"
#include "Dialog/Collection/CraftRankResultDialog.h"
#include "Dialog/Collection/CraftRankResultTab.h"
#include "Dialog/Collection/CraftRewardGetListDialog.h"
#include "Dialog/Profile/ProfileOtherCraftDialog.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "UI/ListLayer.h"
#include "UI/UiListBaseDialog.h"

#include <cstdio>

namespace dialogtest {
namespace {

// Helpers to fill in rankings and to look into the tabs. The tests use deliverables 1 to 3, and
// the dialog itself supplies the name of each one's tab button.
class CraftRankResultDialogTest : public DialogTestBase
{
  protected:
    static CraftInfo* craft() { return CraftInfo::getInstance(); }
    /// A ranking of the deliverable with `count` players, my own at `mine` (-1: I am not in it).
    static void rank(int craftItemId, int count, int mine)
    {
        // Player i gets the id p<item>_<i>, rank i + 1 and the value 100 - i, so the entries are
        // added in rank order. With rank(1, 30, 20) the entry at index 20 is "me" with rank 21 and
        // value 80, and index 3 is p1_3.
        CraftData* ranking = craft()->addCraftRankingData(craftItemId);
        for (int i = 0; i < count; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "p%d_%d", craftItemId, i);
            ranking->addCraftRankingData(i == mine ? "me" : id, i + 1, 100 - i);
        }
    }
    /// A member of my crafting team; friend status 1: no request sent yet.
    static void member(const std::string& playerId, const std::string& name, int friendStatus = 1)
    {
        craft()->addCraftTeamPlayer(playerId, name, 0, "", 0, 0, friendStatus, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0,
                                    0);
    }
    static bool flare(CraftRankResultDialog* dialog, int craftItemId)
    {
        // The flare sits inside the tab's button, which is itself nested in the tab bar, so two
        // levels are opened before its visibility is read.
        AnimationPlayer* tabs = nested(dialog->getMainPlayer(), "dlg_craft_cnt_result");
        return visible(nested(tabs, dialog->getTabButtonName(craftItemId)),
                       CraftRankResultDialog::FLARE_PART);
    }
    static CraftRankResultTab* tab(CraftRankResultDialog* dialog, int craftItemId)
    {
        // The tabs are stored under their button names. The cast gives null if the entry is of
        // another type.
        return dynamic_cast<CraftRankResultTab*>(dialog->getTabs().at(dialog->getTabButtonName(craftItemId)));
    }
    /// A craft event that ended a minute ago: its aggregation time runs.
    static void endCraftEventAMinuteAgo()
    {
        rapidjson::Document reply;
        // Times are in milliseconds: the start is 86400000, one day, before NOW and the end 60000
        // before it.
        const std::string json =
            R"({"eventList":[{"eventId":"craft1","eventSubId":0,"type":18,"startDate":)" +
            std::to_string(NOW - 86400000) + R"(,"endDate":)" + std::to_string(NOW - 60000) +
            R"(,"reOpenFlag":0,"eventButtonFlag":0,"point":0,"maxPoint":0}]})";
        reply.Parse(json.c_str());
        ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
        // Makes sure the event really put CraftInfo into its aggregation time; otherwise a test
        // could go on under the normal state.
        ASSERT_TRUE(craft()->isAggregateTime());
    }
};

TEST_F(CraftRankResultDialogTest, ItOpensOnMyTeamsDeliverableAndMyTabFlaresOnlyWhileAnotherIsShown)
{
    rank(1, 3, -1);
    // Index 1 of deliverable 2 is "me", which makes 2 the team's own deliverable and the tab shown
    // at the start.
    rank(2, 3, 1);
    rank(3, 3, -1);
    auto* dialog = open(CraftRankResultDialog::create());
    EXPECT_EQ(dialog->getMyCraftItemId(), 2);
    EXPECT_EQ(dialog->getCurrentCraftItemId(), 2);
    AnimationPlayer* tabs = nested(dialog->getMainPlayer(), "dlg_craft_cnt_result");
    EXPECT_TRUE(visible(tabs, "dlg_craft_tab_result_2"));
    EXPECT_FALSE(visible(tabs, "dlg_craft_tab_result_1"));
    // No tab flares yet, because the own tab is the one being shown.
    for (int item = 1; item <= 3; ++item)
        EXPECT_FALSE(flare(dialog, item)) << item;
    tap(tabs, "button_craft_tab_a");
    EXPECT_EQ(dialog->getCurrentCraftItemId(), 1);
    EXPECT_TRUE(visible(tabs, "dlg_craft_tab_result_1"));
    EXPECT_TRUE(flare(dialog, 2));
    EXPECT_FALSE(flare(dialog, 1));
    EXPECT_FALSE(flare(dialog, 3));
}

TEST_F(CraftRankResultDialogTest, OutsideEveryTeamItOpensOnDeliverableOneWithoutAFlare)
{
    // With -1 no entry becomes "me", so the own deliverable is 0 and the dialog falls back to 1.
    rank(1, 3, -1);
    rank(2, 3, -1);
    auto* dialog = open(CraftRankResultDialog::create());
    EXPECT_EQ(dialog->getMyCraftItemId(), 0);
    EXPECT_EQ(dialog->getCurrentCraftItemId(), 1);
    // Leaving the first tab would make an own tab flare; without a team there is none to point to.
    tap(nested(dialog->getMainPlayer(), "dlg_craft_cnt_result"), "button_craft_tab_b");
    for (int item = 1; item <= 3; ++item)
        EXPECT_FALSE(flare(dialog, item)) << item;
}

TEST_F(CraftRankResultDialogTest, DuringTheAggregationEveryTabShowsItsAnimationAndNoListAndNothingFlares)
{
    endCraftEventAMinuteAgo();
    rank(2, 3, 0);
    auto* dialog = open(CraftRankResultDialog::create());
    tap(nested(dialog->getMainPlayer(), "dlg_craft_cnt_result"), "button_craft_tab_a");
    for (int item = 1; item <= 3; ++item) {
        EXPECT_EQ(tab(dialog, item)->getListLayer(), nullptr) << item;
        EXPECT_FALSE(flare(dialog, item)) << item;
    }
}

TEST_F(CraftRankResultDialogTest, TheListScrollsToMyEntryAndAProfileIconOpensThatPlayersCard)
{
    // Thirty entries are more than the list shows at once, so having index 20 in view means index
    // 0 is out of it.
    rank(1, 30, 20);
    rank(2, 30, -1);
    // The id must equal the one rank() gives to index 3 of deliverable 1, since the card opened
    // below is checked against it.
    member("p1_3", "Four");
    auto* dialog = open(CraftRankResultDialog::create());
    ListLayer* mine = tab(dialog, 1)->getListLayer();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine->cellAtIndex(20), nullptr) << "my entry in view";
    EXPECT_EQ(mine->cellAtIndex(0), nullptr);
    ListLayer* other = tab(dialog, 2)->getListLayer();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getContentOffset().y, other->minContainerOffset().y) << "no entry of mine: the start";

    // Back to the start of my list, where the fourth row's player is in my team.
    mine->setScrollPosition(mine->minContainerOffset());
    // Cells exist only for rows in view, so the list has to be scrolled back before row 3 can be
    // tapped.
    ASSERT_NE(mine->cellAtIndex(3), nullptr);
    tap(UiListBaseDialog::getDataSourcePlayer(mine->cellAtIndex(3)), "button_dummy_prof_icon");
    auto* card = find<ProfileOtherCraftDialog>(dialog);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getProfilePlayerId(), "p1_3");
}

// Feeds rewards through the same JSON reader a server reply uses and compares the amounts the
// dialog ends up with.
class CraftRewardGetListDialogTest : public DialogTestBase
{
  protected:
    static void receive(const char* rewards)
    {
        rapidjson::Document reply;
        reply.Parse((std::string(R"({"craftGetRewardList":)") + rewards + "}").c_str());
        ASSERT_TRUE(CraftInfo::getInstance()->addGetRewardListFromJson(reply));
    }
    // Reads the dialog's static list, so the result holds only while a reward dialog is open;
    // after closing it is empty.
    static std::vector<int> amounts()
    {
        std::vector<int> out;
        for (const CraftRewardData& reward : CraftRewardGetListDialog::getRewardList())
            out.push_back(reward.getAmount());
        return out;
    }
};

TEST_F(CraftRewardGetListDialogTest, AMedalAndAPictureAlreadyOwnedShowAsOneWithTheirNotices)
{
    // Three entries have rewardType 2 and one has 1; the latter, with amount 900, must not be
    // listed. The two with amount 0 stand for items already owned and are shown as 1, which gives
    // {1, 1, 300}.
    receive(R"([{"rewardType":2,"commodityId":1501,"paramId":3,"amount":0},
                {"rewardType":1,"commodityId":511,"paramId":0,"amount":900},
                {"rewardType":2,"commodityId":1502,"paramId":4,"amount":0},
                {"rewardType":2,"commodityId":511,"paramId":0,"amount":300}])");
    // The picture's notice opens in front as soon as the list has opened.
    auto* dialog = CraftRewardGetListDialog::createWithRank(2, 4);
    ASSERT_NE(dialog, nullptr);
    BaseDialog::openDialog(dialog, nullptr, 0);
    ASSERT_TRUE(
        et::runUntil([&] { return find<ProfilePictureRewardGetDialog>(dialog) != nullptr; }, 120, "notice"));
    EXPECT_EQ(amounts(), (std::vector<int>{1, 1, 300})) << "ranking rewards only";
    EXPECT_FALSE(dialog->isMedalNew());
    EXPECT_FALSE(dialog->isPictureNew());
    EXPECT_EQ(messageShown(), "LS_MSG_CHANGE_RUBY");
    EXPECT_EQ(number(dialog->getDataSourcePlayer(ssize_t{2}), "num_set_right_num_6digit_1"), 300);
    // The 0 was raised to 1 only in the dialog's own list; the entry held by CraftInfo keeps its
    // 0.
    EXPECT_EQ(CraftInfo::getInstance()->getCraftGetRewardList(2).front()->getAmount(), 0)
        << "the holder's stays";
}

TEST_F(CraftRewardGetListDialogTest, OpeningTheListTwiceShowsEachRewardOnceEachTime)
{
    receive(R"([{"rewardType":2,"commodityId":511,"paramId":0,"amount":300},
                {"rewardType":2,"commodityId":101,"paramId":0,"amount":2}])");
    // The rewards are received once but shown twice. If the static list were not emptied between
    // rounds, the second would show {300, 2, 300, 2}.
    for (int round = 0; round < 2; ++round) {
        auto* dialog = open(CraftRewardGetListDialog::createWithRank(1, 12));
        EXPECT_EQ(amounts(), (std::vector<int>{300, 2}));
        EXPECT_TRUE(dialog->isMedalNew());
        EXPECT_TRUE(messageShown().empty());
        EXPECT_EQ(dialog->getRank(), 12);
        tap(dialog->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_TRUE(CraftRewardGetListDialog::getRewardList().empty());
    }
}

} // namespace
} // namespace dialogtest
