// The friend ranking's clover-to-everyone video against the ads layer of the Java stand-ins and the local
// game server: each way a video can end, as the Java layer tells it, gives the movie statuses sent and
// the notices shown, and the friends count as presented only once the server has accepted the present.

#include "Dialog/Friend/CloverAllVideoDialog.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Map/PresentBaseDialog.h"

#include "DialogServerJvmFixture.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/GameServerTest.h"
#include "support/PartTouch.h"

namespace {

using pomutest::ACTIVITY;
using pomutest::stepUntil;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;
namespace et = engine::testing;

constexpr const char* PRESENT_ALL = "/tapjoy/cloverAllPresent";

class RankingVideoJvmTest : public pomutest::DialogServerJvmTest
{
  protected:
    void SetUp() override
    {
        DialogServerJvmTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for again here
        // before anything is set up.
        if (IsSkipped())
            return;
        // The ranking with its video button, a list of real size whose rows carry their clover button, and
        // the video question with its button.
        writeProject("ui_menu_friendranking",
                     {UiPack("anm_dlg_friend_ranking",
                             {UiPart("button_video_clover", "button", 250, 560),
                              UiPart(RankingDialog::LIST_PART, "instance", 0, 0, 0, 0, "list/main")},
                             {UiAnime("dlg_friend_ranking")}),
                      UiPack("list", {UiPart("anc_list_item", "null", -250, 400), UiPart("scroll_area", "null", 0, 0, 500, 700)},
                             {UiAnime("main")}),
                      UiPack("set_user_2", {UiPart(RankingDialog::CLOVER_BUTTON, "button", 200, 60)},
                             {UiAnime("set_user_ranking")}),
                      UiPack("anm_dlg_video_clover-all",
                             {UiPart("button_common_close2_1", "button", 250, 460),
                              UiPart("dlg_video_clover-all", "instance", 0, 0, 0, 0, "question/main")},
                             {UiAnime("dlg_video_clover-all")}),
                      UiPack("question", {UiPart("button_all_video_1", "button", -250, 460)}, {UiAnime("main")})});
        // P-1 is the player's own row, F-1 and F-2 are the friends. openRanking waits for exactly
        // three rows, so a longer or shorter list needs its count changed too.
        server.on("/friend/friendList",
                  pomuserver::Reply(R"({"friendList":[{"playerId":"P-1","rank":1},{"playerId":"F-1","rank":2},)"
                                    R"({"playerId":"F-2","rank":3}]})"));
        server.on(PRESENT_ALL, pomuserver::Reply("{}"));
        // The Java side's answer about a ready video and the manager's own switch below are both
        // set before any ranking opens, as the tests expect to find the video button.
        setFlag("isIronSourceRewardVideo:CloverAll", true);
        IronSourceManager::getInstance()->setIsCloverAllPresent(true);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped SetUp as well; with no JVM there is nothing to
        // undo.
        if (!pomutest::TestJvm::get())
            return;
        // The manager is a singleton that outlives the fixture, so its flags are put back or they
        // would leak into the next test.
        IronSourceManager::getInstance()->setIsCloverAllPresent(false);
        IronSourceManager::getInstance()->setIsVideoReceiveReward(false);
        DialogServerJvmTest::TearDown();
    }

    RankingDialog* openRanking()
    {
        RankingDialog* ranking = show(RankingDialog::create());
        // An EXPECT and not an ASSERT, because an ASSERT can't be used in a function that returns
        // a value. After a timeout the dialog is still returned.
        EXPECT_TRUE(stepUntil([] { return RankingDialog::getRows().size() == 3; })) << "the friend list";
        et::stepFrames(2);
        return ranking;
    }
    // The check is negated: it holds as long as no present is recorded for the player, so the
    // player's own id reads as not presented too.
    static bool presented(const char* playerId) { return !FriendInfo::getInstance()->checkPresentClover(playerId); }
    // False also covers a row without a player and a player without that part, not just a disabled
    // button.
    static bool cloverButtonEnabled(RankingDialog* ranking, ssize_t row)
    {
        AnimationPlayer* player = ranking->getDataSourcePlayer(row);
        AnimationPartSprite* button = player ? player->spriteOfPart(RankingDialog::CLOVER_BUTTON) : nullptr;
        return button && button->isEnabledButton();
    }
    [[nodiscard]] CommonDialog* waitMessage() const
    {
        CommonDialog* shown = nullptr;
        // The pointer is fetched anew on each poll, and the wait goes on until the dialog takes
        // taps, since the caller answers it next. It stays null when no message came, which the
        // caller has to check.
        EXPECT_TRUE(stepUntil([&] { return (shown = message()) != nullptr && shown->isTapable(); }));
        return shown;
    }
    /// Taps the video button and watches the question.
    void askForTheVideo(RankingDialog* ranking, bool watch)
    {
        pomutest::tapPart(ranking->getMainPlayer(), RankingDialog::VIDEO_BUTTON);
        CloverAllVideoDialog* question = nullptr;
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(stepUntil([&] {
            return (question = pomutest::openDialogIn<CloverAllVideoDialog>(ranking)) && question->isTapable();
        }));
        // The two buttons live in different players: the video button sits in the nested question
        // panel, the close button directly in the dialog's main player.
        if (watch)
            pomutest::tapPart(pomutest::nestedPlayer(question->getMainPlayer(), "dlg_video_clover-all"),
                              "button_all_video_1");
        else
            pomutest::tapPart(question->getMainPlayer(), "button_common_close2_1");
    }
};

TEST_F(RankingVideoJvmTest, EachEndOfTheVideoSendsItsMovieStatusesAndOnlyAnAcceptedPresentCounts)
{
    // REWARDED fires open, reward and completed, NO_REWARD leaves out the reward, and FAILED fires
    // the show failure alone.
    enum class End { REWARDED, NO_REWARD, FAILED };
    struct Case
    {
        const char* name;
        End end;
        /// The result code of the present with movie status 0.
        int presentResult;
        // The values in the order sent. A video that opened reports 1 first, then 0 with the
        // reward or 2 without it; one that never opened sends just the 0 of the present.
        std::vector<int> statuses;
        /// The message on the way, empty for none.
        const char* message;
        bool presents;
    };
    // The first and last case send the same statuses, 1 then 0. Only the result code of the 0
    // differs, which shows that the server's answer and not the sending decides whether the
    // friends count.
    const Case cases[] = {
        {"shown, rewarded", End::REWARDED, 0, {1, 0}, "", true},
        {"shown without its reward", End::NO_REWARD, 0, {1, 2}, "LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED", false},
        {"not shown: presented after its message", End::FAILED, 0, {0}, "LS_MSG_VIDEO_AD_ERROR", true},
        {"rewarded, but the friend list changed", End::REWARDED, 50007, {1, 0}, "LS_MSG_UPDATED_FRIEND_LIST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case records presents for F-1 and F-2. Left in place, they would hide the
        // video button from the cases after it.
        FriendInfo::getInstance()->clearPlayerToPlayerSend();
        // The case is captured by value because the server keeps the handler beyond this loop,
        // until the fixture is destroyed.
        server.on(PRESENT_ALL, [c](const pomuserver::ReceivedRequest& request) {
            // The text must match exactly, without a space after the colon. Any other status gets
            // result 0, so in the last case the opening report succeeds and only the present is
            // refused.
            const bool now = request.body.find("\"movieStatus\":0") != std::string::npos;
            return pomuserver::Reply("{}", now ? c.presentResult : 0);
        });
        RankingDialog* ranking = openRanking();
        ASSERT_NE(ranking, nullptr);
        ASSERT_TRUE(pomutest::partVisible(ranking->getMainPlayer(), RankingDialog::VIDEO_BUTTON));
        // Drops the requests made by opening the ranking, so that the statuses read at the end
        // belong to this case.
        server.clearRecords();
        // Throws away the calls logged so far; otherwise the play call of the previous case could
        // satisfy the wait below.
        calls();
        askForTheVideo(ranking, true);
        ASSERT_TRUE(stepUntil(
            [] { return calls().find("playIronSourceRewardVideo(CloverAll)") != std::string::npos; }));
        EXPECT_TRUE(LoadModalWnd::isOpen()) << "the overlay stays up during the video";
        EXPECT_FALSE(pomutest::partVisible(ranking->getMainPlayer(), RankingDialog::VIDEO_BUTTON))
            << "hidden once the video starts";
        EXPECT_FALSE(presented("F-1")) << "nothing counts before the server has accepted";
        EXPECT_TRUE(cloverButtonEnabled(ranking, 1));

        if (c.end == End::FAILED) {
            JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoShowFailed", std::string("no fill"));
        } else {
            // The reward has to come before the completion, as the completion ends the video and
            // settles whether it earned anything.
            JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoOpen");
            if (c.end == End::REWARDED)
                JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoReceiveReward");
            JniHelper::callStaticVoidMethod(ACTIVITY, "fireVideoCompleted");
        }
        if (*c.message) {
            CommonDialog* shown = waitMessage();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getMessage(), getLocalizedString(c.message));
            if (c.end == End::FAILED) {
                EXPECT_FALSE(LoadModalWnd::isOpen()) << "the overlay goes 0.5 s after the video";
            }
            // The message is answered before the done dialog is waited for, because a failed video
            // presents only after its message.
            pomutest::answerDialog(shown, E_RESULT_OK);
        }
        if (c.presents) {
            CloverPresentDoneDialog* done = nullptr;
            ASSERT_TRUE(stepUntil([&] { return (done = pomutest::openDialogIn<CloverPresentDoneDialog>(ranking)); }));
            pomutest::answerDialog(done, E_RESULT_OK);
        }
        // An empty queue alone isn't enough: the last request may have left it and still be under
        // way. Both must be clear before the sent statuses are compared.
        ASSERT_TRUE(stepUntil([] {
            HttpInfo* client = HttpInfo::getInstance();
            return client->getRequestQueue().empty() && !client->getRequestInFlight();
        }));
        // Extra frames give a late second dialog or message time to appear, so that the null
        // checks below mean something.
        et::stepFrames(30);
        EXPECT_EQ(pomutest::intFieldsSent(server, PRESENT_ALL, "movieStatus"), c.statuses);
        EXPECT_EQ(presented("F-1"), c.presents);
        EXPECT_EQ(presented("F-2"), c.presents);
        EXPECT_FALSE(presented("P-1")) << "never myself";
        EXPECT_EQ(cloverButtonEnabled(ranking, 1), !c.presents) << "the rows follow the accepted present";
        EXPECT_EQ(pomutest::openDialogIn<CloverPresentDoneDialog>(ranking), nullptr);
        EXPECT_EQ(message(), nullptr);
        // The next case looks for its dialogs on this same layer, so nothing of this one may stay
        // behind.
        dialogLayer->removeAllChildren();
        et::stepFrames(1);
    }
}

// Goes through three situations on one fixture: the question closed, a maintenance close ahead,
// and every friend already presented. The first two keep the button and stop after the tap; the
// last one hides it.
TEST_F(RankingVideoJvmTest, NoVideoStartsWhenTheQuestionIsClosedOrAMaintenanceIsNear)
{
    RankingDialog* ranking = openRanking();
    ASSERT_NE(ranking, nullptr);
    server.clearRecords();
    calls();
    askForTheVideo(ranking, false);
    // Enough frames for a wrongly started video to reach the call log before its absence is
    // checked.
    et::stepFrames(60);
    EXPECT_EQ(calls().find("playIronSourceRewardVideo"), std::string::npos);
    EXPECT_TRUE(pomutest::partVisible(ranking->getMainPlayer(), RankingDialog::VIDEO_BUTTON));

    NoticeInfo::getInstance()->setMaintenanceNoticeTime(NOW + 120'000);
    pomutest::tapPart(ranking->getMainPlayer(), RankingDialog::VIDEO_BUTTON);
    ASSERT_TRUE(stepUntil([ranking] { return pomutest::openDialogIn<MaintenanceBeforeDialog>(ranking) != nullptr; }));
    // The maintenance notice comes in place of the question, not on top of it.
    EXPECT_EQ(pomutest::openDialogIn<CloverAllVideoDialog>(ranking), nullptr);
    et::stepFrames(60);
    EXPECT_EQ(calls().find("playIronSourceRewardVideo"), std::string::npos);
    // The records were last cleared before the first tap, so this covers the closed question as
    // well as the maintenance.
    EXPECT_TRUE(server.requests().empty());

    // Every friend presented today: no video button.
    dialogLayer->removeAllChildren();
    et::stepFrames(1);
    // The sends are recorded directly, without the server, and before the ranking is opened again.
    // P-1 gets none, and that alone doesn't bring the button back.
    FriendInfo::getInstance()->addPlayerToPlayerSend("F-1", PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    FriendInfo::getInstance()->addPlayerToPlayerSend("F-2", PlayerToPlayerSendData::SEND_TYPE_PRESENT_CLOVER, 0);
    RankingDialog* again = openRanking();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(pomutest::partVisible(again->getMainPlayer(), RankingDialog::VIDEO_BUTTON));
}

} // namespace
