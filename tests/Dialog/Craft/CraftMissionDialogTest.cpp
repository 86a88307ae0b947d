// The craft missions from the craft map's mission button against the local game server: the two point lists
// and their order, the completion banner, the row looks, a claim of one row, the get-all (no holding limit,
// merged rewards) and the ended event.

#include "Wnd/Craft/CraftFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Dialog/Craft/CraftMissionDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Reward/CraftRewardGetListToGiftboxDialog.h"
#include "Dialog/Reward/CraftRewardGetToGiftboxDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace crafttest;

// The list index and the counter's sub id are two different numbers: list 0 shows sub id 20 and
// list 1 shows sub id 19. The dialog's getRows, isComplete and getListLayer take the index, while
// the claim body and EventInfo carry the sub id, so a test that checks both has to map between
// them.
constexpr int LIST_20 = 0;
constexpr int LIST_19 = 1;

// Fixture that seeds two counters' reward rows, opens the mission dialog by tapping through the
// map, and reads back the rows shown and the claim sent. The expected values in the tests come
// from the points given to openMissions compared with the needed points in the seeded rows.
class CraftMissionDialogTest : public CraftTest
{
  protected:
    // Counter 20 (list 0): 50 points 3 clovers, 100 points 3 clovers, 120 points 3 clovers, 300 points 100 coins.
    // Counter 19 (list 1): 10 points a picture, 15 points a reward bag.
    [[nodiscard]] std::string extraTables() const override
    {
        // The argument order is sub id, box, index, needed points, commodity, amount and then
        // param, although the JSON puts the param before the amount. Param stays 0 for clovers and
        // coins; the picture passes 7 and the reward bag 3.
        const auto row = [](int sub, int box, int index, int points, int commodity, int amount, int param = 0) {
            return R"({"eventId":"craft1","eventSubId":)" + std::to_string(sub) + R"(,"rewardBoxId":)" +
                   std::to_string(box) + R"(,"index":)" + std::to_string(index) + R"(,"eventText":"","needPoint":)" +
                   std::to_string(points) + R"(,"commodityId":)" + std::to_string(commodity) + R"(,"paramId":)" +
                   std::to_string(param) + R"(,"amount":)" + std::to_string(amount) + "}";
        };
        // The 300-point row with index 4 is written first on purpose of order: a list that merely
        // kept the table's order would show 300 before 50, 100 and 120, and the order checks would
        // fail.
        return R"("MastEventReward":[)" + row(20, 2001, 4, 300, 511, 100) + "," + row(20, 2001, 1, 50, 101, 3) + "," +
               row(20, 2001, 2, 100, 101, 3) + "," + row(20, 2001, 3, 120, 101, 3) + "," +
               row(19, 1901, 1, 10, 1502, 1, 7) + "," + row(19, 1901, 2, 15, 1501, 1, 3) + "]";
    }
    // Gives a JSON fragment with a leading comma, so it can only follow another field inside an
    // object. The pick {1901, 1} becomes ,"alreadyGetRewardList":[{"rewardBoxId":1901,"index":1}].
    // A test that passes "" instead leaves the field out altogether.
    static std::string received(std::initializer_list<std::pair<int, int>> picks)
    {
        std::string list;
        // The list is still empty at the first pick, so the comma goes between entries and never
        // before the first.
        for (const auto& [box, index] : picks)
            list += (list.empty() ? "" : ",") + std::string(R"({"rewardBoxId":)") + std::to_string(box) +
                    R"(,"index":)" + std::to_string(index) + "}";
        return R"(,"alreadyGetRewardList":[)" + list + "]";
    }
    /// The map on the counters' points and received rewards, and its missions.
    CraftMissionDialog* openMissions(int points19, int points20, const std::string& received19,
                                     const std::string& received20)
    {
        // A gtest ASSERT returns from its function without a value, which does not compile in a
        // function that returns a pointer, hence the void lambda. A failure is recorded but leaves
        // the lambda alone, so the lines below still run.
        [&] { ASSERT_NO_FATAL_FAILURE(startCraft(DAY_MS, points19, points20, received19, received20)); }();
        // Level 1 with 10, 4 and 9 of the three materials; the missions do not depend on these.
        // The reply is scripted before the map opens, so that it is there when the map asks for
        // it.
        scriptCraftInfo(teamInfo(1, 0, 10, 4, 9));
        CraftWnd* map = openCraft();
        if (!map)
            return nullptr;
        // The button is a part of a player nested in the map's player, so that inner player has to
        // be found before the tap. The dialog may be null after the wait, and the tests assert on
        // it before using it.
        tap(nested(map->getMapPlayer(), "anm_button_craft_mission_act"), "button_craft_mission");
        return waitFront<CraftMissionDialog>(map);
    }
    /// The needed points of a list's rows (0 for the banner).
    static std::vector<int> points(int list)
    {
        // The banner is a null entry in getRows, so the pointer is checked before it is read. No
        // seeded row needs 0 points, which keeps 0 unambiguous in the expected lists.
        std::vector<int> out;
        for (const auto& row : CraftMissionDialog::getRows(list))
            out.push_back(row ? row->getCount() : 0);
        return out;
    }
    /// The picks of the last claim as "sub/box/index" texts.
    [[nodiscard]] std::string picksSent() const
    {
        // The bodies are kept in sending order, so the last one is the newest claim. With no claim
        // sent the result is an empty text, which fails a comparison cleanly instead of reading
        // the back of an empty vector.
        const std::vector<std::string> sent = bodies("/eventCraft/getCraftCountReward");
        if (sent.empty())
            return "";
        rapidjson::Document body;
        body.Parse(sent.back().c_str());
        std::string out;
        // The picks keep their order in the body: claiming indexes 2 and 3 of box 2001 gives
        // "20/2001/2 20/2001/3", so comparing the text checks the order as well as the content.
        for (const auto& pick : body["targetList"].GetArray())
            out += (out.empty() ? "" : " ") + std::to_string(pick["eventSubId"].GetInt()) + "/" +
                   std::to_string(pick["rewardBoxId"].GetInt()) + "/" + std::to_string(pick["index"].GetInt());
        return out;
    }
};

// Counter 20 stands at 110: the 100-point row is reached and open, 120 and 300 are not reached,
// and the 50-point row is received, which gives 100, 120, 300, 50. Counter 19 stands at 20 with
// both rows received, so its list is complete.
TEST_F(CraftMissionDialogTest, RowsOrderClaimableThenUnreachedThenReceivedAndACompleteListShowsItsBanner)
{
    CraftMissionDialog* missions =
        openMissions(20, 110, received({{1901, 1}, {1901, 2}}), received({{2001, 1}}));
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(points(LIST_20), (std::vector<int>{100, 120, 300, 50}));
    EXPECT_FALSE(CraftMissionDialog::isComplete(LIST_20));
    EXPECT_EQ(points(LIST_19), (std::vector<int>{0, 10, 15})) << "the banner first";
    EXPECT_TRUE(CraftMissionDialog::isComplete(LIST_19));
    AnimationPlayer* panel = nested(missions->getMainPlayer(), "dlg_craft_menu_mission_dlg_cra_1");
    // The panel's first number belongs to counter 20 and the second to counter 19, the reverse of
    // openMissions' parameters, which take counter 19's points first.
    EXPECT_EQ(number(panel, "num_set_right_num_7digit_1"), 110);
    EXPECT_EQ(number(panel, "num_set_right_num_7digit_2"), 20);
    et::stepFrames(1);
    ListLayer* banner = missions->getListLayer(LIST_19);
    // Cell heights differ within one list, so the data source must answer by index: the banner
    // takes 120 and the mission rows below it 84. The banner also plays its own animation.
    EXPECT_EQ(banner->getDataSource()->tableCellSizeForIndex(banner, 0).height, 120.0f);
    EXPECT_EQ(banner->getDataSource()->tableCellSizeForIndex(banner, 1).height, 84.0f);
    EXPECT_EQ(row(banner, 0)->getPlayAnimeName(), "set_craft_mission/set_craft_mission_complete");
    EXPECT_EQ(row(banner, 1)->getPlayAnimeName(), "set_craft_mission/set_craft_mission");

    ListLayer* list = missions->getListLayer(LIST_20);
    // Rows 0, 2 and 3 are the 100-, 300- and 50-point rows, one for each state. Row 1, at 120
    // points, is unreached like row 2 and is left out.
    AnimationPlayer* claimable = row(list, 0);
    AnimationPlayer* unreached = row(list, 2);
    AnimationPlayer* got = row(list, 3);
    ASSERT_TRUE(claimable && unreached && got);
    EXPECT_TRUE(visible(claimable, CraftMissionDialog::CLAIM_BUTTON));
    EXPECT_FALSE(visible(claimable, "ui_badge_clear"));
    EXPECT_FALSE(visible(unreached, CraftMissionDialog::CLAIM_BUTTON));
    EXPECT_FALSE(visible(unreached, "ui_mission_img_failed")) << "the event runs";
    EXPECT_TRUE(visible(got, "ui_badge_clear"));
    EXPECT_TRUE(visible(got, "ui_mission_img_done"));
    EXPECT_FALSE(visible(got, CraftMissionDialog::CLAIM_BUTTON));
}

// The missing points are needed minus held: 50 - INT_MIN is 2147483698, which is more than an int
// holds. The text has to stop at 2147483647 rather than wrap to a negative number. Nothing is
// received here, so row 0 is the 50-point row.
TEST_F(CraftMissionDialogTest, ACounterAtTheBottomOfTheIntRangeStillDrawsItsRows)
{
    CraftMissionDialog* missions = openMissions(INT_MIN, INT_MIN, "", "");
    ASSERT_NE(missions, nullptr);
    et::stepFrames(1);
    AnimationPlayer* unreached = row(missions->getListLayer(LIST_20), 0);
    ASSERT_NE(unreached, nullptr);
    EXPECT_FALSE(visible(unreached, CraftMissionDialog::CLAIM_BUTTON));
    AnimationPartSprite* text = unreached->spriteOfPart("ui_systemfont_1");
    ASSERT_NE(text, nullptr);
    // The text is not in the part itself but in a child named "label", and the cast gives null if
    // that child is missing or of another type.
    auto* label = dynamic_cast<engine::Label*>(text->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "2147483647 more points");
}

TEST_F(CraftMissionDialogTest, AClaimedRowIsReceivedAndItsRewardNoticeFollows)
{
    // One claim: the list and row to tap, the picks expected in the body, and the notice expected,
    // where "bag" selects the reward bag's dialog and anything else the gift box one.
    struct Case
    {
        const char* what;
        int list;
        ssize_t row;
        const char* picks;
        const char* notice;
    };
    // At 110 points with the 50-point row received, row 0 of list 0 is the 100-point row, index 2.
    // At 20 points with the picture received, row 0 of list 1 is the 15-point bag, also index 2.
    const Case cases[] = {
        {"clovers, sent to the gift box", LIST_20, 0, "20/2001/2", "giftbox"},
        {"a reward bag", LIST_19, 0, "19/1901/2", "bag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server lives across the loop, so the records of the case before are dropped;
        // otherwise picksSent could read an old claim when the new one was never sent.
        server.clearRecords();
        CraftMissionDialog* missions = openMissions(20, 110, received({{1901, 1}}), received({{2001, 1}}));
        ASSERT_NE(missions, nullptr);
        int areaMissions = 0;
        // The listener holds a reference to the count, which is declared first and therefore
        // outlives the event manager, since locals are destroyed in reverse order.
        EventManager events;
        events.addListener(EventName::EVENT_UPDATE_AREA_MISSION,
                           [&areaMissions](engine::EventCustom*) { ++areaMissions; });
        server.on("/eventCraft/getCraftCountReward", pomuserver::Reply("{}"));
        tapRow(missions->getListLayer(c.list), c.row, CraftMissionDialog::CLAIM_BUTTON);
        EXPECT_FALSE(missions->isTapable()) << "untappable from the claim";
        // The two dialogs are unrelated types to the conditional operator, so both branches are
        // cast to their common base.
        BaseWnd* notice = std::string(c.notice) == "bag"
                              ? static_cast<BaseWnd*>(waitFront<RewardBagGetListDialog>(missions))
                              : static_cast<BaseWnd*>(waitFront<CraftRewardGetToGiftboxDialog>(missions));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(picksSent(), c.picks);
        EXPECT_EQ(areaMissions, 1);
        // Both cases claim index 2 of their box, so just the sub id and the box change with the
        // list.
        EXPECT_TRUE(EventInfo::getInstance()->isAlreadyRewardItem(CRAFT_EVENT, c.list == LIST_20 ? 20 : 19,
                                                                  c.list == LIST_20 ? 2001 : 1901, 2));
        // In list 0 the received rows 50 and 100 now close the list, and the last is the claimed
        // one. In list 1 the claim completes the list, but its null banner entry stands in front,
        // so back() is still a real row.
        EXPECT_TRUE(CraftMissionDialog::getRows(c.list).back()->getReceivedReward()) << "the row moves to the end";
        answer(notice, E_RESULT_OK);
        EXPECT_TRUE(missions->isTapable());
        // The next case opens its own map with the received rewards set back, so this one has to
        // be closed first.
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

// At 150 points the 100- and 120-point rows are open, the 50-point row is received and 300 is out
// of reach, which leaves two rows of three clovers. Counter 19 at 20 also has its bag open, yet it
// must stay out of the claim.
TEST_F(CraftMissionDialogTest, GetAllTakesEveryClaimableRowWithoutAHoldingLimitAndMergesTheirRewards)
{
    // Six clovers are more than one may hold: the get-all takes them anyway, the gift box keeps them.
    CraftMissionDialog* missions = openMissions(20, 150, received({{1901, 1}}), received({{2001, 1}}));
    ASSERT_NE(missions, nullptr);
    server.on("/eventCraft/getCraftCountReward", pomuserver::Reply("{}"));
    tap(missions->getMainPlayer(), "button_all_get_all_1");
    GiftAskGetAllDialog* ask = waitFront<GiftAskGetAllDialog>(missions);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_CANCEL);
    // The frames give a wrongly started request time to reach the server, without which a count of
    // zero would prove little.
    et::stepFrames(2);
    EXPECT_EQ(server.requestCount("/eventCraft/getCraftCountReward"), 0u) << "cancelled";
    EXPECT_TRUE(missions->isTapable());

    tap(missions->getMainPlayer(), "button_all_get_all_1");
    ask = waitFront<GiftAskGetAllDialog>(missions);
    ASSERT_NE(ask, nullptr);
    answer(ask, E_RESULT_OK);
    CraftRewardGetListToGiftboxDialog* list = waitFront<CraftRewardGetListToGiftboxDialog>(missions);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(picksSent(), "20/2001/2 20/2001/3") << "the reward bag cannot be taken several at once";
    // Two picks give one entry, because rewards of the same commodity are added up: 3 + 3 clovers
    // are shown as 6.
    ASSERT_EQ(missions->getReceivedRewards().size(), 1u);
    EXPECT_EQ(missions->getReceivedRewards().front()->getCommodityId(), 101);
    EXPECT_EQ(missions->getReceivedRewards().front()->getAmount(), 6);
    EXPECT_EQ(me->getClover(), 0) << "nothing added here";
}

// Counter 20 at 40 is below its lowest row of 50, and counter 19 at 20 has the 15-point bag open.
// As the get-all leaves bags out, its pick list is empty and no request may go out.
TEST_F(CraftMissionDialogTest, GetAllWithNothingTakeableOpensTheFailNoticeAndSendsNothing)
{
    // Only the reward bag is reached and unreceived.
    CraftMissionDialog* missions = openMissions(20, 40, received({{1901, 1}}), received({{2001, 1}}));
    ASSERT_NE(missions, nullptr);
    tap(missions->getMainPlayer(), "button_all_get_all_1");
    EXPECT_NE(waitFront<GiftFailGetAllDialog>(missions), nullptr);
    EXPECT_EQ(server.requestCount("/eventCraft/getCraftCountReward"), 0u);
}

TEST_F(CraftMissionDialogTest, AClaimOfAnEndedEventShowsTheEndAndLeavesTheRowsUnreceived)
{
    // The three result codes must take the same path: the end dialog in place of the general error
    // message, and no reward marked as received.
    for (int code : {10902, 12019, 12020}) {
        SCOPED_TRACE(code);
        CraftMissionDialog* missions = openMissions(20, 110, received({{1901, 1}}), received({{2001, 1}}));
        ASSERT_NE(missions, nullptr);
        server.on("/eventCraft/getCraftCountReward", pomuserver::Reply("{}", code));
        tapRow(missions->getListLayer(LIST_20), 0, CraftMissionDialog::CLAIM_BUTTON);
        EventEndDialog* ended = waitFront<EventEndDialog>(missions);
        ASSERT_NE(ended, nullptr);
        EXPECT_EQ(message(), nullptr) << "no server error";
        // The 100-point row must still be first: had it been marked as received, it would have
        // moved behind the unreached rows.
        EXPECT_FALSE(CraftMissionDialog::getRows(LIST_20).front()->getReceivedReward());
        EXPECT_FALSE(EventInfo::getInstance()->isAlreadyRewardItem(CRAFT_EVENT, 20, 2001, 2));
        answer(ended, E_RESULT_OK);
        EXPECT_TRUE(missions->isTapable());
        ASSERT_NO_FATAL_FAILURE(closeMap());
    }
}

TEST_F(CraftMissionDialogTest, AClaimAnsweredWithTheCraftMapsEndShowsTheEndOverTheListAndReloadsTheMap)
{
    CraftMissionDialog* missions = openMissions(20, 110, received({{1901, 1}}), received({{2001, 1}}));
    ASSERT_NE(missions, nullptr);
    auto* map = dynamic_cast<CraftWnd*>(wnd.get());
    ASSERT_NE(map, nullptr);
    // The map closes itself in this test. The extra reference keeps it alive until the test ends,
    // whatever the other owners let go of in the meantime.
    engine::RefPtr<CraftWnd> held(map);
    // Codes from earlier closes would otherwise stand in front of the one checked below.
    closeCodes.clear();
    server.on("/eventCraft/getCraftCountReward", pomuserver::Reply("{}", HttpInfo::RESULT_CODE_RELOAD_CRAFT_MAP));
    tapRow(missions->getListLayer(LIST_20), 0, CraftMissionDialog::CLAIM_BUTTON);
    // The wait is on the map, not on the mission dialog: with this code the end belongs to the
    // map, which also has to close afterwards. In the ended-event test the mission dialog opens
    // it.
    EventEndDialog* ended = waitFront<EventEndDialog>(map);
    ASSERT_NE(ended, nullptr);
    EXPECT_GT(ended->getLocalZOrder(), missions->getLocalZOrder()) << "the end shows over the list";
    EXPECT_EQ(message(), nullptr) << "no server error";
    EXPECT_FALSE(EventInfo::getInstance()->isAlreadyRewardItem(CRAFT_EVENT, 20, 2001, 2));
    answer(ended, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes.front(), CraftWnd::CLOSE_RELOAD);
    // The map has already closed with the reload code, so closeMap is not used; the window is let
    // go by hand and the remaining work runs out before the test ends.
    wnd = nullptr;
    ASSERT_TRUE(stepUntilIdle());
}

} // namespace
