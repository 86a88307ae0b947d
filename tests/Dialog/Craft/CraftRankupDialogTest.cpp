// The craft rank-up after a level-up, opened by the craft map on the server's craft info: its layout by level,
// the level-up's rewards with those already owned shown as one and noticed once, and what its close tells.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Craft/CraftRankupDialog.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"

#include <gtest/gtest.h>

namespace {

using namespace crafttest;

// Fixture that makes the rank-up appear by itself: the scripted craft info holds a previous level
// below the current one, and the map opens the dialog on reading it. No button is tapped.
class CraftRankupDialogTest : public CraftTest
{
  protected:
    /// The map opens on a level-up from `previous` to `level` with the received rewards; the rank-up follows.
    CraftRankupDialog* openRankup(int previous, int level, const std::string& rewards)
    {
        [this] { ASSERT_NO_FATAL_FAILURE(startCraft()); }();
        scriptCraftInfo(teamInfo(level, 0, 10, 4, 9,
                                 R"("preDeliverablesLevel":)" + std::to_string(previous) +
                                     R"(,"craftGetRewardList":[)" + rewards + "]"));
        CraftWnd* map = openWnd(CraftWnd::createWithCode(static_cast<ECreateCode>(5)));
        // The predicate stores what it finds in this variable at each step, so after a successful
        // wait it holds the dialog. The null check comes before isOpen because the dialog is not
        // there in the first steps.
        CraftRankupDialog* rankUp = nullptr;
        // Opened, though a notice it opens in front may leave it untappable.
        if (!map || !stepUntil([&] { return (rankUp = front<CraftRankupDialog>(map)) != nullptr && rankUp->isOpen(); }))
            return nullptr;
        // The notices come after the rank-up itself, so a few more frames pass before the tests
        // look for them or count them.
        et::stepFrames(12);
        return rankUp;
    }
    static std::string reward(int type, int commodity, int amount, int param = 0)
    {
        return R"({"rewardType":)" + std::to_string(type) + R"(,"commodityId":)" + std::to_string(commodity) +
               R"(,"paramId":)" + std::to_string(param) + R"(,"amount":)" + std::to_string(amount) + "}";
    }
};

// Of the four rewards, three have type 1 and are listed; the one of type 2 is left out. The two
// medals arrive with amount 0 and are shown as 1, giving 1, 1, 300.
TEST_F(CraftRankupDialogTest, TheTopLevelUsesTheCompleteLayoutAndAnOwnedMedalShowsOneWithOneNotice)
{
    CraftRankupDialog* rankUp = openRankup(
        4, 5, reward(1, 1501, 0, 3) + "," + reward(1, 1501, 0, 4) + "," + reward(1, 511, 300) + "," + reward(2, 512, 5));
    ASSERT_NE(rankUp, nullptr);
    EXPECT_EQ(rankUp->getAnimationName(), "anm_dlg_craft_rankup_complete/dlg_craft_rankup_complete");
    std::vector<int> amounts;
    for (const CraftRewardData& shown : CraftRankupDialog::getRewardList())
        amounts.push_back(shown.getAmount());
    EXPECT_EQ(amounts, (std::vector<int>{1, 1, 300})) << "the level-up's rewards, owned medals as one";
    // The 0 is raised to 1 in the dialog's own list. The data in CraftInfo must keep the 0, since
    // that is what marks the medal as owned.
    EXPECT_EQ(CraftInfo::getInstance()->getCraftGetRewardList(1).front()->getAmount(), 0) << "the holder's stays";
    // The flags are worded in the negative: false means that this notice is due, so here the ruby
    // notice is due and the picture notice is not.
    EXPECT_FALSE(rankUp->isNoRubyChangeNotice());
    EXPECT_TRUE(rankUp->isNoPictureNotice());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getMessage(), "LS_MSG_CHANGE_RUBY");
    int notices = 0;
    // Each common dialog in the layer adds one, as the comparison counts as 1 when the cast
    // succeeds. Two owned medals must still give a single notice.
    for (engine::Node* child : dialogLayer->getChildren())
        notices += dynamic_cast<CommonDialog*>(child) != nullptr;
    EXPECT_EQ(notices, 1) << "once, whatever the number of medals";
    EXPECT_EQ(label(nested(rankUp->getMainPlayer(), "dlg_craft_reward_rankup"), "ui_systemfont_name"), "Deliverable 5");
    EXPECT_EQ(cellName(rankUp->getMainPlayer(), "ui_ev000_cr2_glow"), "ui_craft_cr5_glow");
    EXPECT_EQ(number(row(rankUp->getList(), 2), "num_set_right_num_6digit_1"), 300);
}

// The only reward has type 3, so the type 1 list stays empty. Going from level 1 to 2 uses the
// ordinary layout, with the old deliverable and the new one side by side.
TEST_F(CraftRankupDialogTest, WithoutRewardsTheListIsEmptyAndItsCloseTellsOnlyTheLevelUp)
{
    int levelUps = 0;
    int rankingRewards = 0;
    EventManager events;
    events.addListener(EventName::EVENT_CRAFT_LEVEL_UP_UPDATE, [&levelUps](engine::EventCustom*) { ++levelUps; });
    events.addListener(EventName::EVENT_CRAFT_GET_RANKING_REWARD,
                       [&rankingRewards](engine::EventCustom*) { ++rankingRewards; });
    CraftRankupDialog* rankUp = openRankup(1, 2, reward(3, 511, 10));
    ASSERT_NE(rankUp, nullptr);
    EXPECT_EQ(rankUp->getAnimationName(), "anm_dlg_craft_rankup/dlg_craft_rankup");
    EXPECT_TRUE(CraftRankupDialog::getRewardList().empty());
    EXPECT_EQ(cellName(rankUp->getMainPlayer(), "ui_ev000_cr1"), "ui_craft_cr1") << "both deliverables show";
    EXPECT_EQ(cellName(rankUp->getMainPlayer(), "ui_ev000_cr2"), "ui_craft_cr2");
    EXPECT_EQ(message(), nullptr);
    // The close must send the level-up event exactly once and leave the ranking reward event
    // alone, so both are counted.
    answer(rankUp, E_RESULT_OK);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(rankingRewards, 0);
}

// An owned picture, commodity 1502 with amount 0, has its own dialog instead of the message an
// owned medal gets. It is listed with amount 1 like the medals.
TEST_F(CraftRankupDialogTest, AnOwnedPictureOpensItsNoticeInFront)
{
    CraftRankupDialog* rankUp = openRankup(1, 2, reward(1, 1502, 0, 7));
    ASSERT_NE(rankUp, nullptr);
    EXPECT_FALSE(rankUp->isNoPictureNotice());
    EXPECT_NE(waitFront<ProfilePictureRewardGetDialog>(rankUp), nullptr);
    EXPECT_EQ(CraftRankupDialog::getRewardList().front().getAmount(), 1);
}

} // namespace
