// The craft count ranking from the craft map's footer while the event runs, against the local game server: the
// tab it opens on and its flare, the rows of team members and of other players, the profile of a row's icon,
// and the reward table on the item shown.

#include "Wnd/Craft/CraftFixture.h"

#include "Dialog/Craft/CraftCntRankingDialog.h"
#include "Dialog/Craft/CraftRankRewardTab.h"
#include "Dialog/Craft/CraftRankingRewardDialog.h"
#include "Dialog/Craft/CraftRankingTab.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherCraftDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"

#include <gtest/gtest.h>

namespace {

using namespace crafttest;

// Fixture that scripts the count rankings and the team members into the craft info and opens the
// ranking from the map's footer. Rankings and members are separate lists joined by player id, so a
// test can rank a player who is not in the team.
class CraftRankingDialogTest : public CraftTest
{
  protected:
    /// A ranking entry of "craftItemCountRankingList".
    static std::string entry(const std::string& playerId, int rank, int amount)
    {
        // The rank is given by the test and not derived from the amount or the position, so ties
        // and large places can be written directly.
        return R"({"playerId":")" + playerId + R"(","rank":)" + std::to_string(rank) + R"(,"amount":)" +
               std::to_string(amount) + "}";
    }
    static std::string ranking(int item, const std::string& entries)
    {
        return R"({"craftItemId":)" + std::to_string(item) + R"(,"craftItemCountRankingList":[)" + entries + "]}";
    }
    /// The map with the team and rankings, and the count ranking from its footer.
    CraftCntRankingDialog* openRanking(const std::string& rankings, const std::string& members)
    {
        [this] { ASSERT_NO_FATAL_FAILURE(startCraft()); }();
        // Both lists go in as raw fields through the last argument of teamInfo. The callers join
        // several entries with commas themselves.
        scriptCraftInfo(teamInfo(1, 0, 10, 4, 9,
                                 R"("craftRankingList":[)" + rankings + R"(],"craftTeamPlayerList":[)" + members + "]"));
        CraftWnd* map = openCraft();
        if (!map)
            return nullptr;
        tap(map->getFooterPlayer(), "button_footer_craft");
        return waitFront<CraftCntRankingDialog>(map);
    }
    static CraftRankingTab* tab(CraftCntRankingDialog* dialog, int item)
    {
        // The tabs are keyed by the name of their button, so the item id is turned into that name
        // first. The cast gives null if the tab is of another type.
        return dynamic_cast<CraftRankingTab*>(dialog->getTabs().at(CraftRankingBaseDialog::getTabButtonName(item)));
    }
    static bool flare(CraftCntRankingDialog* dialog, int item)
    {
        // The flare is a part inside the tab button's own player, not of the panel, so the button
        // is resolved first.
        return visible(nested(dialog->getPanel(), CraftRankingBaseDialog::getTabButtonName(item)),
                       CraftRankingBaseDialog::FLARE_PART);
    }
    static int rankShown(AnimationPlayer* row) { return number(nested(row, "set_rank"), "num_rank_fes"); }
};

TEST_F(CraftRankingDialogTest, ItOpensOnTheLastItemImRankedInWhoseTabFlaresWhileAnotherShows)
{
    CraftCntRankingDialog* dialog =
        openRanking(ranking(1, entry("A-1", 1, 40) + "," + entry(ME, 2, 30)) + "," + ranking(2, entry("A-1", 1, 5)) +
                        "," + ranking(3, entry(ME, 1, 9)),
                    memberRow("A-1", "Aki") + "," + memberRow(ME, "me", 0));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMyItemId(), 3);
    EXPECT_EQ(dialog->getShownItemId(), 3);
    // My item's tab is the one shown, so there is nothing to point to and no tab may flare.
    for (int item = 1; item <= 3; ++item)
        EXPECT_FALSE(flare(dialog, item)) << item;
    tap(dialog->getPanel(), "button_craft_tab_a");
    EXPECT_EQ(dialog->getShownItemId(), 1);
    EXPECT_TRUE(flare(dialog, 3));
    EXPECT_FALSE(flare(dialog, 1));
    EXPECT_FALSE(flare(dialog, 2));
    // My entry is the second in item 1's list, which is row index 1 although my rank is 2. My own
    // row plays the own_scroll animation, the row above it the plain one.
    EXPECT_EQ(CraftRankingTab::getMyRowIndex(1), 1);
    EXPECT_EQ(row(tab(dialog, 1)->getListLayer(), 1)->getPlayAnimeName(), "set_user_craft-rank/set_user_cnt-rank_own_scroll");
    EXPECT_EQ(row(tab(dialog, 1)->getListLayer(), 0)->getPlayAnimeName(), "set_user_craft-rank/set_user_cnt-rank");

    // The reward table opens on the item shown at that moment.
    tap(dialog->getPanel(), "button_craft_rankreward");
    CraftRankingRewardDialog* rewards = waitFront<CraftRankingRewardDialog>(dialog);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getCreatedItemId(), 1);
    EXPECT_EQ(rewards->getTabs().size(), 3u);
    EXPECT_TRUE(visible(rewards->getPanel(), "dlg_craft_tab_rankreward_a"));
    EXPECT_FALSE(visible(rewards->getPanel(), "dlg_craft_tab_rankreward_b"));
}

// A-1 is a member and X-9 is not, both at place 1500, so the same number must read 999 in one row
// and 1500 in the other. D-4 is a member whose last memberRow argument marks the account as
// deleted.
TEST_F(CraftRankingDialogTest, ATeamMembersPlaceStopsAt999AndAnOtherPlayersShowsAsItIs)
{
    CraftCntRankingDialog* dialog = openRanking(
        ranking(1, entry("A-1", 1500, 3) + "," + entry("X-9", 1500, 3) + "," + entry("D-4", 1501, 2)),
        memberRow("A-1", "Aki") + "," + memberRow("D-4", "Dee", 1, 0, 0, 1));
    ASSERT_NE(dialog, nullptr);
    ListLayer* list = tab(dialog, 1)->getListLayer();
    ASSERT_NE(list, nullptr);
    et::stepFrames(1);
    EXPECT_EQ(rankShown(row(list, 0)), 999);
    EXPECT_EQ(rankShown(row(list, 1)), 1500);
    EXPECT_EQ(number(row(list, 1), "num_set_right_num_6digit_1"), 3);
    EXPECT_EQ(label(row(list, 0), "systemfont_name").empty(), true) << "names are boxes, not labels";
    AnimationPartSprite* name = row(list, 2)->spriteOfPart("systemfont_name");
    ASSERT_NE(name, nullptr);
    bool deletedName = false;
    // The name part may have other children, so the loop picks out the edit box and compares its
    // text.
    for (engine::Node* child : name->getChildren())
        if (auto* box = dynamic_cast<engine::ui::EditBox*>(child))
            deletedName = box->getText() == "LS_TEXT_NO_RELEVANT_ACCOUNTS";
    EXPECT_TRUE(deletedName) << "a deleted account's name";

    // A deleted account's icon and an other player's open nothing.
    for (ssize_t idx : {ssize_t{1}, ssize_t{2}}) {
        // After two frames the front dialog must still be null, for the player outside the team
        // and for the deleted member alike.
        tapRow(list, idx, CraftRankingTab::PROFILE_BUTTON);
        et::stepFrames(2);
        EXPECT_EQ(front<BaseDialog>(dialog), nullptr) << idx;
    }
    // The same tap on a live member's row does open a card, which shows that the empty results
    // above are not just taps that missed.
    tapRow(list, 0, CraftRankingTab::PROFILE_BUTTON);
    auto* card = waitFront<ProfileOtherCraftDialog>(dialog);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getProfilePlayerId(), "A-1");
}

TEST_F(CraftRankingDialogTest, AMembersIconOpensTheCardOfWhatTheMemberIsToMe)
{
    // The member's status as the server sends it, and a short name for the profile card that
    // status must open.
    struct Case
    {
        int status;
        const char* card;
    };
    // Statuses 1 and 4 share the craft card, 2 opens the friend's card and 3 the other player's.
    const Case cases[] = {{1, "craft"}, {4, "craft"}, {2, "friend"}, {3, "other"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CraftCntRankingDialog* dialog =
            openRanking(ranking(1, entry("A-1", 1, 3)), memberRow("A-1", "Aki", c.status));
        ASSERT_NE(dialog, nullptr);
        tapRow(tab(dialog, 1)->getListLayer(), 0, CraftRankingTab::PROFILE_BUTTON);
        const std::string card = c.card;
        // The dialog type is a template argument and cannot be taken from the table, so a branch
        // turns the name into the type to wait for.
        if (card == "craft") {
            EXPECT_NE(waitFront<ProfileOtherCraftDialog>(dialog), nullptr);
        } else if (card == "friend") {
            EXPECT_NE(waitFront<ProfileFriendDialog>(dialog), nullptr);
        } else {
            EXPECT_NE(waitFront<ProfileOtherDialog>(dialog), nullptr);
        }
        // Every case scripts a new member status and opens a new map, so the current one has to be
        // gone first.
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

} // namespace
