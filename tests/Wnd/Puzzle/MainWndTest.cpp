#include "Wnd/Puzzle/MainWnd.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/MainScene.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/ScoreCount.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "support/GameServerTest.h"
#include "support/StagePlay.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::StageMaster;

namespace {

GameData* play() { return GameManager::getInstance()->getGameData(); }

// A 5 x 5 board, every cell given: the a at (0, 0) and (1, 0) are the only pair of the top line.
const char* const PAIR_BOARD = R"(
aabcd
cdeab
dbcde
bcdea
cdeab
)";

const char* const CONTINUES = R"("MastCommodity": [
  {"commodityId": 201, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 100,
   "discountPrice": 50, "saleTarget": 4, "note": ""},
  {"commodityId": 202, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 150,
   "discountPrice": 80, "saleTarget": 4, "note": ""},
  {"commodityId": 7101, "type": 71, "name": "skip", "number": 1, "priceType": 0, "price": 50,
   "discountPrice": 50, "saleTarget": 0, "note": ""}], )";

const char* const RESULT_PATH = "/stagePlay/stagePlayResult";
const char* const BUY_PATH = "/commodity/buyCommodity";

// A stage played in the real puzzle scene, against the local game server, with lenient art.
class MainWndTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        bootstrap();
        ss::setLenientMode(true);
        server.on(RESULT_PATH, pomuserver::Reply("{}"));
        server.on(BUY_PATH, pomuserver::Reply(R"({"continueAddMove": 5})"));
        events.addAddScoreEventListener([this](int score, int) { added.push_back(score); });
    }
    void TearDown() override
    {
        events.removeAllListener();
        ss::setLenientMode(false);
        GameServerTest::TearDown();
    }

    // Loads the stage (and the continue rows), deals kinds 1 to 5 and runs the puzzle scene.
    void start(int moves, int missionCount, int stageId = 1)
    {
        StageMaster master;
        master.stage(stageId, 1, moves, 2, 5).mission(stageId, 1, missionCount, 0).layout(stageId, PAIR_BOARD);
        std::string text = master.json();
        const std::string key = "\"masterData\": {";
        text.insert(text.find(key) + key.size(), CONTINUES);
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        GameManager* gm = GameManager::getInstance();
        ASSERT_TRUE(gm->setMaster(doc));
        auto me = std::make_unique<PlayerData>();
        me->setRuby(1000, 0, 1000);
        gm->setMyPlayerData(std::move(me));
        engine::setRandomSeed(1);
        StageInfo::getInstance()->initPrepareData(stageId);
        StageInfo::getInstance()->setLottedPomuId({1, 2, 3, 4, 5});
        StageInfo::getInstance()->setStagePlaySeq(77);
        play()->gameStartInit(stageId);
        gm->getScoreCount()->clear();
        engine::Director::getInstance()->runWithScene(MainScene::createScene(E_CREATE_DEFAULT));
        et::stepFrames(1);
        wnd = dynamic_cast<MainWnd*>(BaseScene::getRunningBaseScene()->getWnd());
        ASSERT_NE(wnd, nullptr);
    }
    [[nodiscard]] PomuMatrix* board() const { return wnd->getMatrix(); }
    bool ready() const
    {
        return et::runUntil([this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT; }, 600,
                            "the board taking taps");
    }
    void tap(int x, int y) const
    {
        PomuCell* c = board()->findMatrix(x, y);
        ASSERT_NE(c, nullptr);
        PomuBase* piece = c->getInner();
        ASSERT_NE(piece, nullptr);
        engine::RefPtr<PomuBase> keep(piece);
        piece->onButtonSelected();
        piece->onButtonUnselected(nullptr);
        piece->onButtonTapped();
    }
    // The dialog the window has open, or null.
    BaseDialog* openDialog() const
    {
        for (engine::Node* child : wnd->getChildren())
            if (auto* dialog = dynamic_cast<BaseDialog*>(child); dialog != nullptr && !dialog->isClosing())
                return dialog;
        return nullptr;
    }
    bool waitDialog() const
    {
        return et::runUntil([this] { return openDialog() != nullptr && openDialog()->isTapable(); }, 1200,
                            "a dialog over the window");
    }
    static std::string sceneName() { return BaseScene::getRunningBaseScene()->getSceneName(); }
    bool waitScene(const std::string& name) const
    {
        return pomutest::GameServerTest::stepUntil([&name] {
            return BaseScene::getRunningBaseScene() != nullptr && sceneName() == name;
        });
    }
    // The value of a member of the last stage result request's body.
    int resultField(const std::string& member) const
    {
        for (const auto& request : server.requests())
            if (request.path == RESULT_PATH) {
                rapidjson::Document body;
                body.Parse(request.body.c_str());
                if (body.IsObject() && body.HasMember(member.c_str()) && body[member.c_str()].IsInt())
                    return body[member.c_str()].GetInt();
            }
        return -1;
    }

    MainWnd* wnd = nullptr;
    EventManager events;
    std::vector<int> added;
};

TEST_F(MainWndTest, OpeningLaysTheBoardPlaysTheMissionIntroAndOnlyThenTakesTaps)
{
    start(10, 30);
    ASSERT_NE(wnd->getHeaderUI(), nullptr);
    EXPECT_EQ(wnd->getHeaderUI(), PuzzleHeaderUI::getInstance());
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_NONE) << "the board starts when the window opened";
    ASSERT_TRUE(et::runUntil(
        [this] {
            return wnd->getEffectPlayer() != nullptr &&
                   wnd->getEffectPlayer()->getPlayAnimeName() == "anm_puzzle_mission/mission_normal";
        },
        300, "the mission intro"));
    ASSERT_NE(board()->findMatrix(0, 0)->getInner(), nullptr) << "the intro plays over the laid board";
    EXPECT_FALSE(wnd->isTapable());
    EXPECT_NE(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT) << "the board waits for the window too";
    tap(0, 0);
    et::stepFrames(2);
    EXPECT_EQ(play()->getUseTapCount(), 0) << "a tap during the intro is no move";

    ASSERT_TRUE(ready());
    EXPECT_TRUE(wnd->isTapable()) << "the intro's end makes the window tappable and readies the board";
    tap(0, 0);
    et::stepFrames(2);
    EXPECT_EQ(play()->getUseTapCount(), 1);
    EXPECT_TRUE(ready());
}

TEST_F(MainWndTest, AScoredMoveReachesTheHeaderOnceWithExactlyItsTotal)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(et::runUntil([this] { return !added.empty(); }, 600, "the move's total"));
    ASSERT_TRUE(ready());
    et::stepFrames(120);
    ASSERT_EQ(added.size(), 1u) << "one total for the move";
    EXPECT_EQ(added[0], 100) << "two pieces of an unowned character score 50 each";
    EXPECT_EQ(play()->getScore(), added[0]);
    EXPECT_EQ(wnd->getHeaderUI()->getScoreNumber(), added[0]);
}

TEST_F(MainWndTest, OutOfTapsOffersAContinueThatAddsTapsAndThePlayGoesOn)
{
    start(1, 30);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(waitDialog()) << "out of taps: the continue offer";
    EXPECT_EQ(wnd->getGameEndCode(), static_cast<EResultCode>(112));
    EXPECT_EQ(play()->getContinueCommodityId(), 201);
    EXPECT_EQ(server.requestCount(RESULT_PATH), 0u) << "no result while the offer is open";
    openDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(ready()) << "the bought continue resumes the play";
    EXPECT_EQ(server.requestCount(BUY_PATH), 1u);
    EXPECT_EQ(play()->getContinueCount(), 1);
    EXPECT_EQ(play()->getResidualTapCount(), 5) << "the reply's continueAddMove";
    EXPECT_EQ(play()->getContinueCommodityId(), 202) << "the second continue has its own price";
    EXPECT_EQ(wnd->getGameEndCode(), E_RESULT_OK);
}

TEST_F(MainWndTest, TheFailureAfterTheLastContinueSendsResultTypeZeroAndLeadsToTheMapWith103)
{
    start(1, 30);
    play()->addContinueCount();
    play()->addContinueCount();
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(waitScene("MapScene")) << "no continue left: the failure goes to the map";
    EXPECT_EQ(server.requestCount(BUY_PATH), 0u);
    EXPECT_EQ(resultField("playResultType"), 0);
    EXPECT_EQ(resultField("stagePlaySeq"), 77);
    EXPECT_EQ(resultField("continueCount"), 2);
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 103);
}

TEST_F(MainWndTest, AClearSendsResultTypeOneAfterTheClearChainAndASecondTapDoesNothing)
{
    start(10, 2);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(et::runUntil([this] { return wnd->getGameEndCode() != E_RESULT_OK; }, 1200, "the stage end"));
    EXPECT_EQ(wnd->getGameEndCode(), static_cast<EResultCode>(111)) << "taps were left";
    const int taps = play()->getUseTapCount();
    EXPECT_EQ(server.requestCount(RESULT_PATH), 0u) << "the result waits for the clear chain";
    tap(2, 2);
    ASSERT_TRUE(waitScene("MapScene"));
    EXPECT_EQ(play()->getUseTapCount(), taps) << "a tap during the end does nothing";
    EXPECT_EQ(server.requestCount(RESULT_PATH), 1u) << "one result";
    EXPECT_EQ(resultField("playResultType"), 1);
    EXPECT_GT(resultField("score"), 0);
    EXPECT_NE(BaseScene::getRunningBaseScene()->getCreateCode(), 103);
}

TEST_F(MainWndTest, ThePuzzleSceneTurnsEachCloseCodeIntoItsNextScene)
{
    struct Case {
        int close;
        const char* scene;
        int createCode;
    };
    const Case cases[] = {
        {105, "MapScene", 107}, {106, "MapScene", 112}, {107, "MapScene", 113}, {108, "MainScene", 0},
        {110, "MapScene", 0},   {111, "MapScene", 0},   {112, "MapScene", 103}, {253, "MapScene", 104},
        {601, "MapScene", 0},   {109, "TitleScene", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        start(10, 30);
        ASSERT_TRUE(ready());
        BaseScene* puzzle = BaseScene::getRunningBaseScene();
        wnd->close(static_cast<EResultCode>(c.close));
        ASSERT_TRUE(pomutest::GameServerTest::stepUntil([puzzle] {
            BaseScene* now = BaseScene::getRunningBaseScene();
            return now != nullptr && now != puzzle && std::string(now->getSceneName()) != "ClearTextureCacheScene";
        }));
        EXPECT_EQ(sceneName(), c.scene);
        EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), c.createCode);
    }
}

TEST_F(MainWndTest, APurchaseThatEndsWithoutAReplyEndsThePlayAsAFailureOnTheMap)
{
    // On the board-game map a continue is bought through the board game's request, which has no reply
    // without an event id.
    start(1, 30);
    play()->setLastMapType(MapInfo::SUGOROKU);
    play()->setLastStageId(1);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(waitDialog());
    openDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitScene("MapScene")) << "never stuck on the finished board";
    EXPECT_EQ(play()->getContinueCount(), 0) << "nothing was bought";
}

TEST_F(MainWndTest, AGardeningDropAsksTheServerAndDropsTheMaterialOfThePlay)
{
    server.on("/pomu/getDropGardeningMaterial", pomuserver::Reply("{}"));
    start(10, 30);
    ASSERT_TRUE(ready());
    auto dropShown = [this] {
        for (engine::Node* child : wnd->getEffectLayer()->getChildren())
            if (auto* p = dynamic_cast<AnimationPlayer*>(child); p != nullptr && p->getPlayAnimeName() ==
                                                                                     "anm_eff_garden_drop/drop_a_1")
                return true;
        return false;
    };
    EventManager::dispatchGetGardeningMaterialDropEvent(100, 200);
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/pomu/getDropGardeningMaterial") == 1; }));
    et::stepFrames(5);
    EXPECT_FALSE(dropShown()) << "no material of the play: nothing drops";

    play()->setDropGardeningMaterial(11, 1);
    EventManager::dispatchGetGardeningMaterialDropEvent(100, 200);
    ASSERT_TRUE(stepUntil(dropShown));
}

TEST_F(MainWndTest, ARubyShortageAtTheStopStageSkipStillEndsThePlayOnTheMap)
{
    server.on("/eventSugoroku/sugorokuStagePlayResult", pomuserver::Reply("{}"));
    start(1, 30);
    play()->setLastMapType(MapInfo::SUGOROKU);
    play()->setLastStageId(1);
    play()->addContinueCount();
    play()->addContinueCount();
    GameManager::getInstance()->getMyPlayerData()->setRuby(0, 0, 0);
    ASSERT_TRUE(ready());
    tap(0, 0);
    // The stop stage's own stage rows are not in this master: the flag is raised once the move is taken.
    SugorokuInfo::getInstance()->setStopStageMode(true);
    ASSERT_TRUE(waitDialog()) << "no continue left at the stop stage: the skip question; scene " << sceneName()
                              << ", end " << wnd->getGameEndCode() << ", results sent "
                              << server.requestCount("/eventSugoroku/sugorokuStagePlayResult");
    openDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(et::runUntil(
        [this] {
            if (sceneName() != "MainScene")
                return true;
            BaseDialog* d = openDialog();
            return d != nullptr && d->isTapable() && dynamic_cast<SugorokuSkipDialog*>(d) == nullptr;
        },
        1200, "the ruby shop of the shortage"));
    ASSERT_EQ(sceneName(), "MainScene") << "the shortage keeps the play until its shop closes";
    openDialog()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitScene("MapScene")) << "the shortage's way out ends the play";
    EXPECT_EQ(server.requestCount("/eventSugoroku/sugorokuStagePlayResult"), 1u);
    EXPECT_FALSE(SugorokuInfo::getInstance()->isStageSkipRequest());
    SugorokuInfo::getInstance()->setStopStageMode(false);
}

} // namespace
