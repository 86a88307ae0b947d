/*
 * Drives the area mission dialog against a local game server, with mission rows supplied as JSON
 * and player progress planted before each test. The fixture loads both, and each test opens a
 * dialog, taps its buttons and compares the rows, the player's data, the requests sent and the
 * events fired. Claims go through the whole path: tap, request, reply, update of player data, then
 * a reward dialog on top that has to be answered before the next tap. Because the server answers
 * claims with an empty object, every gain checked here is worked out on the client from the master
 * rows. The other tests cover paging between areas and the fully received state.
 */
#include "Dialog/MissionDialogFixture.h"

#include "App/PlayerAreaMissionData.h"
#include "Core/EventName.h"
#include "Dialog/Mission/AreaMissionDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/DialogAnswer.h"

namespace dialogtest {
namespace {

// Areas 1 to 3 of the normal map and dinner area 100003. Area 1's missions (type, target, reward):
//   1001 (100, 1, 100 coins), 1002 (200, 3, 5 bonus rubies), 1003 (300, 5, 1 item 301),
//   1004 (400, 2, 1 clover), 1005 (500, 1, 2 of item 301), 1009 (9100 the closing one, 3, 1 gachapo).
const char* const AREA_MASTER = R"({
"MastMap":[{"mapId":1,"mapType":0},{"mapId":2,"mapType":0},{"mapId":3,"mapType":0},{"mapId":100003,"mapType":3}],
"MastAreaMission":[
 {"areaMissionId":1001,"missionText":"Clear","missionType":100,"areaMapId":1,"count":1,"rewardCommodityId":511,"rewardAmount":100},
 {"areaMissionId":1002,"missionText":"Flags","missionType":200,"areaMapId":1,"count":3,"rewardCommodityId":512,"rewardAmount":5},
 {"areaMissionId":1003,"missionText":"Score","missionType":300,"areaMapId":1,"count":5,"rewardCommodityId":301,"rewardAmount":1},
 {"areaMissionId":1004,"missionText":"Play","missionType":400,"areaMapId":1,"count":2,"rewardCommodityId":101,"rewardAmount":1},
 {"areaMissionId":1005,"missionText":"Items","missionType":500,"areaMapId":1,"count":1,"rewardCommodityId":301,"rewardAmount":2},
 {"areaMissionId":1009,"missionText":"All","missionType":9100,"areaMapId":1,"count":3,"rewardCommodityId":503,"rewardAmount":1},
 {"areaMissionId":2001,"missionText":"Clear","missionType":100,"areaMapId":2,"count":1,"rewardCommodityId":511,"rewardAmount":10}
]
})";

// Starts every test with area 1 in a mixed state: 1001, 1002 and 1005 have reached their targets
// unclaimed, 1003 (2 of 5) and 1009 (1 of 3) are open, and 1004 is already received. Expected row
// orders in the tests follow from these counts, so changing one here shifts row indexes there.
class AreaMissionDialogTest : public MissionDialogTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first, since the master loader, the player and the server used
        // below belong to it.
        MissionDialogTest::SetUp();
        loadMaster(AREA_MASTER);
        me()->setUnlockedMapId(3);
        progress(1001, 1);
        // Counts are planted raw: 1002 gets 4 against a target of 3, which lets a test check that
        // the label is capped.
        progress(1002, 4);
        progress(1003, 2);
        progress(1004, 2, true);
        progress(1005, 1);
        progress(1009, 1);
        // The reply carries no amounts and no progress, so coins, rubies and received flags can
        // change only through the client's own handling of the claim.
        server.on("/mission/area/getReward", pomuserver::Reply("{}"));
    }
    // Writes one mission's progress into the player's data. A later call for the same id is
    // expected to replace the earlier record, which the complete-area test relies on when it
    // overwrites the values from the set-up.
    static void progress(int id, int count, bool received = false)
    {
        PlayerAreaMissionData record;
        record.areaMissionId = id;
        record.currentCount = count;
        record.isReceivedReward = received ? 1 : 0;
        me()->setAreaMissionData(record);
    }
    // Flattens the dialog's static row list to ids in display order. A row without a mission, such
    // as the complete row, becomes 0.
    static std::vector<int> shownIds()
    {
        std::vector<int> ids;
        for (const auto& row : AreaMissionDialog::getRows())
            ids.push_back(row ? row->areaMissionId : 0);
        return ids;
    }
    // Reads the area number from the sprite cell hung under the "num" part. A missing player, part
    // or cell gives -1, which no expected area number equals, so the comparison fails instead of
    // crashing.
    static int areaNumber(AnimationPlayer* area)
    {
        AnimationPartSprite* holder = area ? area->spriteOfPart("num") : nullptr;
        auto* cell = holder ? dynamic_cast<NumberSpriteCell*>(holder->getChildByName("areaNum")) : nullptr;
        return cell ? cell->getTargetNumber() : -1;
    }
};

// Follows one dialog through claim-all, a single claim, an empty claim-all and closing. The steps
// build on each other: the three claims of the first request are what bring mission 1009 to its
// target for the second.
TEST_F(AreaMissionDialogTest, ClaimAllSendsEveryClaimableMissionInMasterOrderAndTheReplyIsAppliedAndShown)
{
    // Balances start from known values so that the later checks show exactly what the claim added;
    // item 301 starts at 3 to show that it stays there.
    me()->setCoin(0);
    me()->setRuby(0, 0, 0);
    me()->setItemNum(301, 3);
    std::vector<int> codes;
    auto* dialog = open(AreaMissionDialog::createWithAreaId(1, MapInfo::NORMAL), &codes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownIds(), (std::vector<int>{1001, 1002, 1005, 1003, 1009, 1004}))
        << "claimable first, then the open ones, then the ones received before";
    EXPECT_TRUE(visible(row(dialog, 0), "button_all_get_1"));
    EXPECT_FALSE(visible(row(dialog, 3), "button_all_get_1"));
    EXPECT_EQ(label(row(dialog, 1), "ui_systemfont_3"), "3/3") << "the count shown stops at the target";
    EXPECT_TRUE(visible(showRow(dialog, 5), "ui_mission_img_done"));
    showRow(dialog, 0);

    // The capture has to exist before the tap, or an update event fired while the claim is handled
    // could be missed.
    et::CustomEventCapture events({EventName::EVENT_UPDATE_AREA_MISSION});
    tap(nested(dialog->getMainPlayer(), "dlg_mission_map_dlg_map_1"), "button_all_get_all");
    EXPECT_FALSE(dialog->isTapable()) << "no question: the request goes at once";
    ASSERT_TRUE(waitForReply("/mission/area/getReward"));
    // Only the three unreceived missions at their targets are sent; 1003, 1009 and the received
    // 1004 are left out.
    EXPECT_EQ(sentIds("/mission/area/getReward", "areaMissionIdList"), (std::vector<int>{1001, 1002, 1005}));
    for (int id : {1001, 1002, 1005})
        EXPECT_EQ(me()->getAreaMissionData(id)->isReceivedReward, 1) << id;
    EXPECT_EQ(me()->getCoin(), 100);
    EXPECT_EQ(me()->getFreeRuby(), 5);
    EXPECT_EQ(me()->getItemNum(301), 3) << "only currencies are added here";
    // It stood at 1 and three missions were claimed, so 1 + 3 = 4, past its target of 3.
    EXPECT_EQ(me()->getAreaMissionData(1009)->currentCount, 4) << "the closing mission counts the three";
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_AREA_MISSION), 1);
    const auto& received = dialog->getReceivedRewards();
    ASSERT_EQ(received.size(), 3u);
    // Index 2 belongs to 1005, the third id sent, whose master row gives 2 of item 301.
    EXPECT_EQ(received.pointers()[2]->getCommodityId(), 301);
    EXPECT_EQ(received.pointers()[2]->getAmount(), 2);

    auto* list = pomutest::frontDialog<RewardGetListDialog>(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRows().size(), 3u);
    EXPECT_EQ(shownIds(), (std::vector<int>{1001, 1002, 1005, 1009, 1003, 1004}))
        << "rows claimed now keep their place until the dialog opens again; the closing mission is due";
    EXPECT_TRUE(visible(row(dialog, 0), "ui_mission_img_done"));
    EXPECT_FALSE(visible(row(dialog, 0), "button_all_get_1"));
    pomutest::answerDialog(list, E_RESULT_OK);
    EXPECT_TRUE(dialog->isTapable());

    // The closing mission alone is claimable now: a single claim shows its notice.
    tapRow(dialog, 3, "button_all_get_1");
    // The 2 waits for the second request, as the first one was already answered by the claim-all.
    ASSERT_TRUE(waitForReply("/mission/area/getReward", 2));
    EXPECT_EQ(sentIds("/mission/area/getReward", "areaMissionIdList"), std::vector<int>{1009});
    auto* notice = pomutest::frontDialog<RewardGetDialog>(dialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getCommodityId(), 503);
    pomutest::answerDialog(notice, E_RESULT_OK);

    // Nothing claimable: the button does nothing at all.
    tap(nested(dialog->getMainPlayer(), "dlg_mission_map_dlg_map_1"), "button_all_get_all");
    et::stepFrames(5);
    // Still two requests: the claim-all and the single claim.
    EXPECT_EQ(server.requestCount("/mission/area/getReward"), 2u);
    EXPECT_TRUE(dialog->isTapable());

    tap(dialog->getMainPlayer(), "button_common_close2_1");
    // The capture starts after the tap, so the one event counted comes while the dialog is
    // closing.
    et::CustomEventCapture closing({EventName::EVENT_CLOSE_DIALOG_OPTION});
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
    EXPECT_EQ(closing.count(EventName::EVENT_CLOSE_DIALOG_OPTION), 1);
}

// First checks the buttons for fixed pages, then walks 1, 2, 3 and back to 2 in a single dialog.
// Forward needs a further unlocked area and back needs an earlier one, so with 3 unlocked page 2
// shows both, and with 1 unlocked page 1 shows neither.
TEST_F(AreaMissionDialogTest, ThePageButtonsShowByPageAndSlideToTheNextAndPreviousArea)
{
    struct Case
    {
        int unlocked;
        int area;
        bool forward;
        bool back;
    };
    for (const Case& c : {Case{3, 1, true, false}, Case{3, 2, true, true}, Case{3, 3, false, true},
                          Case{1, 1, false, false}}) {
        SCOPED_TRACE("area " + std::to_string(c.area) + " of " + std::to_string(c.unlocked));
        me()->setUnlockedMapId(c.unlocked);
        auto* dialog = open(AreaMissionDialog::createWithAreaId(c.area, MapInfo::NORMAL));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPage(), c.area);
        EXPECT_EQ(visible(dialog->getMainPlayer(), "button_common_forward_1"), c.forward);
        EXPECT_EQ(visible(dialog->getMainPlayer(), "button_common_return_1"), c.back);
        EXPECT_EQ(areaNumber(nested(dialog->getMainPlayer(), "dlg_mission_map_dlg_map_1")), c.area);
        // Each dialog is closed completely before the next case opens its own with another
        // unlocked count.
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }

    // The last case left only one area unlocked, which would hide the forward button.
    me()->setUnlockedMapId(3);
    auto* dialog = open(AreaMissionDialog::createWithAreaId(1, MapInfo::NORMAL));
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getMainPlayer(), "button_common_forward_1");
    // Page, area id and rows change at the tap itself, before the slide has ended.
    EXPECT_EQ(dialog->getPage(), 2);
    EXPECT_EQ(dialog->getAreaId(), 2);
    EXPECT_EQ(shownIds(), std::vector<int>{2001});
    EXPECT_FALSE(dialog->getMainPlayer()->isVisible()) << "the slide plays over the dialog";
    // The next button is tapped only once the main player is visible again, since it is hidden
    // during the slide.
    ASSERT_TRUE(et::runUntil([&] { return dialog->getMainPlayer()->isVisible(); }, 60, "the slide ended"));
    tap(dialog->getMainPlayer(), "button_common_forward_1");
    ASSERT_TRUE(et::runUntil([&] { return dialog->getMainPlayer()->isVisible(); }, 60, "the slide ended"));
    EXPECT_EQ(dialog->getPage(), 3);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_common_forward_1"));
    tap(dialog->getMainPlayer(), "button_common_return_1");
    EXPECT_EQ(dialog->getPage(), 2);
    EXPECT_EQ(areaNumber(nested(dialog->getMainPlayer(), "dlg_mission_map_dlg_map_1")), 2);
}

TEST_F(AreaMissionDialogTest, AnAreaWithEveryMissionReceivedShowsTheCompleteRowAndTheDinnerAreaItsNumber)
{
    // 1004 is missing because the set-up already marks it received; with these five, all six
    // missions of area 1 are done.
    for (int id : {1001, 1002, 1003, 1005, 1009})
        progress(id, 9, true);
    auto* dialog = open(AreaMissionDialog::createWithAreaId(1, MapInfo::NORMAL));
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(AreaMissionDialog::getRows().empty());
    // The complete row is an empty optional, so code reading the rows must check for a value
    // first.
    EXPECT_FALSE(AreaMissionDialog::getRows().front().has_value()) << "the complete row on top";
    EXPECT_EQ(row(dialog, 0)->getPlayAnimeName(), "set_mission_complete/set_mission_complete");
    for (int n = 1; n < rowCount(dialog); ++n)
        EXPECT_FALSE(visible(row(dialog, n), "button_all_get_1")) << n;
    dialog->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(dialog));

    auto* dinner = open(AreaMissionDialog::createWithAreaId(100003, MapInfo::DINNER));
    ASSERT_NE(dinner, nullptr);
    // Area 100003 is shown as 3, that is 100003 less 100000.
    EXPECT_EQ(areaNumber(nested(dinner->getMainPlayer(), "dlg_mission_map_dlg_map_1")), 3)
        << "the dinner area's number without the dinner base";
}

} // namespace
} // namespace dialogtest
