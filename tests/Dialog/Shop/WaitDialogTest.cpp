/*
 * Plays the countdown dialog to its end frame by frame and checks that it answers its callback one
 * time, with OK. SetUp writes a small animation project in which a countdown second is one play of
 * a nested player, and the test reads the shown number from that player while the engine steps.
 */
#include "../Stage/StageDialogFixture.h"

#include "Dialog/Shop/WaitDialog.h"
#include "support/SoundLog.h"


namespace stagetest {
namespace {

class WaitDialogTest : public StageDialogTest
{
  protected:
    void SetUp() override
    {
        StageDialogTest::SetUp();
        using pomutest::UiAnime;
        using pomutest::UiPart;
        // One second of countdown is a 30-frame play of "anm_wait_time".
        writeDialogProject("ui_loading_wait", "anm_wait", {"wait"}, {},
                           {UiPart("anm_wait_time", "instance", 0, 0, 0, 0, "second/main").playingOnItsOwn(),
                            UiPart("anm_wait_loop", "instance", 0, 0, 0, 0, "loop/main").playingOnItsOwn()},
                           {{"second", {{"num_set_wait", "instance", 0, 0, 0, 0, "lenient/lenient"}}, {UiAnime("main", 30)}},
                            {"loop", {}, {UiAnime("main", 30)}}});
    }
};

TEST_F(WaitDialogTest, CountsFiveSecondsDownAndAnswersOnceWithZero)
{
    // Created before the dialog so that sounds made by its opening are recorded too.
    pomutest::SoundLog sounds;
    std::vector<EResultCode> answers;
    WaitDialog::showMessageDialog([&](EResultCode code) { answers.push_back(code); });
    WaitDialog* dialog = front<WaitDialog>(dialogLayer);
    ASSERT_NE(dialog, nullptr);
    // The dialog closes by itself during the loop, and waitClosed still takes the pointer
    // afterwards, so this reference keeps the object alive.
    engine::RefPtr<WaitDialog> keep(dialog);
    AnimationPlayer* second = dialog->getMainPlayer()->playerOfPart("anm_wait_time");
    EXPECT_EQ(shownNumber(second, "num_set_wait"), 5);
    std::vector<int> seen = {5};
    // A second is 60 frames of the engine (the animation plays at 30 fps).
    for (int frame = 0; frame < 60 * 7 && answers.empty(); ++frame) {
        et::stepFrames(1);
        const int now = shownNumber(second, "num_set_wait");
        // Only changes are recorded, so a run of frames showing 5 leaves a single entry.
        if (now != seen.back())
            seen.push_back(now);
        // Frame 90 is one and a half seconds in, so the key arrives while the count is still
        // running.
        if (frame == 90)
            et::pressBack();
    }
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(answers, std::vector<EResultCode>{E_RESULT_OK}) << "the back key did nothing";
    // One more second of frames, in which a repeated answer would show up.
    et::stepFrames(60);
    EXPECT_EQ(answers.size(), 1u);
    for (int effect : sounds.effects())
        EXPECT_TRUE(effect != 2 && effect != 3) << "no dialog sound, heard " << effect;
}

} // namespace
} // namespace stagetest
