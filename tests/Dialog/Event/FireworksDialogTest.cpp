/*
 * Checks that a fireworks dialog plays the motion of its type once, sounds its effect once, and
 * then closes by itself with a single OK result. The motions come from the map's common animation
 * data, which loadMapCommon() must load before the dialogs are opened. A second test leaves that
 * data out and expects the dialog to finish all the same, so whoever waits for its result is not
 * held up.
 */
#include "Dialog/DialogTestBase.h"

#include "Dialog/Event/FireworksDialog.h"
#include "support/UiProject.h"

#include "engine/anim/ResourceManager.h"

#include <algorithm>

namespace dialogtest {
namespace {

class FireworksDialogTest : public DialogTestBase
{
  protected:
    /// The map's common animation with every fireworks motion, loaded as the map loads it.
    static void loadMapCommon()
    {
        using pomutest::UiAnime;
        std::vector<UiAnime> motions;
        // Each motion gets a length of 20, so there is a stretch in which the dialog must still be
        // open.
        for (const char* motion : {"hanabi_flag_rainbow", "hanabi_flag_high", "hanabi_flag", "hanabi", "hanabi_dinner"})
            motions.emplace_back(motion, 20);
        pomutest::writeUiProject("ma_common.ssbp", {pomutest::UiPack("hanabi_all", {}, motions),
                                                    pomutest::UiPack("hanabi_flag_chg", {}, {UiAnime("hanabi_flag_chg", 20)})});
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ma_common.ssbp"), "ma_common");
    }
};

TEST_F(FireworksDialogTest, EachTypePlaysItsMotionOnceThenReportsZeroOnceAndGoes)
{
    loadMapCommon();
    const std::pair<FireworksDialog::EFireworksType, const char*> cases[] = {
        {FireworksDialog::RAINBOW_FLAG_COMPLETE, "hanabi_all/hanabi_flag_rainbow"},
        {FireworksDialog::GREAT_FLAG_COMPLETE, "hanabi_all/hanabi_flag_high"},
        {FireworksDialog::FLAG_COMPLETE, "hanabi_all/hanabi_flag"},
        {FireworksDialog::MAP_CLEAR, "hanabi_all/hanabi"},
        {FireworksDialog::DINNER_FLAG_COMPLETE, "hanabi_all/hanabi_dinner"},
        {FireworksDialog::FLAG_COMPLETE_CHALLENGE, "hanabi_flag_chg/hanabi_flag_chg"},
    };
    for (const auto& [type, label] : cases) {
        SCOPED_TRACE(label);
        // Forgets the sounds of the previous type, so the count below belongs to this one.
        sounds->clear();
        FireworksDialog* fireworks = FireworksDialog::createWithType(type);
        ASSERT_NE(fireworks, nullptr);
        EXPECT_EQ(fireworks->getLabel(), label);
        std::vector<int> codes;
        BaseDialog::openDialog(fireworks, [&codes](EResultCode code) { codes.push_back(code); }, 0);
        // Five frames are well inside a motion of 20, so no result may have come yet.
        et::stepFrames(5);
        EXPECT_TRUE(codes.empty()) << "not before the animation has played";
        ASSERT_TRUE(waitClosed(fireworks));
        // Runs on for longer than a whole motion after closing, so a repeated result would show up
        // as a second entry in codes.
        et::stepFrames(30);
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
        const std::vector<int> effects = sounds->effects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), 55), 1);
    }
}

TEST_F(FireworksDialogTest, FireworksWhoseAnimationIsMissingEndAtOnce)
{
    // Lenient mode is turned off so that the missing animation really counts as missing.
    // loadMapCommon() is not called here.
    ss::setLenientMode(false);
    FireworksDialog* fireworks = FireworksDialog::createWithType(FireworksDialog::MAP_CLEAR);
    ASSERT_NE(fireworks, nullptr);
    std::vector<int> codes;
    BaseDialog::openDialog(fireworks, [&codes](EResultCode code) { codes.push_back(code); }, 0);
    ASSERT_TRUE(waitClosed(fireworks));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

} // namespace
} // namespace dialogtest
