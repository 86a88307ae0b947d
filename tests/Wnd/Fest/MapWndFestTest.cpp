// The festival map window driven through the engine against the local game server: the festival of
// tests/support/FestReplies.h arrives in the player's event info and the ranking replies, the window's
// layout follows the festival's status, its clocks follow the server's, a status change shows one wait and
// goes through the map scene's 404 road, and entering afresh shows the finished terms' results and rewards.

#include "Wnd/Fest/MapWndFest.h"

#include "App/BaseScene.h"
#include "App/MapScene.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Dialog/Fest/FestRankResultDialog.h"
#include "Dialog/Fest/FestRankUpDialog.h"
#include "Dialog/Fest/FestRankingDialog.h"
#include "Dialog/Fest/FestRankingMissionDialog.h"
#include "Dialog/Fest/FestRewardGetListDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Shop/WaitDialog.h"
#include "Dialog/Stage/FestStageInfoDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "UI/UiListBaseDialog.h"
#include "Wnd/Map/MapWndFixture.h"
#include "Wnd/Map/MapWndNormal.h"
#include "support/FestProject.h"
#include "support/FestReplies.h"
#include "support/PartTouch.h"

#include "engine/RefPtr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using festtest::DAY;
using festtest::MINUTE;
using festtest::festEvents;
using festtest::festRanking;
using festtest::festReward;
using festtest::festTerm;
using maptest::MapWndTest;
using maptest::NOW;
namespace et = engine::testing;

// The fixture builds on the map window's, adding the festival: its tables and stages in the master
// data, its event as the last one visited, and its points in the player's event info. SetUp leaves
// the player without a ranking; a test that needs one calls join or sendRanking before it opens
// the window.
class FestMapTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        manager->setMyPlayerId("me");
        rapidjson::Document tables;
        // The text from festTables starts with a comma, so a dummy member goes in front of it to
        // make one valid object. The loop below leaves that member out of the master data.
        tables.Parse(("{\"none\":0" + festtest::festTables(NOW) + "}").c_str());
        ASSERT_FALSE(tables.HasParseError());
        rapidjson::Value& data = master["masterData"];
        // Names and values are copied with the master document's own allocator. The parsed tables
        // belong to a local document that ends with SetUp, so values merely moved over would point
        // into freed memory.
        auto& alloc = master.GetAllocator();
        for (auto& member : tables.GetObject())
            if (std::string(member.name.GetString()) != "none")
                data.AddMember(rapidjson::Value(member.name, alloc), rapidjson::Value(member.value, alloc), alloc);
        // Each term gets a stage row, so that the stage button and the result road can look the
        // stage up. The rows have to be in place before setMaster below is handed the document.
        for (int stage : festtest::TERM_STAGES) {
            rapidjson::Value row(rapidjson::kObjectType);
            row.AddMember("stageId", stage, alloc);
            row.AddMember("stageNumber", 1, alloc);
            row.AddMember("mapId", 1, alloc);
            row.AddMember("moveCount", 20, alloc);
            data["MastStage"].PushBack(row, alloc);
        }
        ASSERT_TRUE(manager->setMaster(master));
        pomutest::writeFestProject(dir.file("ui/ui_menu_fes.ssbp"));
        manager->getGameData()->setLastEventId(festtest::EVENT_ID);
        manager->getGameData()->setLastMapType(MapInfo::FEST);
        sendEvents(500, 120);
    }

    // The first number is what the window shows as the player's festival points: after
    // sendEvents(20000, 120) the point cell aims for 9999 on an update. A test that moves the
    // festival's end passes it as the last argument.
    void sendEvents(int points12, int points13, int64_t end = 0)
    {
        replyPlayerEventInfo(R"({"eventList":[)" + festEvents(NOW, points12, points13, "[]", "[]", end) + "]}");
    }
    /// The ranking reply reaches the holder (and the server gives it from now on).
    void sendRanking(const std::string& reply)
    {
        server.on("/eventFes/fesRanking", pomuserver::Reply(reply));
        // Registering the reply alone changes nothing in the client. One request is therefore made
        // at once and waited for, so EventInfo holds the ranking when this returns, and later
        // fetches by the window get the same reply.
        bool done = false;
        HttpInfo::getInstance()->reqFestRanking([&done](HttpData*) { done = true; }, festtest::EVENT_ID);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }
    void join() { sendRanking(festRanking({festTerm(2, 5, 1, 10)})); }
    // The code is a plain int so that tests can pass numbers such as 0 or 101. The default enters
    // afresh, which opens the finished terms' results; tests that want the bare map pass 0.
    MapWndFest* openFest(int code = MapWndFest::CODE_ENTERED)
    {
        return openWnd(MapWndFest::createWithCode(static_cast<ECreateCode>(code)));
    }
    // Takes the window out and forgets it before the frame is run, so the fixture keeps no pointer
    // to a removed node. Calling it without a window is allowed.
    void dropMap()
    {
        if (wnd)
            wnd->removeFromParent();
        wnd = nullptr;
        et::stepFrames(1);
    }
    // A null player or a part that is no button counts as disabled, so callers can pass a player
    // straight from a getter.
    static bool enabled(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* button = player ? player->getButton(part) : nullptr;
        return button && button->isEnabledButton();
    }
    /// The dialogs of a class open under a node, at any depth.
    template <typename T> static std::vector<T*> allOpen(engine::Node* node)
    {
        // Depth first in child order: a dialog comes before those opened inside it, and among
        // siblings the one added last comes last. The node itself is not tested, and a null node
        // gives an empty list.
        std::vector<T*> found;
        for (engine::Node* child : node ? node->getChildren() : std::vector<engine::Node*>()) {
            if (auto* hit = dynamic_cast<T*>(child); hit && !hit->isClosing())
                found.push_back(hit);
            // The search goes on below a dialog that is closing, although that dialog itself is
            // left out, so one opened on top of it is still found.
            for (T* inner : allOpen<T>(child))
                found.push_back(inner);
        }
        return found;
    }
    // Gives null while another scene runs or the map scene has no map window yet, which lets tests
    // poll it through a scene change. It reads the running scene and not the fixture's own window.
    static MapBaseWnd* sceneMap()
    {
        BaseScene* scene = BaseScene::getRunningBaseScene();
        return scene && std::string(scene->getSceneName()) == "MapScene" ? dynamic_cast<MapBaseWnd*>(scene->getWnd())
                                                                         : nullptr;
    }
};

TEST_F(FestMapTest, TheFestivalsStatusChoosesTheLayoutTheStageButtonAndTheClocks)
{
    struct Case
    {
        const char* name;
        int64_t at;
        bool joined;
        int status;
        const char* menu;
        const char* stageButton;
        bool stageEnabled;
        bool footerEnabled;
    };
    // The times are measured back from the ends. Ten minutes before the second term's end the term
    // is aggregating (3) and no longer played (2); the same ten minutes before the festival's end
    // choose the variant layout ending in _c, and a minute past that end gives 4.
    const Case cases[] = {
        {"not joined", NOW, false, 1, "map_fes/map_fes_1_before", "button_fes_stage_join", true, false},
        {"joined", NOW, true, 2, "map_fes/map_fes_2_play", "button_fes_stage", true, true},
        {"aggregating", festtest::secondTermEnd(NOW) - 10 * MINUTE, true, 3, "map_fes/map_fes_3_aggregate",
         "button_fes_stage", false, true},
        {"the last term aggregating", festtest::festivalEnd(NOW) - 10 * MINUTE, true, 3,
         "map_fes/map_fes_3_aggregate_c", "button_fes_stage", false, true},
        {"ended", festtest::festivalEnd(NOW) + MINUTE, true, 4, "map_fes/map_fes_4_end", "button_fes_stage", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock = c.at;
        // The ranking lives in the EventInfo singleton and outlasts the window, so it is cleared
        // for each case. Otherwise a case without join would inherit the standing of an earlier
        // one.
        EventInfo::getInstance()->clearFestRankingData();
        if (c.joined)
            join();
        MapWndFest* map = openFest(0);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getFestStatus(), c.status);
        EXPECT_EQ(map->getMenuName(), c.menu);
        EXPECT_EQ(map->getFooterName(), "menu_footer_fes");
        EXPECT_EQ(enabled(map->getMapPlayer(), c.stageButton), c.stageEnabled);
        EXPECT_EQ(enabled(map->getFooterPlayer(), "button_footer_fes"), c.footerEnabled);
        EXPECT_EQ(map->getResourceName(), "fesbg");
        // The branch follows the expected status: an ended festival has no term cell at all, so
        // the getter gives null, while the other three statuses must have one before it is used.
        if (c.status == 4) {
            EXPECT_EQ(map->getTermTimeCell(), nullptr) << "no term countdown after the festival";
            EXPECT_FALSE(visible(map->getMapPlayer(), "set_pomu_fes_drink_bonus_boost_1")) << "no boost portrait";
            EXPECT_TRUE(visible(map->getMapPlayer(), "ui_fes_stage_c"));
        } else {
            ASSERT_NE(map->getTermTimeCell(), nullptr);
            EXPECT_TRUE(visible(map->getMapPlayer(), "set_pomu_fes_drink_bonus_boost_1")) << "character 3";
            EXPECT_FALSE(visible(map->getMapPlayer(), "set_pomu_fes_drink_bonus_boost_2")) << "slot without one";
        }
        // The next case needs a window built at its own time, so this one goes first.
        dropMap();
    }
}

TEST_F(FestMapTest, TheHeaderShowsMyCountsAndItsPlusButtonsOpenTheirShops)
{
    join();
    // A fatal failure inside a helper returns from that helper only. The macro passes it on, so
    // the test stops here instead of checking a header whose amounts were never set.
    ASSERT_NO_FATAL_FAILURE(holdHeaderCurrencies());
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    ASSERT_NO_FATAL_FAILURE(checkHeader(map));
}

TEST_F(FestMapTest, TheTermClockRunsToTheAggregationAndTheStageButtonOpensTheRunningTermsStage)
{
    join();
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    et::stepFrames(2);
    ASSERT_NE(map->getTermTimeCell(), nullptr);
    EXPECT_TRUE(map->getTermTimeCell()->isVisible());
    // The clock is read as one decimal number of the form hhmmss: 23 * 10000 + 30 * 100 + 0 =
    // 233000. It runs to the start of the aggregation and not to the end of the term.
    EXPECT_EQ(map->getTermTimeCell()->getShownNumber(), 233000) << "23:30:00 to the aggregation";
    EXPECT_TRUE(visible(map->getMapPlayer(), "ui_fes_stage_b"));
    EXPECT_FALSE(visible(map->getMapPlayer(), "ui_fes_stage_a"));
    tap(map->getMapPlayer(), "button_fes_stage");
    FestStageInfoDialog* stage = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (stage = pomutest::openDialogIn<FestStageInfoDialog>(map)) != nullptr; }));
    // The array counts from zero, so index 1 is the stage of the second term, the one running at
    // NOW.
    EXPECT_EQ(stage->getStageId(), festtest::TERM_STAGES[1]);
}

TEST_F(FestMapTest, MovingTheServerClockIntoTheAggregationShowsOneWaitThenTheMapComesBackOnTheAggregationLayout)
{
    join();
    // The wait's file: one second is one play of its 10-frame part.
    pomutest::writeUiProject(dir.file("ui/ui_loading_wait.ssbp"),
                             {pomutest::UiPack("anm_wait",
                                               {pomutest::UiPart("anm_wait_time", "instance", 0, 0, 0, 0, "second/main"),
                                                pomutest::UiPart("anm_wait_loop", "instance", 0, 0, 0, 0, "second/main")},
                                               {pomutest::UiAnime("wait")}),
                              pomutest::UiPack("second", {pomutest::UiPart("num_set_wait")}, {pomutest::UiAnime("main")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    ASSERT_EQ(resources->addData(dir.file("ui/ui_loading_wait.ssbp")), "ui_loading_wait");
    for (ss::AnimePack& pack : resources->getEntry("ui_loading_wait")->project->packs)
        for (ss::PartInfo& part : pack.parts)
            if (part.type == ss::PartType::INSTANCE) {
                // Each instance part now plays its own timeline once, instead of following its
                // parent's frames or looping without end. The wait can then finish within the
                // frames this test runs. It is set on the loaded project before the map scene
                // starts, so before a wait can be built from it.
                part.instance.independent = true;
                part.instance.loopNum = 1;
                part.instance.infinity = false;
            }
    // This test needs the real map scene, since coming back is the scene's work and not the
    // window's. The create code 3 is checked again on the second window below.
    engine::Director::getInstance()->replaceScene(MapScene::createScene(static_cast<ECreateCode>(3)));
    MapWndFest* first = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        first = dynamic_cast<MapWndFest*>(sceneMap());
        return first && first->isOpened();
    }));
    // The reference keeps the first window alive after its scene is replaced. Its result code is
    // read at the end, and a new window cannot be given its address, which would defeat the
    // comparison with first.
    engine::RefPtr<MapWndFest> held(first);
    EXPECT_EQ(first->getFestStatus(), EventInfo::FEST_STATUS_ENTERED);

    // The next reply carries a server time in the term's last aggregation minutes.
    server.setServerTime(festtest::secondTermEnd(NOW) - 20 * MINUTE);
    // Changing the server's time does nothing to the client until a reply brings it over. A plain
    // event info request is enough; the window has to notice the new status by itself in the
    // frames that follow.
    bool done = false;
    HttpInfo::getInstance()->reqGetPlayerEventInfo([&done](HttpData*) { done = true; });
    ASSERT_TRUE(stepUntil([&done] { return done; }));
    et::stepFrames(5);
    EXPECT_EQ(allOpen<WaitDialog>(BaseDialog::getDialogLayer()).size(), 1u);
    EXPECT_EQ(first->getFestStatus(), EventInfo::FEST_STATUS_AGGREGATE);
    // The status stays changed through all these frames, so a window that reacted on every update
    // would pile up waits. Nought is accepted as well as one, because the short wait may have
    // ended by now.
    et::stepFrames(30);
    EXPECT_LE(allOpen<WaitDialog>(BaseDialog::getDialogLayer()).size(), 1u) << "never a second wait";

    MapWndFest* again = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        // The old window can still be the scene's when polling starts, so a different and fully
        // opened one is waited for.
        again = dynamic_cast<MapWndFest*>(sceneMap());
        return again && again != first && again->isOpened();
    }));
    EXPECT_EQ(first->getResultCode(), static_cast<EResultCode>(MapWndFest::CLOSE_STATUS_CHANGED));
    EXPECT_EQ(static_cast<int>(again->getCreateCode()), 3);
    EXPECT_EQ(again->getFestStatus(), EventInfo::FEST_STATUS_AGGREGATE);
    EXPECT_EQ(again->getMenuName(), "map_fes/map_fes_3_aggregate");
    // Joining made the first request, so a count of two or more proves another fetch between the
    // two windows.
    EXPECT_GE(server.requestCount("/eventFes/fesRanking"), 2u) << "the ranking fetched again on the way";
}

TEST_F(FestMapTest, TheMissionButtonCountsDaysUpTo99ThenTheTimeAndShowsTheEndInTheLastSecond)
{
    const int64_t end = NOW + 150 * DAY;
    sendEvents(500, 120, end);
    clock = NOW + 2 * DAY;
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    struct Case
    {
        int64_t left;
        int days;
    };
    for (const Case& c : {Case{101 * DAY, 99}, Case{100 * DAY, 100}, Case{DAY + MINUTE, 1}}) {
        // The clock is set backwards from the end, so c.left is exactly the time remaining. With a
        // day and a minute left the text says 1: only whole days count. The time cell exists by
        // then but stays hidden while days are shown.
        clock = end - c.left;
        et::stepFrames(2);
        EXPECT_EQ(map->getRemainingDaysText(),
                  CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {c.days}))
            << c.days;
        ASSERT_NE(map->getMissionTimeCell(), nullptr);
        EXPECT_FALSE(map->getMissionTimeCell()->isVisible()) << c.days;
    }
    // Times are in milliseconds, so a day less 1000 leaves 23:59:59, shown as 235959. Below one
    // day the day text is emptied and the time cell takes its place.
    clock = end - DAY + 1000;
    et::stepFrames(2);
    EXPECT_EQ(map->getRemainingDaysText(), "");
    EXPECT_TRUE(map->getMissionTimeCell()->isVisible());
    EXPECT_EQ(map->getMissionTimeCell()->getShownNumber(), 235959);
    EXPECT_EQ(map->getEventEndPlayer(), nullptr);
    // With 500 ms left no whole second remains, so the end text replaces the clock although the
    // end itself is still ahead. Its player did not exist a step earlier, as the null check above
    // shows.
    clock = end - 500;
    et::stepFrames(2);
    EXPECT_NE(map->getEventEndPlayer(), nullptr) << "half a second left";
    EXPECT_FALSE(map->getMissionTimeCell()->isVisible());
    EXPECT_TRUE(visible(map->getMissionButtonPlayer(), "ui_txt_event_end"));
}

TEST_F(FestMapTest, ThePointsStartUncappedFromThePlayJustMadeAndCountToAtMost9999)
{
    manager->getGameData()->setLastEventPoint(12345);
    // The window is created by hand and no frame is run, so the target read below is the one
    // creation chose: the 12345 of the play just made, not the 500 in the event info. The cap
    // applies once the update event arrives, turning 20000 into 9999.
    MapWndFest* map = MapWndFest::createWithCode(static_cast<ECreateCode>(104));
    ASSERT_NE(map, nullptr);
    wnd = map;
    sceneLayer->addChild(map);
    ASSERT_NE(map->getPointCell(), nullptr);
    EXPECT_EQ(map->getPointCell()->getTargetNumber(), 12345);
    sendEvents(20000, 120);
    EventManager::dispatch(EventName::EVENT_UPDATE_EVENT_POINT);
    EXPECT_EQ(map->getPointCell()->getTargetNumber(), 9999);
    dropMap();

    // Only the target set during creation is read, so this window is not added to the layer. With
    // code 0 the last play's 12345 is ignored and the 20000 from the event info is taken uncapped.
    map = MapWndFest::createWithCode(static_cast<ECreateCode>(0));
    wnd = map;
    EXPECT_EQ(map->getPointCell()->getTargetNumber(), 20000) << "entered afresh: the festival's points";
}

TEST_F(FestMapTest, EnteringWithTwoFinishedTermsShowsBothResultsTheirRewardsAndThePointRewardsOnce)
{
    // Term 1 carries rewards of kinds 1 and 2, term 2 one of kind 1, and the last argument adds a
    // point reward. That makes four lists to expect, the point rewards reporting themselves as
    // term 4, kind 3.
    sendRanking(festRanking({festTerm(1, 4, 1, 10, festReward(1, 502, 0, 30) + "," + festReward(2, 511, 0, 70)),
                             festTerm(2, 9, 1, 10, festReward(1, 511, 0, 10))},
                            R"({"commodityId":502,"paramId":0,"amount":5})"));
    MapWndFest* map = openFest(MapWndFest::CODE_ENTERED);
    ASSERT_NE(map, nullptr);
    et::stepFrames(2);
    const std::vector<FestRankResultDialog*> results = allOpen<FestRankResultDialog>(map);
    ASSERT_EQ(results.size(), 2u) << "both at once";
    // Both results are closed before their rewards have been seen: the two chains run side by side.
    for (FestRankResultDialog* result : results)
        answer(result, E_RESULT_OK);
    std::vector<std::pair<int, int>> lists; // (term, kind) in the order they opened
    // Held, so a list made where a closed one was is not taken for it.
    std::vector<engine::RefPtr<FestRewardGetListDialog>> seen;
    // Each round closes one list, so four lists take four rounds and the fifth finds none and
    // leaves the loop. The limit of ten keeps a list that keeps coming back from hanging the test.
    for (int round = 0; round < 10; ++round) {
        et::stepFrames(15);
        const std::vector<FestRewardGetListDialog*> open = allOpen<FestRewardGetListDialog>(map);
        if (open.empty())
            break;
        // A list can stay open over several rounds while the other chain moves on, so it is noted
        // by identity the first time it is seen and not again.
        for (FestRewardGetListDialog* list : open)
            if (std::find(seen.begin(), seen.end(), list) == seen.end()) {
                seen.emplace_back(list);
                lists.emplace_back(list->getTerm(), list->getKind());
            }
        // The list opened first closes first: one chain reaches the point rewards while the other's list shows.
        answer(open.front(), E_RESULT_OK);
    }
    // Both chains end at the point rewards, so two lists would be possible; whichever chain
    // arrives second must find them taken. The four counts together with the total of four leave
    // no room for an unexpected list.
    EXPECT_EQ(std::count(lists.begin(), lists.end(), std::make_pair(4, 3)), 1) << "the point rewards once";
    EXPECT_EQ(std::count(lists.begin(), lists.end(), std::make_pair(1, 1)), 1);
    EXPECT_EQ(std::count(lists.begin(), lists.end(), std::make_pair(1, 2)), 1);
    EXPECT_EQ(std::count(lists.begin(), lists.end(), std::make_pair(2, 1)), 1);
    EXPECT_EQ(lists.size(), 4u);
    EventInfo* events = EventInfo::getInstance();
    // Rewards that have been shown are gone from the store as well, so a later entry has nothing
    // to show again.
    EXPECT_TRUE(events->getFestData(1)->getFestGetRewardDataList().empty());
    EXPECT_TRUE(events->getFestData(2)->getFestGetRewardDataList().empty());
    EXPECT_TRUE(events->getFestPointRankingGetRewardList().empty());
    EXPECT_TRUE(map->isTapable());
}

TEST_F(FestMapTest, APlayerTappedInOneOfTwoOpenTermResultsOpensOneProfile)
{
    sendRanking(festRanking({festTerm(1, 4, 1, 10, festReward(1, 502, 0, 30)),
                             festTerm(2, 9, 1, 10, festReward(1, 511, 0, 10))},
                            "", {festtest::festPlayer("me"), festtest::festPlayer("p2", 2)}));
    MapWndFest* map = openFest(MapWndFest::CODE_ENTERED);
    ASSERT_NE(map, nullptr);
    et::stepFrames(2);
    const std::vector<FestRankResultDialog*> results = allOpen<FestRankResultDialog>(map);
    ASSERT_EQ(results.size(), 2u);
    // The later sibling lies in front, and allOpen keeps child order, so the last result is the
    // one a finger would reach.
    FestRankResultDialog* top = results.back();
    ASSERT_TRUE(stepUntil([&results] { return results.front()->isTapable() && results.back()->isTapable(); }));
    pomutest::tapRowPart(top->getDataSourcePlayer(ssize_t{1}), "button_dummy_prof_icon");
    et::stepFrames(2);
    // Both results are open and alive, so the tap could be answered by each. The count under the
    // map excludes a second profile, and the count under the tapped result fixes where the single
    // one belongs.
    EXPECT_EQ(allOpen<ProfileFriendDialog>(map).size(), 1u) << "the profile of the row tapped, once";
    EXPECT_EQ(allOpen<ProfileFriendDialog>(top).size(), 1u) << "in front of the result it was tapped in";
}

TEST_F(FestMapTest, AMapNotEnteredAfreshShowsNoTermResults)
{
    sendRanking(festRanking({festTerm(1, 4, 1, 10, festReward(1, 502, 0, 30))}));
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    et::stepFrames(5);
    EXPECT_TRUE(allOpen<FestRankResultDialog>(map).empty());
    // Without a fresh entry the rewards are not taken either; they stay stored for the next time
    // the map is entered.
    EXPECT_FALSE(EventInfo::getInstance()->getFestData(1)->getFestGetRewardDataList().empty());
}

TEST_F(FestMapTest, TheRankBadgeAndTheFooterOpenTheRankingOnTheRunningTermsTab)
{
    join();
    server.on("/eventFes/fesRanking", pomuserver::Reply(festRanking({festTerm(2, 5, 1, 10)})));
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    for (const char* via : {"badge", "footer"}) {
        SCOPED_TRACE(via);
        // The same dialog is reached from the map's own layout and from the footer, two separate
        // players, so the tap has to go to the right one.
        if (std::string(via) == "badge")
            tap(map->getMapPlayer(), "button_dummy_rank");
        else
            tap(map->getFooterPlayer(), "button_footer_fes");
        FestRankingDialog* ranking = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (ranking = front<FestRankingDialog>(map)) != nullptr; }));
        // The tab is the term's number, 2 for the running term, and is already known before the
        // ranking reply has built the tabs. Those are waited for next, so that the dialog is
        // closed in a settled state before the second pass.
        EXPECT_EQ(ranking->getInitialTab(), 2);
        ASSERT_TRUE(stepUntil([ranking] { return ranking->isTapable() && !ranking->getTabs().empty(); }));
        answer(ranking, E_RESULT_OK);
    }
}

TEST_F(FestMapTest, ABarredPlayersPointClaimFromTheMissionButtonEndsOnTheNormalMap)
{
    join();
    // The reply fails with the code for a barred player. The message must come from that code,
    // since the body is an empty object.
    server.on("/eventFes/getPointReward", pomuserver::Reply("{}", 12004));
    MapWndFest* map = openFest(0);
    ASSERT_NE(map, nullptr);
    // The mission button sits in a nested player of its own, so the tap goes to that player and
    // not to the map's.
    AnimationPlayer* holder = map->getMapPlayer()->playerOfPart("anm_button_fes_mission_act");
    tap(holder, "button_fes_mission");
    FestRankingMissionDialog* missions = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        missions = pomutest::openDialogIn<FestRankingMissionDialog>(map);
        return missions && missions->isTapable();
    }));
    ListLayer* list = missions->getListLayer(0);
    ASSERT_NE(list, nullptr);
    AnimationPlayer* row = UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    pomutest::tapPart(row, "button_all_get_1");
    ASSERT_TRUE(stepUntil([this] { return message() != nullptr; }));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_FES_BAN"));
    answer(message(), E_RESULT_OK);
    // The festival window was opened by the fixture, so a normal map found through sceneMap proves
    // that the OK changed to the real map scene.
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<MapWndNormal*>(sceneMap()) != nullptr; }));
    // SetUp stored the festival's id here. Were it kept, the player would still be marked as last
    // having been at the festival.
    EXPECT_EQ(manager->getGameData()->getLastEventId(), "");
}

} // namespace

namespace {

TEST_F(FestMapTest, BackFromAStageThatRaisedMyPlaceTheResultRoadPlaysTheRankUpFromItsOldPlace)
{
    join();
    // The festival stage's result as its reply left it: from 40th to 2nd in the second term.
    std::string entries;
    // Forty entries with falling points, 999 for the first down to 960 for the last. The player
    // stands at 2, matching nowRank in the result below, and the old place 40 is still inside the
    // list.
    for (int rank = 1; rank <= 40; ++rank)
        entries += (entries.empty() ? "" : ",") + festtest::festEntry(rank == 2 ? "me" : "p" + std::to_string(rank), rank, 1000 - rank);
    rapidjson::Document result;
    result.Parse((R"({"preRank":40,"nowRank":2,"fesTermId":2,"fesRankingList":[)" + entries +
                  R"(],"fesPlayerList":[)" + festtest::festPlayer("me") + "]}")
                     .c_str());
    ASSERT_TRUE(EventInfo::getInstance()->updateFestResultFromJson(result));
    // The last stage must be the second term's, as in the stored result. Both are set before the
    // window is created with 101, because that code starts the result road at once.
    manager->getGameData()->setLastStageId(MapInfo::FEST, festtest::TERM_STAGES[1]);
    ASSERT_NE(openFest(101), nullptr);
    FestRankUpDialog* rankUp = nullptr;
    // The result dialog opens it on the dialog layer once its own animation has ended.
    ASSERT_TRUE(stepUntil([&] {
        return (rankUp = pomutest::openDialogIn<FestRankUpDialog>(BaseDialog::getDialogLayer())) != nullptr;
    }));
    EXPECT_EQ(rankUp->getPreviousRank(), 40);
    EXPECT_EQ(rankUp->getNewRank(), 2);
    // Rows count from zero, so the gap kept free for place 2 is row 1.
    EXPECT_EQ(rankUp->getBlankRow(), 1);
    ASSERT_NE(rankUp->getCard(), nullptr);
    // The card starts at its old place and may have moved slightly by the time the dialog is
    // found, hence the tolerance of one. Once the dialog is tappable the movement is over and the
    // final position is compared as it stands.
    EXPECT_NEAR(rankUp->getCard()->getPositionY(), -209, 1.0f);
    ASSERT_TRUE(stepUntil([rankUp] { return rankUp->isTapable(); }));
    EXPECT_FLOAT_EQ(rankUp->getCard()->getPositionY(), 145);
}

} // namespace
