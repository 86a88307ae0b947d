/*
 * Checks what the stage dialog displays once opened: best score, world rank, skill badges,
 * companions, turn images and the frame for boss or hard stages. Player records, the language and
 * the ranking reply are set before a dialog is created, and the test then reads the visibility and
 * numbers of named layout parts. Tests with several cases close one dialog and wait for it before
 * opening the next. The first test holds the reply back to see the state before the ranking
 * arrives, and the last one follows the close button and the reservation it gives up.
 */
#include "StageDialogFixture.h"

#include "App/PlayerPomuData.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Game/Pomu/Pomu.h"

namespace stagetest {
namespace {

using StageInfoDialogTest = StageDialogTest;

TEST_F(StageInfoDialogTest, ANormalStageShowsMissionsFlagsBestScoreAndTheWorldRankOnceItArrives)
{
    // Must come before the opening, so that the dialog stays in its waiting state and can be
    // inspected there.
    server.holdReplies();
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
    ASSERT_NE(dialog, nullptr);
    held = dialog;
    // Opened by hand: other tests read the rank right after `open`, while this one needs the
    // moment before the reply.
    opener->openDialog(dialog, [this](EResultCode code) { codes.push_back(code); }, 0, nullptr);
    et::stepFrames(30);
    EXPECT_FALSE(dialog->isTapable()) << "the ranking reply is still awaited";
    AnimationPlayer* layout = dialog->getLayout();
    ASSERT_NE(layout, nullptr);

    // Two mission rows fill the slots of a two-mission display.
    for (const char* slot : {"mission_sub_null_2_1", "mission_sub_null_2_2"})
        EXPECT_EQ(layout->playerOfPart(slot)->getPlayAnimeName(), "sub_normal/sub_normal") << slot;
    EXPECT_TRUE(visible(layout, "ui_flag_prepare_2"));
    EXPECT_FALSE(visible(layout, "ui_flag_base"));
    // The best score is known before any reply, whereas the rank and its label stay hidden until
    // the server answers. The 9 digit part holds the score, the 7 digit part the rank.
    EXPECT_EQ(shownNumber(layout, "num_set_right_num_9digit_1"), 1234);
    EXPECT_FALSE(visible(layout, "ui_txt_num_empty_2"));
    EXPECT_FALSE(visible(layout, "ui_txt_num_rank"));
    EXPECT_FALSE(visible(layout, "num_set_right_num_7digit_1"));

    server.releaseReplies();
    // Becoming tappable marks the point at which the reply has been applied, so the rank is read
    // after it.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->isTapable(); }));
    EXPECT_TRUE(visible(layout, "ui_txt_num_rank"));
    EXPECT_EQ(shownNumber(layout, "num_set_right_num_7digit_1"), 42);
    EXPECT_FALSE(visible(layout, "ui_txt_num_rank_out"));
    EXPECT_FALSE(visible(layout, "ui_txt_num_empty_1"));
    EXPECT_EQ(server.requestCount("/stagePlay/stageScoreRanking"), 1u);
}

TEST_F(StageInfoDialogTest, WorldRanksBeyondTheShownRangeSayOutOfRank)
{
    // A rank from the server and whether it must be shown as out of rank.
    struct Case
    {
        int rank;
        bool out;
    };
    // The rank part has seven digits: 9999999 still fits, 10000000 needs an eighth. A negative
    // rank such as -1 counts as out of rank too.
    for (const Case c : {Case{9999999, false}, Case{10000000, true}, Case{-1, true}}) {
        server.on("/stagePlay/stageScoreRanking", pomuserver::Reply("{\"worldRank\": " + std::to_string(c.rank) + "}"));
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
        ASSERT_TRUE(open(dialog));
        AnimationPlayer* layout = dialog->getLayout();
        EXPECT_EQ(visible(layout, "ui_txt_num_rank_out"), c.out) << c.rank;
        EXPECT_EQ(visible(layout, "num_set_right_num_7digit_1"), !c.out) << c.rank;
        // The number is read just for ranks in range, as the part is hidden otherwise.
        if (!c.out) {
            EXPECT_EQ(shownNumber(layout, "num_set_right_num_7digit_1"), c.rank);
        }
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(StageInfoDialogTest, InEnglishTheRankTakesItsOwnNumber)
{
    // Set before the dialog is created, so that its layout is built for English. The usual rank
    // label is then hidden and a second number part shows the 42.
    LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
    ASSERT_TRUE(open(dialog));
    AnimationPlayer* layout = dialog->getLayout();
    EXPECT_FALSE(visible(layout, "ui_txt_num_rank"));
    EXPECT_TRUE(visible(layout, "num_set_right_num_7digit_2"));
    EXPECT_EQ(shownNumber(layout, "num_set_right_num_7digit_2"), 42);
}

TEST_F(StageInfoDialogTest, TheNoSkillBadgeFollowsTheSkillRuleForEveryReasonItRefuses)
{
    // A stage, the companion taken along and whether the badge must appear. `why` names the case
    // in a failure message.
    struct Case
    {
        int stageId;
        int companion;
        bool badge;
        const char* why;
    };
    // The same companion can be fine on one stage and refused on another: 32 has no badge on stage
    // 1 but gets one on boss stage 3, while 31 has none on either.
    const Case cases[] = {{1, 31, false, "an ordinary skill"},
                          {1, 32, false, "a boss-refused skill on a stage without a boss"},
                          {3, 31, false, "an ordinary skill on a boss stage"},
                          {3, 32, true, "refused on a boss stage"},
                          {1, 33, true, "nothing on the stage it could delete"},
                          {1, 34, true, "an unknown skill type"},
                          {1, 3, true, "no skill at all"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The companion gets a level 1 record before it is put into the first slot, the one whose
        // badge is read.
        PlayerPomuData record;
        record.pomuId = c.companion;
        record.level = 1;
        me->setPlayerPomuData(record);
        me->setMyPomuData({c.companion});
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(c.stageId);
        ASSERT_TRUE(open(dialog));
        EXPECT_EQ(visible(dialog->getLayout(), "ui_badge_noskill_1"), c.badge);
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(StageInfoDialogTest, TheCompanionsStandInTheirSlotsUpToTheFirstEmptyOne)
{
    // Ids by slot, where 0 means an empty slot in `slots` and nobody standing in `shown`.
    struct Case
    {
        std::vector<int> slots;
        std::vector<int> shown;
    };
    // A gap ends the row: {31, 0, 33} shows 31 alone although 33 is set, and {0, 32, 33} shows
    // nobody.
    const Case cases[] = {{{31, 32, 33}, {31, 32, 33}}, {{31, 0, 33}, {31, 0, 0}}, {{0, 32, 33}, {0, 0, 0}}};
    // Three slots are open in all cases, so no lock may appear, not even on a slot left empty.
    me->setMyPomuCount(3);
    for (int id : {31, 32, 33}) {
        PlayerPomuData record;
        record.pomuId = id;
        record.level = 1;
        me->setPlayerPomuData(record);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        me->setMyPomuData(c.slots);
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(1);
        ASSERT_TRUE(open(dialog));
        AnimationPlayer* layout = dialog->getLayout();
        for (int k = 1; k <= 3; ++k) {
            const std::string slot = std::to_string(k);
            const int id = c.shown[static_cast<size_t>(k - 1)];
            // Stays 0 when no companion piece is found at the place, which matches the 0 of an
            // empty slot.
            int standing = 0;
            if (engine::Node* place = layout->getNullPartSprite("ch_dummy_" + slot))
                for (engine::Node* child : place->getChildren())
                    if (auto* piece = dynamic_cast<Pomu*>(child))
                        standing = piece->getPomuId();
            EXPECT_EQ(standing, id) << "slot " << k;
            EXPECT_FALSE(visible(layout, "ui_attendant_lock_" + slot));
            // A companion without a skill gets the badge, but an empty slot must not be taken for
            // one.
            if (id == 0) {
                EXPECT_FALSE(visible(layout, "ui_badge_noskill_" + slot)) << "slot " << k;
            }
        }
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(StageInfoDialogTest, ABossStageAsksNoRankingAndShowsNone)
{
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(3);
    ASSERT_TRUE(open(dialog));
    // With no ranking to ask for, nothing is left to wait for after the opening.
    EXPECT_EQ(dialog->getPendingLoadCount(), 0);
    EXPECT_EQ(server.requestCount("/stagePlay/stageScoreRanking"), 0u);
    EXPECT_FALSE(visible(dialog->getMainPlayer(), "scroll_ranking"));
    EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(), "anm_dlg_prepare_boss/dlg_prepare_boss");
    // The boss slot is kept; the ordinary ones of a stage without a boss would go.
    EXPECT_TRUE(visible(dialog->getLayout(), "sub_normal_1"));
}

TEST_F(StageInfoDialogTest, LayoutsFollowTheStage)
{
    // A stage with the play button it must show, the one it must hide, which turn image is visible
    // and whether the hard frame is used.
    struct Case
    {
        int stage;
        const char* playButton;
        const char* hiddenPlayButton;
        bool turnA;
        bool turnB;
        bool hardFrame;
    };
    // Stage 1 turns by hand (image b), stage 2 is hard and turns by itself (image a), stage 4 has a turn
    // switch on its board, which hides both images whatever its mode.
    const Case cases[] = {{1, "button_all_play_1", "button_stage_hardmode_play_1", false, true, false},
                          {2, "button_stage_hardmode_play_1", "button_all_play_1", true, false, true},
                          {4, "button_all_play_1", "button_stage_hardmode_play_1", false, false, false}};
    for (const Case& c : cases) {
        StageInfoDialog* dialog = StageInfoDialog::createWithStageId(c.stage);
        ASSERT_TRUE(open(dialog));
        AnimationPlayer* main = dialog->getMainPlayer();
        AnimationPlayer* layout = dialog->getLayout();
        EXPECT_TRUE(visible(main, c.playButton)) << c.stage;
        EXPECT_FALSE(visible(main, c.hiddenPlayButton)) << c.stage;
        EXPECT_EQ(visible(layout, "ui_turn_dlgimg_a"), c.turnA) << c.stage;
        EXPECT_EQ(visible(layout, "ui_turn_dlgimg_b"), c.turnB) << c.stage;
        EXPECT_EQ(visible(layout, "ui_dialog_stage_hardmode"), c.hardFrame) << c.stage;
        // The two frames exclude each other, so one flag decides both checks.
        EXPECT_EQ(visible(layout, "ui_dialog_stage_a"), !c.hardFrame) << c.stage;
        EXPECT_FALSE(visible(layout, "sub_normal_1")) << "no boss: the boss slots go";
        dialog->close(E_RESULT_CANCEL);
        ASSERT_TRUE(waitClosed(dialog));
    }
}

TEST_F(StageInfoDialogTest, AnUnplayedStageShowsNoFlagAndNoBestScore)
{
    // Stage 2 has no play record for this player, so flag, best score and rank must all be absent.
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(2);
    ASSERT_TRUE(open(dialog));
    AnimationPlayer* layout = dialog->getLayout();
    EXPECT_FALSE(visible(layout, "ui_flag_base_clear"));
    EXPECT_FALSE(visible(layout, "num_set_right_num_9digit_1"));
    EXPECT_FALSE(visible(layout, "ui_txt_num_rank"));
}

TEST_F(StageInfoDialogTest, TheCloseButtonClosesWithOneAndDropsTheReservation)
{
    StageInfoDialog* dialog = StageInfoDialog::createWithStageId(2);
    ASSERT_TRUE(open(dialog));
    // Reserves rubies first. Without a reservation the 0 at the end would hold even if closing
    // released nothing.
    tap(dialog->getLayout(), "button_item_item_a-2_1");
    EXPECT_EQ(me->getReservedRuby(), PRICE_RAINBOW);
    tap(dialog->getLayout(), "button_common_close_1");
    ASSERT_TRUE(waitClosed(dialog));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.back(), E_RESULT_CANCEL);
    EXPECT_EQ(me->getReservedRuby(), 0);
    // Dropping the reservation costs nothing: the player still has all 100 rubies.
    EXPECT_EQ(me->getRuby(), 100);
}

} // namespace
} // namespace stagetest
