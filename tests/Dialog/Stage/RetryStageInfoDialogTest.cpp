/*
 * Tests the stage info dialogs shown when a stage is restarted from within a play, for each kind
 * of map. The fixture sets up a play in progress, and each test then picks the map kind and last
 * stage, since the dialogs take their stage from there and not from an argument. Tapping play
 * sends two requests in turn, the report of the abandoned play and then the new play, and the
 * server's scripted result code decides whether the second one goes out. Tests that loop clear the
 * server's records and the dialog layer between passes.
 */
#include "StageDialogFixture.h"

#include "Dialog/Stage/CraftRetryStageInfoDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/FestRetryStageInfoDialog.h"
#include "Dialog/Stage/RetryStageInfoDialog.h"
#include "Dialog/Stage/SugorokuRetryStageInfoDialog.h"
#include "Dialog/Stage/TrialRetryStageInfoDialog.h"

#include <functional>

namespace stagetest {
namespace {

class RetryStageInfoDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        // A play of stage 2 is in progress on the normal map.
        manager->getStageInfo()->setStagePlaySeq(77);
        manager->getGameData()->gameStartInit(2);
        // The last stage is stored under a map kind, so a test for another kind has to set its own
        // before creating the dialog.
        manager->getGameData()->setLastStageId(MapInfo::NORMAL, 2);
    }
    RetryStageInfoDialog* openRetry()
    {
        RetryStageInfoDialog* dialog = RetryStageInfoDialog::create();
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
};

TEST_F(RetryStageInfoDialogTest, EveryVariantShowsThePlaysLastStageOfItsMapKindAsARestart)
{
    struct Case
    {
        MapInfo::EMapType map;
        std::function<StageInfoDialog*()> create;
        std::function<bool(StageInfoDialog*)> mode;
    };
    // Each row pairs a map kind with the dialog made for it and the mode it must report. The trial
    // variant has no kind of its own in this table: it runs on NORMAL and is told apart by its
    // mode.
    const std::vector<Case> cases = {
        {MapInfo::NORMAL, [] { return RetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return !d->isFestMode() && !d->isCraftMode() && !d->isSugorokuMode(); }},
        {MapInfo::FEST, [] { return FestRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isFestMode(); }},
        {MapInfo::CRAFT, [] { return CraftRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isCraftMode(); }},
        {MapInfo::NORMAL, [] { return TrialRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isTrialMode(); }},
        {MapInfo::SUGOROKU, [] { return SugorokuRetryStageInfoDialog::create(); },
         [](StageInfoDialog* d) { return d->isSugorokuMode(); }},
    };
    for (const Case& c : cases) {
        manager->getGameData()->setLastMapType(c.map);
        // Stage 3 differs from the stage 2 left by SetUp, so a dialog that picked up the earlier
        // value would fail the check.
        manager->getGameData()->setLastStageId(c.map, 3);
        // Created but not opened, so the reference held here ends the dialog with the pass.
        engine::RefPtr<StageInfoDialog> dialog(c.create());
        ASSERT_NE(dialog.get(), nullptr) << c.map;
        EXPECT_EQ(dialog->getStageId(), 3) << c.map;
        EXPECT_TRUE(dialog->isSendResultRetry()) << c.map;
        EXPECT_TRUE(c.mode(dialog.get())) << c.map;
    }
}

TEST_F(RetryStageInfoDialogTest, ClosingInsideThePuzzleKeepsTheAnimationFilesThePuzzleUses)
{
    // Stage 1's second mission is gimmick 201: both dialogs load its file.
    pomutest::writeUiProject(dir.file("gi/gi_00201.ssbp"),
                             {pomutest::UiPack("gi_00201", {}, {pomutest::UiAnime("stand")})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    // Replaces the stage 2 of SetUp, as stage 1 is the one with the gimmick mission.
    manager->getGameData()->setLastStageId(MapInfo::NORMAL, 1);

    RetryStageInfoDialog* retry = openRetry();
    ASSERT_NE(retry, nullptr);
    // Confirms that the file was loaded at all; otherwise the check after closing would have
    // nothing to say about keeping it.
    ASSERT_NE(resources->getEntry("gi_00201"), nullptr) << "the dialog shows the mission's gimmick";
    answer(retry, E_RESULT_CANCEL);
    // Lets go of the fixture's reference to the dialog and steps two frames, so that any cleanup
    // tied to its end has run before the resources are looked at.
    held = nullptr;
    et::stepFrames(2);
    EXPECT_NE(resources->getEntry("gi_00201"), nullptr) << "the puzzle still draws it";

    // The counterpart: the same stage and the same file, but opened as the map's dialog, which has
    // to unload it. It also shows that the entry can go away, so the check above is not met by
    // chance.
    StageInfoDialog* onMap = StageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(onMap));
    answer(onMap, E_RESULT_CANCEL);
    held = nullptr;
    et::stepFrames(2);
    EXPECT_EQ(resources->getEntry("gi_00201"), nullptr) << "the map's dialog unloads what it loaded";
}

// The restart's play button first reports the abandoned play (type 3, its play sequence); a refusal of that report
// stops the new play with the refusal's own way out, an accepted report goes on to the new play.
TEST_F(RetryStageInfoDialogTest, TheRestartReportsTheAbandonedPlayAndOnlyARefusalStopsTheNewOne)
{
    const char* const RESULT = "/stagePlay/stagePlayResult";
    const char* const PLAY = "/stagePlay/stagePlay";
    struct Case
    {
        int resultCode; // 0: accepted
        bool newPlay;
        const char* why;
    };
    // On the normal map the event's end is the one refusal the report lets through to the dialog.
    const Case cases[] = {
        {0, true, "accepted: the new play is asked for"},
        {10902, false, "the event ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The request counts start from zero in each pass, which is why the waits below can ask
        // for exactly one.
        server.clearRecords();
        server.on(RESULT, pomuserver::Reply("{}", c.resultCode));
        // Stage 1 is no hard stage: its play button is the plain one.
        manager->getGameData()->setLastStageId(MapInfo::NORMAL, 1);
        manager->getStageInfo()->setStagePlaySeq(77);
        RetryStageInfoDialog* dialog = openRetry();
        ASSERT_NE(dialog, nullptr);
        tap(dialog->getMainPlayer(), "button_all_play_1");
        // Looked at right after the tap, before the test waits for the report to be handled; a
        // second tap here could otherwise send the report twice.
        EXPECT_FALSE(dialog->isTapable()) << "untappable while the report is out";
        ASSERT_TRUE(stepUntil([&] { return server.handledCount(RESULT) == 1; }));
        const rapidjson::Document body = lastBody(RESULT);
        EXPECT_EQ(body["playResultType"].GetInt(), 3);
        EXPECT_EQ(body["stagePlaySeq"].GetInt(), 77);
        EXPECT_EQ(body["stageId"].GetInt(), 1);
        if (c.newPlay) {
            ASSERT_TRUE(stepUntil([&] { return server.handledCount(PLAY) == 1; }));
            ASSERT_TRUE(waitClosed(dialog));
            EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_PLAY);
        } else {
            // A refusal may leave the dialog usable again, closing, or already off the layer, and
            // the test accepts any of these as the end of the exchange.
            ASSERT_TRUE(stepUntil([&] { return dialog->isTapable() || dialog->isClosing() || dialog->getParent() == nullptr; }));
            et::stepFrames(30);
            // Counts requests received and not just those handled, after 30 more frames, so a new
            // play that was sent late would also be noticed.
            EXPECT_EQ(server.requestCount(PLAY), 0u) << "no new play after a refused report";
        }
        // Whatever the refusal opened is left behind for the next case.
        engine::RefPtr<RetryStageInfoDialog> keep(dialog);
        if (dialog->getParent() != nullptr && !dialog->isClosing())
            answer(dialog, E_RESULT_CANCEL);
        held = nullptr;
        // The children are copied first because removeFromParent changes the list that would
        // otherwise be walked.
        for (engine::Node* child : std::vector<engine::Node*>(dialogLayer->getChildren().begin(), dialogLayer->getChildren().end()))
            child->removeFromParent();
        et::stepFrames(2);
    }
}

// On the festival map the report's refusals are the festival's own: the ban and the term's end each show
// their message instead of starting the new play.
TEST_F(RetryStageInfoDialogTest, AFestivalRestartRefusedByTheBanOrTheTermsEndShowsItsMessageAndNoNewPlay)
{
    const char* const RESULT = "/eventFes/fesStagePlayResult";
    const char* const PLAY = "/eventFes/fesStagePlay";
    struct Case
    {
        int resultCode;
        const char* title;
    };
    // Two different codes lead to the same title for the end of the term, and the ban has its own;
    // each is run as a separate pass.
    const Case cases[] = {
        {12004, "LS_TEXT_FES_BAN"},
        {12002, "LS_TEXT_FEST_TERM_END"},
        {12003, "LS_TEXT_FEST_TERM_END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultCode);
        server.clearRecords();
        server.on(RESULT, pomuserver::Reply("{}", c.resultCode));
        // Kind, event and stage are all set before the dialog is created, as the SetUp play was on
        // the normal map.
        manager->getGameData()->setLastMapType(MapInfo::FEST);
        manager->getGameData()->setLastEventId("fes1");
        manager->getGameData()->setLastStageId(MapInfo::FEST, 1);
        FestRetryStageInfoDialog* dialog = FestRetryStageInfoDialog::create();
        ASSERT_TRUE(open(dialog));
        tap(dialog->getMainPlayer(), "button_all_play_1");
        ASSERT_TRUE(stepUntil([&] { return server.handledCount(RESULT) == 1; }));
        EXPECT_EQ(lastBody(RESULT)["playResultType"].GetInt(), 3);
        ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
        EXPECT_EQ(message()->getTitle(), getLocalizedString(c.title));
        et::stepFrames(30);
        EXPECT_EQ(server.requestCount(PLAY), 0u) << "no new play after a refused report";
        // Keeps the dialog while its layer is emptied, so that the message and the dialog can be
        // removed in any order.
        engine::RefPtr<FestRetryStageInfoDialog> keep(dialog);
        held = nullptr;
        for (engine::Node* child : std::vector<engine::Node*>(dialogLayer->getChildren().begin(), dialogLayer->getChildren().end()))
            child->removeFromParent();
        et::stepFrames(2);
    }
}

// On the board-game map the board game's end refuses the report: its notice shows and no new play starts.
TEST_F(RetryStageInfoDialogTest, ABoardGameRestartRefusedByTheEventsEndShowsItsNoticeAndNoNewPlay)
{
    const char* const RESULT = "/eventSugoroku/sugorokuStagePlayResult";
    const char* const PLAY = "/eventSugoroku/sugorokuStagePlay";
    // This refusal is answered for the board game's own result address, so the test also fails if
    // the report goes to another map's address.
    server.on(RESULT, pomuserver::Reply("{}", 17001));
    manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
    manager->getGameData()->setLastEventId("sugo1");
    manager->getGameData()->setLastStageId(MapInfo::SUGOROKU, 1);
    SugorokuRetryStageInfoDialog* dialog = SugorokuRetryStageInfoDialog::create();
    ASSERT_TRUE(open(dialog));
    tap(dialog->getMainPlayer(), "button_all_play_1");
    ASSERT_TRUE(stepUntil([&] { return server.handledCount(RESULT) == 1; }));
    EXPECT_EQ(lastBody(RESULT)["playResultType"].GetInt(), 3);
    // The notice appears some frames after the reply, so the search is a lambda that looks through
    // the layer anew on each step and gives null until one is there.
    auto notice = [this]() -> EventEndDialog* {
        for (engine::Node* child : dialogLayer->getChildren())
            if (auto* end = dynamic_cast<EventEndDialog*>(child))
                return end;
        return nullptr;
    };
    ASSERT_TRUE(stepUntil([&] { return notice() != nullptr; })) << "the event's end notice";
    // The notice alone does not prove that the restart was stopped, so further frames pass before
    // the new play's requests are counted.
    et::stepFrames(30);
    EXPECT_EQ(server.requestCount(PLAY), 0u) << "no new play after a refused report";
}

} // namespace
} // namespace stagetest
