// The event map window driven through the engine against the local game server: the event's records arrive
// in a server reply, the area file places a treasure box on stage 1 and a reward bag on stage 2, and the
// objects' states, taps and claims run through the dispatcher and "/event/getReward".

#include "Wnd/Map/MapWndEvent.h"

#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FriendInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Core/TutorialManager.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Banner/BannerPopupDialog.h"
#include "Dialog/Event/EventFlagChallengeDialog.h"
#include "Dialog/Event/EventFlagChallengeMissionDialog.h"
#include "Dialog/Event/EventTreasureBoxDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/EventTreasureBagData.h"
#include "Wnd/Map/MapWndFixture.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

namespace {

using maptest::MapWndTest;
using maptest::NOW;
namespace et = engine::testing;

// Times in this file are in milliseconds, as the server sends them. A day is 24 * 3,600,000.
constexpr int64_t DAY = 86'400'000;
constexpr int64_t HOUR = 3'600'000;
// These ids do double duty: in the reward table the box and the bag have the id of the stage they
// stand on, so the same constant finds the stage's stars and the object's button.
constexpr int BOX_STAGE = 1001;
constexpr int BAG_STAGE = 1002;
// A sub id ties a row of the reward table to the server's record of the same part of the event. It
// isn't the record's type: the point event has sub id 2 and type 4.
constexpr int POINT_SUB = 2;
constexpr int BAG_SUB = 3;
constexpr int FLAG_SUB = 4;

// The event's map 101 holds event stages 1001 to 1003 (numbers 1 to 3). The point event (sub 2) pays two
// rewards a day from the box of stage 1001 (100 and 200 points needed); the bag event (sub 3) holds
// character 3 on stage 1002; the flag challenge (sub 4) gives character 9 for the flags of the map.
constexpr const char* EVENT_TABLES = R"({
  "MastEventStage":[
    {"eventStageId":1001,"stageNumber":1,"mapId":101,"moveCount":20,"starScore1":100,"starScore2":200,"starScore3":300},
    {"eventStageId":1002,"stageNumber":2,"mapId":101,"moveCount":20,"starScore1":100,"starScore2":200,"starScore3":300},
    {"eventStageId":1003,"stageNumber":3,"mapId":101,"moveCount":20,"starScore1":100,"starScore2":200,"starScore3":300}],
  "MastEventAreaOpen":[{"eventId":"ev1","eventSubId":1,"index":"1","mapId":101}],
  "MastEventReward":[
    {"eventId":"ev1","eventSubId":2,"rewardBoxId":1001,"index":1,"eventText":"","needPoint":100,"commodityId":100,"paramId":0,"amount":500},
    {"eventId":"ev1","eventSubId":2,"rewardBoxId":1001,"index":2,"eventText":"","needPoint":200,"commodityId":100,"paramId":0,"amount":800},
    {"eventId":"ev1","eventSubId":3,"rewardBoxId":1002,"index":1,"eventText":"","needPoint":0,"commodityId":801,"paramId":3,"amount":1},
    {"eventId":"ev1","eventSubId":4,"rewardBoxId":0,"index":1,"eventText":"","needPoint":0,"commodityId":801,"paramId":9,"amount":1},
    {"eventId":"ev1","eventSubId":5,"rewardBoxId":0,"index":1,"eventText":"Every great flag","needPoint":0,"commodityId":512,"paramId":0,"amount":30}]})";

// Fixture for one running event. The master tables and the area file are fixed in SetUp, while the
// server's records are sent by loadEvents, which a test calls before it opens the map and again
// whenever the event's state is to change.
class EventMapTest : public MapWndTest
{
  protected:
    void SetUp() override
    {
        MapWndTest::SetUp();
        rapidjson::Document tables;
        tables.Parse(EVENT_TABLES);
        ASSERT_FALSE(tables.HasParseError());
        rapidjson::Value& data = master["masterData"];
        auto& alloc = master.GetAllocator();
        // The parsed document ends with this method, so names and values are copied deeply into
        // the master's own allocator.
        for (auto& member : tables.GetObject())
            data.AddMember(rapidjson::Value(member.name, alloc), rapidjson::Value(member.value, alloc), alloc);
        rapidjson::Value map(rapidjson::kObjectType);
        map.AddMember("mapId", 101, alloc);
        map.AddMember("mapType", 1, alloc);
        data["MastMap"].PushBack(map, alloc);
        // The manager is given the master after all tables and the map row are in. Tests that add
        // a table later call setMaster again for the same reason.
        ASSERT_TRUE(manager->setMaster(master));
        // The window reads the area's layout when it opens, so the file is written here, ahead of
        // every test body.
        writeAreaFile();
        manager->getGameData()->setLastEventId("ev1");
    }

    /// The event's area: a box place on stage 1, a bag place on stage 2 and the three stage places.
    void writeAreaFile()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        // Parts are named by stage number and not by id: treasure_1 places the box of stage 1001
        // and rewardbag_2 the bag of stage 1002. The arealock part is where the event's sign is
        // attached.
        std::vector<UiPart> parts = {UiPart("treasure_1", "null", 100, 300), UiPart("treasurechest_1"),
                                     UiPart("rewardbag_2", "null", 300, 500), UiPart("dummy_rewardbag_2"),
                                     UiPart("treasurechest_great_flag", "normal", 500, 300, 10, 10),
                                     UiPart("dummy_treasurechest_great_flag"), UiPart("arealock", "null", 375, 900)};
        for (int stage = 1; stage <= 3; ++stage) {
            // The stage places stand at x = 100, 200 and 300 on one line, so a test can tell the
            // stages apart by position.
            parts.emplace_back(commonutil::partName("button_stage_%d", stage), "null", 100.0f * stage, 200);
            parts.emplace_back(commonutil::partName("dummy_button_stage_%d", stage));
        }
        pomutest::writeUiProject(dir.file("ma/ma_ev1.ssbp"), {UiPack("layout_map_all_ev1_2", parts, {UiAnime("map_all")})});
        // My icon with the flag counter of the flag challenge.
        pomutest::writeUiProject(
            dir.file("ui/ui_map_user.ssbp"),
            {UiPack("ma_user_icon_myself_flag", {UiPart("flag_count", "instance", 0, 0, 0, 0, "flag_count/flag_wait")},
                    {UiAnime("wait_myself"), UiAnime("move_myself")}),
             UiPack("flag_count",
                    {UiPart("button_flag_count_falg_1", "instance", 0, 0, 0, 0, "flag_button/face"),
                     UiPart("ui_systemfont_flag_count", "null")},
                    {UiAnime("flag_wait"), UiAnime("anm_flag_complete")}),
             UiPack("flag_button", {UiPart("_hit_area", "normal", 0, 0, 100, 60)}, {UiAnime("face")})});
    }

    /// The event-mission button (its time cell a real nested player) and the header's point panel.
    [[nodiscard]] std::vector<pomutest::UiPart> extraMapParts() const override
    {
        // The last argument names the pack and animation that an instance part plays. It has to
        // match an entry in extraMapPacks, or the nested players the tests look for would not
        // exist.
        return {pomutest::UiPart("anm_eventbutton_2_act", "instance", 0, 0, 0, 0, "evmission_act/act"),
                pomutest::UiPart("layout_header_eventpoint_event_1", "instance", 0, 0, 0, 0, "evpoint/point")};
    }
    [[nodiscard]] std::vector<pomutest::UiPack> extraMapPacks() const override
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        using pomutest::UiPart;
        // The time display is nested three deep: the map's button plays evmission_act, whose
        // button part plays evmission_face, whose number part plays the digits.
        return {UiPack("evmission_act",
                       {UiPart("button_mission_event_2", "instance", 0, 0, 0, 0, "evmission_face/face"),
                        UiPart("effect_1"), UiPart("eff_flare_rot_2_eff_flare_rot_2"), UiPart("ui_badge_fin")},
                       {UiAnime("act")}),
                UiPack("evmission_face",
                       {UiPart("num_time_num_time_mission_1", "instance", 0, 0, 0, 0, "lenient/lenient"),
                        UiPart("num_time_num_time_event_1", "null"), UiPart("ui_dummy_systemfont", "null"),
                        UiPart("ui_txt_event_end"), UiPart("_hit_area", "normal", 0, 0, 100, 60)},
                       {UiAnime("face")}),
                UiPack("evpoint",
                       {UiPart("num_set_right_num_3digit_1", "instance", 0, 0, 0, 0, "lenient/lenient"),
                        UiPart("ui_event_treasure_full")},
                       {UiAnime("point")})};
    }

    /// The event's records as the server sends them: the map (sub 1), the points (sub 2) with the box's
    /// rewards taken so far and further members, the bags (sub 3).
    void loadEvents(int points, const std::string& taken = "", int64_t end = NOW + 7 * DAY, bool flagChallenge = false,
                    bool greatFlag = false, const std::string& pointExtra = "")
    {
        // A record starts an hour before now and ends at the given time, so by default the event
        // is running with seven days left.
        const auto record = [end](int sub, int type, const std::string& extra) {
            return R"({"eventId":"ev1","eventSubId":)" + std::to_string(sub) + R"(,"type":)" + std::to_string(type) +
                   R"(,"startDate":)" + std::to_string(NOW - HOUR) + R"(,"endDate":)" + std::to_string(end) +
                   R"(,"reOpenFlag":0,"eventButtonFlag":1,"maxPoint":0,"dispOrder":10)" + extra + "}";
        };
        // The points and the list of rewards taken belong to the record of sub 2, and the others
        // have 0 points. The two flag challenges, type 32 as sub 4 and type 33 as sub 5, are left
        // out unless they are asked for.
        const std::string list = record(1, 1, R"(,"point":0)") + "," +
                                 record(POINT_SUB, 4,
                                        R"(,"point":)" + std::to_string(points) + R"(,"alreadyGetRewardList":[)" +
                                            taken + "]" + pointExtra) +
                                 "," + record(BAG_SUB, 8, R"(,"point":0)") +
                                 (flagChallenge ? "," + record(FLAG_SUB, 32, R"(,"point":0)") : "") +
                                 (greatFlag ? "," + record(5, 33, R"(,"point":0)") : "");
        // The whole list is sent anew on each call. To move a test from 50 to 150 points, for
        // example, the other records are repeated with it.
        replyPlayerEventInfo(R"({"eventList":[)" + list + "]}");
    }

    MapWndEvent* openEventMap() { return openWnd(MapWndEvent::createWithCode(static_cast<ECreateCode>(0))); }

    static void setStars(int stageId, int stars)
    {
        // The score of 500 is above the three-star mark of 300 in the table, yet the number of
        // stars passed here is what counts. Two stars with this score still leave the box locked.
        EventStageInfo::getInstance()->addPlayerStageData(stageId, 500, stars, 0);
    }

    static std::string shown(MapWndEvent* map, int rewardBoxId)
    {
        TreasureButton* button = map->getTreasureButton(rewardBoxId);
        return button && button->getPlayer() ? button->getPlayer()->getPlayAnimeName() : "<none>";
    }

    // The entry belongs to the shared list, and the pointer is just lent. Callers look it up again
    // for each check and don't hold it across an update.
    static EventTreasureBagData* bagEntry(int treasureId)
    {
        for (const auto& entry : treasureBagDataList)
            if (entry->getTreasureId() == treasureId)
                return entry.get();
        return nullptr;
    }

    static std::string missionText(MapWndEvent* map)
    {
        AnimationPlayer* button = map->getMissionButtonPlayer();
        AnimationPartSprite* part = button ? button->spriteOfPart("num_time_num_time_event_1") : nullptr;
        auto* label = part ? dynamic_cast<engine::Label*>(part->getChildByName("ttflabel")) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

// Opens the map twice in one test. The talk is answered on the first visit, and the second visit
// must find it completed and stay quiet.
TEST_F(EventMapTest, TheFirstVisitTutorialPlaysOnceItsCompletionIsInTheEventsOwnLog)
{
    rapidjson::Value& data = master["masterData"];
    rapidjson::Document rows;
    // The row is a tutorial of a single step: its nextId of 0 ends it, so one answer both closes
    // the talk and completes it.
    rows.Parse(R"([{"eventId":"ev1","eventTutorialId":950001,"type":201,"trigger":900,"stage":101,"nextId":0}])");
    data.AddMember("MastEventTutorial", rapidjson::Value(rows, master.GetAllocator()), master.GetAllocator());
    ASSERT_TRUE(manager->setMaster(master));
    loadEvents(0);
    const auto talk = [this]() -> BaseDialog* {
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* dialog = dynamic_cast<TutorialPomugamiDialog*>(child))
                return dialog;
        return nullptr;
    };
    // Set up outside the loop, so the count runs across both visits. It must still be 1 at the end
    // of the second.
    et::CustomEventCapture started({"event_TutorialStart"});
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        MapWndEvent* map = openEventMap();
        ASSERT_NE(map, nullptr);
        et::stepFrames(2);
        if (visit == 1) {
            BaseDialog* dialog = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (dialog = talk()) != nullptr; })) << "the first visit's talk";
            answer(dialog, E_RESULT_OK);
            // Two log requests are due: one for the start and one for the completion.
            ASSERT_TRUE(stepUntil([this] { return server.requestCount("/tutorial/setEventTutorialLog") == 2; }));
        }
        // This also runs on the first visit, after the answer, and on the second, after two frames
        // in which a repeated talk could have appeared.
        EXPECT_EQ(started.count("event_TutorialStart"), 1) << "played on the first visit only";
        EXPECT_EQ(talk(), nullptr);
        EXPECT_FALSE(TutorialManager::getInstance()->isPlaying());
        map->removeFromParent();
        wnd = nullptr;
        // The first window's remaining work has to finish before the second one opens, or its
        // requests could land in the second visit.
        ASSERT_TRUE(stepUntilIdle());
    }
    EXPECT_EQ(intsSent("/tutorial/setEventTutorialLog", "recordType"), (std::vector<int>{1, 2}))
        << "started and completed once";
    const std::vector<int>* log = EventTutorialInfo::getInstance()->getPlayerTutorialLog("ev1");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(*log, std::vector<int>{950001});
    EXPECT_FALSE(TutorialInfo::getInstance()->isCompletedTutorial(950001)) << "never in the normal log";
}

// A tutorial that is half done must survive a reopened map: the current step has to point into the
// newly built list, and the start must not be logged again.
TEST_F(EventMapTest, AStepLeftCurrentOutlivesTheRebuildOfTheEventsTutorialsWhenTheMapOpensAgain)
{
    // The first-visit talk is followed by a step that waits for something outside the map.
    rapidjson::Value& data = master["masterData"];
    rapidjson::Document rows;
    rows.Parse(
        R"([{"eventId":"ev1","eventTutorialId":950001,"type":201,"trigger":900,"stage":101,"nextId":950002},)"
        R"({"eventId":"ev1","eventTutorialId":950002,"type":0,"trigger":0,"stage":0,"nextId":0}])");
    data.AddMember("MastEventTutorial", rapidjson::Value(rows, master.GetAllocator()), master.GetAllocator());
    ASSERT_TRUE(manager->setMaster(master));
    loadEvents(0);
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Returns 0 when no step is current, so the comparison below fails cleanly instead of reading
    // through a null pointer.
    const auto currentStepId = [tutorial] {
        const TutorialMast* step = tutorial->getCurrentTutorial();
        return step ? step->tutorialId : 0;
    };

    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    BaseDialog* talk = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (talk = front<TutorialPomugamiDialog>(dialogLayer)) != nullptr; }));
    answer(talk, E_RESULT_OK);
    // The answer moves on to the second step at once. Its type and trigger are 0, so nothing on
    // the map completes it and it stays current after the window is gone.
    ASSERT_EQ(currentStepId(), 950002);
    map->removeFromParent();
    wnd = nullptr;
    ASSERT_TRUE(stepUntilIdle());

    // The map opened again takes the event's tutorials afresh; the step still current is the new copy's.
    et::CustomEventCapture started({"event_TutorialStart"});
    map = openEventMap();
    ASSERT_NE(map, nullptr);
    et::stepFrames(2);
    EXPECT_TRUE(tutorial->isPlaying());
    // The tutorial goes by the id of its first step, even though the second step is the current
    // one.
    EXPECT_TRUE(tutorial->isPlaying(950001));
    EXPECT_EQ(currentStepId(), 950002);
    EXPECT_FALSE(tutorial->isMatrixTapable());
    EXPECT_FALSE(tutorial->isPlayingStageInfoAfterItem());
    EXPECT_EQ(started.count("event_TutorialStart"), 0) << "a tutorial in play is not started over";
    EXPECT_EQ(front<TutorialPomugamiDialog>(dialogLayer), nullptr);

    // The current step has no next one, so moving on ends the tutorial.
    tutorial->advanceTutorial();
    EXPECT_FALSE(tutorial->isPlaying());
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/tutorial/setEventTutorialLog") == 2; }));
    // The start was logged on the first visit and the completion follows now, which makes one 1
    // and one 2 over both visits.
    EXPECT_EQ(intsSent("/tutorial/setEventTutorialLog", "recordType"), (std::vector<int>{1, 2}));
    const std::vector<int>* log = EventTutorialInfo::getInstance()->getPlayerTutorialLog("ev1");
    ASSERT_NE(log, nullptr);
    // The log holds the first step's id, which stands for the whole tutorial. Step 950002 isn't
    // entered.
    EXPECT_EQ(*log, std::vector<int>{950001});
}

// Takes one box through its states in order: locked by stars, short of points, ready, opened for
// today and ended. The server's records are replaced between the steps, as the box follows them
// and not the dialog.
TEST_F(EventMapTest, TheTreasureBoxOpensAtExactlyThreeStarsAndGoesThroughItsStatesAsPointsAndClaimsAllow)
{
    loadEvents(50);
    setStars(BOX_STAGE, 2);
    EventStageInfo::getInstance()->updateStageId();
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getTreasureButton(BOX_STAGE), nullptr) << "the box stands on stage 1";
    EXPECT_EQ(map->getTreasureButton(BAG_STAGE)->getTreasureId(), BAG_STAGE) << "the bag on stage 2";
    // The first argument is the type of the point event, 4, and not its sub id. No reward has been
    // taken yet, so the next one due is index 1.
    EXPECT_EQ(map->getCurrentTreasureIndex(4, BOX_STAGE), 1);

    struct Case
    {
        int stars;
        const char* animation;
    };
    // Four and five stars stay locked as the rule is written.
    for (const Case& c : {Case{2, "ma_treasure/locked"}, Case{4, "ma_treasure/locked"}, Case{3, "ma_treasure/short"}}) {
        // The stars are overwritten on each pass. The case with three comes last, because the rest
        // of the test needs the box unlocked.
        setStars(BOX_STAGE, c.stars);
        map->updateTreasureButton();
        EXPECT_EQ(shown(map, BOX_STAGE), c.animation) << c.stars << " stars";
    }
    // The first reward needs 100 points and there are 50.
    EXPECT_EQ(map->getTreasureButton(BOX_STAGE)->getState(), TreasureButton::STATE_SHORT);

    // 150 points are enough for the first reward at 100 but not for the second at 200.
    loadEvents(150);
    map->updateTreasureButton();
    EXPECT_EQ(shown(map, BOX_STAGE), "ma_treasure/ready") << "enough points";

    // The box's dialog takes today's reward; the server's record then holds index 1.
    tap(map->getTreasureButton(BOX_STAGE)->getPlayer(), "button_hit_area");
    EventTreasureBoxDialog* dialog = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (dialog = front<EventTreasureBoxDialog>(map->getMapPlayer())) != nullptr; }));
    EXPECT_EQ(dialog->getStageId(), BOX_STAGE);
    // The record with index 1 taken is put in place before the dialog is answered, because closing
    // the dialog makes the map read the box's state again.
    loadEvents(150, R"({"rewardBoxId":1001,"index":1})");
    answer(dialog, E_RESULT_OK);
    et::stepFrames(2);
    EXPECT_EQ(shown(map, BOX_STAGE), "ma_treasure/opened") << "the next reward waits for day 2";
    // With index 1 in the list of rewards taken, the next one due is 2.
    EXPECT_EQ(map->getCurrentTreasureIndex(4, BOX_STAGE), 2);

    // Both rows of box 1001 are now taken, so no index is left and the box shows its end state
    // although points remain.
    loadEvents(150, R"({"rewardBoxId":1001,"index":1},{"rewardBoxId":1001,"index":2})");
    map->updateTreasureButton();
    EXPECT_EQ(shown(map, BOX_STAGE), "ma_treasure/end") << "every reward taken";
    EXPECT_TRUE(map->isTapable());
}

// Taps the same bag twice. With two stars the tap opens a preview and sends nothing, and with
// three it sends the claim and then shows what was received.
TEST_F(EventMapTest, ABagClaimSendsItsTargetMarksTheBagReceivedAndShowsTheGotList)
{
    loadEvents(0);
    setStars(BAG_STAGE, 2);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    TreasureButton* bag = map->getTreasureButton(BAG_STAGE);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->getPlayer(), nullptr);
    EXPECT_EQ(shown(map, BAG_STAGE), "ma_rewardbag/wait");
    ASSERT_NE(bagEntry(BAG_STAGE), nullptr);

    // Below three stars a tap shows what the bag holds.
    tap(bag->getPlayer(), "button_hit_area");
    RewardBagListDialog* preview = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (preview = front<RewardBagListDialog>(map)) != nullptr; }));
    // On the event map the value is the stage's id, while the dinner map gives the stage's number.
    EXPECT_EQ(preview->getStageValue(), BAG_STAGE);
    answer(preview, E_RESULT_OK);
    EXPECT_EQ(server.requestCount("/event/getReward"), 0u);

    setStars(BAG_STAGE, 3);
    // New stars alone don't change the picture. The button has to be updated before it shows that
    // it's ready.
    map->updateTreasureButton();
    EXPECT_EQ(shown(map, BAG_STAGE), "ma_rewardbag/ready");
    server.on("/event/getReward", pomuserver::Reply("{}"));
    tap(bag->getPlayer(), "button_hit_area");
    RewardBagGetListDialog* got = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (got = front<RewardBagGetListDialog>(map->getMapPlayer())) != nullptr; }));
    const std::vector<std::string> sent = bodies("/event/getReward");
    ASSERT_EQ(sent.size(), 1u);
    rapidjson::Document body;
    body.Parse(sent.front().c_str());
    // The shape is checked before any member is read, because rapidjson asserts when a missing
    // member is accessed.
    ASSERT_TRUE(body.IsObject() && body.HasMember("targetList") && body["targetList"].IsArray());
    ASSERT_EQ(body["targetList"].Size(), 1u);
    const rapidjson::Value& target = body["targetList"][0];
    EXPECT_EQ(target["eventSubId"].GetInt(), BAG_SUB);
    EXPECT_EQ(target["rewardBoxId"].GetInt(), BAG_STAGE);
    // The index comes from the reward table, where the bag of stage 1002 has a single row with
    // index 1.
    EXPECT_EQ(target["index"].GetInt(), 1);
    EXPECT_EQ(body["eventId"].GetString(), std::string("ev1"));
    // The reply was empty, so the mark comes from the client's own claim and not from data in the
    // reply.
    EXPECT_EQ(bagEntry(BAG_STAGE)->getReceivedReward(), 1);
    ASSERT_EQ(got->getRewards().size(), 1u);
    EXPECT_EQ(got->getRewards().front().getRewardCommodityId(), 801);
    EXPECT_FALSE(bag->getPlayer()->isVisible()) << "a taken bag is gone";
    answer(got, E_RESULT_OK);
    // The window blocks taps from the claim until the list of received rewards is closed.
    EXPECT_TRUE(map->isTapable());
}

// The stars and the tap are those of a good claim, and just the server's answer differs. Nothing
// that a successful claim does may have happened, before or after the notice is closed.
TEST_F(EventMapTest, ARefusedClaimShowsTheEventEndNoticeAndNothingAsReceived)
{
    loadEvents(0);
    setStars(BAG_STAGE, 3);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    TreasureButton* bag = map->getTreasureButton(BAG_STAGE);
    ASSERT_NE(bag, nullptr);
    // The second argument is the result code of the reply. With 10902 the claim counts as refused
    // and the event's end is announced.
    server.on("/event/getReward", pomuserver::Reply("{}", 10902));
    tap(bag->getPlayer(), "button_hit_area");
    EventEndDialog* ended = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ended = front<EventEndDialog>(map)) != nullptr; }));
    EXPECT_EQ(front<RewardBagGetListDialog>(map->getMapPlayer()), nullptr);
    EXPECT_EQ(bagEntry(BAG_STAGE)->getReceivedReward(), 0);
    answer(ended, E_RESULT_OK);
    // Gives a wrongly queued list of received rewards two frames to appear after the notice is
    // gone.
    et::stepFrames(2);
    EXPECT_EQ(front<RewardBagGetListDialog>(map->getMapPlayer()), nullptr) << "no got-list after the notice";
    EXPECT_EQ(bagEntry(BAG_STAGE)->getReceivedReward(), 0);
    EXPECT_TRUE(bag->getPlayer()->isVisible());
    // The bag keeps its ready state, so the player can tap it again.
    EXPECT_EQ(shown(map, BAG_STAGE), "ma_rewardbag/ready") << "still to claim";
    EXPECT_TRUE(map->isTapable());
}

TEST_F(EventMapTest, RemainingDaysShowUpTo99BeyondAHundredAndTheEndBannerInTheLastSecond)
{
    // The end stays fixed and the test moves the clock towards it, so each case is given as the
    // time left.
    const int64_t end = NOW + 150 * DAY;
    loadEvents(998, "", end);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMissionButtonPlayer(), nullptr);
    struct Case
    {
        const char* what;
        int64_t left;
        int days;
    };
    for (const Case& c : {Case{"150 days", 150 * DAY, 99}, Case{"100 days", 100 * DAY, 100}}) {
        SCOPED_TRACE(c.what);
        // Moves the clock so that exactly the case's time is left, and the offset is then set to 0
        // so that server time follows the new clock. The frames after it let the window refresh
        // its display.
        clock = end - c.left;
        manager->setServerTimeOffset(0);
        et::stepFrames(2);
        EXPECT_EQ(missionText(map), CommonUtil::formatText(getLocalizedString("LS_TEXT_FORMAT_REMAINING_DAY"), {c.days}));
        EXPECT_EQ(map->getEventEndBanner(), nullptr);
    }
    // One second less than a day is left: 86,399 seconds, or 23:59:59. The digits are shown as the
    // one number 235959, and the text for days is blank.
    clock = end - DAY + 1000;
    et::stepFrames(2);
    EXPECT_EQ(missionText(map), "");
    ASSERT_NE(map->getMissionTimeCell(), nullptr);
    EXPECT_TRUE(map->getMissionTimeCell()->isVisible());
    EXPECT_EQ(map->getMissionTimeCell()->getShownNumber(), 235959);
    // With less than a second to go, the digits give way to the text for the event's end and the
    // banner appears.
    clock = end - 500;
    et::stepFrames(2);
    EXPECT_NE(map->getEventEndBanner(), nullptr) << "half a second left";
    EXPECT_FALSE(map->getMissionTimeCell()->isVisible());
    EXPECT_TRUE(visible(map->getMissionButtonPlayer(), "ui_txt_event_end"));
}

TEST_F(EventMapTest, TheFullMarkShowsFrom999PointsAndTheMenuButtonLeavesWith401)
{
    loadEvents(998);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    // The header's pointer is kept through the test, since the same nested player must change its
    // mark when the points change.
    AnimationPlayer* header = commonutil::nestedPlayer(map->getMapPlayer(), "layout_header_eventpoint_event_1");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(visible(header, "ui_event_treasure_full")) << "998 points";
    loadEvents(999);
    // The new record by itself doesn't redraw the header. The window waits for this event and then
    // reads the points again.
    EventManager::dispatch(EventName::EVENT_UPDATE_EVENT_POINT);
    et::stepFrames(1);
    EXPECT_TRUE(visible(header, "ui_event_treasure_full")) << "999 points";

    tap(map->getMapPlayer(), "button_normalmap_normalmap_1");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    // The button closes the window and hands 401 to its owner, the same code the dinner minimap
    // uses for the way to the world map.
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(401)});
}

TEST_F(EventMapTest, TheAreaSignOpensTheEventsNewsBannerPopUpWhenThereIsOne)
{
    loadEvents(0);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    MapBaseWnd::mapPlayers* area = map->getAreaPlayers(101);
    ASSERT_NE(area, nullptr);
    // The sign isn't part of the area's own layout. It's a player added below the arealock part,
    // so the loop looks through that part's children for it.
    AnimationPartSprite* lock = area->areaPlayer ? area->areaPlayer->spriteOfPart("arealock") : nullptr;
    ASSERT_NE(lock, nullptr);
    AnimationPlayer* sign = nullptr;
    for (engine::Node* child : lock->getChildren())
        if (auto* player = dynamic_cast<AnimationPlayer*>(child))
            sign = player;
    ASSERT_NE(sign, nullptr);
    // The first tap comes before any banner is loaded and must open nothing, and the same sign is
    // then used again for the second tap.
    tap(sign, "events_button_sign_hit_events__1");
    et::stepFrames(2);
    EXPECT_EQ(front<BannerPopupDialog>(map), nullptr) << "no news banner of the event";

    rapidjson::Document banners;
    banners.Parse(R"({"infoBannerList":[
        {"infoBannerNo":6,"popUpUrl":"https://cdn.test/bn_ev2_02_news_l_rel.png","linkUrl":"https://news.test/ev2"},
        {"infoBannerNo":7,"popUpUrl":"https://cdn.test/bn_ev1_02_news_l_rel.png","linkUrl":"https://news.test/ev1",
         "bannerType":2}]})");
    // The banner of ev2 is first in the list, so taking the list's first entry would give number
    // 6. The expected 7 shows that the choice goes by the event.
    NoticeInfo::getInstance()->setInfoBannerListFromJson(banners);
    tap(sign, "events_button_sign_hit_events__1");
    BannerPopupDialog* popup = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (popup = front<BannerPopupDialog>(map)) != nullptr; }));
    EXPECT_EQ(popup->getBannerNo(), 7);
    EXPECT_EQ(popup->getLinkUrl(), "https://news.test/ev1");
    EXPECT_EQ(popup->getPictureUrl(), "https://cdn.test/bn_ev1_02_news_l_rel.png");
    answer(popup, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

// Claims the same reward twice, first refused and then granted, to show that the first attempt
// leaves the reward open to claim.
TEST_F(EventMapTest, TheFlagChallengeClaimRecordsItsRewardOnlyWhenTheServerGivesIt)
{
    loadEvents(0, "", NOW + 7 * DAY, true);
    setStars(BOX_STAGE, 3);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    AnimationPlayer* counter = commonutil::nestedPlayer(map->getMyIconPlayer(), "flag_count");
    // The counter is nested in my icon, so it exists only if the icon's project from the fixture
    // was loaded with the flag challenge in the event's records.
    ASSERT_NE(counter, nullptr) << "my icon carries the flag counter";
    EventInfo* events = EventInfo::getInstance();

    // Taps the counter and confirms the notice that follows. The assertion in it leaves just this
    // function when it fails, and the test goes on to its next check.
    const auto claim = [&] {
        tap(counter, "button_flag_count_falg_1");
        EventFlagChallengeDialog* notice = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (notice = front<EventFlagChallengeDialog>(map)) != nullptr; }));
        answer(notice, E_RESULT_OK);
    };
    // A second call of on for this address, further down, takes the place of this reply.
    server.on("/event/getReward", pomuserver::Reply("{}", 10902));
    claim();
    EventEndDialog* ended = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (ended = front<EventEndDialog>(map)) != nullptr; }));
    answer(ended, E_RESULT_OK);
    et::stepFrames(2);
    EXPECT_EQ(front<RewardBagGetListDialog>(map), nullptr);
    // The challenge isn't tied to a stage, so its box id is 0. The last argument is the index from
    // the reward table.
    EXPECT_FALSE(events->isAlreadyRewardItem("ev1", FLAG_SUB, 0, 1)) << "refused: nothing recorded";
    EXPECT_TRUE(map->isTapable());

    server.on("/event/getReward", pomuserver::Reply("{}"));
    claim();
    RewardBagGetListDialog* got = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (got = front<RewardBagGetListDialog>(map)) != nullptr; }));
    const std::vector<std::string> sent = bodies("/event/getReward");
    // The refused request was recorded too, so two are expected and the last one is the granted
    // claim.
    ASSERT_EQ(sent.size(), 2u);
    // Compares raw text, so the order of the three members counts as well as their values.
    EXPECT_NE(sent.back().find(R"("targetList":[{"eventSubId":4,"rewardBoxId":0,"index":1}])"), std::string::npos)
        << sent.back();
    EXPECT_TRUE(events->isAlreadyRewardItem("ev1", FLAG_SUB, 0, 1));
    ASSERT_EQ(got->getRewards().size(), 1u);
    EXPECT_EQ(got->getRewards().front().getRewardParamId(), 9);
    answer(got, E_RESULT_OK);
    EXPECT_TRUE(map->isTapable());
}

// Sets up the return from a stage that had two stars before and has three now, then runs the chain
// step by step: flag, unlock animation, callback, ordinary state.
TEST_F(EventMapTest, BackFromTheStageThatGotItsThirdStarTheBoxStaysLockedUntilTheFlagThenUnlocksOnce)
{
    loadEvents(50);
    setStars(BOX_STAGE, 3);
    EventStageInfo::getInstance()->updateStageId();
    GameData* play = manager->getGameData();
    play->setLastStageId(MapInfo::EVENT, BOX_STAGE);
    // The stage's record says three stars, but the remembered count is 2. That makes the box start
    // locked even though its condition is met.
    play->setLastNumStar(2);
    // Code 104 opens the window as a return from a stage, where the other tests here open it with
    // 0.
    MapWndEvent* map = openWnd(MapWndEvent::createWithCode(static_cast<ECreateCode>(104)));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(shown(map, BOX_STAGE), "ma_treasure/locked") << "until the flag has been put on the stage";
    bool done = false;
    map->playFlagOnStageBtn([&done] { done = true; });
    ASSERT_TRUE(stepUntil([&] { return shown(map, BOX_STAGE) == "ma_treasure/unlock"; }));
    // The unlock animation has begun but the callback is still held back. Calling it here would
    // let the next step start over the running animation.
    EXPECT_FALSE(done) << "the chain goes on at the unlock's end";
    ASSERT_TRUE(stepUntil([&done] { return done; }));
    map->updateTreasureButton();
    // The unlock doesn't come again on an update. With 50 of 100 points the box is short.
    EXPECT_EQ(shown(map, BOX_STAGE), "ma_treasure/short") << "then the box shows its state";
}

TEST_F(EventMapTest, ThePointEventsBoostedStagesWearTheBoostBadgeAtTheirIcons)
{
    // Stages 1002 and 1003 are boosted; 4242 has no stage row.
    loadEvents(0, "", NOW + 7 * DAY, false, false,
               R"(,"extInfoList":[{"eventStageId":1002,"value":2},{"eventStageId":4242,"value":2},
                  {"eventStageId":1003,"value":3}])");
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    std::vector<engine::Vec2> badges;
    // The badges have no accessor of their own, so they are picked out of the scroll container by
    // the animation they play.
    for (engine::Node* child : map->getScrollContainer()->getChildren()) {
        auto* player = dynamic_cast<AnimationPlayer*>(child);
        if (player && player->getPlayAnimeName() == "ma_badge_boost/boost_wait") {
            EXPECT_EQ(player->getLocalZOrder(), 120);
            badges.push_back(player->getPosition());
        }
    }
    // Comparing whole lists also checks the number and the order: two badges, as in the server's
    // list, with no entry for the unknown stage 4242.
    EXPECT_EQ(badges, (std::vector<engine::Vec2>{map->getIconPosition(101, 1002), map->getIconPosition(101, 1003)}));
    // Without this, two badges at one and the same default place would pass the comparison above.
    EXPECT_NE(badges.front(), badges.back());
}

// The friends' places come from the event's own friend list and not from their stages in the main
// world. Records for another event, for strangers and for myself must put no icon on this map.
TEST_F(EventMapTest, TheEventsFriendsStandOnTheirEventStagesAndStepAsideOnMine)
{
    maptest::writeFriendIconProject(dir.file("ui/ui_map_user.ssbp"));
    loadEvents(0);
    // Friends F1 to F3 play the event; F4 is no friend of mine; F3 has not played a stage yet.
    server.on("/friend/friendList", pomuserver::Reply(R"({"friendList":[
        {"playerId":"F1","stageId":3},{"playerId":"F2","stageId":2},{"playerId":"F3","stageId":2}],
        "eventFriendList":[
        {"eventId":"ev1","playerId":"F1","rank":1,"eventMapId":101,"eventStageId":1002},
        {"eventId":"ev1","playerId":"F2","rank":2,"eventMapId":101,"eventStageId":1001},
        {"eventId":"ev1","playerId":"F3","rank":3,"eventMapId":101,"eventStageId":0},
        {"eventId":"ev1","playerId":"F4","rank":4,"eventMapId":101,"eventStageId":1003},
        {"eventId":"ev1","playerId":"P-1","rank":5,"eventMapId":101,"eventStageId":1003},
        {"eventId":"ev2","playerId":"F1","rank":1,"eventMapId":201,"eventStageId":1003}]})"));
    // The list is fetched and handled in full before the window opens, since the icons are placed
    // from it at that time.
    bool done = false;
    FriendInfo::getInstance()->reqFriendList([&done](HttpData*) { done = true; });
    ASSERT_TRUE(stepUntil([&done] { return done; }));
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getMyIconStageId(), 1001) << "my icon waits on the first stage";
    struct Case
    {
        int stageId;
        const char* friendId;
        const char* motion;
    };
    // F2 shares stage 1001 with my icon and plays the motion for stepping aside, while F1 is alone
    // on 1002 and plays the waiting one.
    for (const Case& c : {Case{1002, "F1", "ma_user_icon_friends/wait_friend-1"},
                          Case{1001, "F2", "ma_user_icon_friends/refuge_friend-1"}}) {
        SCOPED_TRACE(c.stageId);
        MapBaseWnd::mapIconInfo* icon = map->getFriendsIcon(101, c.stageId);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->friends.size(), 1u);
        EXPECT_EQ(icon->friends.front().getPlayerId(), c.friendId);
        ASSERT_NE(icon->player, nullptr);
        EXPECT_EQ(icon->player->getParent(), map->getScrollContainer());
        EXPECT_EQ(icon->player->getLocalZOrder(), 100);
        EXPECT_EQ(icon->player->getPlayAnimeName(), c.motion);
        // Both icons keep the stage's own position. The stepping aside is part of the animation
        // and doesn't move the node.
        EXPECT_EQ(icon->player->getPosition(), map->getIconPosition(101, c.stageId));
    }
    // Three records name stage 1003: F4, who isn't in the friend list, my own P-1, and F1 in the
    // event ev2. None of them may create an icon here.
    EXPECT_EQ(map->getFriendsIcon(101, 1003), nullptr) << "no friend of mine, and myself, on stage 3";
}

// First tests the condition for the mode, then the change itself, which scrolls over several
// frames and reports its end through a callback.
TEST_F(EventMapTest, GreatFlagModeComesWithEveryStageAtThreeStarsAndItsChangeHandsTheMapBack)
{
    loadEvents(0);
    for (int stage : {1001, 1002, 1003})
        setStars(stage, 3);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isGreatFlagMode(101)) << "no great-flag challenge";

    // The challenge arrives; the stage just played is counted with its remembered stars.
    loadEvents(0, "", NOW + 7 * DAY, false, true);
    GameData* play = manager->getGameData();
    play->setLastStageId(MapInfo::EVENT, 1002);
    // The record of stage 1002 has three stars, but as the last played stage it counts with the
    // remembered 2, so one stage is still missing.
    play->setLastNumStar(2);
    EXPECT_FALSE(map->isGreatFlagMode(101));
    play->setLastNumStar(3);
    EXPECT_TRUE(map->isGreatFlagMode(101));

    bool done = false;
    map->changeGreatFlagMode(101, [&done] { done = true; });
    // The count of scroll steps is set within the call, and it must run down to 0 before the
    // callback fires.
    EXPECT_GT(map->getGreatFlagSteps(), 0) << "the scroll still runs";
    EXPECT_FALSE(done);
    // Taps are blocked while the map scrolls by itself, and they come back together with the
    // callback.
    EXPECT_FALSE(map->isTapable());
    ASSERT_TRUE(stepUntil([&done] { return done; }));
    EXPECT_EQ(map->getGreatFlagSteps(), 0);
    EXPECT_TRUE(map->isTapable());
}

// The claim is made in a list above the map. The box behind it must keep its old picture until the
// list closes and then show that nothing is left.
TEST_F(EventMapTest, TheGreatFlagBoxShowsItsStateAgainWhenItsMissionListClosesAfterAClaim)
{
    using pomutest::UiAnime;
    using pomutest::UiPack;
    using pomutest::UiPart;
    // The list's layout is written before the window opens. Its two buttons are the ones the test
    // taps, and the two null parts give the places for the items.
    pomutest::writeLenientUiProject(
        dir.file("ui/ui_area_event_renewal.ssbp"),
        {UiPack("anm_dlg_flag_chg", {UiPart("dlg_s_flag_chg_mission", "instance", 0, 0, 0, 0, "mission/main")},
                {UiAnime("dlg_s_flag_chg_mission")}),
         UiPack("mission",
                {UiPart("button_common_close2", "button", -200, 400, 100, 60),
                 UiPart("button_all_get_all", "button", 200, 400, 100, 60), UiPart("anc_list_item", "null", -290, 500),
                 UiPart("scroll_area", "null", 0, 0, 580, 1000)},
                {UiAnime("main")})});
    loadEvents(0, "", NOW + 7 * DAY, false, true);
    for (int stage : {1001, 1002, 1003})
        setStars(stage, 4);
    MapWndEvent* map = openEventMap();
    ASSERT_NE(map, nullptr);
    // The great-flag reward isn't tied to a stage, so its box has id 0.
    TreasureButton* box = map->getTreasureButton(0);
    ASSERT_NE(box, nullptr) << "the great-flag box stands on the map";
    EXPECT_EQ(shown(map, 0), "ma_treasure_event_flag/ready");

    server.on("/event/getReward", pomuserver::Reply("{}"));
    tap(box->getPlayer(), "button_hit_area");
    EventFlagChallengeMissionDialog* list = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (list = front<EventFlagChallengeMissionDialog>(map)) != nullptr; }));
    // Taps on the list are ignored until it has finished opening, so the test waits before it uses
    // the button.
    ASSERT_TRUE(stepUntil([&] { return list->isTapable(); }));
    AnimationPlayer* panel = commonutil::nestedPlayer(list->getMainPlayer(), "dlg_s_flag_chg_mission");
    tap(panel, "button_all_get_all");
    RewardGetListDialog* got = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (got = front<RewardGetListDialog>(list)) != nullptr; }));
    // The single reward of sub 5 is recorded as soon as the claim succeeds, while the list of
    // received rewards is still open.
    EXPECT_TRUE(EventInfo::getInstance()->isAlreadyRewardItem("ev1", 5, 0, 1));
    answer(got, E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return list->isTapable(); }));
    // The reward is already recorded at this point, so the picture shows that the map hasn't been
    // refreshed yet.
    EXPECT_EQ(shown(map, 0), "ma_treasure_event_flag/ready") << "the map is behind the list";

    tap(panel, "button_common_close2");
    // Waits until the list has left the map, because its closing is what makes the box read its
    // state again.
    ASSERT_TRUE(stepUntil([&] { return front<EventFlagChallengeMissionDialog>(map) == nullptr; }));
    et::stepFrames(2);
    EXPECT_EQ(shown(map, 0), "ma_treasure_event_flag/end") << "every reward taken";
    EXPECT_TRUE(map->isTapable());
}

} // namespace
