/*
 * Exercises three daily mission dialogs (list, reward detail, achievement) against a small
 * generated UI project. Mission texts, targets and rewards come from master tables, the player's
 * counts from the MissionInfo singleton, and the split into today and next day from a stubbed
 * server reply. Each test loads these before it calls create(), then checks the dialog's static
 * row data and what the players on screen show. The fixture sets the local time zone and clears
 * the player's progress afterwards, because that progress is shared between tests.
 */
#include "Dialog/EventDialogFixture.h"

#include "Core/CommonUtil.h"
#include "Data/EventPowerDailyMissionData.h"
#include "Data/MissionInfo.h"
#include "Dialog/Event/EventPowerDailyMissionDetailRewardDialog.h"
#include "Dialog/Event/EventPowerDailyMissionDialog.h"
#include "Dialog/Mission/EventPowerDailyMissionAchievementDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/LocalTimeZone.h"
#include "support/UiProject.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

// Serves both to stub the reply and to count the requests, so the two cannot drift apart.
constexpr const char* ID_LIST = "/mission/powerDaily/getPowerDailyMissionIdList";

/// The daily mission file: the three dialogs over one panel with a 580 x 1000 list, the detail button and
/// the time cell; the rows are left to the lenient player.
void writeDailyProject()
{
    // The tests look these parts up by name, so a renamed part breaks timeShown() and the tap on
    // the detail button. The time part refers to "digits/main", which is the "digits" pack written
    // further down.
    const std::vector<UiPart> panel = {UiPart("anc_list_item", "null", -290, 600),
                                       UiPart("scroll_area", "null", 0, 0, 580, 1200),
                                       UiPart("button_all_reward_detail_1", "button", 250, 640),
                                       UiPart("num_time_num_time_daily_1", "instance", 0, 620, 0, 0, "digits/main")};
    const auto dialog = [](const std::string& pack, const std::string& anime, const std::string& layout,
                           const std::string& button) {
        // Each dialog holds the shared panel under its own layout name, with its close button
        // beside the panel and not inside it. That is why the detail button is reached through
        // nested() while the OK button is tapped on the main player.
        return UiPack(pack,
                      {UiPart(layout, "instance", 0, 0, 0, 0, "panel/main"), UiPart(button, "button", -250, 640)},
                      {UiAnime(anime)});
    };
    // The list and the detail use the same anime name and differ by pack name. The achievement's
    // layout name is shorter than its pack name, and timeShown() has to be given that short form.
    pomutest::writeUiProject(
        "ui/ui_menu_mission_daily.ssbp",
        {dialog("anm_dlg_mission_daily_new", "dlg_mission_daily", "dlg_mission_daily_new", "button_common_close2_1"),
         dialog("anm_dlg_mission_daily_new_reward", "dlg_mission_daily", "dlg_mission_daily_new_reward",
                "button_common_close2_1"),
         dialog("anm_dlg_mission_daily_new_achievement", "dlg_mission_daily_clear", "dlg_mission_daily_new_achievem",
                "button_common_ok"),
         UiPack("panel", panel, {UiAnime("main")}), UiPack("digits", {}, {UiAnime("main")})});
}

// One mission as a test states it; missions() turns it into one mission row plus one row per
// reward. An empty reward list is allowed and yields a mission without reward rows.
struct Mission
{
    int id;
    int target;
    std::vector<std::pair<int, int>> rewards; // commodity, amount
};

// Fixture for the three dialogs: missions() supplies the master side, progress() the player's
// side, and the static helpers read back what a dialog made of them.
class PowerDailyMissionTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        writeDailyProject();
        CommonUtil::updateLastTimes();
    }
    void TearDown() override
    {
        // The progress map lives in a singleton and would otherwise carry over into the next test.
        // It is cleared before the base fixture takes its own state down.
        MissionInfo::getInstance()->clearEventPowerDailyMissionDataMap();
        EventDialogTest::TearDown();
    }
    // Builds the JSON of both tables and loads them together. For example {1, 3, {{511, 100},
    // {801, 1}}} gives a mission row with targetCount 3 and the text "Mission 1", and two reward
    // rows tied to it by missionId 1.
    void missions(const std::vector<Mission>& list)
    {
        std::vector<std::string> rows;
        std::vector<std::string> rewards;
        for (const Mission& m : list) {
            rows.push_back(R"({"missionId":)" + std::to_string(m.id) + R"(,"missionText":"Mission )" +
                           std::to_string(m.id) + R"(","targetCount":)" + std::to_string(m.target) + "}");
            // Commodity 801 gets paramId 5 and the others 0.
            for (const auto& [commodity, amount] : m.rewards)
                rewards.push_back(R"({"missionId":)" + std::to_string(m.id) + R"(,"commodityId":)" +
                                  std::to_string(commodity) + R"(,"paramId":)" + (commodity == 801 ? "5" : "0") +
                                  R"(,"amount":)" + std::to_string(amount) + "}");
        }
        loadMaster("{" + table("MastPowerDailyMission", rows) + "," + table("MastPowerDailyMissionReward", rewards) +
                   "}");
    }
    // Stores the player's count for a mission. A later call with the same id takes the place of
    // the earlier one, which the first test relies on to raise counts. The achievement dialog
    // picks its rows by justAchieved.
    static void progress(int id, int count, int justAchieved = 0)
    {
        MissionInfo::getInstance()->addEventPowerDailyMissionData(id, count, justAchieved);
    }
    // Reduces the rows to their ids so that a test can compare the order in one step; the
    // completion row appears as -1.
    static std::vector<int> ids(const std::vector<std::unique_ptr<EventPowerDailyMissionData>>& rows)
    {
        std::vector<int> out;
        for (const auto& row : rows)
            out.push_back(row->getMissionId());
        return out;
    }
    // Reads the time as one decimal number of the form HHMMSS, so 16:46:39 is 164639. A missing
    // cell gives -1, which keeps it apart from the 0 of a finished countdown.
    static int timeShown(BaseWnd* dialog, const std::string& layout)
    {
        auto* cell = find<NumberSpriteCell>(nested(nested(dialog->getMainPlayer(), layout), "num_time_num_time_daily_1"));
        return cell ? cell->getTargetNumber() : -1;
    }

    // Constructed with the fixture, so it is in force before SetUp() and until after TearDown().
    // It keeps the machine's own zone out of the time checks.
    pomutest::LocalTimeZone zone{"UTC0"};
};

TEST_F(PowerDailyMissionTest, MissionsNotReachedComeFirstEachRowWithItsRealCountAndRewardSlots)
{
    // With the counts below, missions 1 (1/3) and 4 (0/1) are open while 2 (2/2) and 3 (7/5) are
    // reached. Both groups keep id order, which gives 1, 4, 2, 3.
    missions({{1, 3, {{511, 100}, {801, 1}}}, {2, 2, {{301, 1}}}, {3, 5, {{511, 10}}}, {4, 1, {{512, 5}}}});
    progress(1, 1);
    progress(2, 2);
    progress(3, 7);
    progress(4, 0);
    EventPowerDailyMissionDialog* list = open(EventPowerDailyMissionDialog::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ids(EventPowerDailyMissionDialog::getRows()), (std::vector<int>{1, 4, 2, 3}));
    struct Row
    {
        const char* text;
        const char* progress;
        bool reached;
        int slots;
    };
    const Row rows[] = {{"Mission 1", "1/3", false, 2}, {"Mission 4", "0/1", false, 1},
                        {"Mission 2", "2/2", true, 1}, {"Mission 3", "7/5", true, 1}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text);
        AnimationPlayer* shown = row(list, static_cast<ssize_t>(i));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getPlayAnimeName(), "set_mission_daily_new/set_mission_daily");
        EXPECT_EQ(label(shown, "ui_systemfont_1"), rows[i].text);
        EXPECT_EQ(label(shown, "ui_systemfont_2"), rows[i].progress) << "the real count, not capped";
        EXPECT_EQ(visible(shown, "ui_mission_img_done"), rows[i].reached);
        EXPECT_EQ(visible(shown, "ui_mission_img_none"), !rows[i].reached);
        // Slots fill from the left and the rest stay hidden: mission 1 has two rewards, so slot 3
        // must not show. The clear badge sits inside the slot's own player and is checked just for
        // filled slots.
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string part = "ui_gift_" + std::to_string(slot);
            EXPECT_EQ(visible(shown, part), slot <= rows[i].slots) << part;
            if (slot <= rows[i].slots) {
                EXPECT_EQ(visible(nested(shown, part), "ui_badge_clear"), rows[i].reached);
            }
        }
    }
    // Row 0 is mission 1, whose rewards are 511 and then 801. Slot 1 therefore uses the ordinary
    // gift layout, and slot 2 the character layout in its place.
    AnimationPlayer* first = row(list, 0);
    EXPECT_TRUE(visible(nested(first, "ui_gift_1"), "layout_set_gift_set_gift_3"));
    EXPECT_FALSE(visible(nested(first, "ui_gift_2"), "layout_set_gift_set_gift_3")) << "the character's own slot";
    EXPECT_TRUE(visible(nested(first, "ui_gift_2"), "layout_set_gift_set_gift_pomu_1"));
    pomutest::answerDialog(list, E_RESULT_CANCEL);

    // Raises the two open missions to their targets, 3/3 and 1/1. The dialog is created anew
    // because its rows are to reflect the changed counts.
    progress(1, 3);
    progress(4, 1);
    list = open(EventPowerDailyMissionDialog::create());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ids(EventPowerDailyMissionDialog::getRows()), (std::vector<int>{-1, 1, 2, 3, 4}))
        << "every mission reached: the completion row first";
    EXPECT_EQ(row(list, 0)->getPlayAnimeName(), "set_mission_complete/set_mission_complete");
}

TEST_F(PowerDailyMissionTest, TheTimeLeftInTheDayCountsDownOnSteppedTimeAndStopsAtTheDaysEnd)
{
    missions({{1, 3, {}}});
    progress(1, 0);
    EventPowerDailyMissionDialog* list = open(EventPowerDailyMissionDialog::create());
    ASSERT_NE(list, nullptr);
    // 22:13:20 UTC is 07:13:20 of the next day in UTC+9: 16:46:39 to its end.
    const int start = timeShown(list, "dlg_mission_daily_new");
    // The day ends at 23:59:59, not at midnight: from 07:13:20 that leaves 16:46:39, where
    // midnight would give 16:46:40.
    EXPECT_EQ(start, 164639);
    // One minute later, 16:46:39 becomes 16:45:39, read as 164539. Frames are stepped after moving
    // the clock so that the cell can take up the new time.
    GameManager::setDeviceClock([] { return NOW + 60'000; });
    et::stepFrames(70);
    EXPECT_EQ(timeShown(list, "dlg_mission_daily_new"), 164539);
    // A full day on, the clock is past the day's end and the difference is negative, so this
    // covers the lower bound.
    GameManager::setDeviceClock([] { return NOW + DAY_MS; });
    et::stepFrames(70);
    EXPECT_EQ(timeShown(list, "dlg_mission_daily_new"), 0) << "never below 0";
}

TEST_F(PowerDailyMissionTest, TheDetailSumsEachDaysRewardsIntoRowsSizedByWhatTheyHold)
{
    // Six different commodities with neither 511 nor 512 among them, so nothing is merged and six
    // gift slots are needed.
    std::vector<std::pair<int, int>> six = {{301, 1}, {302, 1}, {303, 1}, {304, 1}, {401, 1}, {402, 1}};
    missions({{1, 1, {{511, 100}, {512, 5}, {301, 2}}}, {2, 1, {{511, 50}, {301, 1}}}, {3, 1, six}, {4, 1, {}}});
    // The reply decides which day a mission belongs to: 1, 2 and 4 are today's and 3 is the next
    // day's. Mission 4 has no rewards and must add nothing to the sums.
    server.on(ID_LIST, pomuserver::Reply(R"({"missionIdList":[{"missionId":1},{"missionId":2},{"missionId":4}],"nextDayMissionIdList":[{"missionId":3}]})"));
    auto* detail = open(EventPowerDailyMissionDetailRewardDialog::create());
    ASSERT_NE(detail, nullptr);
    // The ids arrive with the server's reply, so the day list is still empty just after opening
    // and the rows can't be read yet.
    ASSERT_TRUE(pomutest::stepUntil([] { return !EventPowerDailyMissionDetailRewardDialog::getDays().empty(); },
                                    "the mission ids"));
    EXPECT_EQ(EventPowerDailyMissionDetailRewardDialog::getDays(), (std::vector<int>{0, 1}));
    std::vector<std::string> today;
    for (const auto& reward : EventPowerDailyMissionDetailRewardDialog::getRewards(0))
        today.push_back(std::to_string(reward->getCommodityId()) + ":" + std::to_string(reward->getAmount()));
    // Equal commodities are added up over today's missions: 301 is 2 + 1 = 3 and 511 is 100 + 50 =
    // 150. The result goes by commodity id, although mission 1 names 511 first.
    EXPECT_EQ(today, (std::vector<std::string>{"301:3", "511:150", "512:5"}));
    auto* table = dynamic_cast<ListLayer*>(detail->getList());
    ASSERT_NE(table, nullptr);
    AnimationPlayer* todayRow = row(detail, 0);
    ASSERT_NE(todayRow, nullptr);
    EXPECT_EQ(todayRow->getPlayAnimeName(), "set_mission_daily_new_reward/set_mission_daily_today");
    EXPECT_FLOAT_EQ(table->getCellSizeForIndex(0).height, 389);
    // Commodities 511 and 512 take no gift slot, so of today's three sums just 301 fills one.
    EXPECT_TRUE(visible(todayRow, "ui_gift_1"));
    EXPECT_FALSE(visible(todayRow, "ui_gift_2"));
    AnimationPlayer* nextRow = row(detail, 1);
    ASSERT_NE(nextRow, nullptr);
    EXPECT_EQ(nextRow->getPlayAnimeName(), "set_mission_daily_new_reward/set_mission_daily_tomorrow_m");
    // Six gifts select the "_m" anime and a taller cell than today's 389. Anime and cell height
    // have to change together.
    EXPECT_FLOAT_EQ(table->getCellSizeForIndex(1).height, 420);
    EXPECT_FALSE(visible(nextRow, "ui_gifticon_coin"));
    EXPECT_FALSE(visible(nextRow, "ui_gifticon_ruby"));
    EXPECT_TRUE(visible(nextRow, "ui_gift_6"));
    EXPECT_FALSE(visible(nextRow, "ui_gift_7"));
    pomutest::answerDialog(detail, E_RESULT_CANCEL);

    // Coins and gems only, and no next day.
    server.on(ID_LIST, pomuserver::Reply(R"({"missionIdList":[{"missionId":2}],"nextDayMissionIdList":[]})"));
    missions({{2, 1, {{511, 50}, {512, 1}}}});
    detail = open(EventPowerDailyMissionDetailRewardDialog::create());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(pomutest::stepUntil([] { return !EventPowerDailyMissionDetailRewardDialog::getDays().empty(); },
                                    "the mission ids"));
    EXPECT_EQ(EventPowerDailyMissionDetailRewardDialog::getDays(), std::vector<int>{0});
    AnimationPlayer* money = row(detail, 0);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getPlayAnimeName(), "set_mission_daily_new_reward/set_mission_daily_today");
    // Without gifts the row keeps the same "today" anime, and none of the ten gift slots may show.
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_FALSE(visible(money, "ui_gift_" + std::to_string(slot))) << slot;
}

TEST_F(PowerDailyMissionTest, TheListsDetailButtonOpensTheDetailAndTheAchievementShowsTheJustAchievedOnce)
{
    missions({{1, 1, {{511, 1}}}, {2, 1, {{511, 1}}}, {3, 5, {}}});
    // Missions 1 and 3 carry the flag, and 2 is reached without it. Mission 3 stands at 2 of 5 and
    // is still expected in the achievement rows, so the flag selects them and not the count.
    progress(1, 1, 1);
    progress(2, 1, 0);
    progress(3, 2, 1);
    server.on(ID_LIST, pomuserver::Reply(R"({"missionIdList":[{"missionId":1}],"nextDayMissionIdList":[]})"));
    EventPowerDailyMissionDialog* list = open(EventPowerDailyMissionDialog::create());
    ASSERT_NE(list, nullptr);
    tap(nested(list->getMainPlayer(), "dlg_mission_daily_new"), "button_all_reward_detail_1");
    auto* detail = waitFor<EventPowerDailyMissionDetailRewardDialog>(list, "the detail");
    ASSERT_NE(detail, nullptr);
    // The request leaves while frames are stepped, so the count is awaited and not read at once.
    EXPECT_TRUE(pomutest::stepUntil([this] { return server.requestCount(ID_LIST) == 1; }, "the ids asked"));
    pomutest::answerDialog(detail, E_RESULT_CANCEL);
    pomutest::answerDialog(list, E_RESULT_CANCEL);

    // The flag has to survive the list and the detail; showing the achievement dialog is what uses
    // it up.
    ASSERT_TRUE(MissionInfo::getInstance()->existEventPowerDailyMissionJustAchieved());
    auto* achieved = open(EventPowerDailyMissionAchievementDialog::create());
    ASSERT_NE(achieved, nullptr);
    EXPECT_EQ(ids(EventPowerDailyMissionAchievementDialog::getRows()), (std::vector<int>{1, 3}));
    AnimationPlayer* shown = row(achieved, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPlayAnimeName(), "set_mission_daily_new/set_mission_daily_achievement");
    EXPECT_TRUE(visible(shown, "ui_gift_clear_1"));
    EXPECT_EQ(timeShown(achieved, "dlg_mission_daily_new_achievem"), 164639);
    tap(achieved->getMainPlayer(), "button_common_ok");
    ASSERT_TRUE(waitClosed(achieved));
    // Two more frames run after the close before the flag is read again.
    et::stepFrames(2);
    EXPECT_FALSE(MissionInfo::getInstance()->existEventPowerDailyMissionJustAchieved()) << "shown once";
}

} // namespace
} // namespace dialogtest
