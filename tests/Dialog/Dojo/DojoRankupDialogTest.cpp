// The dojo rank-up and the season-end reward over the dojo map: the rank drawn anew at frame 35 by the pair of
// ranks, the new rank's reward, the sounds, what closing leaves in the holder, and the season reward built
// from the holder's result only while it is marked present.

#include "Dialog/Dojo/DojoGetRewardDialog.h"
#include "Dialog/Dojo/DojoRankupDialog.h"

#include "Core/AudioManager.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Wnd/Dojo/DojoFixture.h"

#include "engine/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

using namespace dojotest;

// Each test starts with the dojo started and open over the fixture's window, and reads the dialog
// back through its drawn parts, so a wrong rank shows as a wrong string.
class DojoRankupDialogTest : public DojoTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first because the two steps after it use what it prepares. An
        // ASSERT inside a helper only leaves that helper, so the wrapper is what stops this set-up
        // when startDojo fails.
        DojoTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startDojo());
        ASSERT_NE(openDojo(), nullptr);
    }

    /// The parts that tell a rank, as shown: "entry", "first", or the number; with the unit or not.
    static std::string rankParts(AnimationPlayer* card)
    {
        // The parts are joined in a fixed order, so two of them drawn at once give a string no
        // case expects: the first-rank text together with a 2 would read "first2 unit".
        std::string out;
        if (visible(card, "ui_dojo_txt_rank-entry"))
            out += "entry";
        if (visible(card, "ui_dojo_txt_rank-first-jp"))
            out += "first";
        if (visible(card, "num_set_dojo_rank"))
            out += std::to_string(number(card, "num_set_dojo_rank"));
        return out + (visible(card, "ui_dojo_txt_unit") ? " unit" : "");
    }
};

TEST_F(DojoRankupDialogTest, TheNewRankIsDrawnAtFrame35ByThePairOfRanks)
{
    struct Case
    {
        int pre;
        int after;
        std::string before;
        std::string switched;
        std::string beltBefore;
        std::string beltAfter;
    };
    // Rank 0 is drawn as "entry" without a unit and rank 1 as a text in place of a number. The
    // pair 29 to 30 changes the belt from 02 to 03, while 5 to 6 keeps 02 and changes the number
    // alone.
    const Case cases[] = {
        {1, 2, "first unit", "2 unit", "ui_dojo_belt_02", "ui_dojo_belt_02"},
        {0, 1, "entry", "first unit", "ui_dojo_belt_01", "ui_dojo_belt_02"},
        {5, 6, "5 unit", "6 unit", "ui_dojo_belt_02", "ui_dojo_belt_02"},
        {29, 30, "29 unit", "30 unit", "ui_dojo_belt_02", "ui_dojo_belt_03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // The holder already has the new rank here, yet the card must first show the old one, so
        // the first drawing has to follow the pair handed to the dialog.
        DojoInfo::getInstance()->setDojoLevel(c.after);
        DojoRankupDialog* dialog = DojoRankupDialog::createWithDojoLevel(c.pre, c.after);
        ASSERT_NE(dialog, nullptr);
        wnd->openDialogToFront(dialog, nullptr);
        AnimationPlayer* card = dialog->getMainPlayer();
        EXPECT_EQ(rankParts(card), c.before);
        EXPECT_EQ(cellName(card, "ui_dojo_belt"), c.beltBefore);
        // The wait ends on the first step at or past frame 33, two short of the switch, which
        // leaves room to see that the old rank is still drawn.
        ASSERT_TRUE(stepUntil([card] { return card->getFrameNo() >= DojoRankupDialog::SWITCH_FRAME - 2; }));
        EXPECT_FALSE(dialog->isSwitched());
        EXPECT_EQ(rankParts(card), c.before);
        // Waiting on the flag and not on a frame number ties the next two checks to the switch
        // itself. They read the same card as before, so the redraw happens in place.
        ASSERT_TRUE(stepUntil([dialog] { return dialog->isSwitched(); }));
        EXPECT_EQ(rankParts(card), c.switched);
        EXPECT_EQ(cellName(card, "ui_dojo_belt"), c.beltAfter);
        answer(dialog, E_RESULT_OK);
    }
}

TEST_F(DojoRankupDialogTest, TheNewRanksRewardShowsItsAmountOrNoneAndTicketsTellNoGiftBox)
{
    // Ranks 2 and 3 have a reward row and rank 4 has none, which is what the third case needs to
    // get an amount of 0.
    setMasterWith(R"("MastEventDojoLevel":[{"dojoLevel":2,"dojoLevelName":"","clearCount":3}],)"
                  R"("MastEventDojoLevelReward":[{"dojoLevel":2,"commodityId":511,"paramId":0,"amount":200},)"
                  R"({"dojoLevel":3,"commodityId":920,"paramId":0,"amount":2}])");
    struct Case
    {
        int after;
        int amount;
        bool giftBoxNote;
    };
    // Commodity 920 of rank 3 is the case that hides the gift box note. Rank 4, without a reward,
    // still shows the note beside its 0.
    for (const Case& c : {Case{2, 200, true}, Case{3, 2, false}, Case{4, 0, true}}) {
        SCOPED_TRACE(c.after);
        DojoRankupDialog* dialog = DojoRankupDialog::createWithDojoLevel(c.after - 1, c.after);
        ASSERT_NE(dialog, nullptr);
        // The dialog is never opened here, so no window holds it; this reference keeps it through
        // the checks of the pass.
        engine::RefPtr<DojoRankupDialog> keep(dialog);
        AnimationPlayer* reward = nested(dialog->getMainPlayer(), "num_set_dojo-reward");
        EXPECT_EQ(number(reward, "num_set_right_num_5digit_1"), c.amount);
        EXPECT_EQ(visible(dialog->getMainPlayer(), "ui_txt_togiftbox"), c.giftBoxNote);
    }
}

TEST_F(DojoRankupDialogTest, ItSilencesEverythingPlays155ThenTheDojoMusicAfterThreeSeconds)
{
    AudioManager* audio = AudioManager::getInstance();
    // An effect and a piece of music are running before the dialog opens. Checking that effect 7
    // really plays gives meaning to its count of 0 later.
    audio->playSE(7, -1, true, true);
    audio->playBgm(1, true);
    et::stepFrames(1);
    ASSERT_EQ(sounds->playing(7), 1);
    // What was recorded so far is dropped, so the front effect and the music list below can come
    // only from the dialog.
    sounds->clear();
    DojoRankupDialog* dialog = DojoRankupDialog::createWithDojoLevel(5, 6);
    ASSERT_NE(dialog, nullptr);
    wnd->openDialogToFront(dialog, nullptr);
    et::stepFrames(1);
    EXPECT_EQ(sounds->playing(7), 0) << "every sound stopped";
    EXPECT_EQ(sounds->effects().front(), 155);
    // 2.9 seconds stay short of the three-second delay and 0.2 more pass it, so the pair of steps
    // brackets the start of the music. Comparing the whole list also rules out a second start.
    et::advanceTime(2.9);
    EXPECT_TRUE(sounds->music().empty());
    et::advanceTime(0.2);
    EXPECT_EQ(sounds->music(), std::vector<std::string>{"sound/music/05_dojo.ogg"});
}

TEST_F(DojoRankupDialogTest, ClosingBeforeFrame35KeepsTheOldRankDrawnButStillSettlesTheRankUp)
{
    // The holder ends up with 6 as its rank and 5 as the previous one, which it reports as a
    // pending rank-up. Without that state the check after closing would prove nothing.
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(R"({"dojoLevel":6})"));
    DojoInfo::getInstance()->setPreDojoLevel(5);
    ASSERT_TRUE(DojoInfo::getInstance()->isRankUp());
    int updates = 0;
    // The listener writes to a local counter by reference, so it is taken off again once the
    // dialog has gone.
    engine::EventListenerCustom* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EventName::EVENT_DOJO_RANK_UP_UPDATE, [&updates](engine::EventCustom*) { ++updates; });
    std::vector<EResultCode> codes;
    DojoRankupDialog* dialog = DojoRankupDialog::createWithDojoLevel(5, 6);
    ASSERT_NE(dialog, nullptr);
    // Closing takes the dialog off its parent, and its flag and player are read after that, so the
    // test holds a reference of its own.
    engine::RefPtr<DojoRankupDialog> keep(dialog);
    wnd->openDialogToFront(dialog, [&codes](EResultCode code) { codes.push_back(code); });
    // Five steps end well before frame 35, so the close comes while the old rank is still drawn.
    et::stepFrames(5);
    dialog->close(E_RESULT_OK);
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getParent() == nullptr; }));
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    // The card stays at 5 while the holder moves on to 6: the rank-up is settled by closing and
    // does not depend on the switch having been drawn. One update event and one result code show
    // that it is settled once.
    EXPECT_FALSE(dialog->isSwitched());
    EXPECT_EQ(number(dialog->getMainPlayer(), "num_set_dojo_rank"), 5);
    EXPECT_FALSE(DojoInfo::getInstance()->isRankUp());
    EXPECT_EQ(DojoInfo::getInstance()->getPreDojoLevel(), 6);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(codes, std::vector<EResultCode>{E_RESULT_OK});
}

TEST_F(DojoRankupDialogTest, TheSeasonRewardShowsMyPlaceRankAndRewardOnlyWhileTheResultIsMarked)
{
    EXPECT_EQ(DojoGetRewardDialog::create(), nullptr) << "no season result";
    // The entry's "rank" is the place in the season and its "dojoLevel" is the dojo rank: place 2
    // gives the badge, 45 gives the label and the belt. A place that has a badge shows no number.
    ASSERT_NO_FATAL_FAILURE(replyDojoInfo(
        R"({"dojoLevel":3,"dojoLevelResultList":[{"eventId":"dojo6","dojoLevel":45,"userName":"me","pictureId":2,)"
        R"("titleId":0,"rank":2,"dojoLevelRankingRewardList":[{"commodityId":502,"amount":30,"paramId":0}]}]})"));
    DojoGetRewardDialog* dialog = show(DojoGetRewardDialog::create());
    ASSERT_NE(dialog, nullptr);
    AnimationPlayer* card = nested(dialog->getMainPlayer(), "set_user_dojo-rank");
    EXPECT_TRUE(visible(card, "ui_badge_rank_2"));
    EXPECT_FALSE(visible(card, "num_rank"));
    EXPECT_EQ(label(card, "systemfont_dojo-rank"), "45段");
    EXPECT_EQ(cellName(card, "ui_dojo_belt"), "ui_dojo_belt_04");
    AnimationPlayer* row = UiListBaseDialog::getDataSourcePlayer(dialog->getList()->cellAtIndex(0));
    EXPECT_EQ(number(row, "num_set_right_num_6digit_1"), 30);
    // One reward in the reply makes one row.
    EXPECT_EQ(dialog->getList()->getDataSource()->numberOfCellsInTableView(dialog->getList()), 1);

    // The result's data is not replaced here, just its mark is lowered, so the null below shows
    // that the mark decides.
    DojoInfo::getInstance()->setDojoSeasonFinishResultFlag(false);
    EXPECT_EQ(DojoGetRewardDialog::create(), nullptr) << "a result no longer marked";
}

} // namespace
