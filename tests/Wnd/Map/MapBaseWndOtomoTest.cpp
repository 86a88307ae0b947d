// The companion mission display and the companion-add effect after a play, and the footer actions that
// open dialogs or leave the map.

#include "Wnd/Map/MapBaseWnd.h"

#include "Data/PomuInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Mission/OtomoMissionListDialog.h"
#include "Dialog/Mission/OtomoMissionRewardGetDialog.h"
#include "Dialog/Shop/PomukatuListDialog.h"
#include "UI/Player/GaugeSprite.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::NOW;
using maptest::TestMapWnd;
namespace et = engine::testing;

// The index is the display state: 0 is the running mission's panel and 2 the completed one's, as
// the panel column of the cases below expects.
const char* const PANELS[] = {"menu_otomo_mission_gauge", "menu_otomo_mission_gauge_clear",
                              "menu_otomo_mission_gauge_complet"};

// Sets PomuInfo by hand to the state before and after a play and reads the result off the map's
// parts, so a test checks what a player would see besides the map's own state.
class OtomoMissionTest : public MapWndTest
{
  protected:
    /// A running mission of the row, ending in an hour, with its count now and after the play.
    static void setMission(int id, int count, int afterId, int afterCount, int deleted)
    {
        PomuInfo* pomus = PomuInfo::getInstance();
        pomus->setOtomoPomuMissionId(id);
        pomus->setOtomoPomuMissionCurrentCount(count);
        pomus->setAfterOtomoPomuMissionId(afterId);
        pomus->setAfterOtomoPomuMissionCurrentCount(afterCount);
        pomus->setOtomoPomuDelCount(deleted);
        // The end date is in milliseconds, so 3,600,000 is one hour after the fixed test time. A
        // test of an expired mission overwrites it after calling this.
        pomus->setOtomoPomuMissionEndDate(NOW + 3'600'000);
        pomus->setIsOtomoPomuMissionNormalMapValid(true);
    }

    /// The panel shown, -1 for none.
    int shownPanel(MapBaseWnd* map) const
    {
        // Exactly one panel should show; if several did, the highest index would be returned.
        int shown = -1;
        for (int state = 0; state < 3; ++state)
            if (visible(map->getMapPlayer(), PANELS[state]))
                shown = state;
        return shown;
    }

    // Reads the label inside the panel's count part. A missing panel, part or label gives an empty
    // text, so a test fails on the comparison and does not crash.
    static std::string countText(AnimationPlayer* panel)
    {
        AnimationPartSprite* part = panel ? panel->spriteOfPart("ui_systemfont_count") : nullptr;
        auto* label = part ? part->getChildByName<engine::Label*>("label") : nullptr;
        return label ? label->getString() : "";
    }
};

TEST_F(OtomoMissionTest, ARunningMissionShowsItsPanelCountGaugeAndTargetStage)
{
    // Mission 1 asks for 10, so a count of 4 must read "4/10" and set the gauge to 4 / 10 = 0.4.
    // Before and after are equal because no play is being shown.
    setMission(1, 4, 1, 4, 0);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    EXPECT_EQ(shownPanel(map), 0);
    EXPECT_EQ(map->getOtomoMissionState(), MapBaseWnd::OTOMO_RUNNING);
    EXPECT_EQ(map->getOtomoMissionTargetStage(), 3) << "my next stage";
    EXPECT_EQ(countText(map->getOtomoMissionPlayer()), "4/10");
    ASSERT_NE(map->getOtomoMissionGauge(), nullptr);
    EXPECT_FLOAT_EQ(map->getOtomoMissionGauge()->getTarget(), 0.4f);
    EXPECT_TRUE(visible(map->getMapPlayer(), "button_common_info_1"));

    // The info button opens the mission list.
    tap(map->getMapPlayer(), "button_common_info_1");
    EXPECT_NE(front<OtomoMissionListDialog>(map), nullptr);
}

// An expired mission shows nothing even when forced, and its target stage stays 0. With an unknown
// mission id, the completed panel appears if a piece was cleared or the display is forced;
// otherwise nothing shows, though the target stage is still worked out.
TEST_F(OtomoMissionTest, TheDisplayByStateAndWhenItShowsNothing)
{
    struct Case
    {
        const char* what;
        int missionId;
        int deleted;
        int64_t end;
        bool force;
        int panel;
        int target;
    };
    const Case cases[] = {
        {"expired", 1, 0, NOW - 1, true, -1, 0},
        {"no row, a piece cleared: completed", 99, 1, NOW + 60'000, false, 2, 3},
        {"no row, nothing cleared: nothing unless forced", 99, 0, NOW + 60'000, false, -1, 3},
        {"no row, forced", 99, 0, NOW + 60'000, true, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMission(c.missionId, 0, c.missionId, 0, c.deleted);
        // Must follow setMission, which writes an end date one hour ahead.
        PomuInfo::getInstance()->setOtomoPomuMissionEndDate(c.end);
        TestMapWnd* map = openTestMap();
        ASSERT_NE(map, nullptr);
        map->dispOtomoMission(false, c.force);
        EXPECT_EQ(shownPanel(map), c.panel);
        EXPECT_EQ(visible(map->getMapPlayer(), "button_common_info_1"), c.panel >= 0);
        // Only the expired case gets here. Its button must be absent or have no tap handler, which
        // is stricter than being invisible.
        if (c.panel < 0 && c.end < NOW) {
            AnimationPartSprite* info = map->getMapPlayer()->spriteOfPart("button_common_info_1");
            EXPECT_TRUE(info == nullptr || !info->onTap) << "no info button made";
        }
        map->removeFromParent();
        // The fixture's pointer is reset along with the removal, so it does not keep pointing at a
        // window that has left the scene when the next case opens one.
        wnd = nullptr;
        et::stepFrames(1);
    }
}

TEST_F(OtomoMissionTest, OnTheLastOpenStageOfAMapTheMissionGoesOnWithTheNextMapsFirstStage)
{
    // Map 1 cleared to its end, map 2 still locked: my progress stays on stage 5.
    std::string list;
    for (int id = 1; id <= 5; ++id)
        list += (list.empty() ? "" : ",") + std::string(R"({"stageId":)") + std::to_string(id) + R"(,"score":9,"star":1})";
    setPlayer("", "[" + list + "]");
    // Guards the setup: had map 2 been unlocked, progress would not stay at 5 and the target of 6
    // would prove nothing about the step to the next map.
    ASSERT_EQ(me->getProgressStageId(), 5);
    setMission(1, 2, 1, 2, 0);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    EXPECT_EQ(map->getOtomoMissionState(), MapBaseWnd::OTOMO_RUNNING);
    EXPECT_EQ(map->getOtomoMissionTargetStage(), 6);
    EXPECT_EQ(shownPanel(map), 0);
}

TEST_F(OtomoMissionTest, ATargetOfZeroLeavesTheGaugeEmpty)
{
    // A target of 0 would make the share 5 / 0. The gauge must be set to 0 instead of receiving an
    // infinite value.
    master.Parse(R"({"masterVersion":"2","masterData":{"MastOtomoPomuMission":[
        {"otomoPomuMissionId":7,"targetCount":0,"rewardCommodityId":100}]}})");
    ASSERT_TRUE(manager->setMaster(master));
    setMission(7, 5, 7, 5, 0);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    ASSERT_NE(map->getOtomoMissionGauge(), nullptr);
    EXPECT_FLOAT_EQ(map->getOtomoMissionGauge()->getTarget(), 0.0f);
}

TEST_F(OtomoMissionTest, TheAddEffectFillsTheGaugeToTheCountAfterThePlay)
{
    // The play took the count from 4 to 7 with 3 pieces cleared, so the effect has to end at
    // "7/10" on the same mission.
    setMission(1, 4, 1, 7, 3);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    AnimationPlayer* panel = map->getOtomoMissionPlayer();
    ASSERT_NE(panel, nullptr);
    int done = 0;
    map->effectAddOtomoPomu([&] { ++done; });
    EXPECT_EQ(PomuInfo::getInstance()->getOtomoPomuDelCount(), 0) << "taken at once";
    EXPECT_FALSE(panel->isVisible()) << "the map's own gauge hides while the effect runs";
    // A little over one second in, the effect must still be running; the continuation belongs to
    // its end.
    et::stepFrames(61);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    EXPECT_EQ(PomuInfo::getInstance()->getOtomoPomuMissionCurrentCount(), 7);
    // The panel is asked for again here, because the display after the effect need not be the
    // player kept in the variable above.
    ASSERT_NE(map->getOtomoMissionPlayer(), nullptr);
    EXPECT_TRUE(map->getOtomoMissionPlayer()->isVisible());
    EXPECT_EQ(countText(map->getOtomoMissionPlayer()), "7/10");
    EXPECT_TRUE(map->isTapable());
}

TEST_F(OtomoMissionTest, ACompletedMissionFillsPaysOutEmptiesAndFillsTheNextOne)
{
    // Mission 1 stands at 8 of 10 and the play leads to mission 2 with a count of 5. The effect
    // therefore fills the first gauge, pays its reward, and then fills the second one, whose
    // target is 20.
    setMission(1, 8, 2, 5, 4);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    int done = 0;
    map->effectAddOtomoPomu([&] { ++done; });
    OtomoMissionRewardGetDialog* reward = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (reward = front<OtomoMissionRewardGetDialog>(map)) != nullptr; }));
    EXPECT_EQ(reward->getCommodityId(), 100) << "the finished mission's reward";
    EXPECT_EQ(done, 0);
    // Half a second without an answer must not move the effect on; only closing the reward dialog
    // does.
    et::stepFrames(30);
    EXPECT_EQ(done, 0) << "the effect waits for the reward dialog";
    answer(reward, E_RESULT_OK);
    // The mission id changes as soon as the dialog is answered, while the new count is checked
    // only once the second filling has ended.
    EXPECT_EQ(PomuInfo::getInstance()->getOtomoPomuMissionId(), 2) << "the next mission";
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    EXPECT_EQ(PomuInfo::getInstance()->getOtomoPomuMissionCurrentCount(), 5);
    EXPECT_EQ(countText(map->getOtomoMissionPlayer()), "5/20");
    EXPECT_TRUE(map->isTapable());
}

TEST_F(OtomoMissionTest, WithNothingClearedTheEffectCallsBackAtOnce)
{
    // A deleted count of 0 means there is nothing to animate, so the continuation runs inside the
    // call and the panel is never hidden.
    setMission(1, 4, 1, 4, 0);
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->dispOtomoMission(false, false);
    int done = 0;
    map->effectAddOtomoPomu([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(map->getOtomoMissionPlayer()->isVisible());
}

TEST_F(OtomoMissionTest, FooterActionsOpenTheirDialogsAndTheLatestStageLeavesOtherMaps)
{
    TestMapWnd* map = openTestMap();
    ASSERT_NE(map, nullptr);
    map->openPomukatuListDialog();
    auto* pomukatu = front<PomukatuListDialog>(map);
    ASSERT_NE(pomukatu, nullptr);
    answer(pomukatu, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());

    map->openFriendSearch();
    auto* friends = front<FriendDialog>(map);
    ASSERT_NE(friends, nullptr);
    answer(friends, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());

    // On the normal map: the stage after my last cleared one.
    map->openLatestStageInfo();
    EXPECT_EQ(map->stageDialogs, std::vector<int>{3});
    EXPECT_TRUE(closeCodes.empty());

    // The same window is turned into an event map. From there the latest stage cannot be opened in
    // place, so the map closes with 401 and leaves a flag in the manager for the map that opens
    // next.
    map->mapType = MapInfo::EVENT;
    map->openLatestStageInfo();
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(401)});
    EXPECT_TRUE(manager->getOpenLatestStageInfo());
}

} // namespace
