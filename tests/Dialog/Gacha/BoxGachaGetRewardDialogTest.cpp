// The box bonus dialog: a character shows in the character cell layout, any
// other reward in the gift layout.

#include "Dialog/Gacha/BoxGachaGetRewardDialog.h"

#include "Data/GachaInfo.h"
#include "UI/WndFixture.h"

#include "engine/RefPtr.h"

namespace {

// Stores a reward in the shared GachaInfo, creates the dialog and checks which of two parts in the
// nested layout is visible. The dialog takes its reward from GachaInfo, so each case sets it
// before create(), and TearDown clears it so that it cannot reach a later test.
class BoxGachaGetRewardDialogTest : public uitest::WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        // The layout holds both gift parts side by side, so one dialog can be asked about the
        // visible part and the hidden one.
        pomutest::writeUiProject(
            "ui/ui_pmlist.ssbp",
            {pomutest::windowPack("anm_dlg_gacha_box_bonus", "dlg_gacha_box_bonus",
                                  {{"dlg_gacha_box_bonus", "instance", 0, 0, 0, 0, "bonus_layout/layout"}}),
             pomutest::windowPack("bonus_layout", "layout",
                                  {{"button_common_ok_1", "button", 375, 400},
                                   {"layout_set_gift_box", "instance", 0, 0, 0, 0, "gift/gift"},
                                   {"layout_set_gift_box_pomu", "instance", 0, 0, 0, 0, "gift/gift"}}),
             pomutest::windowPack("gift", "gift", {{"icon", "null"}})});
    }
    void TearDown() override
    {
        GachaInfo::getInstance()->clearBoxGachaBonusReward();
        WndFixture::TearDown();
    }
};

TEST_F(BoxGachaGetRewardDialogTest, ACharacterUsesTheCharacterLayoutAndAnyOtherRewardTheGiftLayout)
{
    struct Case
    {
        int commodityId;
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{801, "layout_set_gift_box_pomu", "layout_set_gift_box"},
                          Case{1, "layout_set_gift_box", "layout_set_gift_box_pomu"}}) {
        // The order matters: the dialog is never opened here, so the layout is already chosen when
        // create() returns. Commodity 801 must show the "_pomu" part, commodity 1 the plain one.
        GachaInfo::getInstance()->setBoxGachaBonusReward(c.commodityId, 5, 1);
        engine::RefPtr<BoxGachaGetRewardDialog> dialog(BoxGachaGetRewardDialog::create());
        ASSERT_NE(dialog, nullptr);
        AnimationPlayer* layout = dialog->getMainPlayer()->playerOfPart("dlg_gacha_box_bonus");
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->getPartSprite(c.shown)->isVisible()) << c.commodityId;
        EXPECT_FALSE(layout->getPartSprite(c.hidden)->isVisible()) << c.commodityId;
    }
}

} // namespace
