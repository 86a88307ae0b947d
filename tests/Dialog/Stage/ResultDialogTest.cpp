/*
 * Plays a stage to a chosen score, opens the result dialog with a creation code and checks which
 * animations run, which events they send, what the digits show and with which code the dialog
 * closes. The usual order is flags, rewards and server replies first, then play(), then
 * openResult(), because the dialog is judged on the state it finds when it is made. Listeners on
 * the fixture's event manager feed ends and rewards, which the tests step on. Further tests cover
 * the two dialogs that can appear over the result, the high-score notice and the report.
 */
#include "StageDialogFixture.h"

#include "App/EStagePlayResultType.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/StageInfo.h"
#include "Dialog/Stage/OvertakeHighScoreDialog.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/ResultReportDialog.h"
#include "Game/Pomu/ScoreCount.h"

#include <filesystem>

namespace stagetest {
namespace {

// Stage 1's star scores are 100, 200 and 300; its ranking reply comes from the fixture's server.
constexpr int STAGE = 1;

class ResultDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        // Drops any copy already loaded under this name, so that the layout written next is the
        // one the dialogs get.
        ss::ResourceManager::getInstance()->removeData("ui_menu_stage_01_normal");
        writeLenientFile(
            "ui_menu_stage_01_normal",
            {{"anm_dlg_result", {"dlg_result_clear", "dlg_result_failed_renewal"}, {"dlg_clear", "dlg_failed_renewal"}},
             {"anm_dlg_result_dojo", {"dlg_result_clear_dojo", "dlg_result_failed_dojo"}, {"dlg_clear", "dlg_failed"}},
             {"result_pomugami",
              {"clear_change_1", "clear_change_2", "clear_change_3", "clear_change_3_ev", "clear_wait1", "clear_wait2",
               "clear_wait3", "clear_wait3_ev", "clear_change_4_high", "clear_change_4_high_ev", "clear_wait4_high",
               "clear_change_4_rainbow", "clear_wait4_rainbow", "failed_wait"},
              {}},
             {"result_trial", {"clear_wait_trial", "failed_wait"}, {}},
             {"anm_dlg_result_report", {"dlg_result_report"}, {"dlg_stage_result_report"}}});
        writeLenientFile("ui_rendition", {{"anm_overtake_high-score", {"overtake_high-score"},
                                           {"badge_share_gift_badge_share_coin_2", "set_user_score_own"}}});
        // The animation chain reports its end by event, so the tests wait on this count instead of
        // on a fixed number of frames. Both lambdas use the fixture through this.
        events.addListener(EventName::EVENT_END_RESULT_DIALOG_ANIMATION, [this](engine::EventCustom*) { ++ends; });
        events.addGetRewardEventListener([this](bool clear) { rewards.push_back(clear); });
    }
    void TearDown() override
    {
        // These flags and the reward list sit in the shared manager and decide what a result
        // dialog shows or opens, so they are put back before the next test.
        manager->getNoticeInfo()->setHiScoreUpdateFlag(false);
        manager->getScoreCount()->setScoreReportFlag(false);
        manager->getStageInfo()->clearStageRewardList();
        StageDialogTest::TearDown();
    }

    /// A play of the stage with the score.
    void play(int score, MapInfo::EMapType kind = MapInfo::NORMAL)
    {
        // The order matters: the kind is chosen, gameStartInit begins the play, and the score is
        // then added to that play. A test that needs another kind after this call has to set it
        // again, since the default argument writes NORMAL.
        manager->getGameData()->setLastMapType(kind);
        manager->getGameData()->gameStartInit(STAGE);
        manager->getGameData()->addScore(score);
    }
    ResultDialog* openResult(int code)
    {
        // Codes arrive as plain integers and are cast here. EXPECT is used because a gtest ASSERT
        // cannot stand in a function that returns a value, so the pointer comes back even when
        // opening failed.
        ResultDialog* dialog = ResultDialog::createWithCode(static_cast<ECreateCode>(code));
        EXPECT_TRUE(open(dialog));
        return dialog;
    }

    EventManager events;
    // How many end events have arrived; tests that loop over several plays set it back to 0 before
    // each one.
    int ends = 0;
    // One entry for each reward event, in order of arrival, holding whether it was sent as a
    // clear.
    std::vector<bool> rewards;
};

TEST_F(ResultDialogTest, TheClearChainFollowsTheStarsAndEndsWithItsEvent)
{
    struct Case
    {
        int score;
        std::vector<std::string> chain;
    };
    // The chain climbs one change step per star reached and rests in the matching wait. With 200
    // it runs change 1 and change 2, then wait 2. A score of 50 is below the first star's 100, yet
    // a clear still plays change 1 and wait 1.
    const Case cases[] = {
        {50, {"result_pomugami/clear_change_1", "result_pomugami/clear_wait1"}},
        {200, {"result_pomugami/clear_change_1", "result_pomugami/clear_change_2", "result_pomugami/clear_wait2"}},
        {300,
         {"result_pomugami/clear_change_1", "result_pomugami/clear_change_2", "result_pomugami/clear_change_3",
          "result_pomugami/clear_wait3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Without this reset the wait below would be met at once by the previous pass's event.
        ends = 0;
        play(c.score);
        ResultDialog* dialog = openResult(104);
        ASSERT_TRUE(stepUntil([&] { return ends > 0; }));
        EXPECT_EQ(dialog->getPlayedAnimations(), c.chain);
        // The wait stops at any count above zero, so this line is what catches an event sent
        // twice.
        EXPECT_EQ(ends, 1);
        dialog->close(ResultDialog::RESULT_CLOSE);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(ResultDialogTest, OnAnEventMapTheThirdStarTakesTheEventLook)
{
    // The reply is registered before the dialog opens, so a ranking request made on opening finds
    // its answer.
    server.on("/event/eventStageScoreRanking", pomuserver::Reply(R"({"worldRank": 7})"));
    manager->getGameData()->setLastEventId("ev1");
    // The rule of stage 1's star scores, played on the event map.
    play(300);
    // Set after play(), which has just written NORMAL as the last kind.
    manager->getGameData()->setLastMapType(MapInfo::EVENT);
    manager->getGameData()->setLastStageId(STAGE);
    ResultDialog* dialog = openResult(101);
    ASSERT_TRUE(stepUntil([&] { return ends > 0; }));
    // A score of 300 reaches all three stars, and the event names appear from the third step on:
    // the first two changes are the same as on a normal map.
    EXPECT_EQ(dialog->getPlayedAnimations(),
              (std::vector<std::string>{"result_pomugami/clear_change_1", "result_pomugami/clear_change_2",
                                        "result_pomugami/clear_change_3_ev", "result_pomugami/clear_wait3_ev"}));
}

TEST_F(ResultDialogTest, TheFestivalChainCountsTheBonusGaugeUpFrom480BelowAndSendsNoEndEvent)
{
    ss::ResourceManager::getInstance()->removeData("ui_menu_stage_02_fes");
    writeLenientFile("ui_menu_stage_02_fes",
                     {{"anm_dlg_result_fes", {"dlg_result_clear", "dlg_result_failed_renewal"}, {"dlg_clear_fes"}},
                      {"result_pomugami_fes", {"clear_change_1", "clear_change_2", "clear_change_3", "clear_wait1",
                                               "clear_wait2", "clear_wait3", "failed_wait"}, {}}});
    rapidjson::Document bonus;
    // The check date is NOW, joined into the text at run time because the raw string cannot hold
    // it.
    bonus.Parse((R"({"scoreBonusPoint": 1000, "scoreBonusPointCheckDate": )" + std::to_string(NOW) + "}").c_str());
    manager->getEventInfo()->updateFestScoreBalloonBonus(bonus);
    manager->getGameData()->setLastEventId("fes1");
    play(200, MapInfo::FEST);
    ResultDialog* dialog = openResult(101);
    // Read straight after opening, before the count has moved: 1000 - 480 = 520.
    EXPECT_EQ(dialog->getFestBonusShown(), 1000 - 480);
    // This chain sends no end event to wait for, so its progress is measured by the number of
    // animations played: two changes and one wait for 200 points.
    ASSERT_TRUE(stepUntil([&] { return dialog->getPlayedAnimations().size() == 3; }));
    EXPECT_EQ(dialog->getPlayedAnimations(),
              (std::vector<std::string>{"result_pomugami_fes/clear_change_1", "result_pomugami_fes/clear_change_2",
                                        "result_pomugami_fes/clear_wait2"}));
    ASSERT_TRUE(stepUntil([&] { return dialog->getFestBonusShown() == 1000; }));
    // Extra frames after the gauge has reached 1000, so that a late end event would still be
    // counted.
    et::stepFrames(90);
    EXPECT_EQ(ends, 0) << "the festival chain dispatches no end event";
}

TEST_F(ResultDialogTest, ANewHighScoreShowsItsNoticeBeforeTheChainEnds)
{
    // The flag is raised before the dialog is made, and that alone sets this run apart from a
    // plain 300-point clear.
    manager->getNoticeInfo()->setHiScoreUpdateFlag(true);
    play(300);
    ResultDialog* dialog = openResult(101);
    ASSERT_TRUE(stepUntil([&] { return front<OvertakeHighScoreDialog>(dialogLayer) != nullptr; }));
    // The notice is left open for these frames to show that the chain does not run on behind it;
    // the answer below is what lets it finish.
    et::stepFrames(30);
    EXPECT_EQ(ends, 0) << "the chain waits for the notice";
    answer(front<OvertakeHighScoreDialog>(dialogLayer), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return ends == 1; }));
    EXPECT_EQ(dialog->getPlayedAnimations().back(), "result_pomugami/clear_wait3");
}

TEST_F(ResultDialogTest, AHighScoreNoticeThatCannotOpenLetsTheChainEndWithItsButtons)
{
    // The notice's file is gone: the notice is made, but without its animation it never opens.
    ss::ResourceManager::getInstance()->removeData("ui_rendition");
    std::filesystem::remove(dir.file("ui/ui_rendition.ssbp"));
    manager->getNoticeInfo()->setHiScoreUpdateFlag(true);
    play(300);
    // Lenient mode is off just for the stretch in which the dialog looks for the missing file.
    ss::setLenientMode(false);
    ResultDialog* dialog = openResult(101);
    // The outcome is stored and not asserted here, because a failing ASSERT returns from the test
    // at once and would leave lenient mode off for the tests that follow.
    const bool ended = stepUntil([&] { return ends == 1; });
    ss::setLenientMode(true);
    ASSERT_TRUE(ended) << "the chain ends without the notice";
    EXPECT_EQ(front<OvertakeHighScoreDialog>(dialogLayer), nullptr);
    // Emptied so that the last code can come from nothing but the retry tap.
    codes.clear();
    tap(dialog->getMainPlayer(), "result_retry");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), ResultDialog::RESULT_RETRY) << "the result buttons take taps";
}

TEST_F(ResultDialogTest, TheHighScoreNoticeShowsMyScoreAndAShareGiftOf50)
{
    play(300);
    engine::RefPtr<OvertakeHighScoreDialog> notice(OvertakeHighScoreDialog::create());
    ASSERT_TRUE(notice);
    AnimationPlayer* badge = notice->getMainPlayer()->playerOfPart("badge_share_gift_badge_share_coin_2");
    EXPECT_EQ(shownNumber(badge, "num_set_right_num_2digit_1"), 50);
    // The gift of 50 belongs in the two-digit part, so the three-digit part has to stay hidden or
    // two numbers would show.
    EXPECT_FALSE(visible(badge, "num_set_right_num_3digit_1"));
}

TEST_F(ResultDialogTest, TheEarningsShowCloversAndCoinsUpTo999)
{
    play(300);
    manager->getStageInfo()->addStageReward(101, 3);
    // 1200 does not fit three digits and is expected to be capped at 999, whereas the 3 added
    // above shows unchanged.
    manager->getStageInfo()->addStageReward(511, 1200);
    ResultDialog* dialog = openResult(101);
    AnimationPlayer* layout = dialog->getLayout();
    EXPECT_EQ(shownNumber(layout, "num_3digit_2"), 3);
    EXPECT_EQ(shownNumber(layout, "num_3digit"), 999);
    EXPECT_EQ(shownNumber(layout, "num_9digit"), 300);
}

TEST_F(ResultDialogTest, AFailureEndsItsAnimationAfterASecondAndNeverCountsAsAClear)
{
    struct Case
    {
        MapInfo::EMapType kind;
        int code;
    };
    for (const Case c : {Case{MapInfo::NORMAL, 103}, Case{MapInfo::DOJO, 111}}) {
        SCOPED_TRACE(c.code);
        ends = 0;
        rewards.clear();
        // 10 points stay below the first star's 100.
        play(10, c.kind);
        ResultDialog* dialog = openResult(c.code);
        EXPECT_FALSE(dialog->isCleared());
        ASSERT_TRUE(stepUntil([&] { return !rewards.empty(); }));
        // Comparing the whole vector checks two things at once: exactly one event has arrived so
        // far, and it said false.
        EXPECT_EQ(rewards, std::vector<bool>{false}) << "a failure is never shown as a clear";
        // The end event is required of the normal map alone; for the dojo the test does not wait
        // for one.
        if (c.kind == MapInfo::NORMAL) {
            ASSERT_TRUE(stepUntil([&] { return ends == 1; }));
        }
        codes.clear();
        tap(dialog->getMainPlayer(), "result_retry");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes.back(), ResultDialog::RESULT_RETRY);
    }
}

TEST_F(ResultDialogTest, TheStageResultReplyFeedsTheEarningsTheHighScoreNoticeAndTheReport)
{
    play(300);
    server.on("/stagePlay/stagePlayResult",
              pomuserver::Reply(R"({"hiScoreUpdateFlg": 1, "scoreReportFlg": 1,
                                    "rewardList": [{"commodityId": 101, "amount": 2}, {"commodityId": 511, "amount": 40}]})"));
    bool answered = false;
    // The request is answered asynchronously, so answered is set by the callback and the test
    // steps until then. The result dialog is opened afterwards, when the reply's flags and rewards
    // are in the manager.
    manager->reqSetPlayStageResult([&answered](HttpData*) { answered = true; }, E_STAGE_PLAY_RESULT_CLEAR);
    ASSERT_TRUE(stepUntil([&] { return answered; }));
    EXPECT_TRUE(manager->getNoticeInfo()->getHiScoreUpdateFlag());
    EXPECT_TRUE(manager->getScoreCount()->getScoreReportFlag());
    ResultDialog* dialog = openResult(101);
    // 2 and 40 are the amounts of the reply's reward list, which shows that they took the whole
    // way from the server to the digits.
    EXPECT_EQ(shownNumber(dialog->getLayout(), "num_3digit_2"), 2);
    EXPECT_EQ(shownNumber(dialog->getLayout(), "num_3digit"), 40);
    // The high-score notice is also flagged but is not answered here, and the report is still
    // expected to appear.
    ASSERT_TRUE(stepUntil([&] { return front<ResultReportDialog>(dialogLayer) != nullptr; }));
}

TEST_F(ResultDialogTest, TheBackKeyReturnsToTheMap)
{
    play(300);
    ResultDialog* dialog = openResult(101);
    // Pressed without waiting for the end event, so the key has to work while the chain may still
    // be running.
    et::pressBack();
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), ResultDialog::RESULT_CLOSE);
}

TEST_F(ResultDialogTest, TheReportOpensByItselfWhenAskedAndItsCollectionButtonClosesBoth)
{
    manager->getScoreCount()->setScoreReportFlag(true);
    play(300);
    ResultDialog* dialog = openResult(101);
    ASSERT_TRUE(visible(dialog->getMainPlayer(), "button_result_report"));
    ASSERT_TRUE(stepUntil([&] { return front<ResultReportDialog>(dialogLayer) != nullptr; }));
    // Showing the report uses the flag up, so the next result dialog will not open it again by
    // itself.
    EXPECT_FALSE(manager->getScoreCount()->getScoreReportFlag()) << "once";
    // Closing takes the report off the layer while the test still has to ask it for its state, so
    // a reference is held.
    engine::RefPtr<ResultReportDialog> report(front<ResultReportDialog>(dialogLayer));
    // The report appears on the layer before it has to accept taps, so the tap waits for it to be
    // ready.
    ASSERT_TRUE(stepUntil([&] { return report->isTapable(); }));
    tap(report->getMainPlayer(), "button_pmlist");
    ASSERT_TRUE(waitClosed(report.get()));
    // The report goes first and the result dialog follows without a tap of its own; the last code
    // is therefore the result dialog's.
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), ResultDialog::RESULT_COLLECTION);
}

TEST_F(ResultDialogTest, WithoutACompanionThereIsNoReport)
{
    setPlayer(R"("coin": 1000, "ruby": 100, "clover": 5, "myPomuIdList": [])");
    // The companions are also cleared directly, so the test does not depend on an empty list in
    // the player data removing those already held.
    me->getMyPomuData().clear();
    play(300);
    ResultDialog* dialog = openResult(101);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_result_report"));
}

TEST_F(ResultDialogTest, TheReportOfAFirstClearLocksItsCollectionButton)
{
    play(300);
    ResultReportDialog* report = ResultReportDialog::createWithFirstClear(true);
    ASSERT_TRUE(open(report));
    tap(report->getMainPlayer(), "button_pmlist");
    // Time for a wrongly accepted tap to start closing the report.
    et::stepFrames(10);
    EXPECT_FALSE(report->isClosing());
}

TEST_F(ResultDialogTest, TheReportMeasuresTheScoreAgainstTheThirdStarAndReachingItSaysSo)
{
    struct Case
    {
        int score;
        float ratio;
        int target;
    };
    // 150 of 300 fills half the gauge and leaves the target at 300. With 450 the ratio stops at
    // 1.0 instead of 1.5, and the target rises to 450.
    for (const Case c : {Case{150, 0.5f, 300}, Case{450, 1.0f, 450}}) {
        SCOPED_TRACE(c.score);
        play(c.score);
        engine::RefPtr<ResultReportDialog> report(ResultReportDialog::createWithFirstClear(false));
        ASSERT_TRUE(report);
        EXPECT_FLOAT_EQ(report->getGaugeRatio(), c.ratio);
        EXPECT_EQ(report->getTargetScore(), c.target) << "a score past the target becomes the rows' measure";
        if (c.ratio >= 1.0f) {
            EXPECT_EQ(report->getShownComment(), 1);
        }
    }
}

TEST_F(ResultDialogTest, AStageWithoutStarScoresFillsTheReportInsteadOfDividingByZero)
{
    rapidjson::Document noStars;
    // The row names no star scores at all, so there is no third star to divide 120 by; the gauge
    // is expected to be full and the comment to be the one for a target reached.
    noStars.Parse(R"({"masterVersion":"3","masterData":{"MastStage":[
        {"stageId": 9, "stageNumber": 9, "mapId": 1, "moveCount": 20}]}})");
    ASSERT_TRUE(manager->setMaster(noStars));
    // play() is tied to STAGE, so stage 9 is started by hand in the same order.
    manager->getGameData()->gameStartInit(9);
    manager->getGameData()->addScore(120);
    engine::RefPtr<ResultReportDialog> report(ResultReportDialog::createWithFirstClear(false));
    ASSERT_TRUE(report);
    EXPECT_FLOAT_EQ(report->getGaugeRatio(), 1.0f);
    EXPECT_EQ(report->getShownComment(), 1);
}

TEST_F(ResultDialogTest, TheReportRowsPutOtherCharactersFromTheSixthRowAndAlwaysShowTheBoost)
{
    play(300);
    ScoreCount* tally = manager->getScoreCount();
    // Anything play() may have tallied is removed, so the rows come from the three entries below
    // and nothing else.
    tally->clear();
    tally->addPomuScore(3, 100);
    tally->addPomuScore(9, 50);
    tally->addOtherScore(0);
    engine::RefPtr<ResultReportDialog> report(ResultReportDialog::createWithFirstClear(false));
    ASSERT_TRUE(report);
    const std::map<int, int> rows = report->getRowPomuIds();
    // Rows 3 to 5 have no entry in the map: the second character, 9, goes to row 6 and does not
    // move up behind the boost. The boost keeps row 2 although its score is 0.
    EXPECT_EQ(rows, (std::map<int, int>{{1, 3}, {2, 0}, {6, 9}})) << "companion, boost (no other score), then row 6";
}

} // namespace
} // namespace stagetest
