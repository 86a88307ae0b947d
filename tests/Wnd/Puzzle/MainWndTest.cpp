/*
 * Plays stages in the real puzzle scene against a local game server and checks the window from its
 * intro to the scene that follows. start builds the master data, the player and the dialog files
 * and opens the scene; ready waits for a board that takes taps, and taps or dialog buttons then
 * drive the play. Outcomes are read from the game data, the requests the server recorded and the
 * next scene. Server counts and singletons carry over between plays of one test, so repeated plays
 * compare with a count taken earlier and put changed flags back.
 */
#include "Wnd/Puzzle/MainWnd.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/MainScene.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Stage/Continue2Dialog.h"
#include "Dialog/Stage/ContinueDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/PauseDialog.h"
#include "Dialog/Stage/RetryStageInfoDialog.h"
#include "Dialog/Sugoroku/SugorokuSkipDialog.h"
#include "Dialog/Tutorial/GimmickTutorialIndexDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/ScoreCount.h"
#include "Core/LocalizedManager.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "support/DialogAnswer.h"
#include "support/GameServerTest.h"
#include "support/MainLoopWait.h"
#include "support/PartTouch.h"
#include "support/SoundLog.h"
#include "support/StagePlay.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/anim/ProjectData.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::StageMaster;

namespace {

// The play talks to the local server, so waits are bounded by time, not by a count of frames a busy machine
// may run before a reply lands.
bool untilServed(const std::function<bool()>& predicate, const char* what)
{
    return pomutest::stepUntil(predicate, what);
}

GameData* play() { return GameManager::getInstance()->getGameData(); }

// The two continue rows let a first and a second continue be told apart: the tests expect 201 on
// offer at first and 202 after one purchase. The trailing comma is needed, as start splices this
// text in front of the members already in the master data.
const char* const CONTINUES = R"("MastCommodity": [
  {"commodityId": 201, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 100,
   "discountPrice": 50, "saleTarget": 4, "note": ""},
  {"commodityId": 202, "type": 2, "name": "continue", "number": 5, "priceType": 0, "price": 150,
   "discountPrice": 80, "saleTarget": 4, "note": ""},
  {"commodityId": 7101, "type": 71, "name": "skip", "number": 1, "priceType": 0, "price": 50,
   "discountPrice": 50, "saleTarget": 0, "note": ""}], )";

// The paths a play on the normal map uses. Plays on the festival, board-game and craft maps send
// their results to other paths, which their tests name themselves.
const char* const RESULT_PATH = "/stagePlay/stagePlayResult";
const char* const BUY_PATH = "/commodity/buyCommodity";
const char* const PLAY_PATH = "/stagePlay/stagePlay";

// A stage played in the real puzzle scene, against the local game server, with lenient art.
class MainWndTest : public pomutest::GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        bootstrap();
        // A global switch: on before the first window is made, and off again in TearDown so that
        // it does not reach other tests.
        ss::setLenientMode(true);
        // These replies are the defaults. A test that wants a refusal registers the same path
        // again with an error code, as the closed-shop test does with the buy path.
        server.on(RESULT_PATH, pomuserver::Reply("{}"));
        server.on(BUY_PATH, pomuserver::Reply(R"({"continueAddMove": 5})"));
        server.on(PLAY_PATH, pomuserver::Reply(R"({"stagePlaySeq": 78})"));
        // Keeps one entry for each score event, so a test can check how many came as well as their
        // values. The listener captures this fixture, which is why TearDown removes it.
        events.addAddScoreEventListener([this](int score, int) { added.push_back(score); });
    }
    void TearDown() override
    {
        // The event list sits in a singleton, so an event left in it would still be running in the
        // next test.
        EventInfo::getInstance()->clearEventDataList();
        // These keys are the names of the files start writes, without the extension. A file added
        // there needs its key here too, or its data stays loaded after the test.
        for (const char* key : {"ui_menu_trade", "ui_menu_sugoroku", "ui_pause_01_normal", "ui_pause_04_craft",
                                "ui_menu_stage_01_normal"})
            ss::ResourceManager::getInstance()->removeData(key);
        events.removeAllListener();
        ss::setLenientMode(false);
        GameServerTest::TearDown();
    }

    // Loads the stage (and the continue rows), deals kinds 1 to 5 and runs the puzzle scene.
    void start(int moves, int missionCount, int stageId = 1, const std::function<void(StageMaster&)>& rows = {})
    {
        StageMaster master;
        master.stage(stageId, 1, moves, 2, 5).mission(stageId, 1, missionCount, 0).layout(stageId, pomutest::PAIR_BOARD);
        // The caller's extra rows go in before the master is turned into text; a later change to
        // it would not reach the game.
        if (rows)
            rows(master);
        std::string text = master.json();
        // The continue rows go in right behind the opening brace of masterData, so this key, its
        // space included, has to be spelled as in the generated text.
        const std::string key = "\"masterData\": {";
        text.insert(text.find(key) + key.size(), CONTINUES);
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        GameManager* gm = GameManager::getInstance();
        ASSERT_TRUE(gm->setMaster(doc));
        auto me = std::make_unique<PlayerData>();
        // 1000 rubies cover either continue row, so a purchase does not fail for want of rubies
        // unless a test empties the purse.
        me->setRuby(1000, 0, 1000);
        me->setClover(5);
        gm->setMyPlayerData(std::move(me));
        // A fixed seed gives each start the same sequence of random numbers, so repeated plays do
        // not differ by chance.
        engine::setRandomSeed(1);
        StageInfo::getInstance()->initPrepareData(stageId);
        // The lotted index counts from 0 and the characters here from 1, so lotted kind 0 is
        // character 1.
        StageInfo::getInstance()->setLottedPomuId({1, 2, 3, 4, 5});
        // 77 stands for the play begun here. The server's play reply carries 78, so a test can
        // tell after a restart which play a request or the stage info belongs to.
        StageInfo::getInstance()->setStagePlaySeq(77);
        play()->gameStartInit(stageId);
        gm->getScoreCount()->clear();
        // Leaving the puzzle scene drops the animation files, so each play writes its dialogs' anew.
        writeDialogFile("ui_menu_trade", {{"anm_dlg_move_renewal", {"dlg_move_ask"}, {"dlg_move_dlg_move_ask_1"}},
                                          {"anm_dlg_move", {"dlg_move_ask"}, {"dlg_move_dlg_move_ask_1"}},
                                          {"anm_dlg_pause_remind", {"dlg_pause_give_up", "dlg_pause_start_over"},
                                           {"dlg_pause_remind_give_up", "dlg_pause_remind_start_over"}}});
        writeDialogFile("ui_menu_sugoroku",
                        {{"anm_dlg_sugoroku_continue", {"continue"}, {"dlg_sugoroku_continue"}}});
        writeDialogFile("ui_pause_01_normal", {{"anm_dlg_pause", {"dlg_pause", "dlg_pause_giveup"},
                                                {"dlg_pose_dialog_pause", "dlg_pause_dlg_pause_giveup_1"}}});
        // On the craft map the pause menu has a pack of its own, while the give-up question stays
        // in anm_dlg_pause. The last list of each pack holds the layout part names that layoutOf
        // looks up.
        writeDialogFile("ui_pause_04_craft", {{"anm_dlg_pause_craft", {"dlg_pause"}, {"dlg_pause_craft_dlg_pause_1"}},
                                              {"anm_dlg_pause", {"dlg_pause_giveup"}, {"dlg_pause_dlg_pause_giveup_1"}}});
        writeDialogFile("ui_menu_stage_01_normal", {{"anm_dlg_prepare", {"dlg_prepare_normal"}, {"dlg_prepare_normal"}}});
        engine::Director::getInstance()->runWithScene(MainScene::createScene(E_CREATE_DEFAULT));
        // One frame runs before the window is looked up, as the new scene has to be the running
        // one first.
        et::stepFrames(1);
        // ASSERT works only in a function that returns nothing, so start hands the window over
        // through the member. The cast gives null if the running scene holds another kind of
        // window.
        wnd = dynamic_cast<MainWnd*>(BaseScene::getRunningBaseScene()->getWnd());
        ASSERT_NE(wnd, nullptr);
    }
    [[nodiscard]] PomuMatrix* board() const { return wnd->getMatrix(); }
    bool ready() const
    {
        // Returns the outcome instead of asserting, so a test can wrap it in ASSERT_TRUE and stop
        // at its own line. Tests also use it to see that play resumes after a move, a pause or a
        // bought continue.
        return untilServed([this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT; }, "the board taking taps");
    }
    void tap(int x, int y) const
    {
        PomuCell* c = board()->findMatrix(x, y);
        ASSERT_NE(c, nullptr);
        PomuBase* piece = c->getInner();
        ASSERT_NE(piece, nullptr);
        // The handlers can take the piece off the board, so it is held until the last of the three
        // calls is done.
        engine::RefPtr<PomuBase> keep(piece);
        // The piece is called directly, past the touch dispatcher. A tap therefore reaches it even
        // while the window refuses input, and what a test then sees is the game's own refusal of
        // the move.
        piece->onButtonSelected();
        piece->onButtonUnselected(nullptr);
        piece->onButtonTapped();
    }
    // The dialog the window has open, or null.
    BaseDialog* openDialog() const
    {
        // Only direct children of the window are looked at, and a dialog on its way out is passed
        // over, so a follow-up dialog can be found while the one before it is still closing.
        for (engine::Node* child : wnd->getChildren())
            if (auto* dialog = dynamic_cast<BaseDialog*>(child); dialog != nullptr && !dialog->isClosing())
                return dialog;
        return nullptr;
    }
    bool waitDialog() const
    {
        return untilServed([this] { return openDialog() != nullptr && openDialog()->isTapable(); }, "a dialog over the window");
    }
    static std::string sceneName() { return BaseScene::getRunningBaseScene()->getSceneName(); }
    bool waitScene(const std::string& name) const
    {
        // The running scene is tested for null first, because sceneName reads it without a check.
        return pomutest::GameServerTest::stepUntil([&name] {
            return BaseScene::getRunningBaseScene() != nullptr && sceneName() == name;
        });
    }
    // The value of a member of the last stage result request's body.
    int resultField(const std::string& member, const std::string& path = RESULT_PATH) const
    {
        return lastField(path, member);
    }

    void writeDialogFile(const std::string& dataKey, const std::vector<pomutest::DialogPack>& dialogPacks)
    {
        pomutest::writeDialogProject(dir.file(dataKey + ".ssbp"), dialogPacks);
    }
    // Taps a button part of a dialog's player through the touch dispatcher, after moving it to a place of
    // its own (placeholder parts all sit at their player's origin).
    void tapButton(AnimationPlayer* player, const std::string& part)
    {
        pomutest::tapPartMovedTo(player, part, engine::Vec2(300.0f, 500.0f));
    }
    // The open dialog of a class, once it takes taps (its buttons act a little after it opened).
    template <typename T> static T* findIn(engine::Node* node) { return pomutest::openDialogIn<T>(node); }
    template <typename T> T* waitFor(const char* what) const
    {
        // Searches the whole running scene, not just the window's children, and does so anew on
        // each call, so no dialog pointer is kept from one frame to the next.
        auto found = [] {
            engine::Node* scene = engine::Director::getInstance()->getRunningScene();
            return scene == nullptr ? nullptr : findIn<T>(scene);
        };
        if (!untilServed([&found] { return found() != nullptr && found()->isTapable(); }, what))
            return nullptr;
        // After these extra frames the dialog is looked up once more, which gives null if it
        // closed in the meantime; callers check the result before they use it.
        et::stepFrames(30);
        return found();
    }
    // For a dialog whose layout part the test has to name itself. A null dialog gives a null
    // player.
    static AnimationPlayer* layoutOf(BaseDialog* dialog, const std::string& layout)
    {
        return dialog == nullptr ? nullptr : dialog->getMainPlayer()->playerOfPart(layout);
    }
    // For a dialog that reports its own layout name, so the same test code works with whichever
    // layout was chosen, such as the normal and the craft pause menu.
    template <typename T> static AnimationPlayer* layoutOf(T* dialog)
    {
        return dialog == nullptr ? nullptr : dialog->getMainPlayer()->playerOfPart(dialog->getLayoutName());
    }
    // Taps the pause button of the screen.
    void tapPause() const
    {
        AnimationPlayer* screen = wnd->getPuzzlePlayer();
        ASSERT_NE(screen, nullptr);
        AnimationPartSprite* button = screen->spriteOfPart("button_puzzle_stop_button_p_1");
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = button->convertToWorldSpaceAR(engine::Vec2(0, 0));
        et::touchBegin(at);
        et::touchEnd(at);
        et::stepFrames(1);
    }

    // A plain pointer into the puzzle scene of the last start. Once another scene runs it must not
    // be read; tests then turn to the running scene, the game data and the server.
    MainWnd* wnd = nullptr;
    EventManager events;
    // The score totals in the order they were announced, over all plays of the test.
    std::vector<int> added;
};

// Follows the opening through three states: no status yet, the laid board under the intro, and the
// board that waits for taps. The same cell is tapped before and after the intro's end, so only the
// state of the window and board explains why the first tap counts for nothing.
TEST_F(MainWndTest, OpeningLaysTheBoardPlaysTheMissionIntroAndOnlyThenTakesTaps)
{
    start(10, 30);
    ASSERT_NE(wnd->getHeaderUI(), nullptr);
    EXPECT_EQ(wnd->getHeaderUI(), PuzzleHeaderUI::getInstance());
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_NONE) << "the board starts when the window opened";
    ASSERT_TRUE(untilServed([this] {
            return wnd->getEffectPlayer() != nullptr &&
                   wnd->getEffectPlayer()->getPlayAnimeName() == "anm_puzzle_mission/mission_normal";
        }, "the mission intro"));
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

// The total is compared in three places, the event, the game data and the header's number, so a
// score added twice in one of them shows up as a difference.
TEST_F(MainWndTest, AScoredMoveReachesTheHeaderOnceWithExactlyItsTotal)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(untilServed([this] { return !added.empty(); }, "the move's total"));
    ASSERT_TRUE(ready());
    // Gives a second event for the same move time to arrive; without these frames the size check
    // could pass too early.
    et::stepFrames(120);
    ASSERT_EQ(added.size(), 1u) << "one total for the move";
    EXPECT_EQ(added[0], 100) << "two pieces of an unowned character score 50 each";
    EXPECT_EQ(play()->getScore(), added[0]);
    EXPECT_EQ(wnd->getHeaderUI()->getScoreNumber(), added[0]);
}

// One move against a mission of 30 uses up the taps with the mission still open. The other tests
// bring up the continue offer in the same way.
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
    // The only tap was used, which left 0, and the purchase adds 5.
    EXPECT_EQ(play()->getResidualTapCount(), 5) << "the reply's continueAddMove";
    EXPECT_EQ(play()->getContinueCommodityId(), 202) << "the second continue has its own price";
    // The bought continue also takes back the end code 112, so the window no longer counts the
    // stage as ended.
    EXPECT_EQ(wnd->getGameEndCode(), E_RESULT_OK);
}

TEST_F(MainWndTest, TheFailureAfterTheLastContinueSendsResultTypeZeroAndLeadsToTheMapWith103)
{
    start(1, 30);
    // Two continues are counted as bought without any request, which uses up the offers. The tap
    // then leads straight to the failure's result, with no dialog in between.
    play()->addContinueCount();
    play()->addContinueCount();
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(waitScene("MapScene")) << "no continue left: the failure goes to the map";
    EXPECT_EQ(server.requestCount(BUY_PATH), 0u);
    EXPECT_EQ(resultField("playResultType"), 0);
    EXPECT_EQ(resultField("stagePlaySeq"), 77);
    EXPECT_EQ(resultField("continueCount"), 2);
    // The failure closes the window with 112, which the scene turns into create code 103.
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 103);
}

// The mission asks for 2 pieces and the tap takes a pair, so one move clears the stage with 9 of
// 10 taps left. That ends in code 111; a clear with the last tap ends in 110, as in the next test.
TEST_F(MainWndTest, AClearSendsResultTypeOneAfterTheClearChainAndASecondTapDoesNothing)
{
    start(10, 2);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(untilServed([this] { return wnd->getGameEndCode() != E_RESULT_OK; }, "the stage end"));
    EXPECT_EQ(wnd->getGameEndCode(), static_cast<EResultCode>(111)) << "taps were left";
    // Taken once the end is decided, as the reference for the extra tap below.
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

TEST_F(MainWndTest, AWinBelowTheFirstThresholdStillGetsTheFirstFlagWithItsSoundAndGauge)
{
    // Created before the play starts, so that it hears the effects from the beginning.
    pomutest::SoundLog sounds;
    start(1, 2); // flags at 1,000, 2,000 and 3,000; the one move scores 100
    ASSERT_TRUE(ready());
    PuzzleHeaderUI* header = wnd->getHeaderUI();
    ASSERT_NE(header->getFlagPlayer(1), nullptr);
    tap(0, 0);
    ASSERT_TRUE(untilServed([this] { return wnd->getGameEndCode() == static_cast<EResultCode>(110); }, "the clear"));
    // The score has to stay under the first threshold, or the flag would be earned in the normal
    // way and the test would prove nothing.
    ASSERT_LT(play()->getScore(), 1000);
    EXPECT_EQ(header->getShownFlagCount(), 1);
    EXPECT_TRUE(header->isStarForced());
    EXPECT_EQ(header->getFlagPlayer(1)->getPlayAnimeName(), "eff_flag_get/flag_1_get");
    // The gift stops at the first flag: the second one stays in its resting animation.
    EXPECT_EQ(header->getFlagPlayer(2)->getPlayAnimeName(), "eff_flag_get/flag_2_stop");
    const std::vector<int> effects = sounds.effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 8), 1) << "the flag's sound";
    // The gauge stands as if the score were the first threshold: 1000 * 0.9 / 3000 = 0.3. The real
    // score of 100 would give 0.03 by the same formula.
    EXPECT_FLOAT_EQ(header->getGaugeValue(), 1000.0f * 0.9f / 3000.0f);
    ASSERT_TRUE(waitScene("MapScene"));
}

// Each round opens a new play and closes its window by hand with one code, so no stage end is
// needed to reach the scene's choice. Other tests meet the same pairs from the player's side, such
// as 112 leading to the map with 103.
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
        // Held, so the next scene cannot be made at its address and pass for it.
        const engine::RefPtr<BaseScene> puzzle(BaseScene::getRunningBaseScene());
        wnd->close(static_cast<EResultCode>(c.close));
        // For code 108 the next scene is a MainScene again, so its name alone proves nothing. The
        // wait ends when the running scene is a different object and is not the
        // ClearTextureCacheScene that can come in between.
        ASSERT_TRUE(pomutest::GameServerTest::stepUntil([puzzle] {
            BaseScene* now = BaseScene::getRunningBaseScene();
            return now != nullptr && now != puzzle.get() && std::string(now->getSceneName()) != "ClearTextureCacheScene";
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
    // Set after start, so the window itself opened before the map changed, and before the tap that
    // brings up the offer.
    play()->setLastMapType(MapInfo::SUGOROKU);
    play()->setLastStageId(1);
    ASSERT_TRUE(ready());
    tap(0, 0);
    ASSERT_TRUE(waitDialog());
    openDialog()->close(E_RESULT_OK);
    ASSERT_TRUE(waitScene("MapScene")) << "never stuck on the finished board";
    EXPECT_EQ(play()->getContinueCount(), 0) << "nothing was bought";
}

// A refusal does not end the play, so each round goes from the offer to the refusal's message,
// back to the offer and on to a decline. Only that decline sends a result, with type 0.
TEST_F(MainWndTest, AContinueTheServerRefusesTellsWhyBuysNothingAndTheOfferComesBack)
{
    const char* const festResult = "/eventFes/fesStagePlayResult";
    const char* const boardGameResult = "/eventSugoroku/sugorokuStagePlayResult";
    server.on(festResult, pomuserver::Reply("{}"));
    server.on(boardGameResult, pomuserver::Reply("{}"));
    struct Case {
        MapInfo::EMapType map;
        const char* buyPath;
        const char* resultPath;
        int code;
        const char* title; // of the message; null: the event-ended notice
    };
    const Case cases[] = {
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", festResult, 12002, "LS_TEXT_FEST_TERM_END"},
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", festResult, 12003, "LS_TEXT_FEST_TERM_END"},
        {MapInfo::FEST, "/eventFes/fesBuyCommodity", festResult, 12004, "LS_TEXT_FES_BAN"},
        {MapInfo::SUGOROKU, "/eventSugoroku/sugorokuBuyCommodity", boardGameResult, 17001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The body still promises 5 moves although the code refuses the purchase. The tap limit
        // checked below, still 1, shows that the code wins over the body.
        server.on(c.buyPath, pomuserver::Reply(R"({"continueAddMove": 5})", c.code));
        // The server counts requests over the whole test and several rows share a path, so each
        // round measures against the counts at its own start.
        const size_t bought = server.requestCount(c.buyPath);
        const size_t sent = server.requestCount(c.resultPath);
        start(1, 30);
        play()->setLastMapType(c.map);
        play()->setLastStageId(1);
        // With an event id the purchase request is really sent, unlike in the test before this
        // one.
        play()->setLastEventId("ev");
        ASSERT_TRUE(ready());
        tap(0, 0);
        ASSERT_TRUE(waitDialog()) << "out of taps: the continue offer";
        // Held until the second offer has been found. Otherwise a new dialog could be made at the
        // old address, and the comparison below would take it for the first one.
        engine::RefPtr<BaseDialog> offer(openDialog());
        offer->close(E_RESULT_OK);
        BaseDialog* notice = nullptr;
        // The two kinds of notice share no class but BaseDialog, so each is waited for by its own
        // type and then closed through the common pointer.
        if (c.title != nullptr) {
            auto* message = waitFor<CommonDialog>("the refusal's message");
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getTitle(), getLocalizedString(c.title));
            notice = message;
        } else {
            notice = waitFor<EventEndDialog>("the event-ended notice");
            ASSERT_NE(notice, nullptr);
        }
        EXPECT_EQ(server.requestCount(c.buyPath), bought + 1);
        EXPECT_EQ(play()->getContinueCount(), 0) << "nothing bought";
        EXPECT_EQ(play()->getTapLimit(), 1);
        notice->close(E_RESULT_OK);
        // A dialog other than the first offer has to be open, so an offer that merely stayed would
        // not pass.
        ASSERT_TRUE(untilServed([this, &offer] { return openDialog() != nullptr && openDialog() != offer.get(); },
                                "the offer again"));
        EXPECT_EQ(server.requestCount(c.resultPath), sent) << "the play is not over";
        EXPECT_NE(board()->getGameStatus(), PomuMatrix::GAME_STATUS_WAIT) << "the play does not go on";
        openDialog()->close(E_RESULT_CANCEL);
        ASSERT_TRUE(untilServed([&] { return server.requestCount(c.resultPath) == sent + 1; }, "the failure's result"));
        EXPECT_EQ(resultField("playResultType", c.resultPath), 0);
        EXPECT_EQ(resultField("continueCount", c.resultPath), 0);
        // The next round opens a puzzle scene of its own, so this one has to be gone first.
        ASSERT_TRUE(untilServed([] { return sceneName() != "MainScene"; }, "the puzzle scene's end"));
    }
}

// The single move clears the stage and sends result type 1; the refusal comes back on that very
// request. Code 12004 shows a message and leads to the normal map, while 12002 and 12003 show none
// and lead back to the festival map with create code 109.
TEST_F(MainWndTest, AFestivalClearTheServerRefusesIsNoClearAndTheBarredPlayerIsToldAndSentToTheNormalMap)
{
    const char* const festResult = "/eventFes/fesStagePlayResult";
    struct Case {
        int code;
        const char* title; // of the message; null: none
        int createCode;    // of the map scene afterwards
    };
    const Case cases[] = {{12004, "LS_TEXT_FES_BAN", 0}, {12002, nullptr, 109}, {12003, nullptr, 109}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        server.on(festResult, pomuserver::Reply("{}", c.code));
        const size_t sent = server.requestCount(festResult);
        start(1, 2);
        play()->setLastMapType(MapInfo::FEST);
        play()->setLastStageId(1);
        play()->setLastEventId("fs");
        ASSERT_TRUE(ready());
        tap(0, 0); // the mission's pair: the stage is cleared
        ASSERT_TRUE(untilServed([&] { return server.requestCount(festResult) == sent + 1; }, "the stage result"));
        EXPECT_EQ(resultField("playResultType", festResult), 1);
        if (c.title != nullptr) {
            auto* message = waitFor<CommonDialog>("the refusal's message");
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getTitle(), getLocalizedString(c.title));
            // Leaving before the message is closed would take it away unread, so the scene must
            // not have changed yet.
            EXPECT_EQ(sceneName(), "MainScene") << "the way waits for the message";
            message->close(E_RESULT_OK);
        }
        ASSERT_TRUE(waitScene("MapScene"));
        EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), c.createCode);
        // In this table a title marks the row of the barred player, so it also tells which map is
        // expected afterwards.
        EXPECT_EQ(play()->getLastMapType(), c.title != nullptr ? MapInfo::NORMAL : MapInfo::FEST);
        // start sets no map type of its own, so it is put back before the next round opens its
        // window.
        play()->setLastMapType(MapInfo::NORMAL);
    }
}

// Unlike a refusal on an event map, these codes do not bring the offer back: closing the message
// ends the play, and the result goes out as a failure with no continue counted.
TEST_F(MainWndTest, AClosedShopAnsweringTheContinueEndsThePlayAsAFailureWithItsResult)
{
    for (int code : {10027, 10030}) {
        SCOPED_TRACE(code);
        server.on(BUY_PATH, pomuserver::Reply("{}", code));
        const size_t sent = server.requestCount(RESULT_PATH);
        start(1, 30);
        ASSERT_TRUE(ready());
        tap(0, 0);
        ASSERT_TRUE(waitDialog()) << "the continue offer";
        openDialog()->close(E_RESULT_OK);
        auto* message = waitFor<CommonDialog>("the suspension's message");
        ASSERT_NE(message, nullptr);
        message->close(E_RESULT_OK);
        ASSERT_TRUE(waitScene("MapScene")) << "not the title: the play ends on the map";
        EXPECT_EQ(server.requestCount(RESULT_PATH), sent + 1);
        EXPECT_EQ(resultField("playResultType"), 0);
        EXPECT_EQ(play()->getContinueCount(), 0);
        EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 103);
    }
}

TEST_F(MainWndTest, AGardeningDropAsksTheServerAndDropsTheMaterialOfThePlay)
{
    server.on("/pomu/getDropGardeningMaterial", pomuserver::Reply("{}"));
    start(10, 30);
    ASSERT_TRUE(ready());
    // Finds the drop by the animation it plays among the children of the effect layer; children
    // that are not animation players are passed over.
    auto dropShown = [this] {
        for (engine::Node* child : wnd->getEffectLayer()->getChildren())
            if (auto* p = dynamic_cast<AnimationPlayer*>(child); p != nullptr && p->getPlayAnimeName() ==
                                                                                     "anm_eff_garden_drop/drop_a_1")
                return true;
        return false;
    };
    EventManager::dispatchGetGardeningMaterialDropEvent(100, 200);
    // The absence of a drop means something only after the request has gone out. The 5 frames that
    // follow give a wrong drop time to appear.
    ASSERT_TRUE(stepUntil([this] { return server.requestCount("/pomu/getDropGardeningMaterial") == 1; }));
    et::stepFrames(5);
    EXPECT_FALSE(dropShown()) << "no material of the play: nothing drops";

    // The same event with the same empty reply now shows the drop, so it is the play's own
    // material that decides.
    play()->setDropGardeningMaterial(11, 1);
    EventManager::dispatchGetGardeningMaterialDropEvent(100, 200);
    ASSERT_TRUE(stepUntil(dropShown));
}

// With both continues used, the stop stage asks its skip question at once. The skip costs 50
// rubies in the master and the purse is empty, so accepting it opens another dialog instead of
// ending the play. Cancelling that one has to lead out to the map.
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
    // The scene's name is tested first, because the window must not be read once its scene has
    // gone. Returning true there ends the wait at once and lets the next assertion report the
    // early exit. The skip question itself is ruled out, so only a different dialog counts.
    ASSERT_TRUE(untilServed([this] {
            if (sceneName() != "MainScene")
                return true;
            BaseDialog* d = openDialog();
            return d != nullptr && d->isTapable() && dynamic_cast<SugorokuSkipDialog*>(d) == nullptr;
        }, "the ruby shop of the shortage"));
    ASSERT_EQ(sceneName(), "MainScene") << "the shortage keeps the play until its shop closes";
    openDialog()->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitScene("MapScene")) << "the shortage's way out ends the play";
    EXPECT_EQ(server.requestCount("/eventSugoroku/sugorokuStagePlayResult"), 1u);
    // The skip was accepted but not paid for, so the map must not be told to skip the square.
    EXPECT_FALSE(SugorokuInfo::getInstance()->isStageSkipRequest());
    // The flag lives in a singleton and would turn later board-game plays into stop stages.
    SugorokuInfo::getInstance()->setStopStageMode(false);
}

// Goes through the dialog's real buttons, where the tests above close the offer with a result
// code.
TEST_F(MainWndTest, TheContinueOfferBuysWithItsRubyButtonAndDeclinesWithItsCloseButton)
{
    {
        SCOPED_TRACE("buy");
        start(1, 30);
        ASSERT_TRUE(ready());
        tap(0, 0);
        auto* offer = waitFor<Continue2Dialog>("the continue offer");
        ASSERT_NE(offer, nullptr);
        tapButton(layoutOf(offer), "button_num_ruby_change");
        ASSERT_TRUE(ready()) << "the bought continue resumes the play";
        EXPECT_EQ(server.requestCount(BUY_PATH), 1u);
        EXPECT_EQ(play()->getContinueCount(), 1);
        EXPECT_EQ(play()->getResidualTapCount(), 5);
        EXPECT_EQ(server.requestCount(RESULT_PATH), 0u);
    }
    {
        SCOPED_TRACE("decline");
        // The first play has already bought once, so the decline is measured against this count.
        const size_t bought = server.requestCount(BUY_PATH);
        start(1, 30);
        ASSERT_TRUE(ready());
        tap(0, 0);
        auto* offer = waitFor<Continue2Dialog>("the continue offer");
        ASSERT_NE(offer, nullptr);
        tapButton(layoutOf(offer), "button_common_close");
        ASSERT_TRUE(waitScene("MapScene")) << "nothing to lose: the first close ends the play";
        EXPECT_EQ(server.requestCount(BUY_PATH), bought);
        // The first play sent no result, so the whole count belongs to the declined one.
        EXPECT_EQ(server.requestCount(RESULT_PATH), 1u);
        EXPECT_EQ(resultField("playResultType"), 0);
        EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 103);
    }
}

// The first half plays on a stop stage, where a decline leads to the skip question, and taking the
// skip both ends the play and sets the request flag. The second half plays on another square,
// where the decline goes straight to the map and leaves the flag alone.
TEST_F(MainWndTest, TheBoardGameOffersItsOwnContinueAndTheStopStageDeclineSetsTheSkipFlag)
{
    server.on("/eventSugoroku/sugorokuStagePlayResult", pomuserver::Reply("{}"));
    start(1, 30);
    play()->setLastMapType(MapInfo::SUGOROKU);
    play()->setLastStageId(1);
    ASSERT_TRUE(ready());
    tap(0, 0);
    // Raised between the tap and the opening of the offer, since the flag decides which of the two
    // dialogs appears.
    SugorokuInfo::getInstance()->setStopStageMode(true);
    auto* offer = waitFor<SugorokuStopStageContinueDialog>("the stop stage's continue offer");
    ASSERT_NE(offer, nullptr) << "at the stop stage its own offer";
    tapButton(layoutOf(offer), "button_common_cancel_2");
    auto* skip = waitFor<SugorokuSkipDialog>("the skip question");
    ASSERT_NE(skip, nullptr);
    skip->close(E_RESULT_OK);
    ASSERT_TRUE(waitScene("MapScene")) << "the skip taken: the play ends as a failure";
    EXPECT_TRUE(SugorokuInfo::getInstance()->isStageSkipRequest()) << "the map skips the stop square";
    EXPECT_EQ(server.requestCount("/eventSugoroku/sugorokuStagePlayResult"), 1u);
    // Both flags outlive the play. Left set, they would give the second half the stop stage's
    // offer, and its last check would see the old request.
    SugorokuInfo::getInstance()->setStageSkipRequest(false);
    SugorokuInfo::getInstance()->setStopStageMode(false);

    start(1, 30);
    play()->setLastMapType(MapInfo::SUGOROKU);
    play()->setLastStageId(1);
    ASSERT_TRUE(ready());
    tap(0, 0);
    auto* other = waitFor<SugorokuContinueDialog>("the board game's continue offer");
    ASSERT_NE(other, nullptr) << "on another square the board game's offer";
    tapButton(layoutOf(other), "button_common_cancel_1");
    ASSERT_TRUE(waitScene("MapScene"));
    EXPECT_FALSE(SugorokuInfo::getInstance()->isStageSkipRequest());
}

// Each round leaves the give-up question once by cancel and then asks again, which shows that the
// way back to the menu works and that nothing is sent before the final answer.
TEST_F(MainWndTest, PauseThenGiveUpSendsTheGiveUpResultAndClosesWithTheMapKindsCode)
{
    struct Case {
        MapInfo::EMapType kind;
        const char* pauseLayout;
        const char* resultPath;
        int resultType;
        int createCode;
    };
    const char* const craftResult = "/eventCraft/craftStagePlayResult";
    server.on(craftResult, pomuserver::Reply("{}"));
    // The result type depends on the map as well: giving up counts as 2 on the normal map and as 0
    // on the craft map. In the close code table above, create code 107 belongs to close code 105
    // and 113 to 107.
    const Case cases[] = {{MapInfo::NORMAL, "dlg_pose_dialog_pause", RESULT_PATH, 2, 107},
                          {MapInfo::CRAFT, "dlg_pause_craft_dlg_pause_1", craftResult, 0, 113}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pauseLayout);
        const size_t sent = server.requestCount(c.resultPath);
        start(10, 30);
        // Early enough although the window is already open, because the menu picks its layout when
        // it opens, as the layout check below shows.
        play()->setLastMapType(c.kind);
        ASSERT_TRUE(ready());
        tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
        auto* pause = waitFor<PauseDialog>("the pause menu");
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_PAUSE);
        EXPECT_EQ(pause->getLayoutName(), c.pauseLayout);
        tapButton(layoutOf(pause), "button_dlg_pose_giveup_1");
        auto* ask = waitFor<PauseGiveUpAskDialog>("the give-up question");
        ASSERT_NE(ask, nullptr) << "no reward at stake: the plain question";
        tapButton(layoutOf(ask, "dlg_pause_dlg_pause_giveup_1"), "button_common_cancel_1");
        // The menu is searched for again, as the earlier pointer belongs to the dialog that gave
        // way to the question.
        pause = waitFor<PauseDialog>("the pause menu again");
        ASSERT_NE(pause, nullptr) << "cancel goes back to the pause menu";
        tapButton(layoutOf(pause), "button_dlg_pose_giveup_1");
        ask = waitFor<PauseGiveUpAskDialog>("the give-up question");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(server.requestCount(c.resultPath), sent);
        tapButton(layoutOf(ask, "dlg_pause_dlg_pause_giveup_1"), "button_common_ok_1");
        ASSERT_TRUE(waitScene("MapScene"));
        EXPECT_EQ(server.requestCount(c.resultPath), sent + 1);
        EXPECT_EQ(resultField("playResultType", c.resultPath), c.resultType);
        EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), c.createCode);
    }
}

// Covers two ways into the pause menu and two ways out: in by the background and out by the back
// key, then in by the back key and out by the resume button.
TEST_F(MainWndTest, TheBackKeyAndTheBackgroundPauseAndTheBackKeyResumes)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    EventManager::dispatch(EventName::EVENT_ENTER_BACKGROUND);
    auto* pause = waitFor<PauseDialog>("the pause menu of a trip to the background");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_PAUSE);
    et::pressBack();
    ASSERT_TRUE(ready()) << "the back key on the menu resumes the board";
    // Were one key press handled twice, it would close the menu and open it again; these frames
    // give that time to show.
    et::stepFrames(30);
    EXPECT_EQ(openDialog(), nullptr);

    et::pressBack();
    pause = waitFor<PauseDialog>("the pause menu of the back key");
    ASSERT_NE(pause, nullptr);
    tapButton(layoutOf(pause), "button_dlg_pose_start_1");
    ASSERT_TRUE(ready()) << "resume";
    EXPECT_EQ(server.requestCount(RESULT_PATH), 0u);
}

// Follows the restart from the menu to the new scene. The retry dialog does the talking to the
// server, first the abandoned play's result and then the request for a new play, and the window
// only closes with 108 afterwards.
TEST_F(MainWndTest, RestartOpensTheRetryDialogWhosePlayReportsTheAbandonedPlayAndStartsTheStageAnew)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    // Held, so the next scene cannot be made at its address and pass for it.
    const engine::RefPtr<BaseScene> puzzle(BaseScene::getRunningBaseScene());
    tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
    auto* pause = waitFor<PauseDialog>("the pause menu");
    ASSERT_NE(pause, nullptr);
    tapButton(layoutOf(pause), "button_dlg_pose_restart_1");
    auto* retry = waitFor<RetryStageInfoDialog>("the retry dialog");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getStageId(), 1);
    EXPECT_NE(wnd->getMapHeader(), nullptr) << "the map header shows the purse over the dialog";
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_PAUSE);
    EXPECT_EQ(server.requestCount("/stagePlay/stageScoreRanking"), 0u) << "a restart shows no ranking";

    tapButton(retry->getMainPlayer(), "button_all_play_1");
    // getResultCode is the code the window closes with and stays E_RESULT_OK while it is open. It
    // is separate from getGameEndCode, which other tests read for the stage's outcome.
    ASSERT_TRUE(untilServed([this] { return wnd->getResultCode() != E_RESULT_OK; }, "the close"));
    EXPECT_EQ(wnd->getResultCode(), static_cast<EResultCode>(108));
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_STOP);
    // The dialog reported the abandoned play as a restart before it asked for the new one.
    ASSERT_EQ(server.requestCount(RESULT_PATH), 1u);
    EXPECT_EQ(resultField("playResultType"), 3);
    EXPECT_EQ(resultField("stagePlaySeq"), 77);
    ASSERT_EQ(server.requestCount(PLAY_PATH), 1u);
    const auto& sent = server.requests();
    // Gives the position of the first request to a path. A path that was not sent gets the
    // position past the last request, so a missing result could not pass for the earlier one.
    const auto order = [&sent](const char* path) {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].path == path)
                return i;
        return sent.size();
    };
    EXPECT_LT(order(RESULT_PATH), order(PLAY_PATH));
    ASSERT_TRUE(pomutest::GameServerTest::stepUntil([puzzle] {
        BaseScene* now = BaseScene::getRunningBaseScene();
        return now != nullptr && now != puzzle.get() && std::string(now->getSceneName()) != "ClearTextureCacheScene";
    }));
    EXPECT_EQ(sceneName(), "MainScene") << "a new play of the stage";
    EXPECT_EQ(server.requestCount(RESULT_PATH), 1u) << "the window sends no result of its own";
    EXPECT_EQ(StageInfo::getInstance()->getStagePlaySeq(), 78);
}

// Checks that a cancelled restart leaves nothing behind: no map header, no close code, and neither
// a result nor a play request at the server.
TEST_F(MainWndTest, ClosingTheRetryDialogGoesBackToThePauseMenuAndThePlayGoesOn)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
    auto* pause = waitFor<PauseDialog>("the pause menu");
    ASSERT_NE(pause, nullptr);
    tapButton(layoutOf(pause), "button_dlg_pose_restart_1");
    auto* retry = waitFor<RetryStageInfoDialog>("the retry dialog");
    ASSERT_NE(retry, nullptr);
    // The close button is looked up in the dialog's layout player, while the play button of the
    // restart test is found in its main player.
    tapButton(retry->getLayout(), "button_common_close_1");
    pause = waitFor<PauseDialog>("the pause menu again");
    ASSERT_NE(pause, nullptr) << "closing the retry dialog goes back to the pause menu";
    EXPECT_EQ(wnd->getMapHeader(), nullptr);
    EXPECT_EQ(wnd->getResultCode(), E_RESULT_OK);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_PAUSE);
    tapButton(layoutOf(pause), "button_dlg_pose_start_1");
    ASSERT_TRUE(ready()) << "resume";
    EXPECT_EQ(server.requestCount(RESULT_PATH), 0u);
    EXPECT_EQ(server.requestCount(PLAY_PATH), 0u);
}

TEST_F(MainWndTest, WithACampaignAtStakeGivingUpRemindsFirstAndRestartIsLocked)
{
    const int stage = 21; // the first stage a clear campaign counts
    start(10, 30, stage);
    rapidjson::Document events;
    events.Parse(datatest::eventList({datatest::eventElement("sc", 1, 21, 0, 4102444800000, ",\"point\":2")}).c_str());
    // The end time lies far ahead, so the campaign runs whatever the clock says. Setting the list
    // with the board already open is early enough, because the pause menu is opened after it.
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    ASSERT_TRUE(ready());
    tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
    auto* pause = waitFor<PauseDialog>("the pause menu");
    ASSERT_NE(pause, nullptr);
    tapButton(layoutOf(pause), "button_dlg_pose_restart_1");
    // A locked button gives no event to wait for, so a fixed number of frames stands in, after
    // which the very same menu must still be open.
    et::stepFrames(30);
    EXPECT_EQ(wnd->getResultCode(), E_RESULT_OK) << "a running campaign locks the restart";
    EXPECT_EQ(openDialog(), pause);
    tapButton(layoutOf(pause), "button_dlg_pose_giveup_1");
    auto* remind = waitFor<PauseGiveUpAsk2Dialog>("the give-up reminder");
    ASSERT_NE(remind, nullptr) << "the campaign would be lost: the reminder asks";
    tapButton(remind->getMainPlayer(), "button_pause_remind_give_up");
    ASSERT_TRUE(waitScene("MapScene"));
    // The result type and the create code match a plain give-up on the normal map, so the campaign
    // changes only which question is asked.
    EXPECT_EQ(resultField("playResultType"), 2);
    EXPECT_EQ(resultField("stageId"), stage);
    EXPECT_EQ(BaseScene::getRunningBaseScene()->getCreateCode(), 107);
}

// The reminder comes between the pause menu and the retry dialog. It is left by its back button
// once and then confirmed, so both of its ways out are walked in one play.
TEST_F(MainWndTest, WithACompanionMissionAtStakeRestartRemindsFirstThenStartsAnew)
{
    start(10, 30);
    GameManager* gm = GameManager::getInstance();
    gm->getMyPlayerData()->updateStageId();
    // The play has to be on the player's progress stage for this case. Checked here, a wrong
    // set-up fails with its cause and not later as a missing reminder.
    ASSERT_EQ(gm->getMyPlayerData()->getProgressStageId(), play()->getLastStageId());
    // An end date far ahead keeps the mission running. It is set back to 0 at the end, as it is
    // kept by the game manager and not by this play.
    gm->getPomuInfo()->setOtomoPomuMissionEndDate(4102444800000);
    ASSERT_TRUE(ready());
    // Held, so the next scene cannot be made at its address and pass for it.
    const engine::RefPtr<BaseScene> puzzle(BaseScene::getRunningBaseScene());
    tapButton(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
    auto* pause = waitFor<PauseDialog>("the pause menu");
    ASSERT_NE(pause, nullptr);
    tapButton(layoutOf(pause), "button_dlg_pose_restart_1");
    auto* remind = waitFor<StartOverDialog>("the start-over reminder");
    ASSERT_NE(remind, nullptr) << "the mission's progress would be lost";
    // Going back must not count as an answer: the second press of restart has to bring the
    // reminder again.
    tapButton(remind->getMainPlayer(), "button_pause_remind_back");
    pause = waitFor<PauseDialog>("the pause menu again");
    ASSERT_NE(pause, nullptr) << "back goes to the pause menu";
    tapButton(layoutOf(pause), "button_dlg_pose_restart_1");
    remind = waitFor<StartOverDialog>("the start-over reminder");
    ASSERT_NE(remind, nullptr);
    tapButton(remind->getMainPlayer(), "button_pause_remind_start_over");
    auto* retry = waitFor<RetryStageInfoDialog>("the retry dialog");
    ASSERT_NE(retry, nullptr) << "starting over asks for the new play";
    tapButton(retry->getMainPlayer(), "button_all_play_1");
    ASSERT_TRUE(untilServed([this] { return wnd->getResultCode() != E_RESULT_OK; }, "the close"));
    EXPECT_EQ(wnd->getResultCode(), static_cast<EResultCode>(108));
    ASSERT_TRUE(pomutest::GameServerTest::stepUntil([puzzle] {
        BaseScene* now = BaseScene::getRunningBaseScene();
        return now != nullptr && now != puzzle.get() && std::string(now->getSceneName()) != "ClearTextureCacheScene";
    }));
    EXPECT_EQ(sceneName(), "MainScene");
    EXPECT_EQ(server.requestCount(RESULT_PATH), 1u) << "only the retry dialog's report of the abandoned play";
    EXPECT_EQ(resultField("playResultType"), 3);
    gm->getPomuInfo()->setOtomoPomuMissionEndDate(0);
}

} // namespace

TEST_F(MainWndTest, TheInfoButtonOpensTheGimmickHelpOverAPausedBoardAndItsCloseResumes)
{
    // The extra row goes in through start's callback. Without it the info button stays hidden,
    // which the next test checks with the plain stage.
    start(10, 30, 1, [](StageMaster& m) { m.set(1, 401, 4, 4); });
    ASSERT_TRUE(ready());
    AnimationPlayer* screen = wnd->getPuzzlePlayer();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(pomutest::partVisible(screen, "button_puzzle_info")) << "the stage has a gimmick with help";
    tapButton(screen, "button_puzzle_info");
    auto* index = waitFor<GimmickTutorialIndexDialog>("the gimmick help index");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(board()->getGameStatus(), PomuMatrix::GAME_STATUS_PAUSE);
    // The help is a child of the window at the height of the pause dialogs, so it takes their
    // place above the board.
    EXPECT_EQ(index->getParent(), wnd);
    EXPECT_EQ(index->getLocalZOrder(), MainWnd::PAUSE_DIALOG_Z);
    tapButton(index->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(ready()) << "closing the help resumes the board";
    EXPECT_EQ(server.requestCount(RESULT_PATH), 0u);
}

TEST_F(MainWndTest, WithoutGimmickHelpTheInfoButtonIsHiddenAndTheHelpTakesTheBackKeyInATutorial)
{
    start(10, 30);
    ASSERT_TRUE(ready());
    ASSERT_NE(wnd->getPuzzlePlayer(), nullptr);
    EXPECT_FALSE(pomutest::partVisible(wnd->getPuzzlePlayer(), "button_puzzle_info"));
    // Created directly and not opened, since the hidden button offers no way to it in this play.
    engine::RefPtr<GimmickTutorialIndexDialog> index = GimmickTutorialIndexDialog::create();
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->ignoreTutorialCheckOnAndroidBackKey());
}

// The event is handed to the window directly, without a piece being removed from the board, so the
// flight can be followed on its own from a known start at (100, 200).
TEST_F(MainWndTest, AnEventPointPieceFliesToThePointDisplayWhosePointsCountOnArrival)
{
    start(10, 30);
    rapidjson::Document events;
    events.Parse(datatest::eventList({datatest::eventElement("pt", 1, 4, 0, 4102444800000)}).c_str());
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    // The id ties the play to the event in the list above, which carries the same one.
    play()->setLastEventId("pt");
    ASSERT_TRUE(ready());
    AnimationPlayer* screen = wnd->getPuzzlePlayer();
    ASSERT_NE(screen, nullptr);
    // Both values are taken just before the event: the points to see that they wait for the
    // arrival, the child count to show that exactly one picture was added.
    const int before = play()->getEventPoint();
    const size_t children = screen->getChildrenCount();
    EventManager::dispatchDeleteMissionEvent(913, 0, 0, engine::Vec2(100, 200), true);
    ASSERT_EQ(screen->getChildrenCount(), children + 1) << "the piece's picture on the screen";
    // The newest child is the last in the list. It is held so that its position can still be read
    // after it has left the screen.
    engine::RefPtr<engine::Node> picture(screen->getChildren().back());
    EXPECT_EQ(picture->getPosition(), engine::Vec2(100, 200));
    // Fixed frame counts cut the flight in two: after 15 the picture has to be under way, and
    // after 35 it has to be gone. A change to the length of the flight must stay within these
    // bounds.
    et::stepFrames(15);
    EXPECT_EQ(play()->getEventPoint(), before) << "the points count when the picture arrives";
    EXPECT_GT(picture->getPositionX(), 100.0f);
    EXPECT_GT(picture->getPositionY(), 200.0f);
    et::stepFrames(20);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(238, 395)) << "it ends on the point display";
    EXPECT_EQ(play()->getEventPoint(), before + 3) << "gimmick 913 is worth 3";
}

TEST_F(MainWndTest, AWindowOnAnEventMapMarksThePlayerUntilItIsGone)
{
    start(10, 30);
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    EXPECT_EQ(me->getEventMapFlag(), 0) << "not on the normal map";
    play()->setLastMapType(MapInfo::EVENT);
    // This second window is created but not put into a scene. Making it is enough to set the flag,
    // while the running window was made on the normal map and left it at 0.
    engine::RefPtr<MainWnd> eventWnd = MainWnd::create();
    ASSERT_NE(eventWnd, nullptr);
    EXPECT_EQ(me->getEventMapFlag(), 1);
    // The flag is cleared when the window is destroyed, so the last reference held here is dropped
    // and a frame is run before the check.
    eventWnd = nullptr;
    et::stepFrames(1);
    EXPECT_EQ(me->getEventMapFlag(), 0) << "the window's end clears it";
    play()->setLastMapType(MapInfo::NORMAL);
}

TEST_F(MainWndTest, ADrumPartyDropFliesToTheFeverBadgeAndItsPointsShowOnArrival)
{
    constexpr int64_t NOW = 1'700'000'000'000;
    // The clock is pinned so that the event, which runs from one second before NOW to a day after
    // it, is open throughout the test.
    GameManager::setDeviceClock([] { return NOW; });
    rapidjson::Document list;
    list.Parse(datatest::eventList({datatest::eventElement("dp", 1, 34, NOW - 1000, NOW + datatest::DAY_MS,
                                                           R"(,"maxPoint":3)")})
                   .c_str());
    // Set before start, unlike in the other event tests, because the header has to have its badge
    // as soon as the stage is open.
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(list));
    start(10, 30, 31);
    play()->setDrumPartyFlag(true);
    ASSERT_TRUE(ready());
    AnimationPlayer* badge = wnd->getHeaderUI()->getFeverBadge();
    ASSERT_NE(badge, nullptr) << "the drum party runs for stage 31";
    AnimationPartSprite* target = badge->spriteOfPart("drampoint_add_position");
    ASSERT_NE(target, nullptr);
    // Counts the updates the badge is told of. The points in the game data rise at once, so only
    // this counter shows when the drop arrives.
    int updates = 0;
    events.addListener(EventName::EVENT_UPDATE_DRUM_PARTY_POINT, [&updates](engine::EventCustom*) { ++updates; });
    engine::Node* layer = wnd->getEffectLayer();
    // The drop is found by its z order of 100 in the effect layer. The return type is spelled out
    // because a child pointer and nullptr would not give the lambda a single type.
    auto drop = [layer]() -> engine::Node* {
        for (engine::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == 100)
                return child;
        return nullptr;
    };

    EventManager::dispatchDeleteMissionEvent(10001, 1, 0, engine::Vec2(100, 200), true);
    EXPECT_EQ(play()->getEventDramPartyPoint(), 3) << "a line drum is worth 3, counted at once";
    engine::RefPtr<engine::Node> dropped(drop());
    ASSERT_NE(dropped, nullptr) << "the drop falls where the drum went";
    EXPECT_EQ(dropped->getPosition(), engine::Vec2(100, 200));
    // A running action marks the start of the flight, so the next check falls between the drop's
    // appearance and its arrival.
    ASSERT_TRUE(untilServed([&dropped] { return dropped->getNumberOfRunningActions() > 0; }, "the drop's flight"));
    EXPECT_EQ(updates, 0) << "the badge counts when the drop arrives";
    ASSERT_TRUE(untilServed([&dropped] { return dropped->getParent() == nullptr; }, "the drop's arrival"));
    EXPECT_EQ(updates, 1);
    // The target hangs inside the badge and the drop in the effect layer, so their positions
    // cannot be compared directly. The target's goes through its parent to world space and from
    // there into the layer's space; the tolerance of 0.5 absorbs the rounding of these
    // conversions.
    const engine::Vec2 to = layer->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    EXPECT_NEAR(dropped->getPositionX(), to.x, 0.5f);
    EXPECT_NEAR(dropped->getPositionY(), to.y, 0.5f);

    // After the clear processing began only the drums marked as remaining count.
    play()->setClearProcessingStarted(true);
    EventManager::dispatchDeleteMissionEvent(10002, 1, 0, engine::Vec2(100, 200), true);
    EXPECT_EQ(play()->getEventDramPartyPoint(), 3);
    EventManager::dispatchDeleteRemainingDramPartyEvent(20000, 1, 0, engine::Vec2(100, 200), false);
    // The ordinary drum before it left the total at 3, so the 4 points of this one make 7.
    EXPECT_EQ(play()->getEventDramPartyPoint(), 7) << "a remaining big drum is worth 4";
    // The game data and the device clock are shared with later tests, so the flags and the clock
    // are put back.
    play()->setClearProcessingStarted(false);
    play()->setDrumPartyFlag(false);
    GameManager::setDeviceClock(nullptr);
}

TEST_F(MainWndTest, TheMissionIntroShowsEachMissionsPictureAndCountInItsSlot)
{
    // The intro's own parts: its dialog, the dialog's slot for mission 1 of 1 and the slot's picture and
    // count parts; everything else of the screen stays lenient.
    using pomutest::UiAnime;
    using pomutest::UiPack;
    using pomutest::UiPart;
    // The key of the data is taken from the file's name, so the file has to be called ui_puzzle.
    // Its own folder keeps it apart from the other files of the test.
    const std::string path = dir.file("intro/ui_puzzle.ssbp");
    // The packs form a chain of instances: the intro's part plays dlg_mission/dlg, whose part
    // plays sub_normal_puzzle/sub_normal, which holds the picture and the count. The lookups below
    // walk the same chain, so a renamed part has to change in both places.
    pomutest::writeUiProject(
        path, {UiPack("anm_puzzle_mission", {UiPart("dlg_puzzle_mission_normal_1", "instance", 0, 0, 0, 0, "dlg_mission/dlg")},
                      {UiAnime("mission_normal")}),
               UiPack("dlg_mission", {UiPart("mission_sub_null_1_1", "instance", 0, 0, 0, 0, "sub_normal_puzzle/sub_normal")},
                      {UiAnime("dlg")}),
               UiPack("sub_normal_puzzle", {UiPart("ch_dummy", "null"), UiPart("num_mission_1")},
                      {UiAnime("sub_normal")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // Old data under the key is removed before the new file is added, and both happen before
    // start, so the window builds its screen from the parts written here.
    resources->removeData("ui_puzzle");
    ASSERT_EQ(resources->addData(path), "ui_puzzle") << resources->getLastError();

    start(10, 30);
    ASSERT_TRUE(untilServed([this] {
            return wnd->getEffectPlayer() != nullptr &&
                   wnd->getEffectPlayer()->getPlayAnimeName() == "anm_puzzle_mission/mission_normal";
        }, "the mission intro"));
    AnimationPlayer* dialog = wnd->getEffectPlayer()->playerOfPart("dlg_puzzle_mission_normal_1");
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* slot = dialog->playerOfPart("mission_sub_null_1_1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getPlayAnimeName(), "sub_normal_puzzle/sub_normal");
    // The picture's place is a null part and is fetched by a call for such parts, while the
    // count's place is an ordinary part found with spriteOfPart.
    AnimationPartSprite* picture = slot->getNullPartSprite("ch_dummy");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->getChildrenCount(), 1u) << "the mission's piece";
    auto* piece = dynamic_cast<PomuBase*>(picture->getChildren().front());
    ASSERT_NE(piece, nullptr);
    // Compared with the play's own rule and not with a fixed number, so the check holds for
    // whichever piece the mission names.
    EXPECT_EQ(piece->getPomuId(), play()->getGameRule().getMissionDataList()[0].pomuId);
    AnimationPartSprite* count = slot->spriteOfPart("num_mission_1");
    ASSERT_NE(count, nullptr);
    ASSERT_EQ(count->getChildrenCount(), 1u);
    auto* number = dynamic_cast<NumberSpriteCell*>(count->getChildren().front());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getTargetNumber(), 30) << "the mission's count";
    // The written intro also has to come to its end and hand the board over, as the lenient one
    // does.
    ASSERT_TRUE(ready());
}
