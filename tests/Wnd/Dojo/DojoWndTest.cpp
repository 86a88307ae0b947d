// The dojo map through the engine against the local game server: what it shows by play status, the rank and
// the plays left from the dojo replies, the rank-up after a dojo stage, a finished season's certificate and
// reward, and its buttons.

#include "Wnd/Dojo/DojoFixture.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Dialog/Dojo/DojoGetRewardDialog.h"
#include "Dialog/Dojo/DojoRankRewardDialog.h"
#include "Dialog/Dojo/DojoRankingDialog.h"
#include "Dialog/Dojo/DojoRankupDialog.h"
#include "Dialog/Dojo/DojoRecordDialog.h"
#include "Dialog/Dojo/DojoRecordlistDialog.h"
#include "Dialog/Dojo/DojoTutorialPageDialog.h"
#include "Dialog/Stage/DojoStageInfoDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Http/StagePlayParams.h"
#include "UI/Player/AnimationResourceManager.h"

#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace dojotest;

// Each test fills the holders through server replies first and opens the window afterwards,
// because the map is checked for what those replies held when it was built. The helpers here read
// the map back through its parts.
class DojoWndTest : public DojoTest
{
  protected:
    /// The dojo stage's result reply reaches the holder from the server.
    void replyStageResult(const std::string& body)
    {
        // The reply has to be registered before the request goes out. The wait then keeps the test
        // from opening the map before the result has arrived.
        server.on("/eventDojo/dojoStagePlayResult", pomuserver::Reply(body));
        bool done = false;
        StageResultParams result;
        result.eventId = DOJO_EVENT;
        http()->reqSetPlayStageResult([&done](HttpData*) { done = true; }, MapInfo::DOJO, false, result);
        ASSERT_TRUE(stepUntil([&done] { return done; }));
    }

    /// The rank the map shows: its number, or 1 with the first-rank text, 0 with the entry text.
    static int rankShown(AnimationPlayer* map)
    {
        // The texts are asked before the number, so a visible text decides the rank whatever the
        // number part holds. With none of the three visible the result is -1, which no case
        // expects.
        if (visible(map, "ui_dojo_txt_rank-entry"))
            return 0;
        if (visible(map, "ui_dojo_txt_rank-first-jp"))
            return 1;
        return visible(map, "num_set_dojo_rank") ? number(map, "num_set_dojo_rank") : -1;
    }
    static int playsShown(AnimationPlayer* map) { return number(map, "num_set_dojo_play"); }
    static int rewardShown(AnimationPlayer* map)
    {
        // The reward is two lookups deep: the map's part holds a player of its own, and the digits
        // are a part of that one.
        return number(nested(map, "num_set_dojo-reward"), "num_set_right_num_5digit_1");
    }
};

TEST_F(DojoWndTest, TheMapFollowsThePlayStatusItWasBuiltWith)
{
    struct Case
    {
        // The first four fields after the name are the input, endsIn being milliseconds from NOW.
        // The rest is what the built map must show.
        const char* what;
        bool event;
        bool reached;
        int64_t endsIn;
        int dojoLevel;
        int status;
        const char* menu;
        const char* footer;
        std::string character;
    };
    // Each row differs from the open one in what closes or finishes the dojo. With 999 ms left,
    // less than a whole second, the status is already 1 although the stages are cleared. Level 99
    // lies beyond the ten ranks of the master data and counts as the top.
    const Case cases[] = {
        {"no dojo event", false, true, DAY_MS, -1, 0, "map_dojo/dojo_reserve", "menu_footer_dojo_menu_footer_d_1",
         "anm_pomugami_dojo/before"},
        {"the normal map not cleared", true, false, DAY_MS, -1, 1, "map_dojo/dojo_before", "menu_footer_dojo",
         "anm_pomugami_dojo/before"},
        {"the last second of the event", true, true, 999, 3, 1, "map_dojo/dojo_before", "menu_footer_dojo",
         "anm_pomugami_dojo/before"},
        {"open", true, true, DAY_MS, 3, 2, "map_dojo/dojo", "menu_footer_dojo", "anm_pomugami_dojo/wait_"},
        {"the top rank", true, true, DAY_MS, 99, 3, "map_dojo/dojo_after", "menu_footer_dojo",
         "anm_pomugami_dojo/wait_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The holders outlive a case, so the event list is emptied and the player set anew each
        // time. startDojo(false) leaves the cleared stages alone and relies on this.
        ASSERT_NO_FATAL_FAILURE(replyPlayerEventInfo(R"({"eventList":[]})"));
        setPlayer("");
        if (c.event) {
            ASSERT_NO_FATAL_FAILURE(startDojo(c.reached, c.endsIn));
        }
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":)" + std::to_string(c.dojoLevel) + "}"));
        DojoWnd* map = openDojo();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getPlayStatus(), c.status);
        EXPECT_EQ(map->getEventId(), c.event ? DOJO_EVENT : "");
        EXPECT_EQ(manager->getGameData()->getLastEventId(), c.event ? DOJO_EVENT : "") << "the dojo stage's event";
        AnimationPlayer* menu = map->getMapPlayer();
        EXPECT_EQ(menu->getPlayAnimeName(), c.menu);
        EXPECT_EQ(map->getFooterName(), c.footer);
        EXPECT_TRUE(visible(menu, "button_normalmap"));
        EXPECT_EQ(visible(menu, "button_dojo_stage"), c.status != 0);
        EXPECT_EQ(visible(menu, "button_dojo_reward"), c.status != 0);
        // The season number is the event's extraId "7" put into the fixture's text "season %s".
        // Without an event there is nothing to fill in, and the label stays empty.
        EXPECT_EQ(label(nested(menu, "map_dojo_bg"), "systemfont_season"), c.status != 0 ? "season 7" : "");
        EXPECT_EQ(label(menu, "systemfont_time").empty(), c.status == 0);
        ASSERT_NE(map->getCharacterPlayer(), nullptr);
        // rfind with position 0 gives 0 only if the name starts with the expected text. So "wait_"
        // accepts any of the waiting animations, while the top rank must play one that begins with
        // "wait_1".
        EXPECT_EQ(map->getCharacterPlayer()->getPlayAnimeName().rfind(c.character, 0), 0u)
            << map->getCharacterPlayer()->getPlayAnimeName();
        EXPECT_EQ(map->getCharacterPlayer()->getPositionY(), 229.0f);
        // The part to look for depends on the status: "wait_1" from status 2 on, "before" below
        // it. It must be hidden because the separate character player is shown in its place.
        EXPECT_FALSE(visible(menu, c.status >= 2 ? "wait_1" : "before")) << "the laid-out character is hidden";
        EXPECT_FALSE(visible(menu, "button_dojo_past-certificate")) << "no records";
        map->removeFromParent();
        // The fixture's pointer is cleared together with the removal, so nothing goes on using the
        // old window when the next case opens its own.
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }
}

TEST_F(DojoWndTest, TheHeaderShowsMyCountsAndItsPlusButtonsOpenTheirShops)
{
    ASSERT_NO_FATAL_FAILURE(startDojo());
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":3})"));
    ASSERT_NO_FATAL_FAILURE(holdHeaderCurrencies());
    DojoWnd* map = openDojo();
    ASSERT_NE(map, nullptr);
    // The header check taps buttons, so the window must take taps first.
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    ASSERT_NO_FATAL_FAILURE(checkHeader(map));
}

TEST_F(DojoWndTest, RankAndPlaysLeftComeFromTheDojoReplyAndNeverGoBelowNone)
{
    struct Case
    {
        // dojoLevel and steps go into the reply, the fields after them are read from the map. The
        // shown rank is not always the reply's level: -1 is shown as 0.
        const char* what;
        bool reached;
        int dojoLevel;
        int steps;
        int rank;
        int plays;
        int reward;
        std::string belt;
    };
    // Plays and reward belong to the next rank. At rank 4 with 2 steps, rank 5 needs 6 plays, so 4
    // are left and the reward is 500. At rank 5 the plays go on, 7 for rank 6, but the reward rows
    // end at 5 and give 0. At 99 there is no next rank, and the 3 steps must not turn 0 into -3.
    const Case cases[] = {
        {"no rank sees the first rank's reward and plays", false, -1, 0, 0, playsOf(1), 100, "ui_dojo_belt_01"},
        {"an entrant", true, -1, 0, 0, playsOf(1), 100, "ui_dojo_belt_01"},
        {"the first rank", true, 1, 1, 1, playsOf(2) - 1, 200, "ui_dojo_belt_02"},
        {"rank 4", true, 4, 2, 4, playsOf(5) - 2, 500, "ui_dojo_belt_02"},
        {"a rank without a next reward", true, 5, 0, 5, playsOf(6), 0, "ui_dojo_belt_02"},
        {"the top rank with steps made", true, 99, 3, 99, 0, 0, "ui_dojo_belt_09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer("");
        ASSERT_NO_FATAL_FAILURE(startDojo(c.reached));
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":)" + std::to_string(c.dojoLevel) +
                                              R"(,"dojoLevelStepCount":)" + std::to_string(c.steps) + "}"));
        DojoWnd* map = openDojo();
        ASSERT_NE(map, nullptr);
        AnimationPlayer* menu = map->getMapPlayer();
        EXPECT_EQ(rankShown(menu), c.rank);
        EXPECT_EQ(playsShown(menu), c.plays);
        EXPECT_EQ(rewardShown(menu), c.reward);
        // Several ranks share a belt: 1, 4 and 5 all show the second one. Level 99 stops at the
        // ninth, the last cell in the map.
        EXPECT_EQ(cellName(menu, "ui_dojo_belt"), c.belt);
        map->removeFromParent();
        wnd = nullptr;
    }
}

TEST_F(DojoWndTest, AfterADojoStageThatRaisedTheRankTheMapShowsTheOldRankUntilTheRankUpHasClosed)
{
    ASSERT_NO_FATAL_FAILURE(startDojo());
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":5,"dojoLevelStepCount":5})"));
    // The step count 2 already belongs to rank 6. Set against the old rank's need it would leave 7
    // - 2 = 5 plays, so the map must not mix the two and shows 1 until the rank-up is done.
    ASSERT_NO_FATAL_FAILURE(replyStageResult(R"({"preDojoLevel":5,"nowDojoLevel":6,"dojoLevelStepCount":2})"));
    // Opened with 110 the map brings up the stage's result dialog, which the rank-up has to wait
    // for.
    DojoWnd* map = openDojo(110);
    ASSERT_NE(map, nullptr);
    AnimationPlayer* menu = map->getMapPlayer();
    EXPECT_EQ(rankShown(menu), 5);
    EXPECT_EQ(playsShown(menu), 1);

    // The stage's result dialog closes: the rank-up opens with the old rank.
    ResultDialog* result = nullptr;
    // The result dialog is searched for in the whole scene, the rank-up below only in front of the
    // map.
    ASSERT_TRUE(stepUntil([&] { return (result = shown<ResultDialog>()) != nullptr; }));
    answer(result, ResultDialog::RESULT_CLOSE);
    DojoRankupDialog* rankUp = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (rankUp = front<DojoRankupDialog>(map)) != nullptr; }));
    EXPECT_EQ(rankUp->getPreDojoLevel(), 5);
    EXPECT_EQ(rankUp->getAfterDojoLevel(), 6);
    AnimationPlayer* card = rankUp->getMainPlayer();
    EXPECT_EQ(number(card, "num_set_dojo_rank"), 5);
    // Stops one frame short of the switch to catch the old number still standing. The switch falls
    // inside the opening, which ends at frame 40, so the dialog need not be open fully for it.
    ASSERT_TRUE(stepUntil([card] { return card->getFrameNo() >= DojoRankupDialog::SWITCH_FRAME - 1; }));
    EXPECT_EQ(number(card, "num_set_dojo_rank"), 5) << "not before frame 35";
    ASSERT_TRUE(stepUntil([rankUp] { return rankUp->isSwitched(); }));
    EXPECT_GE(card->getFrameNo(), DojoRankupDialog::SWITCH_FRAME);
    EXPECT_EQ(number(card, "num_set_dojo_rank"), 6);
    EXPECT_EQ(rankShown(menu), 5) << "the map waits for the dialog";

    answer(rankUp, E_RESULT_OK);
    // Closing the dialog makes the new rank the previous one too. With both equal there is no
    // rank-up left to show, and the map can move on to rank 6.
    EXPECT_EQ(DojoInfo::getInstance()->getPreDojoLevel(), 6);
    EXPECT_FALSE(DojoInfo::getInstance()->isRankUp());
    EXPECT_EQ(rankShown(menu), 6);
    // Rank 7 needs 8 plays and 2 are made, so 6 are left.
    EXPECT_EQ(playsShown(menu), playsOf(7) - 2);
    EXPECT_EQ(rewardShown(menu), 0) << "rank 7 has no reward row";
}

TEST_F(DojoWndTest, AfterADojoStageThatNamedNoPreviousRankTheMapShowsTheNewRankAndItsPlaysAtOnce)
{
    struct Case
    {
        const char* reply;
        int rank;
        int steps;
    };
    // The previous rank is left out in one reply and -1 in the other, and both must count as
    // unknown. Rank 1 with 1 step leaves 3 - 1 = 2 plays, rank 3 with 2 steps leaves 5 - 2 = 3.
    const Case cases[] = {
        {R"({"nowDojoLevel":1,"dojoLevelStepCount":1})", 1, 1},
        {R"({"preDojoLevel":-1,"nowDojoLevel":3,"dojoLevelStepCount":2})", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_NO_FATAL_FAILURE(startDojo());
        // Puts the rank back to none, so the second case does not start from the rank the first
        // one reached.
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":-1})"));
        ASSERT_NO_FATAL_FAILURE(replyStageResult(c.reply));
        DojoWnd* map = openDojo(110);
        ASSERT_NE(map, nullptr);
        // Takes the window as an argument because the same checks run again on the map that is
        // built later.
        const auto showsNewRank = [&c](DojoWnd* shown) {
            AnimationPlayer* menu = shown->getMapPlayer();
            EXPECT_EQ(rankShown(menu), c.rank);
            EXPECT_EQ(playsShown(menu), playsOf(c.rank + 1) - c.steps);
            EXPECT_EQ(rewardShown(menu), (c.rank + 1) * 100);
        };
        showsNewRank(map);

        ResultDialog* result = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (result = shown<ResultDialog>()) != nullptr; }));
        answer(result, ResultDialog::RESULT_CLOSE);
        // A dialog that must not come cannot be waited for, so it gets ten frames in which to
        // appear.
        et::stepFrames(10);
        EXPECT_EQ(front<DojoRankupDialog>(map), nullptr) << "no change to animate";
        showsNewRank(map);

        // The map scene builds the map again: still the new rank.
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
        map = openDojo();
        ASSERT_NE(map, nullptr);
        showsNewRank(map);
        map->removeFromParent();
        wnd = nullptr;
        ASSERT_TRUE(stepUntilIdle());
    }
}

TEST_F(DojoWndTest, ARankUpEventWithoutAKnownChangedRankOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(startDojo());
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":4})"));
    DojoWnd* map = openDojo();
    ASSERT_NE(map, nullptr);
    // -1 is an unknown previous rank and 4 equals the current one. The event is sent by hand, so
    // the window itself has to refuse both.
    for (int previous : {-1, 4}) {
        SCOPED_TRACE(previous);
        DojoInfo::getInstance()->setPreDojoLevel(previous);
        EventManager::dispatch(EventName::EVENT_DOJO_RANK_UP);
        et::stepFrames(2);
        EXPECT_EQ(front<DojoRankupDialog>(map), nullptr);
    }
}

TEST_F(DojoWndTest, ASeasonResultShowsItsCertificateThenItsRewardAndIsShownOnce)
{
    // The second pass has a reward row with commodity 0, which counts as no reward: the
    // certificate still comes, the reward dialog does not.
    for (int commodity : {502, 0}) {
        SCOPED_TRACE(commodity);
        ASSERT_NO_FATAL_FAILURE(startDojo());
        // The result is of "dojo6", the season before the running "dojo7". It is sent anew in each
        // pass because showing it uses it up.
        ASSERT_NO_FATAL_FAILURE(replyDojoInfo(
            R"({"dojoLevel":3,"dojoLevelResultList":[{"eventId":"dojo6","dojoLevel":45,"userName":"me","pictureId":2,)"
            R"("titleId":0,"rank":12,"dojoLevelRankingRewardList":[{"commodityId":)" +
            std::to_string(commodity) + R"(,"amount":30,"paramId":0}]}]})"));
        DojoInfo::getInstance()->setDojoResultNoticeFlag(1);
        const std::string picture = dir.file(DojoRecordDialog::IMAGE_FILE);
        // A picture left by an earlier pass would satisfy the check below, so it is removed before
        // the window opens. The sounds are cleared for the same reason: the first effect must be
        // this window's.
        std::filesystem::remove(picture);
        sounds->clear();
        DojoWnd* map = openDojo();
        ASSERT_NE(map, nullptr);
        DojoRecordDialog* certificate = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (certificate = front<DojoRecordDialog>(map)) != nullptr; }));
        // The certificate shows the dojo level 45, while the reward dialog below carries 12, the
        // "rank" field of the same result.
        EXPECT_EQ(certificate->getRank(), 45);
        EXPECT_TRUE(std::filesystem::exists(picture)) << "written while the certificate is built";
        EXPECT_EQ(sounds->effects().front(), 156);
        answer(certificate, E_RESULT_CANCEL);
        EXPECT_EQ(DojoInfo::getInstance()->getDojoResultNoticeFlag(), 0);
        EXPECT_FALSE(DojoInfo::getInstance()->getDojoSeasonFinishResult().flag) << "shown once";
        // Closing the certificate is what opens the reward, so it is looked for only after that
        // answer.
        DojoGetRewardDialog* reward = front<DojoGetRewardDialog>(map);
        EXPECT_EQ(reward != nullptr, commodity != 0);
        if (reward) {
            EXPECT_EQ(reward->getResult().rank, 12);
            answer(reward, E_RESULT_CANCEL);
        }
        map->removeFromParent();
        wnd = nullptr;
        // A map built again shows nothing more.
        DojoWnd* again = openDojo();
        ASSERT_NE(again, nullptr);
        et::stepFrames(3);
        EXPECT_EQ(front<DojoRecordDialog>(again), nullptr);
        again->removeFromParent();
        wnd = nullptr;
    }
}

TEST_F(DojoWndTest, TheButtonsOpenTheirDialogsAndTheNormalMapButtonLeavesWith401)
{
    ASSERT_NO_FATAL_FAILURE(startDojo());
    // One past record is needed here, since the certificate button stays hidden without any.
    ASSERT_NO_FATAL_FAILURE(
        replyDojoInfo(R"({"dojoLevel":3,"dojoLevelRecordList":[)" + recordRow("dojo6", 4, 100) + "]}"));
    DojoWnd* map = openDojo();
    ASSERT_NE(map, nullptr);
    struct Case
    {
        const char* part;
        bool footer;
        // A function rather than a pointer, because the dialog exists only after the tap and is
        // asked for again on each step.
        std::function<BaseWnd*()> opened;
    };
    // The character and the info button lead to the same dialog. The stage info is looked up in
    // the whole scene instead of in front of the map.
    const Case cases[] = {
        {"button_footer_dojorank", true, [map] { return front<DojoRankingDialog>(map); }},
        {"button_dojo_reward", false, [map] { return front<DojoRankRewardDialog>(map); }},
        {"button_dummy_pomugami", false, [map] { return front<DojoTutorialPageDialog>(map); }},
        {"button_common_info", false, [map] { return front<DojoTutorialPageDialog>(map); }},
        {"button_dojo_past-certificate", false, [map] { return front<DojoRecordlistDialog>(map); }},
        {"button_dojo_stage", false, [this] { return shown<DojoStageInfoDialog>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The dialog of the case before may still be closing, and a tap sent too early would be
        // lost.
        ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
        AnimationPlayer* player = c.footer ? map->getFooterPlayer() : map->getMapPlayer();
        ASSERT_TRUE(visible(player, c.part));
        tap(player, c.part);
        BaseWnd* dialog = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (dialog = c.opened()) != nullptr; }));
        answer(dialog, E_RESULT_CANCEL);
    }
    EXPECT_TRUE(AnimationResourceManager::getInstance()->isDataKeyExists("ui_menu_option")) << "the help's file";
    ASSERT_TRUE(stepUntil([map] { return map->isTapable(); }));
    // Comes last because this button closes the window. The list comparison also makes sure that
    // 401 is the single close code.
    tap(map->getMapPlayer(), "button_normalmap");
    ASSERT_TRUE(stepUntil([this] { return !closeCodes.empty(); }));
    EXPECT_EQ(closeCodes, std::vector<EResultCode>{static_cast<EResultCode>(401)});
}

class DojoTutorialTest : public DojoWndTest
{
  protected:
    // The flag must be set in the constructor, which runs before SetUp. SetUp reads it to log
    // tutorial 601 as completed, so changing it in the test body would be too late.
    DojoTutorialTest() { dojoTutorialCompleted = false; }
};

TEST_F(DojoTutorialTest, TheDojoTutorialStartsWhenTheDojoIsOpenToMe)
{
    std::vector<int> started;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The listener collects the id of every tutorial that starts, which lets the end of the test
    // check both the number of starts and their ids.
    engine::EventListenerCustom* listener =
        events->addCustomEventListener("event_TutorialStart", [&](engine::EventCustom* event) {
            started.push_back(static_cast<const engine::Value*>(event->getUserData())->asInt());
        });
    // The event is running but the stages are not cleared, so the first map opens with the dojo
    // still closed to the player.
    ASSERT_NO_FATAL_FAILURE(startDojo(false));
    ASSERT_NE(openDojo(), nullptr);
    EXPECT_TRUE(started.empty()) << "not before the dojo opens to me";
    wnd->removeFromParent();
    ASSERT_NO_FATAL_FAILURE(startDojo(true));
    ASSERT_NE(openDojo(), nullptr);
    // The listener writes to a local vector by reference, so it has to go before the test returns.
    events->removeEventListener(listener);
    EXPECT_EQ(started, std::vector<int>{601});
}

} // namespace
