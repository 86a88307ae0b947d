/*
 * Opens the daily mission dialog against a small master and reads back what it shows: the motion,
 * the mission text, the reward and the time left. The fixture's clock member drives the device
 * clock, so a test moves the day by assigning to it, while engine time has to be advanced
 * separately for the dialog's tick to run. Missions reach the dialog through the player's data or
 * directly through createWithData. The stored first-view mark is shared state that outlives a
 * dialog, which makes the order of openings within a test matter.
 */
#include "Dialog/MissionDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/UserDefaultKey.h"
#include "Data/MissionInfo.h"
#include "Dialog/Mission/DailyMissionDialog.h"
#include "UI/Player/NumberSpriteCell.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

#include <algorithm>

namespace dialogtest {
namespace {

// Mission 4 stands in both mission tables with a different word order, so its text tells which
// table was read. The words "count" and "name" in missionText are the placeholders, and "Discount
// Ticket" contains one of them on purpose.
const char* const DAILY_MASTER = R"({
"MastPomu":[{"pomuId":1,"pomuName":"Alpha"}],
"MastCommodity":[{"commodityId":301,"name":"Discount Ticket"}],
"MastDailyMission":[{"dailyMissionId":3,"missionText":"Clear count stages with name","missionType":310,
                     "rewardCommodityId":101,"rewardAmount":1},
                    {"dailyMissionId":4,"missionText":"Use name count times","missionType":810,
                     "rewardCommodityId":101,"rewardAmount":1}],
"MastDinnerDailyMission":[{"dailyMissionId":4,"missionText":"count times: use name","missionType":810,
                           "rewardCommodityId":101,"rewardAmount":1}]
})";

class DailyMissionDialogTest : public MissionDialogTest
{
  protected:
    void SetUp() override
    {
        MissionDialogTest::SetUp();
        loadMaster(DAILY_MASTER);
        // With "0" stored, the next opening counts as the first of the day.
        engine::UserDefault::getInstance()->setStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0");
        // The lambda reads the member at each call, so a later assignment to clock takes effect at
        // once.
        GameManager::setDeviceClock([this] { return clock; });
    }
    void TearDown() override
    {
        // UserDefault is shared by the whole process; a mark left here would change which look a
        // later test gets first.
        engine::UserDefault::getInstance()->setStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0");
        MissionDialogTest::TearDown();
    }
    // Target 5 for pomu 1 ("Alpha"): mission(2) is still open at 2/5, mission(5) is achieved.
    static DailyMissionData mission(int current)
    {
        DailyMissionData data;
        data.dailyMissionLotSeq = 1;
        data.dailyMissionId = 3;
        data.targetId = 1;
        data.count = 5;
        data.currentCount = current;
        return data;
    }
    // Gives the running total of plays of effect 53, so a caller compares the value before and
    // after an opening.
    int count53()
    {
        const std::vector<int> effects = sounds->effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), 53));
    }
    /// Opens my daily mission of the map kind and gives back its look's motion.
    std::string openAndClose(int current)
    {
        // The second argument is the dinner flag; false stores the mission for the normal map.
        me()->setDailyMissionData(mission(current), false);
        auto* dialog = open(DailyMissionDialog::createWithMapType(MapInfo::NORMAL));
        // An empty name makes the caller's comparison fail instead of crashing on a null dialog.
        if (!dialog)
            return "";
        // The name is read before the close, while the dialog is still there to ask.
        const std::string motion = dialog->getMainPlayer()->getPlayAnimeName();
        dialog->close(E_RESULT_OK);
        EXPECT_TRUE(waitClosed(dialog));
        return motion;
    }

    // Milliseconds, whereas UserDefaultKey and CommonUtil give seconds; hence the factors of 1000
    // in the tests.
    int64_t clock = NOW;
};

// The openings build on each other: the first one writes the mark that turns the second one
// normal, so they can't be reordered.
TEST_F(DailyMissionDialogTest, TheDaysFirstOpeningShowsTheFirstLookTheNextTheNormalOneAndAnAchievedOneItsJingle)
{
    EXPECT_EQ(openAndClose(2), "anm_dlg_mission_daily/dlg_mission_daily_first");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0"),
              UserDefaultKey::getTomorrowStringInSec()) << "the first view is kept until the next midnight";
    EXPECT_EQ(openAndClose(2), "anm_dlg_mission_daily/dlg_mission_daily_normal");
    const int before = count53();
    EXPECT_EQ(openAndClose(5), "anm_dlg_mission_daily/dlg_mission_daily_clear");
    EXPECT_EQ(count53(), before + 1);
    // The next day starts with its first look again.
    clock = std::strtoll(UserDefaultKey::getTomorrowStringInSec().c_str(), nullptr, 10) * 1000 + 1000;
    // The clock now stands one second past the stored midnight, so the mark has run out.
    EXPECT_EQ(openAndClose(2), "anm_dlg_mission_daily/dlg_mission_daily_first");

    // A target of 0 is never achieved.
    DailyMissionData none = mission(0);
    // Progress 0 against target 0 would pass a bare "current >= target" check, which is the case
    // ruled out here.
    none.count = 0;
    auto* dialog = open(DailyMissionDialog::createWithData(MapInfo::NORMAL, none));
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getLook(), DailyMissionDialog::LOOK_CLEAR);
}

TEST_F(DailyMissionDialogTest, TheTextNamesTheTargetAndTheTimeLeftTicksToMidnightWhereItStops)
{
    me()->setDailyMissionData(mission(2), false);
    std::vector<int> codes;
    // The capture has to exist before the dialog closes, or the event would go uncounted.
    et::CustomEventCapture closing({EventName::EVENT_CLOSE_DIALOG_OPTION});
    auto* dialog = open(DailyMissionDialog::createWithMapType(MapInfo::NORMAL), &codes);
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* content = nested(dialog->getMainPlayer(), "dlg_mission_normal");
    // The text is spread over two labels, so they are joined before comparing. "count" became 5
    // and "name" became Alpha.
    EXPECT_EQ(label(content, "ui_systemfont_1") + label(content, "ui_systemfont_2"), "Clear 5 stages with Alpha");
    EXPECT_EQ(label(content, "ui_systemfont_3"), "2/5");
    AnimationPlayer* gift = nested(content, "layout_set_gift_set_gift_2");
    // Commodity 101, the master's reward for mission 3, is shown as a clover.
    EXPECT_EQ(icon(gift, "ui_gifticon_dummy"), "ui_gifticon_clover");
    ASSERT_NE(dialog->getTimeCell(), nullptr);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), CommonUtil::getTimeLeft());

    // Both times must move: the device clock changes the value to show, and 1.1 s of engine time
    // lets the one-second tick fire and show it.
    clock += 60 * 1000;
    et::advanceTime(1.1);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), CommonUtil::getTimeLeft()) << "refreshed every second";
    // Two seconds past the end of the day, where a plain subtraction would go negative; the cell
    // must show 0.
    clock = CommonUtil::getLastTimes() * 1000 + 2000;
    et::advanceTime(1.1);
    EXPECT_EQ(dialog->getTimeCell()->getTargetNumber(), 0) << "past midnight";
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(dialog)) << "and the tick has stopped";

    tap(dialog->getMainPlayer(), "button_common_close2");
    ASSERT_TRUE(waitClosed(dialog));
    // The close button reports a cancel, unlike the close(E_RESULT_OK) used elsewhere in these
    // tests.
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_CANCEL});
    EXPECT_EQ(closing.count(EventName::EVENT_CLOSE_DIALOG_OPTION), 1);
}

// If the name were put in before the number, the "count" inside "Discount" would be replaced too
// and give "Dis5 Ticket".
TEST_F(DailyMissionDialogTest, AnItemWhoseNameHoldsATagIsNamedAsItIsOnBothMaps)
{
    struct Case
    {
        MapInfo::EMapType map;
        const char* text;
    };
    const Case cases[] = {{MapInfo::NORMAL, "Use Discount Ticket 5 times"},
                          {MapInfo::DINNER, "5 times: use Discount Ticket"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DailyMissionData item = mission(2);
        item.dailyMissionId = 4;
        item.targetId = 301;
        // The flag must match the map the dialog is created with, as each map kind has its own
        // mission.
        me()->setDailyMissionData(item, c.map == MapInfo::DINNER);
        auto* dialog = open(DailyMissionDialog::createWithMapType(c.map));
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* content = nested(dialog->getMainPlayer(), "dlg_mission_normal");
        EXPECT_EQ(label(content, "ui_systemfont_1") + label(content, "ui_systemfont_2"), c.text);
        dialog->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(DailyMissionDialogTest, AnAchievedMissionHasNoTimeAndARewardUpEventShowsTenThousandCoins)
{
    // The event runs from one second before NOW to an hour after it, so it is active at the
    // fixture's starting clock.
    MissionInfo::getInstance()->addDailyMissionRewardEventData(0, 1, NOW - 1000, NOW + 3600 * 1000);
    me()->setDailyMissionData(mission(5), false);
    // Taken before the opening, to prove that an achieved mission does not use up the day's first
    // view.
    const std::string before = engine::UserDefault::getInstance()->getStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0");
    auto* dialog = open(DailyMissionDialog::createWithMapType(MapInfo::NORMAL));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLook(), DailyMissionDialog::LOOK_CLEAR);
    EXPECT_EQ(dialog->getTimeCell(), nullptr);
    // Without a time cell there is nothing to refresh, so no tick may be scheduled.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(dialog));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(UserDefaultKey::FIRST_TIME_KEY, "0"), before)
        << "the first-view mark is not touched";
    AnimationPlayer* gift = nested(nested(dialog->getMainPlayer(), "dlg_mission_clear"), "layout_set_gift_set_gift_2");
    EXPECT_EQ(icon(gift, "ui_gifticon_dummy"), "ui_gifticon_coin");
    // The master's reward is a single clover; the event replaces both the icon and the amount.
    EXPECT_EQ(hungNumber(gift, "num_gift_1"), DailyMissionDialog::REWARD_UP_COINS);
    EXPECT_FALSE(visible(nested(dialog->getMainPlayer(), "dlg_mission_clear"), "ui_banner_shop_dummy"))
        << "no banner of the event";
}

} // namespace
} // namespace dialogtest
