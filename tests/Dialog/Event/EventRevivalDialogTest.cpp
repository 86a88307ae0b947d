/*
 * Checks the dialog that lists revived events, using a generated UI project and event records
 * placed around the fixed time NOW. Tests load events, and where needed master rewards, then go
 * through openList(), which opens the dialog and waits for any fetch of the player's event info.
 * They compare the event ids, the completion gauge, the reward slots and the result code of a tap.
 * The dialog remembers the previous event ids beyond a single instance, so the fixture resets them
 * before and after each test.
 */
#include "Dialog/EventDialogFixture.h"

#include "App/GameData.h"
#include "Data/EventInfo.h"
#include "Dialog/Event/EventRevivalDialog.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/SS5Menu.h"
#include "support/UiProject.h"

#include "engine/RefPtr.h"

namespace dialogtest {
namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

// Stubbed for all tests in SetUp() and counted in the test about fetching.
constexpr const char* INFO = "/player/getPlayerEventInfo";

/// The revival file: the page with three event buttons side by side, each with its texts, gauge parts,
/// head and four reward slots of each kind; the gauge's cells.
void writeRevivalProject()
{
    std::vector<UiPart> page = {UiPart("ui_systemfont_date"), UiPart("ui_dummy_systemfont_1", "null")};
    // The buttons are 250 apart, at x = -250, 0 and 250, and their names count from 1 as button()
    // expects.
    for (int i = 1; i <= 3; ++i)
        page.emplace_back("button_event_list_" + std::to_string(i), "instance", -250.0f + float(i - 1) * 250, 0, 0, 0,
                          "event_button/main");
    std::vector<UiPart> button = {UiPart("_hit_area", "normal", -50, -30, 100, 60),
                                  UiPart("ui_systemfont_level"),
                                  UiPart("ui_revival_guage"),
                                  UiPart("ui_revival_guage_complete"),
                                  UiPart("ui_revival_guage_base", "null", 0, 0, 200, 30),
                                  UiPart("ui_ev000_revival_head", "null")};
    // Every slot number exists as a character and as an item part, and the dialog shows at most
    // one of the two.
    for (int j = 1; j <= 4; ++j) {
        button.emplace_back("reward_pomu_" + std::to_string(j), "instance", 0, 0, 0, 0, "slot/main");
        button.emplace_back("reward_item_" + std::to_string(j), "instance", 0, 0, 0, 0, "slot/main");
    }
    // Besides the packs this names the cells of the gauge and its mask, which are not parts of a
    // page.
    pomutest::writeUiProject(
        "ui/ui_event_revival.ssbp",
        {UiPack("anm_dlg_event_revival",
                {UiPart("dlg_event_revival", "instance", 0, 0, 0, 0, "page/main"),
                 UiPart("button_common_close2_1", "button", 300, 600)},
                {UiAnime("dlg_event_revival")}),
         UiPack("page", page, {UiAnime("main")}), UiPack("event_button", button, {UiAnime("main")}),
         UiPack("slot", {UiPart("ui_gifticon_dummy"), UiPart("num_gift_1"), UiPart("ui_badge_clear")},
                {UiAnime("main")})},
        {UiCellMap{"ui_revival", {"ui_revival_guage", "ui_revival_guage_mask"}}});
}

// Fixture whose helpers build revived events and reach the page and its buttons by name.
class EventRevivalDialogTest : public EventDialogTest
{
  protected:
    void SetUp() override
    {
        EventDialogTest::SetUp();
        writeRevivalProject();
        // Without this, ids left by an earlier dialog could suppress the first fetch and change
        // the counts.
        EventRevivalDialog::resetPreviousEventIds();
        // An empty but successful reply, so opening the list doesn't depend on the player's event
        // info.
        server.on(INFO, pomuserver::Reply("{}"));
    }
    void TearDown() override
    {
        EventRevivalDialog::resetPreviousEventIds();
        EventDialogTest::TearDown();
    }
    // An event that began ten days before NOW and ends at the given time. Passing 0 for reOpen
    // makes it an ordinary event, which the list must leave out.
    static EventRecord revived(const std::string& id, int64_t end, int reOpen = 1)
    {
        return {id, 2, 1, NOW - 10 * DAY_MS, end, 0, 0, reOpen, {}, ""};
    }
    /// Opens the list and waits for its buttons (after the player's event info when it is fetched).
    EventRevivalDialog* openList(std::vector<int>* codes = nullptr)
    {
        EventRevivalDialog* dialog = EventRevivalDialog::create();
        // create() gives null when there is nothing to list, and that is passed on for the caller
        // to assert.
        if (!dialog)
            return nullptr;
        open(dialog, codes);
        EXPECT_TRUE(stepUntilIdle());
        et::stepFrames(1);
        return dialog;
    }
    static AnimationPlayer* page(EventRevivalDialog* dialog) { return nested(dialog->getMainPlayer(), "dlg_event_revival"); }
    static AnimationPlayer* button(EventRevivalDialog* dialog, int n)
    {
        return nested(page(dialog), "button_event_list_" + std::to_string(n));
    }
};

TEST_F(EventRevivalDialogTest, RevivedEventsStayListedForADayAfterTheirEndEarliestEndFirst)
{
    // "ended23h" is within the extra day and "ended25h" is past it; "plain" isn't revived and
    // "future" starts in an hour. Two remain, and the one with the earlier end leads although it
    // was loaded second.
    loadEvents({revived("late", NOW + DAY_MS), revived("ended23h", NOW - 23 * HOUR_MS),
                revived("ended25h", NOW - 25 * HOUR_MS), revived("plain", NOW + DAY_MS, 0),
                {"future", 2, 1, NOW + HOUR_MS, NOW + 2 * DAY_MS, 0, 0, 1, {}, ""}});
    EventRevivalDialog* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getEventIds(), (std::vector<std::string>{"ended23h", "late"}));
    EXPECT_TRUE(visible(page(dialog), "button_event_list_1"));
    EXPECT_TRUE(visible(page(dialog), "button_event_list_2"));
    EXPECT_FALSE(visible(page(dialog), "button_event_list_3"));

    // Both remaining events are ruled out, one by its end and one by its flag, so no dialog is
    // made at all.
    loadEvents({revived("ended25h", NOW - 25 * HOUR_MS), revived("plain", NOW + DAY_MS, 0)});
    EXPECT_EQ(EventRevivalDialog::create(), nullptr) << "no revived event open";
}

TEST_F(EventRevivalDialogTest, TheCompletionCountsAreaMissionsAndBoxedRewardsAndTheSpecialRewardsShowMarked)
{
    // Four rows count towards completion: two area missions and the two rewards of box 7. The
    // third reward belongs to box 0 and stays out.
    loadMaster("{" +
               table("MastEventAreaMission",
                     {R"({"eventAreaMissionId":1,"areaMapId":101,"count":1,"rewardCommodityId":801,"rewardParamId":5,"rewardAmount":1})",
                      R"({"eventAreaMissionId":2,"areaMapId":101,"count":1,"rewardCommodityId":511,"rewardAmount":100})"}) +
               "," + table("MastEventAreaOpen", {R"({"eventId":"rv","eventSubId":1,"index":"1","mapId":101})"}) + "," +
               table("MastEventReward", {rewardRow("rv", 2, 7, 1, 10, 1501, 1, "", 3), rewardRow("rv", 2, 7, 2, 20, 511, 5),
                                         rewardRow("rv", 2, 0, 3, 30, 1502, 1, "", 9)}) +
               "}");
    // The second record shares the id "rv" and carries the rewards already taken as (box, number)
    // pairs. Here that is {7, 2}, so number 1 of box 7 is still open.
    loadEvents({revived("rv", NOW + DAY_MS), {"rv", 4, 2, NOW - DAY_MS, NOW + DAY_MS, 0, 0, 1, {{7, 2}}, ""}});
    EventInfo::getInstance()->addEventAreaMissionData(1, 1, 1, 0);
    EventInfo::getInstance()->addEventAreaMissionData(2, 1, 1, 0);
    EventRevivalDialog* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* first = button(dialog, 1);
    ASSERT_NE(first, nullptr);
    // Both area missions plus {7, 2} make 3 of 4, which is 75% in the text and 0.75 in the gauge.
    EXPECT_EQ(label(first, "ui_systemfont_level"), "75%") << "three of four counted rows received";
    auto* gauge = find<GaugeSprite>(first);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->getTarget(), 0.75f);
    EXPECT_FALSE(visible(first, "ui_revival_guage_complete"));
    EXPECT_FALSE(visible(first, "ui_revival_guage"));
    // The character first, then the medal; the box-0 picture is not counted nor shown.
    EXPECT_TRUE(visible(first, "reward_pomu_1"));
    EXPECT_FALSE(visible(first, "reward_item_1"));
    EXPECT_TRUE(visible(nested(first, "reward_pomu_1"), "ui_badge_clear"));
    // The medal is number 1 of box 7, which has not been taken, so its slot shows without the
    // clear badge. The character comes from a finished area mission and has the badge.
    EXPECT_TRUE(visible(first, "reward_item_2"));
    EXPECT_FALSE(visible(nested(first, "reward_item_2"), "ui_badge_clear"));
    // Just two rewards are special, so slots 3 and 4 stay empty in both kinds.
    for (int slot : {3, 4}) {
        EXPECT_FALSE(visible(first, "reward_pomu_" + std::to_string(slot)));
        EXPECT_FALSE(visible(first, "reward_item_" + std::to_string(slot)));
    }
    pomutest::answerDialog(dialog, E_RESULT_OK);

    // With {7, 1} added, 4 of 4 are received. The area mission progress set above still counts. At
    // 100% the complete picture stands in for the gauge, and no GaugeSprite is created.
    loadEvents({revived("rv", NOW + DAY_MS), {"rv", 4, 2, NOW - DAY_MS, NOW + DAY_MS, 0, 0, 1, {{7, 1}, {7, 2}}, ""}});
    dialog = openList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(button(dialog, 1), "ui_systemfont_level"), "100%");
    EXPECT_TRUE(visible(button(dialog, 1), "ui_revival_guage_complete"));
    EXPECT_EQ(find<GaugeSprite>(button(dialog, 1)), nullptr);
}

TEST_F(EventRevivalDialogTest, ThePlayersEventInfoIsFetchedOnlyWhenTheRevivedEventsChange)
{
    loadEvents({revived("a", NOW + DAY_MS)});
    // The expected total is 1 both times: the first opening fetches, and the second finds the same
    // event ids and does not.
    for (size_t fetches : {1u, 1u}) {
        EventRevivalDialog* dialog = openList();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(server.requestCount(INFO), fetches);
        pomutest::answerDialog(dialog, E_RESULT_OK);
    }
    // Adding "b" changes the ids, so this opening fetches again and the total becomes 2.
    loadEvents({revived("a", NOW + DAY_MS), revived("b", NOW + 2 * DAY_MS)});
    EventRevivalDialog* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(server.requestCount(INFO), 2u);
}

TEST_F(EventRevivalDialogTest, ThreeButtonsAtMostAndATapSwitchesToItsEventUnlessItIsTheOneShown)
{
    // The ends are a day apart, so the buttons 1 to 3 stand for e1 to e3. The id list keeps all
    // four.
    loadEvents({revived("e1", NOW + DAY_MS), revived("e2", NOW + 2 * DAY_MS), revived("e3", NOW + 3 * DAY_MS),
                revived("e4", NOW + 4 * DAY_MS)});
    GameData* play = GameManager::getInstance()->getGameData();
    play->setLastEventId("e1");
    // Filled when the dialog closes, long after openList() has returned, so it must outlive the
    // dialog.
    std::vector<int> codes;
    EventRevivalDialog* dialog = openList(&codes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getEventIds().size(), 4u);
    ASSERT_NE(page(dialog)->getMenu(), nullptr);
    EXPECT_EQ(page(dialog)->getMenu()->getItems().size(), 3u) << "three event buttons; the fourth event has none";
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(visible(page(dialog), "button_event_list_" + std::to_string(n)));
    tap(page(dialog), "button_event_list_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK}) << "the event shown already";
    EXPECT_EQ(play->getLastEventId(), "e1");

    // The same vector collects the second dialog's result, so the first one is removed.
    codes.clear();
    dialog = openList(&codes);
    ASSERT_NE(dialog, nullptr);
    tap(page(dialog), "button_event_list_3");
    ASSERT_TRUE(waitClosed(dialog));
    // Choosing another event closes with a code different from E_RESULT_OK and moves the last
    // event id from "e1" to "e3".
    EXPECT_EQ(codes, std::vector<int>{402});
    EXPECT_EQ(play->getLastEventId(), "e3");
}

} // namespace
} // namespace dialogtest
