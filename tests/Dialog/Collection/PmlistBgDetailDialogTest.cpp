/*
 * Checks the detail dialog of a character's background: its layout and name, the badge for the
 * background in use, paging and help. Each test creates the dialog for a pomuId, where 0 stands
 * for the default background, and reads the parts of its layout player. Paging does not change the
 * open dialog but closes it with a code, which open() collects in a vector for the test to
 * compare.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Data/GardeningInfo.h"
#include "Dialog/Collection/PmlistBgDetailDialog.h"
#include "Dialog/Option/OptionTutorialIndexDialog.h"
#include "Dialog/Option/OptionTutorialPageDialog.h"

#include "engine/Label.h"

namespace dialogtest {
namespace {

class PmlistBgDetailDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
    // The name is a label below the part's sprite. An absent part and an absent label both give an
    // empty string, so a comparison with the expected name fails instead of crashing.
    static std::string name(PmlistBgDetailDialog* dialog)
    {
        AnimationPartSprite* part = dialog->getLayoutPlayer()->spriteOfPart("systemfont_bg-name");
        auto* text = part ? find<engine::Label>(part) : nullptr;
        return text ? text->getString() : "";
    }
};

TEST_F(PmlistBgDetailDialogTest, TheDefaultBackgroundHasItsOwnLayoutNoCharacterAndTheDefaultName)
{
    auto* dialog = open(PmlistBgDetailDialog::createWithPomuId(0, 0));
    EXPECT_EQ(dialog->getAnimationName(), "anm_dlg_pmlist_bg/dlg_pmlist_bg_default");
    EXPECT_FALSE(visible(dialog->getLayoutPlayer(), "ch_dummy"));
    EXPECT_EQ(name(dialog), "LS_TEXT_DEFAULT_BG_NAME");
    EXPECT_TRUE(visible(dialog->getLayoutPlayer(), "ui_badge_attendant-bg")) << "none set: the default is";
}

TEST_F(PmlistBgDetailDialogTest, ACharactersBackgroundShowsItsNameAndTheBadgeOnlyWhileItIsSet)
{
    auto* dialog = open(PmlistBgDetailDialog::createWithPomuId(1, 0));
    EXPECT_EQ(dialog->getAnimationName(), "anm_dlg_pmlist_bg/dlg_pmlist_bg");
    EXPECT_TRUE(visible(dialog->getLayoutPlayer(), "ch_dummy"));
    EXPECT_EQ(name(dialog), "Alpha room");
    EXPECT_FALSE(visible(dialog->getLayoutPlayer(), "ui_badge_attendant-bg"));
    dialog->close(E_RESULT_OK);
    ASSERT_TRUE(waitClosed(dialog));

    // Sets character 1's background as the one in use. The badge is then checked on a newly
    // created dialog.
    GardeningInfo::getInstance()->addPomuBackgroundData(1, true, NOW);
    dialog = open(PmlistBgDetailDialog::createWithPomuId(1, 0));
    EXPECT_TRUE(visible(dialog->getLayoutPlayer(), "ui_badge_attendant-bg"));
}

TEST_F(PmlistBgDetailDialogTest, PagingClosesWith103Or104AndHelpOpensTheIndexAtPage10)
{
    std::vector<int> codes;
    auto* dialog =
        open(PmlistBgDetailDialog::createWithPomuId(1, PmlistBgDetailDialog::PAGE_MODE_FORWARD), &codes);
    // The forward mode passed in applies only to the opening; once the dialog is open it is back
    // to none.
    EXPECT_EQ(dialog->getPageMode(), PmlistBgDetailDialog::PAGE_MODE_NONE);
    tap(dialog->getMainPlayer(), "button_common_info");
    auto* help = find<OptionTutorialIndexDialog>(dialog);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getPage(), 10);
    // Once open, the index shows page 10 on top of itself.
    ASSERT_TRUE(et::runUntil([&] { return find<OptionTutorialPageDialog>(help) != nullptr; }, 120, "page 10"));
    EXPECT_EQ(find<OptionTutorialPageDialog>(help)->getPage(), 10);
    help->close(E_RESULT_CANCEL);
    ASSERT_TRUE(waitClosed(help));
    // The help was opened on top of this dialog, so it has to come to rest again before the next
    // tap.
    settle(dialog);
    tap(dialog->getMainPlayer(), "button_common_return");
    // Read before waiting for the close, while the dialog is still playing its way out.
    EXPECT_EQ(dialog->getCloseStartLabelName(), "return_out");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{103}));

    // Emptied so that the second comparison sees only the code of the forward button, 104.
    codes.clear();
    dialog = open(PmlistBgDetailDialog::createWithPomuId(2, 0), &codes);
    tap(dialog->getMainPlayer(), "button_common_forward");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{104}));
}

} // namespace
} // namespace dialogtest
