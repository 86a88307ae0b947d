// A stage of the event map and one of the dinner map played as a player plays them: the map scene opens the
// map, a tap on the stage button opens its start dialog, its play button sends the play, the puzzle scene lays
// the stage from the layout the server sent and plays it with the stage's missions, and the result goes to the
// map kind's result operation of the local game server.

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/MapScene.h"
#include "App/PlayerData.h"
#include "Data/EventStageInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Game/Pomu/GameRule.h"
#include "Master/StageMast.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"
#include "Wnd/Map/MapBaseWnd.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"
#include "support/StagePlay.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"

#include "Core/RapidJsonConfig.h"
#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int64_t NOW = 1700000000000;
constexpr int64_t HOUR = 3'600'000;
constexpr int EVENT_STAGE = 1001;
constexpr int DINNER_STAGE = 5001;
constexpr int MOVES = 10;

// The layout rows of the stage as the stage master reply carries them (a picture of lotted kinds 0 to 4 whose
// one pair is the two a's of the top line), in the event form or the normal one.
std::string layoutRows(int stageId, bool event)
{
    pomutest::StageMaster layout;
    layout.layout(stageId, pomutest::PAIR_BOARD);
    rapidjson::Document master;
    master.Parse(layout.json().c_str());
    std::string text;
    for (const auto& row : master["masterData"]["MastStageSet"].GetArray()) {
        text += std::string(text.empty() ? "" : ",") + "{\"" + (event ? "eventStageId" : "stageId") +
                "\":" + std::to_string(stageId);
        for (const auto& member : row.GetObject()) {
            if (std::string(member.name.GetString()) != "stageId")
                text += std::string(",\"") + member.name.GetString() + "\":" + std::to_string(member.value.GetInt());
        }
        text += "}";
    }
    return std::string(R"({"masterData":{")") + (event ? "MastEventStageSet" : "MastStageSet") + "\":[" + text +
           "]}}";
}

// Event "ev1" opens map 101 with stages 1001 and 1002; the dinner map 100001 holds stages 5001 and 5002,
// whose missions live with the normal stages. Each played stage asks for 30 pieces of the first lotted kind.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastMap":[{"mapId":1,"mapType":0},{"mapId":101,"mapType":1},{"mapId":100001,"mapType":3}],
  "MastStage":[{"stageId":1,"stageNumber":1,"mapId":1,"moveCount":20,"starScore1":100,"starScore2":200,"starScore3":300}],
  "MastStageMission":[{"stageId":5001,"stageMissionId":1,"gimmickId":1,"pomuId":0,"count":30,"phase":1}],
  "MastEventStage":[
    {"eventStageId":1001,"stageNumber":1,"mapId":101,"boardId":1,"pomuTypeCount":5,"moveCount":10,"turnMode":2,
     "starScore1":1,"starScore2":1000000,"starScore3":2000000},
    {"eventStageId":1002,"stageNumber":2,"mapId":101,"boardId":1,"pomuTypeCount":5,"moveCount":10,"turnMode":2,
     "starScore1":1,"starScore2":1000000,"starScore3":2000000}],
  "MastEventStageMission":[{"eventStageId":1001,"eventStageMissionId":1,"gimmickId":1,"pomuId":0,"count":30,"phase":1}],
  "MastEventAreaOpen":[{"eventId":"ev1","eventSubId":1,"index":"1","mapId":101}],
  "MastDinnerStage":[
    {"stageId":5001,"stageNumber":1,"mapId":100001,"boardId":1,"pomuTypeCount":5,"moveCount":10,"turnMode":2},
    {"stageId":5002,"stageNumber":2,"mapId":100001,"boardId":1,"pomuTypeCount":5,"moveCount":10,"turnMode":2}],
  "MastPomu":[{"pomuId":1,"baseScore":100},{"pomuId":2,"baseScore":100},{"pomuId":3,"baseScore":100},
              {"pomuId":4,"baseScore":100},{"pomuId":5,"baseScore":100}]}})";

class GameManagerMapKindPlayTest : public pomutest::GameServerTest
{
  protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        bootstrap();
        ss::setLenientMode(true);
        GameManager::setDeviceClock([] { return NOW; });
        manager = GameManager::getInstance();
        rapidjson::Document master;
        master.Parse(MASTER);
        ASSERT_TRUE(manager->setMaster(master));
        rapidjson::Document player;
        player.Parse(R"({"playerId":"P-1","clover":5,"dinnerTicketCnt":5,"coin":1000,"ruby":100,
            "stageList":[{"stageId":1,"score":500,"star":3}]})");
        me = manager->setMyPlayerData(player);
        manager->setToken("T-1");
        // The lotted kinds of every play: the layout's kinds 0 to 4.
        const std::string lotted = R"("lottedList":[1,2,3,4,5])";
        server.on("/event/eventStagePlay", pomuserver::Reply(R"({"eventStagePlaySeq":7,)" + lotted + "}"));
        server.on("/dinner/dinnerStagePlay", pomuserver::Reply(R"({"dinnerStagePlaySeq":8,)" + lotted + "}"));
        server.on("/master/getStageMasterData", [](const pomuserver::ReceivedRequest& request) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            const int stageId = body.IsObject() && body.HasMember("stageId") ? body["stageId"].GetInt() : 0;
            return pomuserver::Reply(layoutRows(stageId, body.HasMember("eventId")));
        });
    }
    void TearDown() override
    {
        GameManager::setDeviceClock(nullptr);
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
        GameServerTest::TearDown();
    }

    static MapBaseWnd* runningMap()
    {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        if (!layer || std::string(layer->getSceneName()) != "MapScene")
            return nullptr;
        return dynamic_cast<MapBaseWnd*>(layer->getWnd());
    }
    static MainWnd* runningPuzzle()
    {
        BaseScene* layer = BaseScene::getRunningBaseScene();
        return layer ? dynamic_cast<MainWnd*>(layer->getWnd()) : nullptr;
    }
    template <typename T> static T* findIn(engine::Node* node)
    {
        for (engine::Node* child : node ? node->getChildren() : std::vector<engine::Node*>()) {
            if (auto* hit = dynamic_cast<T*>(child); hit && !hit->isClosing())
                return hit;
            if (T* inner = findIn<T>(child))
                return inner;
        }
        return nullptr;
    }

    /// Opens the map of a create code, taps the stage's button and the play button of its start dialog, and
    /// waits for the puzzle to take taps.
    MainWnd* playFromTheMap(int createCode, int stageId)
    {
        engine::Director::getInstance()->replaceScene(MapScene::createScene(static_cast<ECreateCode>(createCode)));
        MapBaseWnd* map = nullptr;
        if (!pomutest::stepUntil([&map] { return (map = runningMap()) && map->isOpened() && map->isTapable(); },
                                 "a tappable map"))
            return nullptr;
        AnimationPlayer* button = map->getStageButton(stageId);
        EXPECT_NE(button, nullptr) << "stage " << stageId << " has a button";
        AnimationPartSprite* tappable = nullptr;
        for (const auto& item : button && button->getMenu() ? button->getMenu()->getItems()
                                                            : std::vector<engine::RefPtr<AnimationPartSprite>>())
            if (item->onTap)
                tappable = item.get();
        EXPECT_NE(tappable, nullptr) << "the stage button takes taps";
        if (!tappable)
            return nullptr;
        tappable->activateButton();
        StageInfoDialog* dialog = nullptr;
        if (!pomutest::stepUntil([&] { return (dialog = findIn<StageInfoDialog>(map)) && dialog->isTapable(); },
                                 "the stage's start dialog"))
            return nullptr;
        AnimationPartSprite* play = dialog->getMainPlayer()->spriteOfPart("button_all_play_1");
        EXPECT_TRUE(play && play->onTap) << "the play button";
        if (!play || !play->onTap)
            return nullptr;
        play->activateButton();
        MainWnd* puzzle = nullptr;
        if (!pomutest::stepUntil([&puzzle] {
                return (puzzle = runningPuzzle()) && puzzle->getMatrix() &&
                       puzzle->getMatrix()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT;
            }, "the puzzle taking taps"))
            return nullptr;
        return puzzle;
    }

    /// Taps the largest group until the play ends and the map scene is back; the taps made.
    int playToTheEnd()
    {
        int taps = 0;
        const bool ended = pomutest::stepUntil([&taps] {
            if (runningMap())
                return true;
            MainWnd* puzzle = runningPuzzle();
            if (!puzzle)
                return false;
            if (BaseDialog* offer = findIn<BaseDialog>(puzzle)) {
                // The continue offer: declined.
                if (offer->isTapable())
                    offer->close(E_RESULT_CANCEL);
                return false;
            }
            PomuMatrix* board = puzzle->getMatrix();
            if (!board || board->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT || puzzle->getGameEndCode() != 0)
                return false;
            PomuGroup* best = nullptr;
            for (const engine::RefPtr<PomuGroup>& group : board->getGroupList())
                if (!best || group->getCells().size() > best->getCells().size())
                    best = group.get();
            if (auto* piece = best ? static_cast<PomuBase*>(best->getCells().front()->getPomu()) : nullptr) {
                engine::RefPtr<PomuBase> keep(piece);
                piece->onButtonSelected();
                piece->onButtonUnselected(nullptr);
                piece->onButtonTapped();
                ++taps;
            }
            return false;
        }, "the play ending on the map", std::chrono::seconds(120));
        EXPECT_TRUE(ended);
        EXPECT_TRUE(pomutest::stepUntil([] { return findIn<ResultDialog>(runningMap()) != nullptr; },
                                        "the result dialog on the map"));
        return taps;
    }

    [[nodiscard]] rapidjson::Document lastBody(const std::string& path) const
    {
        rapidjson::Document body;
        for (const auto& request : server.requests())
            if (request.path == path)
                body.Parse(request.body.c_str());
        return body;
    }

    /// What the play laid and counted, read as it takes its first tap.
    struct FirstLook {
        int missions = 0;
        int missionTarget = 0;
        int topLeftKind = 0;
    };
    static FirstLook look(MainWnd* puzzle)
    {
        FirstLook seen;
        const GameRule& rule = GameManager::getInstance()->getGameData()->getGameRule();
        seen.missions = static_cast<int>(rule.getMissionDataList().size());
        seen.missionTarget = seen.missions ? rule.getMissionDataList().front().count : 0;
        PomuCell* corner = puzzle->getMatrix()->findMatrix(0, 0);
        auto* piece = corner ? static_cast<PomuBase*>(corner->getPomu()) : nullptr;
        seen.topLeftKind = piece ? piece->getPomuId() : 0;
        return seen;
    }

    /// Plays a stage from its map through the puzzle and checks what the play laid, counted and sent; the
    /// stage result's body goes to `result`.
    void playAndCheck(int createCode, int stageId, const std::string& playPath, const std::string& resultPath,
                      rapidjson::Document& result)
    {
        MainWnd* puzzle = playFromTheMap(createCode, stageId);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(lastField("/master/getStageMasterData", "stageId"), stageId);
        EXPECT_EQ(lastField(playPath, "stageId"), stageId);
        const FirstLook seen = look(puzzle);
        EXPECT_EQ(seen.missions, 1) << "the stage's mission";
        EXPECT_EQ(seen.missionTarget, 30);
        EXPECT_EQ(seen.topLeftKind, 1) << "the layout's first lotted kind";
        EXPECT_EQ(server.requestCount(resultPath), 0u) << "nothing is over before a tap";

        const int taps = playToTheEnd();
        EXPECT_GE(taps, 1);
        ASSERT_EQ(server.requestCount(resultPath), 1u);
        result = lastBody(resultPath);
        ASSERT_TRUE(result.IsObject());
        EXPECT_EQ(result["stageId"].GetInt(), stageId);
        EXPECT_EQ(result["residualMove"].GetInt(), MOVES - taps);
        EXPECT_EQ(server.requestCount("/master/getStageMasterData"), 1u);
    }

    // The point event "ev1", open for the next 100 hours, as the one the player last chose.
    void openEvent()
    {
        const std::string events = R"({"eventList":[{"eventId":"ev1","eventSubId":1,"type":1,"startDate":)" +
                                   std::to_string(NOW - HOUR) + R"(,"endDate":)" + std::to_string(NOW + 100 * HOUR) +
                                   R"(,"reOpenFlag":0,"eventButtonFlag":1,"point":0,"maxPoint":0,"dispOrder":10}]})";
        server.on("/player/getPlayerEventInfo", pomuserver::Reply(events));
        bool fetched = false;
        http()->reqGetPlayerEventInfo([&fetched](HttpData*) { fetched = true; });
        ASSERT_TRUE(stepUntil([&fetched] { return fetched; }));
        manager->getGameData()->setLastEventId("ev1");
    }

    GameManager* manager = nullptr;
    PlayerData* me = nullptr;
};

TEST_F(GameManagerMapKindPlayTest, AnEventStagePlaysItsLayoutAndMissionsAndSendsItsResult)
{
    openEvent();
    if (HasFatalFailure())
        return;

    rapidjson::Document result;
    playAndCheck(2, EVENT_STAGE, "/event/eventStagePlay", "/event/eventStagePlayResult", result);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(result["stagePlaySeq"].GetInt(), 7) << "the event play's sequence";

    // Played again, the layout held is played: it is neither fetched again nor doubled.
    const size_t rows = manager->getEventStageInfo()->GetStageSetMast(EVENT_STAGE)->size();
    ASSERT_NE(playFromTheMap(2, EVENT_STAGE), nullptr);
    EXPECT_EQ(server.requestCount("/master/getStageMasterData"), 1u);
    EXPECT_EQ(manager->getEventStageInfo()->GetStageSetMast(EVENT_STAGE)->size(), rows);
}

TEST_F(GameManagerMapKindPlayTest, AnEventStagesRuleAnswersFromTheRowsTheEventMapMakesAgainAsItOpens)
{
    openEvent();
    if (HasFatalFailure())
        return;
    ASSERT_NE(playFromTheMap(2, EVENT_STAGE), nullptr);
    const GameRule& rule = manager->getGameData()->getGameRule();
    EXPECT_EQ(rule.getTapCount(), MOVES);
    // Back on the event map, which makes its open stages' rows anew.
    playToTheEnd();
    ASSERT_NE(runningMap(), nullptr);
    EXPECT_EQ(rule.getTapCount(), MOVES);
    const StageMast* row = rule.getStageMast();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, manager->getEventStageInfo()->GetStageMast(EVENT_STAGE)) << "the row the map made";
}

TEST_F(GameManagerMapKindPlayTest, ADinnerStagePlaysTheNormalLayoutAndMissionsOfItsIdAndSendsItsResult)
{
    // The dinner map builds an area from its file: the first area's with its two stage places.
    engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
    pomutest::writeUiProject(dir.file("ma/ma_di001.ssbp"),
                             {pomutest::UiPack("layout_map_di001",
                                               {pomutest::UiPart("button_stage_1", "null", 200, 300),
                                                pomutest::UiPart("button_stage_2", "null", 400, 600)},
                                               {pomutest::UiAnime("map_all")})});
    rapidjson::Document result;
    playAndCheck(6, DINNER_STAGE, "/dinner/dinnerStagePlay", "/dinner/dinnerStagePlayResult", result);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(result["dinnerStagePlaySeq"].GetInt(), 8);
    EXPECT_EQ(manager->getStageInfo()->GetStageSetMast(DINNER_STAGE)->size(), 25u)
        << "the layout is the normal holder's, fetched once";
}

} // namespace
