/*
 * Checks the pause menu, the question asked on giving up, and the two reminders that show which
 * rewards would be lost. The map kind and stage in the game data decide the layout, the buttons
 * and the result codes, so they are set before a dialog is created. The rewards come from the
 * event list and the drum party points, from which the reminders fill their content parts in a
 * fixed order of priority. Dialogs are then tapped by part name and judged by the code they close
 * with.
 */
#include "StageDialogFixture.h"

#include "Data/EventInfo.h"
#include "Data/EventReplies.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Stage/PauseDialog.h"

namespace stagetest {
namespace {

class PauseDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        writeLenientFile("ui_pause_01_normal", {{"anm_dlg_pause", {"dlg_pause", "dlg_pause_giveup", "dlg_pause_giveup_dinner"},
                                                 {"dlg_pose_dialog_pause", "dlg_pause_dlg_pause_giveup_1",
                                                  "dlg_pause_dlg_pause_giveup_2"}}});
        writeLenientFile("ui_pause_03_dojo", {{"anm_dlg_pause_dojo", {"dlg_pause", "dlg_pause_giveup"},
                                               {"dlg_pause_dojo", "dlg_pause_dojo_giveup"}}});
        writeLenientFile("ui_pause_04_craft", {{"anm_dlg_pause_craft", {"dlg_pause"}, {"dlg_pause_craft_dlg_pause_1"}}});
        writeLenientFile("ui_pause_05_sugoroku", {{"anm_dlg_pause_sugoroku", {"dlg_pause", "dlg_pause_bonus"},
                                                   {"dlg_pause_sugoroku", "dlg_pause_sugoroku_bonus"}}});
        writeLenientFile("ui_menu_trade", {{"anm_dlg_pause_remind", {"dlg_pause_give_up", "dlg_pause_start_over"},
                                            {"dlg_pause_remind_give_up", "dlg_pause_remind_start_over"}}});
        // A stage below the campaign range, so no campaign applies until a test moves the play to
        // stage 21.
        manager->getGameData()->setLastStageId(2);
    }

    /// Opens a new pause menu for the map kind.
    PauseDialog* openPause(MapInfo::EMapType kind, int stageId = 2)
    {
        // Both values are written before the dialog is created, because the layout is picked from
        // them. The stage is overwritten too, so a test in a campaign must pass its stage or the
        // play falls back to 2.
        manager->getGameData()->setLastMapType(kind);
        manager->getGameData()->setLastStageId(stageId);
        PauseDialog* dialog = PauseDialog::create();
        EXPECT_TRUE(open(dialog));
        return dialog;
    }
    // The layout name differs by map kind, so it is asked from the dialog instead of being written
    // into the tests.
    AnimationPlayer* layoutOf(PauseDialog* dialog) { return dialog->getMainPlayer()->playerOfPart(dialog->getLayoutName()); }

    /// The animation a reminder content part shows, or "" when it holds none.
    static std::string contentIn(AnimationPlayer* player, const std::string& part)
    {
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        if (!sprite)
            return "";
        // The content is the last player added to the part.
        std::string shown;
        // Players whose animation name does not begin with the content prefix are passed over, and
        // a later match replaces an earlier one.
        for (engine::Node* child : sprite->getChildren())
            if (auto* content = dynamic_cast<AnimationPlayer*>(child))
                if (content->getPlayAnimeName().rfind("layout_continue_content", 0) == 0)
                    shown = content->getPlayAnimeName();
        return shown;
    }

    /// A running serial-clear campaign at the point, and a drum party at the fever level; both apply to
    /// stages from 21 on, and the play is on stage 21.
    void startEvents(int campaignPoint, int fever)
    {
        manager->getGameData()->setLastStageId(CAMPAIGN_STAGE);
        rapidjson::Document reply;
        // The two numbers travel in different fields: the campaign's in point, the drum party's
        // fever level in maxPoint. Both events end one hour after NOW.
        reply.Parse(datatest::eventList(
                        {datatest::eventElement("sc", 1, 21, 0, NOW + 3600000, ",\"point\":" + std::to_string(campaignPoint)),
                         datatest::eventElement("dp", 1, 34, 0, NOW + 3600000, ",\"maxPoint\":" + std::to_string(fever))})
                        .c_str());
        ASSERT_TRUE(manager->getEventInfo()->setEventListFromJson(reply));
    }
    // Declared below its first use, which works because member function bodies see the whole
    // class.
    static constexpr int CAMPAIGN_STAGE = 21;
};

TEST_F(PauseDialogTest, EachMapKindGivesUpWithItsCodeAndOnlySomeMayRestart)
{
    struct Case
    {
        MapInfo::EMapType kind;
        EResultCode giveUp;
        bool restart;
    };
    // Only the normal map offers a restart. Dojo and craft give up with codes of their own, while
    // the board game shares the normal one.
    for (const Case c : {Case{MapInfo::NORMAL, PauseDialog::RESULT_GIVE_UP, true},
                         Case{MapInfo::DOJO, PauseDialog::RESULT_GIVE_UP_DOJO, false},
                         Case{MapInfo::CRAFT, PauseDialog::RESULT_GIVE_UP_CRAFT, false},
                         Case{MapInfo::SUGOROKU, PauseDialog::RESULT_GIVE_UP, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A tap closes the menu, so every button gets a newly opened one, twelve in all over the
        // four map kinds.
        for (const char* button : {"button_dlg_pose_giveup_1", "button_dlg_pose_start_1", "button_dlg_pose_restart_1"}) {
            const bool isRestart = std::string(button) == "button_dlg_pose_restart_1";
            PauseDialog* dialog = openPause(c.kind);
            codes.clear();
            AnimationPlayer* layout = layoutOf(dialog);
            ASSERT_NE(layout, nullptr);
            // Where a restart is not allowed the part must not be a button at all, which differs
            // from the disabled button during a campaign.
            EXPECT_EQ(isButton(layout, button), !isRestart || c.restart) << button;
            // There is nothing to tap in this case, so the menu is closed by hand to leave none
            // open for the next pass.
            if (isRestart && !c.restart) {
                dialog->close(E_RESULT_CANCEL);
                ASSERT_TRUE(waitClosed(dialog));
                continue;
            }
            tap(layout, button);
            ASSERT_TRUE(waitClosed(dialog)) << button;
            // Restart and resume have one code for all four kinds; only giving up depends on the
            // case.
            const EResultCode expected = isRestart ? PauseDialog::RESULT_RESTART
                                         : std::string(button) == "button_dlg_pose_start_1" ? PauseDialog::RESULT_RESUME
                                                                                             : c.giveUp;
            EXPECT_EQ(codes.back(), expected) << button;
        }
    }
}

TEST_F(PauseDialogTest, TheBackKeyResumes)
{
    PauseDialog* dialog = openPause(MapInfo::NORMAL);
    et::pressBack();
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), PauseDialog::RESULT_RESUME);
}

TEST_F(PauseDialogTest, ARunningClearCampaignLocksTheRestartButKeepsItInSight)
{
    // A campaign at point 0 puts no reward at stake but still locks the restart, so the lock
    // follows from the campaign running and not from its point.
    startEvents(0, 0);
    // The stage is passed explicitly, since the default of openPause would move the play back to
    // stage 2 and out of the campaign.
    PauseDialog* dialog = openPause(MapInfo::NORMAL, CAMPAIGN_STAGE);
    AnimationPlayer* layout = layoutOf(dialog);
    // The restart is still a button and still visible here, so only its effect can show that it is
    // locked.
    ASSERT_TRUE(isButton(layout, "button_dlg_pose_restart_1"));
    EXPECT_TRUE(visible(layout, "button_dlg_pose_restart_1"));
    tap(layout, "button_dlg_pose_restart_1");
    et::stepFrames(20);
    EXPECT_FALSE(dialog->isClosing()) << "a disabled restart does nothing";
    EXPECT_TRUE(codes.empty());
}

TEST_F(PauseDialogTest, TheGiveUpQuestionFollowsTheMapKind)
{
    struct Case
    {
        MapInfo::EMapType kind;
        const char* layout;
    };
    // Dinner has its own question within the same animation project as the normal map, while the
    // dojo uses a separate project.
    for (const Case c : {Case{MapInfo::NORMAL, "dlg_pause_dlg_pause_giveup_1"}, Case{MapInfo::DINNER, "dlg_pause_dlg_pause_giveup_2"},
                         Case{MapInfo::DOJO, "dlg_pause_dojo_giveup"}}) {
        manager->getGameData()->setLastMapType(c.kind);
        // The loop variable hides the helper function answer inside this block, so the buttons are
        // tapped by name here.
        for (const EResultCode answer : {E_RESULT_OK, E_RESULT_CANCEL}) {
            PauseGiveUpAskDialog* dialog = PauseGiveUpAskDialog::create();
            ASSERT_TRUE(open(dialog));
            // Cleared after opening and before the tap, so the code read below comes from this
            // dialog.
            codes.clear();
            tap(dialog->getMainPlayer()->playerOfPart(c.layout),
                answer == E_RESULT_OK ? "button_common_ok_1" : "button_common_cancel_1");
            ASSERT_TRUE(waitClosed(dialog)) << c.layout;
            EXPECT_EQ(codes.back(), answer) << c.layout;
        }
    }
}

TEST_F(PauseDialogTest, WithoutARewardAtStakeNothingIsReminded)
{
    // The check is static and reads the game state directly, so it can be asked before deciding
    // whether to create a reminder at all.
    EXPECT_FALSE(RemindDialog::checkReward());
    startEvents(0, 0);
    EXPECT_FALSE(RemindDialog::checkReward()) << "a campaign at 0 and no fever lose nothing";
}

TEST_F(PauseDialogTest, TheGiveUpReminderShowsTheFirstTwoRewardsInPriorityOrder)
{
    // Campaign point 3, fever level 2 and the 40 points added next make three rewards for two
    // content parts.
    startEvents(3, 2);
    // The points are held in the game data and not in the event reply, so they are added
    // separately.
    manager->getGameData()->addEventDramPartyPoint(40);
    PauseGiveUpAsk2Dialog* dialog = PauseGiveUpAsk2Dialog::create();
    ASSERT_TRUE(open(dialog));
    EXPECT_TRUE(RemindDialog::isReward(RemindDialog::CLEAR_CP));
    // No companion mission was set up, so its place in the order is skipped and the fever moves up
    // to the second part.
    EXPECT_FALSE(RemindDialog::isReward(RemindDialog::OTOMO_MISSION));
    EXPECT_TRUE(RemindDialog::isReward(RemindDialog::DRUM_PARTY_FEVER));
    EXPECT_TRUE(RemindDialog::isReward(RemindDialog::DRUM_PARTY_POINT));
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_pause_remind_give_up");
    EXPECT_EQ(contentIn(layout, "content_1"), "layout_continue_content_rakuraku/rakuraku");
    EXPECT_EQ(contentIn(layout, "content_2"), "layout_continue_content_dramparty/dramparty_fever")
        << "the points, third, are dropped";
    // The reminder's button sits in the main player, while the contents sit in the nested layout.
    tap(dialog->getMainPlayer(), "button_pause_remind_give_up");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_OK);
}

TEST_F(PauseDialogTest, TheStartOverReminderNeverShowsTheDrumParty)
{
    // The drum party has the same fever and points as in the give up test, so an empty second part
    // comes from the kind of reminder and not from missing rewards.
    startEvents(1, 2);
    manager->getGameData()->addEventDramPartyPoint(40);
    StartOverDialog* dialog = StartOverDialog::create();
    ASSERT_TRUE(open(dialog));
    AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_pause_remind_start_over");
    EXPECT_EQ(contentIn(layout, "content_1"), "layout_continue_content_rakuraku/rakuraku");
    EXPECT_EQ(contentIn(layout, "content_2"), "") << "fever and points are not lost by starting over";
    // The back button declines the restart, so the dialog closes with CANCEL and the play can go
    // on.
    tap(dialog->getMainPlayer(), "button_pause_remind_back");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
}

} // namespace
} // namespace stagetest
