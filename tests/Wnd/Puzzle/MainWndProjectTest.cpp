// The puzzle window over a drawn screen: the screen's parts that hold nested animations (the point display,
// the header and its moves panel, the craft count) are instance parts of a real project, and no placeholder
// art stands in for what the project lacks (the item effects among it). The screen plays its layout once and holds its last frame, as
// the game's does, so a nested animation that followed it would hold too.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/EventStageInfo.h"
#include "Data/MapInfo.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuMatrix.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"
#include "support/PartTouch.h"
#include "support/PuzzleWindowTest.h"
#include "support/SoundLog.h"
#include "support/UiProject.h"

#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace et = engine::testing;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

namespace {

// Frames of the screen's layout, and of every animation nested in it (longer, so none ends by following).
constexpr int SCREEN_FRAMES = 10;
// Frames count from 0, so a full play ends on frame 39. One tied to the 10-frame screen would stop
// at frame 9 and never satisfy endedOn.
constexpr int NESTED_FRAMES = 40;

GameData* play() { return GameManager::getInstance()->getGameData(); }

UiPack nestedPack(const std::string& pack, const std::vector<std::string>& animations, std::vector<UiPart> parts = {})
{
    // Every animation of the pack gets the same length, which lets endedOn test one last frame
    // whatever the animation is.
    std::vector<UiAnime> animes;
    for (const std::string& name : animations)
        animes.emplace_back(name, NESTED_FRAMES);
    return UiPack(pack, std::move(parts), animes);
}

// The festival badge: a level part and its fade-out (nested) for each bonus level.
std::vector<UiPart> festBadgeParts()
{
    std::vector<UiPart> parts;
    for (int level = 1; level <= 5; ++level) {
        parts.emplace_back("badge_scoreup_fes_" + std::to_string(level));
        // The five fade-outs share one nested animation but are separate parts, so a test can
        // reach the player of a single level by its part name.
        parts.emplace_back("fadeout_badge_scoreup_fes_" + std::to_string(level), "instance", 0, 0, 0, 0,
                           "anm_badge_fadeout/fadeout");
    }
    return parts;
}

class MainWndProjectTest : public pomutest::PuzzleWindowTest {
protected:
    void SetUp() override
    {
        PuzzleWindowTest::SetUp();
        const std::string path = dir.file("screen/ui_puzzle.ssbp");
        // Part names and the "pack/animation" references must match what the window and the tests
        // look up. The moves panel sits inside the header's pack and not in the screen's, which is
        // why it is reached through the header's player.
        pomutest::writeUiProject(
            path,
            {UiPack("anm_layout_fade", {UiPart("layout", "null")}, {UiAnime("layout_fade")}),
             UiPack("layout_ch+bg",
                    {UiPart("layout_header", "instance", 0, 0, 0, 0, "layout_header_normal/layout_header_normal_1"),
                     UiPart("layout_puzzle_eventpoint", "instance", 0, 0, 0, 0, "anm_eff_point/eventpoint_wait"),
                     UiPart("anm_eff_point_craft", "instance", 0, 0, 0, 0, "anm_eff_point_craft/eventpoint_wait"),
                     UiPart("layout_footer_layout_footer_1", "instance", 0, 0, 0, 0, "layout_footer/layout_footer_normal")},
                    {UiAnime("ch_25", SCREEN_FRAMES)}),
             UiPack("layout_header_normal",
                    {UiPart("anm_puzzle_move_move_stop_1", "instance", 0, 0, 0, 0, "anm_puzzle_move/move_stop")},
                    {UiAnime("layout_header_normal_1", SCREEN_FRAMES)}),
             nestedPack("anm_puzzle_move", {"move_stop", "move_alarm", "move_bonus", "move_plus"}),
             nestedPack("anm_eff_point", {"eventpoint_wait", "eventpoint_dark", "eventpoint_get", "bonus_clrear",
                                          "bonus_clrear_boost", "bonus_firstclear"}),
             nestedPack("anm_eff_point_craft", {"eventpoint_wait", "eventpoint_get"}),
             UiPack("anm_badge_scoreup", festBadgeParts(), {UiAnime("badge_scoreup_fes", SCREEN_FRAMES)}),
             nestedPack("anm_badge_fadeout", {"fadeout"}),
             UiPack("layout_footer", {UiPart("button_puzzle_item_puzzle_i_1", "button")},
                    {UiAnime("layout_footer_normal", 60)}),
             UiPack("anm_item_select", {}, {UiAnime("item_select")})});
        ss::ResourceManager* resources = ss::ResourceManager::getInstance();
        // An entry already registered under this key is dropped first, so the project written
        // above is the one in use. The key returned by addData is the file's name without its
        // extension.
        resources->removeData("ui_puzzle");
        ASSERT_EQ(resources->addData(path), "ui_puzzle") << resources->getLastError();
        // Switched off before a test opens its window with start(), so the window meets the
        // missing art as missing from its first frame.
        ss::setLenientMode(false);
    }
    void TearDown() override
    {
        // The resource manager is shared by the whole process, so the drawn screen is removed
        // before later tests can find it under the same key.
        ss::ResourceManager::getInstance()->removeData("ui_puzzle");
        PuzzleWindowTest::TearDown();
    }
    [[nodiscard]] AnimationPlayer* screenPart(const std::string& part) const
    {
        // Looks the part up in the window's own player, so it needs a started window. Tests check
        // the result for null before relying on it.
        return pomutest::nestedPlayer(wnd->getPuzzlePlayer(), part);
    }
    [[nodiscard]] AnimationPlayer* movesPanel() const
    {
        return pomutest::nestedPlayer(wnd->getHeaderPlayer(), "anm_puzzle_move_move_stop_1");
    }
    // The nested player plays the animation and has come to its last frame, its play over.
    static bool endedOn(AnimationPlayer* player, const std::string& animation)
    {
        // All three conditions are needed: the name alone holds from the first frame, and a player
        // that stopped early, say on frame 9, is not playing either.
        return player != nullptr && player->getPlayAnimeName() == animation && !player->isPlaying() &&
               player->getFrameNo() == NESTED_FRAMES - 1;
    }
};

TEST_F(MainWndProjectTest, ThePlusMovesAtTheStartPlayBothHalvesOfTheMovePlusAndTheMovesPanelStopsAfter)
{
    // The drink is logged before the window opens, because its moves are added during the start.
    GameManager::getInstance()->getGameLogData()->addItemUseLog(304); // one plus-3-moves drink
    pomutest::SoundLog sounds;
    start(Setup{});
    ASSERT_NE(movesPanel(), nullptr);
    ASSERT_TRUE(until([this] { return movesPanel()->getPlayAnimeName() == "anm_puzzle_move/move_plus"; },
                      "the move-plus"));
    // 13 is the 3 moves of the drink on top of the stage's 10. The limit has already risen while
    // the first half is still playing.
    EXPECT_EQ(play()->getTapLimit(), 13) << "the moves are added with the first half";
    auto heard = [&sounds] {
        // The list is kept in a local so that both iterators below come from the same vector.
        const std::vector<int> effects = sounds.effects();
        return std::find(effects.begin(), effects.end(), 74) != effects.end();
    };
    ASSERT_TRUE(until(heard, "the second half's sound"));
    EXPECT_EQ(movesPanel()->getPlayAnimeName(), "anm_puzzle_move/move_plus");
    // Read right after the wait for the sound, with no frame stepped in between, since the number
    // moves on with the play.
    EXPECT_EQ(movesPanel()->getFrameNo(), 26) << "the second half starts at frame 26";
    // The panel has to change to the stop animation and then play that to frame 39, so a panel
    // frozen at the change would fail here.
    ASSERT_TRUE(until([this] { return endedOn(movesPanel(), "anm_puzzle_move/move_stop"); },
                      "the stop state after the second half"));
    EXPECT_EQ(wnd->getHeaderUI()->getMoveAnime(), PuzzleHeaderUI::MOVE_STOP) << "13 moves left: no alarm";
    ASSERT_TRUE(ready());
}


// A point event of stage 1; `extra` adds members to its record (its stage boosts).
void openPointEvent(const std::string& extra = "")
{
    rapidjson::Document events;
    // `extra` lands inside the event's JSON record, so a caller's text has to begin with a comma.
    events.Parse(datatest::eventList({datatest::eventElement("pt", 1, 4, 0, 4102444800000, extra)}).c_str());
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(events));
    // Names the event just loaded as the play's own, which links the play to that record.
    play()->setLastEventId("pt");
}

TEST_F(MainWndProjectTest, APointEventClearSendsItsResultWithTheBonusesAndTheFirstClearAsTheMapKindsHolderKnowsIt)
{
    const char* const eventResult = "/event/eventStagePlayResult";
    // The event map sends its result to a different path, so the server needs a reply there as
    // well.
    server.on(eventResult, pomuserver::Reply("{}"));
    struct Case {
        MapInfo::EMapType map;
        bool normalRecord; // my normal-map record of stage 1 is a clear
        bool eventRecord;  // the event stage holder's record of stage 1 is a clear (it stays for the cases after)
        int boost;         // the event's boost of the stage (0: none, the points are doubled)
        const char* resultPath;
        int eventPoint;    // 100 collected during the play
        const char* why;
    };
    // Worked through: 100 points with boost 3 gain 200, and a first clear adds 30, giving 330.
    // Without a boost the gain is 100, so a repeated clear gives 200 and a first one 230. The case
    // with an event record comes last because that record would take the 30 away from the event
    // case before it.
    const Case cases[] = {
        {MapInfo::NORMAL, false, false, 3, pomutest::STAGE_RESULT_PATH, 100 + 200 + 30, "boost x3, then the first clear"},
        {MapInfo::NORMAL, true, false, 0, pomutest::STAGE_RESULT_PATH, 100 + 100, "doubled, cleared before"},
        {MapInfo::EVENT, true, false, 0, eventResult, 100 + 100 + 30, "a normal-map clear of the id is no event clear"},
        {MapInfo::EVENT, false, true, 0, eventResult, 100 + 100, "cleared before on the event map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The requests add up over the cases and the first two share a path, so each case waits
        // for one more than it found.
        const size_t sent = requests(c.resultPath);
        // With boost 3 the added text is ,"extInfoList":[{"eventStageId":1,"value":3}]. Without a
        // boost the record gets no such member.
        openPointEvent(c.boost > 0 ? R"(,"extInfoList":[{"eventStageId":1,"value":)" + std::to_string(c.boost) + "}]"
                                   : std::string());
        Setup setup;
        // One move, and a mission that the tapped pair completes: the single tap both uses up the
        // moves and clears the stage.
        setup.moves = 1;
        setup.missionCount = 2;
        start(setup);
        GameManager* gm = GameManager::getInstance();
        // The records are written after the start but before the tap, so they are in place when
        // the clear decides about the first-clear bonus.
        if (c.normalRecord)
            gm->getMyPlayerData()->setPlayerStageData({1, 5000, 2, 0});
        if (c.eventRecord)
            gm->getEventStageInfo()->addPlayerStageData(1, 5000, 2, 0);
        ASSERT_TRUE(ready());
        play()->addEventPoint(100);
        tap(0, 0); // the mission's pair: the stage is cleared
        // The stage rows are the normal map's: the map kind is set once the move is taken.
        play()->setLastMapType(c.map);
        // The stage id is stored per map kind, so the kind just set needs its own.
        play()->setLastStageId(c.map, 1);
        // The window may leave the scene while the test still asks whether it is closing. Without
        // this reference those calls could reach a destroyed object.
        engine::RefPtr<MainWnd> keep(wnd);
        ASSERT_TRUE(until([this, &c, sent] { return requests(c.resultPath) == sent + 1; }, "the stage result"));
        EXPECT_EQ(lastField(c.resultPath, "eventPoint"), c.eventPoint);
        EXPECT_EQ(lastField(c.resultPath, "playResultType"), 1);
        // The reply records the clear: the next case starts once it has landed.
        ASSERT_TRUE(until([&keep] { return keep->isClosing() || keep->getParent() == nullptr; }, "the reply"));
        // The next case has to start on the normal map again, with an event list holding only its
        // own record.
        play()->setLastMapType(MapInfo::NORMAL);
        EventInfo::getInstance()->clearEventDataList();
    }
}

TEST_F(MainWndProjectTest, AStopOfThePointDisplayDuringTheClearKeepsThePendingBonusAndTheResultGoesOnce)
{
    openPointEvent();
    Setup setup;
    setup.moves = 1;
    setup.missionCount = 2;
    start(setup);
    ASSERT_TRUE(ready());
    play()->addEventPoint(100);
    tap(0, 0);
    // The stop must fall in the middle of the bonus, so the test waits until the doubling is seen
    // playing. The event has no boost, hence the plain clear animation.
    ASSERT_TRUE(until([this] { return screenPart("layout_puzzle_eventpoint")->getPlayAnimeName() ==
                                      "anm_eff_point/bonus_clrear"; },
                      "the clear's doubling"));
    // What the skill's background and the target guides do at their end.
    wnd->stopEventPoint(true);
    // No frame is stepped since the stop, so the display has to return to its waiting animation
    // within the call.
    EXPECT_EQ(screenPart("layout_puzzle_eventpoint")->getPlayAnimeName(), "anm_eff_point/eventpoint_wait");
    ASSERT_TRUE(until([this] { return requests(pomutest::STAGE_RESULT_PATH) == 1; }, "the stage result"));
    // The 230 holds both the doubling that was cut short (100) and the first clear (30). A stop
    // that dropped the pending step would lose points or never send the result.
    EXPECT_EQ(lastField(pomutest::STAGE_RESULT_PATH, "eventPoint"), 100 + 100 + 30) << "the first clear still came";
    // 120 frames are three full nested animations, time enough for a leftover callback to finish
    // and send a second result.
    et::stepFrames(3 * NESTED_FRAMES);
    EXPECT_EQ(requests(pomutest::STAGE_RESULT_PATH), 1u) << "the completion ran once";
}

TEST_F(MainWndProjectTest, ACollectedPointPlaysItsGetToTheEndAndTheDisplayWaitsAgain)
{
    openPointEvent();
    start(Setup{});
    ASSERT_TRUE(ready());
    // The same player is watched through all its animations, so the pointer is fetched once. It
    // stays usable as long as the window does.
    AnimationPlayer* display = screenPart("layout_puzzle_eventpoint");
    ASSERT_NE(display, nullptr);
    EventManager::dispatchDeleteMissionEvent(913, 0, 0, engine::Vec2(100, 200), true);
    // The display does not react to the event at once but when the collected picture reaches it,
    // so this is a wait and not a direct check.
    ASSERT_TRUE(until([display] { return display->getPlayAnimeName() == "anm_eff_point/eventpoint_get"; },
                      "the get, when the picture arrives"));
    EXPECT_EQ(play()->getEventPoint(), 3);
    ASSERT_TRUE(until([display] { return display->getPlayAnimeName() == "anm_eff_point/eventpoint_wait"; },
                      "the wait again after the get"));
    // Seeing the wait's name again is not enough. It must also run to its own last frame, which it
    // couldn't do if it were held with the finished screen.
    ASSERT_TRUE(until([display] { return endedOn(display, "anm_eff_point/eventpoint_wait"); }, "the wait's end"));
}

TEST_F(MainWndProjectTest, OnTheCraftMapANewCraftItemCountPlaysItsGetToTheEnd)
{
    // Set before the start, so that the window opens as a craft map's.
    play()->setLastMapType(MapInfo::CRAFT);
    start(Setup{});
    AnimationPlayer* craft = screenPart("anm_eff_point_craft");
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(craft->getPlayAnimeName(), "anm_eff_point_craft/eventpoint_wait") << "nothing collected yet";
    ASSERT_TRUE(ready());
    // Adding to the count does not move the display by itself. The event dispatched next makes the
    // window look at it.
    play()->addEventPoint(2);
    EventManager::dispatch(EventName::EVENT_UPDATE_GAME_CRAFT_ITEM_COUNT);
    // Checked without stepping a frame: the window switches the animation while the event is being
    // dispatched.
    EXPECT_EQ(craft->getPlayAnimeName(), "anm_eff_point_craft/eventpoint_get");
    ASSERT_TRUE(until([craft] { return endedOn(craft, "anm_eff_point_craft/eventpoint_get"); }, "the get's end"));
    // The map kind lives in the shared GameData, so it is put back for the tests that follow.
    play()->setLastMapType(MapInfo::NORMAL);
}

TEST_F(MainWndProjectTest, TheFestivalBonusAtAWinFadesTheFestivalBadgeOutAndAddsItsScore)
{
    const char* const festResult = "/eventFes/fesStagePlayResult";
    server.on(festResult, pomuserver::Reply("{}"));
    rapidjson::Document bonus;
    bonus.Parse(R"({"scoreBonusPoint": 1000})"); // level 2: 3 %
    // The bonus has to be known before the window opens, as the badge shows its level from the
    // start.
    EventInfo::getInstance()->updateFestScoreBalloonBonus(bonus);
    play()->setLastMapType(MapInfo::FEST);
    play()->setLastEventId("fs");
    Setup setup;
    setup.moves = 1;
    setup.missionCount = 2;
    start(setup);
    AnimationPlayer* badge = wnd->getHeaderUI()->getScoreUpBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(pomutest::partVisible(badge, "badge_scoreup_fes_2"));
    ASSERT_TRUE(ready());
    tap(0, 0); // the mission's pair scores 100 and clears the stage
    ASSERT_TRUE(until([this, festResult] { return requests(festResult) == 1; }, "the stage result"));
    // 3 % of the 100 points is 3, so the request must carry 103. A score sent before the bonus was
    // added would read 100.
    EXPECT_EQ(lastField(festResult, "score"), 100 + 3) << "the bonus is paid";
    EXPECT_FALSE(pomutest::partVisible(badge, "badge_scoreup_fes_2")) << "the paid bonus leaves the badge";
    EXPECT_TRUE(pomutest::partVisible(badge, "fadeout_badge_scoreup_fes_2"));
    // The fade-out is a nested player of the badge, and it has to run its full 40 frames although
    // the badge's own animation has 10.
    AnimationPlayer* fade = pomutest::nestedPlayer(badge, "fadeout_badge_scoreup_fes_2");
    ASSERT_TRUE(until([fade] { return endedOn(fade, "anm_badge_fadeout/fadeout"); }, "the fade-out's end"));
    play()->setLastMapType(MapInfo::NORMAL);
}

TEST_F(MainWndProjectTest, AHandbellWhoseEffectCannotPlayRingsAtOnceAndTheBoardTakesTapsAgain)
{
    Setup setup;
    setup.heldItems = {{401, 2}};
    start(setup);
    ASSERT_TRUE(ready());
    // This is the premise of the test: if the effects were loaded, the item would end through its
    // animation and this path would not be taken.
    ASSERT_FALSE(ss::ResourceManager::getInstance()->isDataKeyExists("ef_puzzle_item")) << "no item effects";
    tapButton(footer(), "button_puzzle_item_puzzle_i_1");
    ASSERT_EQ(wnd->getItemUseState(), 1) << "the handbell waits for its target";
    // The reference keeps the removed piece in memory, so a new piece can't be created at its
    // address. The pointer comparison below depends on that.
    engine::RefPtr<PomuBase> target(pieceAt(2, 2));
    tap(target.get());
    ASSERT_TRUE(ready()) << "the item ends: the board is not left in item status";
    // State 0 means no item is in use. If the missing effect's end were still awaited, the state
    // would stay above 0 and the board would keep refusing taps.
    EXPECT_EQ(wnd->getItemUseState(), 0);
    EXPECT_NE(pieceAt(2, 2), target.get()) << "the handbell rang the tapped piece";
    // One of the two held handbells was spent, so the missing effect neither spares the item nor
    // charges it twice.
    EXPECT_EQ(GameManager::getInstance()->getMyPlayerData()->getItemNum(401), 1);
}

} // namespace
