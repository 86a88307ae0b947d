/*
 * Opens the companion mission list and its reward effect and checks what they show for a given
 * progress. Cleared stages go into the player's data and the current mission into the PomuInfo
 * singleton; the list dialog combines both with the master when it is created, so they must be set
 * first. The time left follows the fixture's clock but is redrawn by the dialog's own tick. The
 * rows are read through the dialog's data source.
 */
#include "Dialog/MissionDialogFixture.h"

#include "App/PlayerStageData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Mission/OtomoMissionListDialog.h"
#include "Dialog/Mission/OtomoMissionRewardGetDialog.h"
#include "Master/OtomoPomuMissionMast.h"
#include "UI/Player/NumberSpriteCell.h"

namespace dialogtest {
namespace {

// Map 1 holds stages 1 to 3, map 2 stage 4. The chain of map 1 and 2: mission 1 (target 5, the companion
// boost), 2 (target 10, 100 coins), 3 (target 20, the boost).
const char* const COMPANION_MASTER = R"({
"MastMap":[{"mapId":1,"mapType":0},{"mapId":2,"mapType":0}],
"MastStage":[{"stageId":1,"stageNumber":1,"mapId":1},{"stageId":2,"stageNumber":2,"mapId":1},
             {"stageId":3,"stageNumber":3,"mapId":1},{"stageId":4,"stageNumber":1,"mapId":2}],
"MastOtomoPomuMission":[
 {"otomoPomuMissionId":1,"targetMapIdMin":1,"targetMapIdMax":2,"missionText":"a","missionType":1,"targetCount":5,"rewardCommodityId":8000,"rewardAmount":1},
 {"otomoPomuMissionId":2,"targetMapIdMin":1,"targetMapIdMax":2,"missionText":"b","missionType":1,"targetCount":10,"rewardCommodityId":511,"rewardAmount":100},
 {"otomoPomuMissionId":3,"targetMapIdMin":1,"targetMapIdMax":2,"missionText":"c","missionType":1,"targetCount":20,"rewardCommodityId":8000,"rewardAmount":1}
]
})";

class OtomoMissionListDialogTest : public MissionDialogTest
{
  protected:
    void SetUp() override
    {
        MissionDialogTest::SetUp();
        loadMaster(COMPANION_MASTER);
        // Reads the member at each call, so a test moves the time by changing clock.
        GameManager::setDeviceClock([this] { return clock; });
    }
    // Clears the stage ids 1 to lastCleared, which run on across maps: 4 is the first stage of map
    // 2. It adds stages and removes none, so going back needs a new PlayerData; 0 clears nothing.
    static void clearStages(int unlockedMap, int lastCleared)
    {
        me()->setUnlockedMapId(unlockedMap);
        for (int stage = 1; stage <= lastCleared; ++stage)
            me()->setPlayerStageData(PlayerStageData{stage, 100, 3, 0});
    }
    // The id is the current mission, with 0 standing for none, and end is in milliseconds like the
    // clock.
    static void setMission(int id, int count, int64_t end)
    {
        PomuInfo::getInstance()->setOtomoPomuMissionId(id);
        PomuInfo::getInstance()->setOtomoPomuMissionCurrentCount(count);
        PomuInfo::getInstance()->setOtomoPomuMissionEndDate(end);
    }

    int64_t clock = NOW;
};

TEST_F(OtomoMissionListDialogTest, TheLookFollowsTheStagesAndTheMissionAndTheNextStageIsShown)
{
    // A stageNumber of -1 means that no next stage is expected, and the number is then not looked
    // up.
    struct Case
    {
        const char* what;
        int unlockedMap;
        int cleared;
        int missionId;
        OtomoMissionListDialog::EState state;
        const char* motion;
        int stageNumber;
    };
    // In the second case stage 3 is the last of map 1, so the next is stage id 4, whose number
    // within map 2 is 1. That 1 is expected even though map 2 is not unlocked yet.
    const Case cases[] = {
        {"a next stage", 1, 1, 2, OtomoMissionListDialog::STATE_NEXT_STAGE, "dlg_mission_list", 2},
        {"the frontier cleared, the next map has stages", 1, 3, 2, OtomoMissionListDialog::STATE_NEXT_STAGE,
         "dlg_mission_list", 1},
        {"every stage cleared", 2, 4, 2, OtomoMissionListDialog::STATE_STAGE_CLEAR, "dlg_mission_list_stage_clear", -1},
        {"no current mission", 1, 1, 0, OtomoMissionListDialog::STATE_COMPLETE, "dlg_mission_list_complete", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // clearStages only adds, so each case starts from a new player, or stages cleared for an
        // earlier case would carry over.
        GameManager::getInstance()->setMyPlayerData(std::make_unique<PlayerData>());
        clearStages(c.unlockedMap, c.cleared);
        setMission(c.missionId, 4, NOW + 3'723'000);
        auto* dialog = open(OtomoMissionListDialog::create());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getState(), c.state);
        EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), std::string("anm_dlg_otomo_mission/") + c.motion);
        if (c.stageNumber > 0) {
            AnimationPlayer* layout = nested(dialog->getMainPlayer(), "dlg_otomo_mission");
            EXPECT_EQ(number(layout, "num_set_l_num_prepare_stage_1"), c.stageNumber);
        }
        if (c.state == OtomoMissionListDialog::STATE_COMPLETE) {
            // The complete look has a layout instance of its own, so the count label is searched
            // for there.
            AnimationPlayer* layout = nested(dialog->getMainPlayer(), "dlg_otomo_mission_complete");
            EXPECT_EQ(label(layout, "ui_systemfont_count"), "") << "no count, gauge or reward";
        }
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(OtomoMissionListDialogTest, TheMissionsCountRewardTimeAndTheChainCentredOnIt)
{
    clearStages(1, 1);
    // Progress 4 against mission 2's target of 10, ending 3723 seconds from now.
    setMission(2, 4, NOW + 3'723'000);
    std::vector<int> codes;
    auto* dialog = open(OtomoMissionListDialog::create(), &codes);
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* layout = nested(dialog->getMainPlayer(), "dlg_otomo_mission");
    EXPECT_EQ(label(layout, "ui_systemfont_count"), "4/10");
    EXPECT_EQ(icon(layout, "ui_gifticon_dummy"), "ui_gifticon_coin");
    // Mission 2 pays coins, so the boost icon has to be hidden; missions 1 and 3 would show it.
    EXPECT_FALSE(visible(layout, "set_gift_otomo_boost_icon"));
    ASSERT_NE(dialog->getTimeCell(), nullptr);
    // The digits are packed as hhmmss: 3723 s is 1 h 2 min 3 s, so 1 * 10000 + 2 * 100 + 3 =
    // 10203.
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 10203) << "1 h 2 min 3 s";
    clock += 1000;
    // Just over a second of engine time, enough for one tick to redraw the number from the moved
    // clock.
    et::advanceTime(1.05);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 10202);
    // Two more hours go well past the 3722 seconds that were left; the number stops at 0 and does
    // not turn negative.
    clock += 7'200'000;
    et::advanceTime(1.05);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 0) << "time over";

    // The chain, last mission first, centred on the current one (the second).
    const auto& rows = OtomoMissionListDialog::getRows();
    // Each row pairs a mission's place in the chain with its master entry. The order is reversed,
    // so row 0 is place 3 and row 2 is place 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, 3);
    EXPECT_EQ(rows[0].second->otomoPomuMissionId, 3);
    EXPECT_EQ(rows[2].first, 1);
    // With mission 2 current, the later mission 3 is normal, 2 is active and 1 has ended.
    EXPECT_EQ(row(dialog, 0)->getPlayAnimeName(), "set_otomo_mission/set_mission_normal");
    EXPECT_EQ(row(dialog, 1)->getPlayAnimeName(), "set_otomo_mission/set_mission_act");
    EXPECT_EQ(row(dialog, 2)->getPlayAnimeName(), "set_otomo_mission/set_mission_end");
    EXPECT_EQ(number(row(dialog, 1), "num_set_center_num_move_1"), 2);
    EXPECT_FALSE(visible(row(dialog, 0), "ui_gifticon_dummy")) << "the boost shows its own icon";
    EXPECT_TRUE(visible(nested(row(dialog, 0), "set_gift_otomo_boost_icon_l"), "ui_gifticon_otomo_boost_30m"));
    // Offsets count from the bottom. Below the current row's centre lie one full row of 166 and
    // half a row of 83, together 249; the middle of the 480 high view is 240, so the offset is 240
    // - 249 = -9.
    EXPECT_FLOAT_EQ(dialog->getList()->getContentOffset().y, 480 * 0.5f - 166 - 83);

    tap(dialog->getMainPlayer(), "button_common_close");
    ASSERT_TRUE(waitClosed(dialog));
    // This dialog's close button reports OK, not a cancel.
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

TEST_F(OtomoMissionListDialogTest, TheRewardEffectShowsTheBoostOrTheRewardsIconAndAnyTouchClosesIt)
{
    // One pass takes the boost, which has an icon set of its own, and the other a common reward
    // shown by the gift icon.
    for (const int commodity : {OtomoMissionListDialog::COMMODITY_OTOMO_BOOST, 511}) {
        SCOPED_TRACE(commodity);
        std::vector<int> codes;
        auto* effect = open(OtomoMissionRewardGetDialog::createWithCommodityId(commodity), &codes);
        ASSERT_NE(effect, nullptr);
        const bool boost = commodity == OtomoMissionListDialog::COMMODITY_OTOMO_BOOST;
        EXPECT_EQ(visible(effect->getMainPlayer(), "set_gift_otomo_boost_icon_l"), boost);
        if (boost) {
            AnimationPlayer* icons = nested(effect->getMainPlayer(), "set_gift_otomo_boost_icon_l");
            // The icon set holds one part per duration; the 30 minute one must be on while the 1
            // hour one stays off.
            EXPECT_TRUE(visible(icons, "ui_gifticon_otomo_boost_30m"));
            EXPECT_FALSE(visible(icons, "ui_gifticon_otomo_boost_1h"));
        } else {
            EXPECT_EQ(icon(effect->getMainPlayer(), "otomo_rewards_position"), "ui_gifticon_coin");
        }
        // The effect's layout has no button, so a touch at an arbitrary point near the corner is
        // enough to close it.
        et::touchBegin({10, 10});
        et::touchEnd({10, 10});
        ASSERT_TRUE(waitClosed(effect));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

} // namespace
} // namespace dialogtest
