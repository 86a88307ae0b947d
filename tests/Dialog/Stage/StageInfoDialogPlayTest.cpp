/*
 * Drives the play, skip ticket and clear ticket paths of the stage dialogs against a scripted
 * server. A test sets up the player, the map type, the event id and the replies, opens a dialog,
 * triggers the action and then steps frames until the reply has taken effect. What it checks is
 * the request body, the coins and rubies held and reserved, the notice in front, and `codes`,
 * which collects the code a closing dialog hands back. An empty `codes` therefore means that the
 * dialog has not reported a close.
 */
#include "StageDialogFixture.h"

#include "App/PlayerStageData.h"
#include "Data/EventInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/CraftInfo.h"
#include "Dialog/Map/CraftStageInfoDialog.h"
#include "Dialog/Stage/DojoStageInfoDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/FestStageInfoDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Dialog/Sugoroku/SugorokuStageInfoDialog.h"

#include "engine/RefPtr.h"

#include <atomic>

namespace stagetest {
namespace {

// Adds the opening of an ordinary stage and a tap on its play button to the shared fixture. `play`
// taps the ordinary button, so it does not suit hard stages such as stage 2, which show a
// different one.
class StageInfoDialogPlayTest : public StageDialogTest
{
  protected:
    StageInfoDialog* openStage(int stageId)
    {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(stageId);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a pointer. A failed open is thus reported while the test carries
        // on.
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    void play(StageInfoDialog* dialog) { tap(dialog->getMainPlayer(), "button_all_play_1"); }
    static const char* const PLAY;
};

// The path an ordinary stage posts to. Festival, dojo, craft and board game plays go to paths of
// their own, so counts taken on this one do not cover them.
const char* const StageInfoDialogPlayTest::PLAY = "/stagePlay/stagePlay";

TEST_F(StageInfoDialogPlayTest, AnAcceptedPlayCarriesTheItemsPaysTheReservationAndClosesWith251AfterTheMissionChange)
{
    manager->getFreeItemInfo()->addFreeItemData(303, NOW + 3600000);
    StageInfoDialog* dialog = openStage(1);
    AnimationPlayer* layout = dialog->getLayout();
    tap(layout, "button_item_item_a-1_1");
    tap(layout, "button_item_item_a-1_2");
    tap(layout, "button_item_item_a-2_1");
    // Choosing items just reserves their price. The reservation must be in place here, or its fall
    // to 0 further down would prove nothing.
    ASSERT_EQ(me->getReservedCoin(), PRICE_SCORE_UP);
    ASSERT_EQ(me->getReservedRuby(), PRICE_RAINBOW);

    play(dialog);
    EXPECT_FALSE(dialog->isTapable()) << "untappable until the reply is handled";
    ASSERT_TRUE(stepUntil([&] { return server.handledCount(PLAY) == 1; }));
    // A request handled by the server does not mean that the dialog has processed the reply. The
    // reservation returning to 0 is the sign of that, so the purse is read after this second wait.
    ASSERT_TRUE(stepUntil([&] { return me->getReservedCoin() == 0; }));
    EXPECT_EQ(me->getCoin(), 1000 - PRICE_SCORE_UP);
    EXPECT_EQ(me->getRuby(), 100 - PRICE_RAINBOW);
    EXPECT_EQ(me->getReservedRuby(), 0);

    const rapidjson::Document body = lastBody(PLAY);
    EXPECT_EQ(body["stageId"].GetInt(), 1);
    // Paid and free items travel in separate lists: 301, 301 and 302 here, 303 in the next one.
    // The list kept in the stage info joins them again, paid ones first.
    EXPECT_EQ(intList(body, "useCommodityIdList"), (std::vector<int>{301, 301, 302}));
    EXPECT_EQ(intList(body, "freeUseCommodityIdList"), (std::vector<int>{303}));
    EXPECT_TRUE(intList(body, "movieCommodityIdList").empty());
    EXPECT_EQ(body["forcePlayFlg"].GetInt(), 0);
    EXPECT_EQ(manager->getStageInfo()->getUseBeforeItem(), (std::vector<int>{301, 301, 302, 303}));

    // 50 frames to the mission change, then 54 after it: a closing started only then.
    et::stepFrames(45);
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(dialog->isClosing());
    ASSERT_TRUE(waitClosed(dialog));
    // Exactly one code proves that the closing was reported once, and the ASSERT keeps `back()`
    // from being called on an empty vector.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_PLAY);
}

TEST_F(StageInfoDialogPlayTest, TheCoinShortageComesFirstEvenWithTooFewRubiesToo)
{
    setPlayer(R"("coin": 100, "ruby": 0, "clover": 5)");
    StageInfoDialog* dialog = openStage(1);
    tap(dialog->getLayout(), "button_item_item_a-4_1");
    tap(dialog->getLayout(), "button_item_item_a-2_1");
    // Both shortages have to exist at the same time. With just one of them the test would say
    // nothing about which shop goes first.
    ASSERT_GT(me->getReservedCoin(), me->getCoin());
    ASSERT_GT(me->getReservedRuby(), me->getRuby());
    play(dialog);
    // Checked with no frame stepped since the tap: the shortage is found on the client, without
    // asking the server.
    EXPECT_NE(dynamic_cast<CoinShopDialog*>(dialog->getShopDialog()), nullptr);
    EXPECT_EQ(front<RubyShopDialog>(dialog), nullptr);
    // Gives a request sent by mistake time to reach the server before the count is read.
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount(PLAY), 0u);
}

TEST_F(StageInfoDialogPlayTest, WithoutCloversTheCloverShopIsAskedFor)
{
    setPlayer(R"("coin": 1000, "ruby": 100, "clover": 0)");
    StageInfoDialog* dialog = openStage(1);
    // The capture has to exist before the tap, since the event is dispatched during it and is
    // counted right afterwards.
    et::CustomEventCapture events({"event_PlusCloverBtnTapped"});
    play(dialog);
    EXPECT_EQ(events.count("event_PlusCloverBtnTapped"), 1);
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount(PLAY), 0u);
}

TEST_F(StageInfoDialogPlayTest, AMaintenanceChoiceConfirmedWithOkSendsThePlayAgainForced)
{
    // Counts the plays that arrive. It is atomic because the handler may run on a thread other
    // than the test's.
    std::atomic<int> sends{0};
    server.on(PLAY, [&sends](const pomuserver::ReceivedRequest&) {
        // The postfix increment yields the old value: 0 for the first play, which gets the
        // maintenance question, and 1 for the second, which is accepted.
        if (sends++ == 0)
            return pomuserver::Reply(R"({"stageMaintenanceStatus": 2, "stageMaintenanceMessage": "soon"})");
        return pomuserver::Reply(R"({"stagePlaySeq": 78})");
    });
    StageInfoDialog* dialog = openStage(1);
    play(dialog);
    ASSERT_TRUE(stepUntil([&] { return front<CommonDialog>(dialog) != nullptr; }));
    CommonDialog* question = front<CommonDialog>(dialog);
    EXPECT_EQ(question->getMessage(), "soon");
    EXPECT_EQ(question->getType(), CommonDialog::TYPE_OK_CANCEL);
    answer(question, E_RESULT_OK);
    // Waiting for the second request matters, because until then `lastBody` would still return the
    // unforced first one.
    ASSERT_TRUE(stepUntil([&] { return server.handledCount(PLAY) == 2; }));
    EXPECT_EQ(lastBody(PLAY)["forcePlayFlg"].GetInt(), 1);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_PLAY);
}

TEST_F(StageInfoDialogPlayTest, AMaintenanceChoiceCancelledAndAPlainNoticeLeaveTheDialogOpenAndSendNothingMore)
{
    // One maintenance reply: the status the server sends, the kind of dialog it must produce and
    // the button pressed on it.
    struct Case
    {
        int status;
        CommonDialog::TYPE type;
        EResultCode answer;
    };
    // Status 2 asks a question and is cancelled here. Status 1 merely informs, so even E_RESULT_OK
    // on it must not send the play again.
    for (const Case c : {Case{2, CommonDialog::TYPE_OK_CANCEL, E_RESULT_CANCEL}, Case{1, CommonDialog::TYPE_CLOSE, E_RESULT_OK}}) {
        // Without this the second round would find the first round's play in the records and count
        // 2 instead of 1.
        server.clearRecords();
        server.on(PLAY, pomuserver::Reply("{\"stageMaintenanceStatus\": " + std::to_string(c.status) +
                                          ", \"stageMaintenanceMessage\": \"closed\"}"));
        StageInfoDialog* dialog = openStage(1);
        play(dialog);
        ASSERT_TRUE(stepUntil([&] { return front<CommonDialog>(dialog) != nullptr; }));
        EXPECT_EQ(front<CommonDialog>(dialog)->getType(), c.type) << c.status;
        answer(front<CommonDialog>(dialog), c.answer);
        // An accepted play needs about 50 + 54 = 104 frames to close, so 120 frames are enough for
        // a wrong closing to show.
        et::stepFrames(120);
        EXPECT_EQ(server.requestCount(PLAY), 1u) << c.status;
        EXPECT_TRUE(dialog->isTapable()) << c.status;
        EXPECT_FALSE(dialog->isClosing()) << c.status;
        // The dialog stays open by design, so the test closes it itself before the next round
        // opens another.
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(StageInfoDialogPlayTest, AnEndedEventRefusesThePlayAndGivesTheReservationBack)
{
    // The second argument is the result code of the reply. The refusal lies in that code, as the
    // body is an empty object.
    server.on(PLAY, pomuserver::Reply("{}", StageInfoDialog::RESULT_EVENT_END));
    StageInfoDialog* dialog = openStage(1);
    tap(dialog->getLayout(), "button_item_item_a-2_1");
    play(dialog);
    ASSERT_TRUE(stepUntil([&] { return front<EventEndDialog>(dialog) != nullptr; }));
    // A refused play frees the reserved rubies without spending them, so the full 100 remain.
    EXPECT_EQ(me->getReservedRuby(), 0);
    EXPECT_EQ(me->getRuby(), 100);
    answer(front<EventEndDialog>(dialog), E_RESULT_OK);
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_TRUE(codes.empty());
}

TEST_F(StageInfoDialogPlayTest, AFestivalTermEndLeadsToTheMapWithItsMessage)
{
    // Map type and event id are set before the dialog is created, and they make the play go to the
    // festival path.
    manager->getGameData()->setLastMapType(MapInfo::FEST);
    manager->getGameData()->setLastEventId("fes1");
    server.on("/eventFes/fesStagePlay", pomuserver::Reply("{}", StageInfoDialog::RESULT_FEST_TERM_END_2));
    FestStageInfoDialog* dialog = FestStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    EXPECT_EQ(server.requestCount("/stagePlay/stageScoreRanking"), 0u) << "a festival stage shows rank rewards";
    play(dialog);
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }));
    EXPECT_EQ(message()->getTitle(), getLocalizedString("LS_TEXT_FEST_TERM_END"));
    EXPECT_EQ(message()->getMessage(), getLocalizedString("LS_MSG_FEST_TERM_END"));
    // Held, so the next scene cannot be made at its address and pass for it.
    const engine::RefPtr<engine::Scene> before(engine::Director::getInstance()->getRunningScene());
    // Confirming this message replaces the running scene, while `codes` stays empty because no
    // play result is reported.
    answer(message(), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return engine::Director::getInstance()->getRunningScene() != before.get(); }));
    EXPECT_TRUE(codes.empty()) << "never the puzzle";
}

TEST_F(StageInfoDialogPlayTest, ADojoPlaySendsStageZeroAndGoesToThePuzzleWithoutAMissionChange)
{
    constexpr const char* DOJO_PLAY = "/eventDojo/dojoStagePlay";
    constexpr int PLAY_WAIT = StageInfoDialog::PLAY_ACCEPTED_WAIT_FRAMES;
    manager->getGameData()->setLastMapType(MapInfo::DOJO);
    manager->getGameData()->setLastEventId("dojo1");
    server.on(DOJO_PLAY, pomuserver::Reply(R"({"eventStagePlaySeq": 5})"));
    DojoStageInfoDialog* dialog = DojoStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    // The accepted play disables the headers' plus buttons: the 50 frames count from there.
    EventManager events;
    // The flag is raised by the event itself, so the frame count below starts at the acceptance
    // and not at the arrival of the request.
    bool accepted = false;
    events.addListener(EventName::EVENT_PLUS_BTN_DISABLE, [&accepted](engine::EventCustom*) { accepted = true; });
    dialog->onTapPlayButton(1);
    ASSERT_TRUE(stepUntil([&] { return accepted; }));
    EXPECT_EQ(lastBody(DOJO_PLAY)["stageId"].GetInt(), 0);
    // Brackets the wait from both sides. With 50 frames, nothing may close after 48, and after 52
    // the closing must have begun.
    et::stepFrames(PLAY_WAIT - 2);
    EXPECT_FALSE(dialog->isClosing());
    et::stepFrames(4);
    // The closing may already be finished by now, in which case its code stands in `codes`, so
    // either sign counts.
    EXPECT_TRUE(dialog->isClosing() || !codes.empty()) << "no mission change delays it";
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_PLAY);
}

TEST_F(StageInfoDialogPlayTest, ACraftPlayResentAfterTheMaintenanceQuestionAsksTheSlotAgain)
{
    constexpr const char* CRAFT_PLAY = "/eventCraft/craftStagePlay";
    manager->getGameData()->setLastMapType(MapInfo::CRAFT);
    manager->getGameData()->setLastEventId("craft1");
    std::atomic<int> sends{0};
    server.on(CRAFT_PLAY, [&sends](const pomuserver::ReceivedRequest&) {
        if (sends++ == 0)
            return pomuserver::Reply(R"({"stageMaintenanceStatus": 2, "stageMaintenanceMessage": "soon"})");
        return pomuserver::Reply(R"({"eventStagePlaySeq": 6})");
    });
    CraftInfo* craft = manager->getCraftInfo();
    // Slot positions count from 0 while the stage ids sent here count from 1: position 0 sends 1
    // and position 2 sends 3.
    craft->setGimmickSlotPos(0);
    CraftStageInfoDialog* dialog = CraftStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    dialog->onTapPlayButton(1);
    ASSERT_TRUE(stepUntil([&] { return front<CommonDialog>(dialog) != nullptr; }));
    EXPECT_EQ(lastBody(CRAFT_PLAY)["stageId"].GetInt(), 1) << "the item of the first slot";
    // The slot changes while the question is open. A resend that reused the first body would carry
    // stage 1 again, so the 3 below shows that the slot is read anew.
    craft->setGimmickSlotPos(2);
    answer(front<CommonDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(stepUntil([&] { return server.handledCount(CRAFT_PLAY) == 2; }));
    EXPECT_EQ(lastBody(CRAFT_PLAY)["stageId"].GetInt(), 3) << "the slot chosen now";
    EXPECT_EQ(lastBody(CRAFT_PLAY)["forcePlayFlg"].GetInt(), 1);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_PLAY);
}

TEST_F(StageInfoDialogPlayTest, AnEventPlayWithoutAnEventIdReleasesTheDialogAndTellsWhy)
{
    // The map type is set but no event id is, which is the condition under test.
    manager->getGameData()->setLastMapType(MapInfo::FEST);
    FestStageInfoDialog* dialog = FestStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    tap(dialog->getLayout(), "button_item_item_a-2_1");
    play(dialog);
    // The notice is there as soon as the tap returns. The play is refused on the client, and the
    // request count below stays 0.
    EventEndDialog* notice = front<EventEndDialog>(dialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(me->getReservedRuby(), 0);
    answer(notice, E_RESULT_OK);
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_EQ(server.requestCount("/eventFes/fesStagePlay"), 0u);
    EXPECT_TRUE(codes.empty());
}

TEST_F(StageInfoDialogPlayTest, ABoardGameEventEndClosesTheDialogWith409AfterItsNotice)
{
    manager->getGameData()->setLastMapType(MapInfo::SUGOROKU);
    manager->getGameData()->setLastEventId("sugo1");
    // Unlike the ordinary event end, which leaves its dialog open, this result closes the dialog
    // once the notice is confirmed, with a separate closing constant.
    server.on("/eventSugoroku/sugorokuStagePlay", pomuserver::Reply("{}", StageInfoDialog::RESULT_SUGOROKU_EVENT_END));
    SugorokuStageInfoDialog* dialog = SugorokuStageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    play(dialog);
    ASSERT_TRUE(stepUntil([&] { return front<EventEndDialog>(dialog) != nullptr; }));
    answer(front<EventEndDialog>(dialog), E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_SUGOROKU_EVENT_END_CLOSE);
}

TEST_F(StageInfoDialogPlayTest, ASkipTicketTheServerTookClearsTheStage)
{
    // The flag in the player data is what makes the skip ticket button appear. The ASSERT below
    // checks that before the tap.
    setPlayer(R"("coin": 1000, "ruby": 100, "clover": 5, "skipTicketFlg": 1)");
    server.on("/commodity/useSkipTicket", pomuserver::Reply("{}"));
    StageInfoDialog* dialog = openStage(2);
    ASSERT_TRUE(visible(dialog->getMainPlayer(), "button_skip-ticket"));
    tap(dialog->getMainPlayer(), "button_skip-ticket");
    // Asked for as BaseWnd because the confirmation's exact class does not matter here, just that
    // it is answered with OK.
    answer(front<BaseWnd>(dialog), E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), StageInfoDialog::RESULT_SKIP_TICKET);
    // The record must exist before its score is read through the pointer. A skipped stage has no
    // played score, so it is given 150.
    ASSERT_NE(me->getPlayerClearedStageData(2), nullptr);
    EXPECT_EQ(me->getPlayerStageData(2)->score, 150) << "the stage's first star score";
}

TEST_F(StageInfoDialogPlayTest, ARefusedSkipTicketLeavesTheStageUncleared)
{
    setPlayer(R"("coin": 1000, "ruby": 100, "clover": 5, "skipTicketFlg": 1)");
    server.on("/commodity/useSkipTicket", pomuserver::Reply("{}", 10001));
    StageInfoDialog* dialog = openStage(2);
    tap(dialog->getMainPlayer(), "button_skip-ticket");
    answer(front<BaseWnd>(dialog), E_RESULT_OK);
    // This code ends in the general error dialog and not in an event end notice.
    ASSERT_TRUE(stepUntil([&] { return errorDialog() != nullptr; }));
    // Further frames after the error, so that a record written late or a late closing would still
    // be caught.
    et::stepFrames(60);
    EXPECT_EQ(me->getPlayerStageData(2), nullptr) << "my records stay as they were";
    EXPECT_TRUE(codes.empty());
}

TEST_F(StageInfoDialogPlayTest, AClearTicketOnAnEventMapRefusedBecauseTheEventEndedChangesNothing)
{
    manager->getGameData()->setLastMapType(MapInfo::EVENT);
    manager->getGameData()->setLastEventId("ev1");
    // An event map asks for its ranking on its own path, so that reply is scripted before the
    // dialog opens.
    server.on("/event/eventStageScoreRanking", pomuserver::Reply("{}"));
    server.on("/event/commodity/eventUseClearTicket", pomuserver::Reply("{}", StageInfoDialog::RESULT_EVENT_END));
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    // Called directly instead of through the button, which takes the confirmation steps out of the
    // test.
    dialog->reqUseClearTicket(1);
    ASSERT_TRUE(stepUntil([&] { return front<EventEndDialog>(dialog) != nullptr; }));
    answer(front<EventEndDialog>(dialog), E_RESULT_OK);
    EXPECT_TRUE(dialog->isTapable());
    EXPECT_TRUE(codes.empty()) << "no 253 for a refused ticket";
}

TEST_F(StageInfoDialogPlayTest, AClearTicketOnAMapThatSellsNoneLeavesTheDialogUsable)
{
    manager->getGameData()->setLastMapType(MapInfo::DINNER);
    server.on("/dinner/dinnerStageScoreRanking", pomuserver::Reply("{}"));
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "button_clear-ticket")) << "not offered there";
    // The button is hidden, so the call is made by hand to reach the case of a map without a
    // ticket path. The dialog must be tappable at once, since no reply will come to release it.
    dialog->reqUseClearTicket(1);
    EXPECT_TRUE(dialog->isTapable());
    et::stepFrames(10);
    EXPECT_EQ(server.requestCount("/commodity/useClearTicket"), 0u);
    EXPECT_EQ(server.requestCount("/event/commodity/eventUseClearTicket"), 0u);
}

} // namespace
} // namespace stagetest
