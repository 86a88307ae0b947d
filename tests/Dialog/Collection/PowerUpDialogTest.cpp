/*
 * Checks the skill power-up list and its confirmation against scripted master data and owned
 * characters. The list sorts the owned characters and draws a level, gauge and use button per
 * skill; a tap on a use button opens the confirmation inside the list dialog. The confirmation
 * shows the skills before and after one more point. Its OK stores the character id in the player
 * info, sends the event that disables the plus buttons and closes both dialogs, while cancel
 * returns to the list with the stored id at 0.
 */
#include "Dialog/DialogMaster.h"
#include "Dialog/DialogTestBase.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Collection/PowerUpConfirmDialog.h"
#include "Dialog/Collection/PowerUpDialog.h"
#include "UI/Player/GaugeSprite.h"

#include "engine/Event.h"

namespace dialogtest {
namespace {

class PowerUpDialogTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        // The base fixture is set up before the master data is loaded; the names, display orders
        // and growth rows used below come from that data.
        DialogTestBase::SetUp();
        loadMaster(DIALOG_MASTER);
    }
    static GaugeSprite* gauge(AnimationPlayer* player, const std::string& suffix)
    {
        // The suffix picks the skill panel, such as _1 or _3. Null means that the part is missing
        // or holds no gauge, which is what a skill at its top level is expected to give. The
        // player itself must not be null.
        AnimationPartSprite* part = player->spriteOfPart("ui_pmlist_guage" + suffix);
        return part ? find<GaugeSprite>(part) : nullptr;
    }
    static AnimationPlayer* panel(PowerUpConfirmDialog* dialog)
    {
        return nested(dialog->getMainPlayer(), "dlg_powerup_confirm");
    }
    static int powerupPomuId() { return GameManager::getInstance()->getPlayerInfo()->getPowerupPomuId(); }
};

TEST_F(PowerUpDialogTest, CompanionsComeFirstInReverseDisplayOrderThenTheOthersInDisplayOrder)
{
    // Display order: Beta 1, Gamma 2, Alpha 3, Delta 4, Eps 5.
    own(1, 1, 1, 0, 0, 0);
    // The shorter calls leave characters 2 and 4 out of the companions. The expected list puts
    // companions 1 (display order 3) and 3 (display order 2) first, from high to low, then 2
    // (order 1) and 4 from low to high.
    own(2, 1);
    own(3, 1, 1, 0, 0, 1);
    own(4, 1);
    open(PowerUpDialog::create());
    EXPECT_EQ(PowerUpDialog::getListData(), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(PowerUpDialogTest, ARowShowsBothSkillsWithTheirGaugesAndAtTheTopNoUseButton)
{
    own(1, 1, 4);
    own(2, 1, 10);
    auto* dialog = open(PowerUpDialog::create());
    AnimationPlayer* growing = dialog->getDataSourcePlayer(ssize_t{1}); // Alpha, after Beta
    AnimationPlayer* top = dialog->getDataSourcePlayer(ssize_t{0});
    ASSERT_NE(growing, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(label(growing, "systemfont_name_1"), "Alpha");
    EXPECT_EQ(number(growing, "num_pomu_level_now_1"), 2);
    EXPECT_EQ(number(growing, "num_pomu_level_max_1"), 4);
    // Level 3 needs 6 points, so 4 points leave 2 to go, which is the number ending the cell name.
    // A third of the gauge fits a level 2 that starts at 3 points: (4 - 3) / (6 - 3).
    EXPECT_EQ(cellName(growing, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_num_2");
    ASSERT_NE(gauge(growing, "_1"), nullptr);
    EXPECT_NEAR(gauge(growing, "_1")->getTarget(), 1.0f / 3.0f, 1e-5);
    EXPECT_TRUE(visible(growing, "button_powerup_use_1"));

    EXPECT_EQ(number(top, "num_pomu_level_now_1"), 4);
    // With 10 points the skill is at its maximum of 4: the remaining count gives way to the max
    // text, and gauge and button are gone.
    EXPECT_EQ(cellName(top, "ui_txt_guage_num_dummy_1"), "ui_txt_guage_max");
    EXPECT_EQ(gauge(top, "_1"), nullptr);
    EXPECT_FALSE(visible(top, "button_powerup_use_1"));
}

TEST_F(PowerUpDialogTest, TheAfterPanelsShowTheLevelOnePointReachesWithAFullGaugeAndNoPointsLeft)
{
    own(1, 1, 5); // level 2 of growth 101; a sixth point reaches level 3
    auto* confirm = open(PowerUpConfirmDialog::createWithPomuId(1));
    AnimationPlayer* box = panel(confirm);
    EXPECT_EQ(number(box, "num_pomu_level_now_1"), 2);
    // Panel _1 is the state now and _3 the state after the point. Since the level rises from 2 to
    // 3, _3 uses its after number and hides its now number.
    EXPECT_FALSE(visible(box, "num_pomu_level_after_1"));
    EXPECT_EQ(number(box, "num_pomu_level_after_3"), 3);
    EXPECT_TRUE(visible(box, "num_pomu_level_after_3"));
    EXPECT_FALSE(visible(box, "num_pomu_level_now_3"));
    ASSERT_NE(gauge(box, "_3"), nullptr);
    EXPECT_FLOAT_EQ(gauge(box, "_3")->getTarget(), 1.0f);
    EXPECT_FALSE(visible(box, "ui_txt_guage_num_dummy_3"));
    // The map skill (growth 102) is at level 3 with 5 points; a sixth stays below level 4.
    EXPECT_EQ(number(box, "num_pomu_level_now_4"), 3);
    EXPECT_TRUE(visible(box, "ui_txt_guage_num_dummy_4"));
    // The level does not rise here, so the panel keeps the now number 3 and shows the points still
    // missing after the sixth, 4.
    EXPECT_EQ(cellName(box, "ui_txt_guage_num_dummy_4"), "ui_txt_guage_num_4");
}

TEST_F(PowerUpDialogTest, GrowthRowsSharingTheirPointsFillTheGauge)
{
    own(4, 1, 4); // growth 103: levels 2 and 3 both need 4 points
    auto* confirm = open(PowerUpConfirmDialog::createWithPomuId(4));
    // From level 2 to level 3 there are 4 - 4 = 0 points, so a plain ratio would divide by zero;
    // the gauge has to read full.
    ASSERT_NE(gauge(panel(confirm), "_1"), nullptr);
    EXPECT_FLOAT_EQ(gauge(panel(confirm), "_1")->getTarget(), 1.0f);
}

TEST_F(PowerUpDialogTest, ConfirmingStoresTheCharacterDisablesThePlusButtonsAndClosesBoth)
{
    own(1, 1, 4);
    own(2, 1, 4);
    int plusDisabled = 0;
    // Declared after the counter that its callback captures by reference, so it is destroyed first
    // and the callback cannot outlive the counter.
    EventManager listeners;
    listeners.addListener(EventName::EVENT_PLUS_BTN_DISABLE, [&](engine::EventCustom*) { ++plusDisabled; });
    // A leftover id of 7 makes the clearing visible: the 0 expected below could otherwise be a
    // value that was there from the start.
    GameManager::getInstance()->getPlayerInfo()->setPowerupPomuId(7);
    std::vector<int> codes;
    auto* dialog = open(PowerUpDialog::create(), &codes);
    tap(dialog->getDataSourcePlayer(ssize_t{1}), "button_powerup_use_1");
    auto* confirm = find<PowerUpConfirmDialog>(dialog);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getPomuId(), 1);
    EXPECT_EQ(powerupPomuId(), 0) << "cleared while the confirmation is open";
    settle(confirm);
    tap(panel(confirm), "button_common_cancel_1");
    ASSERT_TRUE(waitClosed(confirm));
    EXPECT_EQ(powerupPomuId(), 0);
    EXPECT_EQ(plusDisabled, 0);

    settle(dialog);
    // Row 0 is character 2, as display order 1 comes before 3. Confirming it after cancelling
    // character 1 shows that the stored id belongs to the last confirmation.
    tap(dialog->getDataSourcePlayer(ssize_t{0}), "button_powerup_use_1");
    confirm = find<PowerUpConfirmDialog>(dialog);
    ASSERT_NE(confirm, nullptr);
    settle(confirm);
    tap(panel(confirm), "button_common_ok_1");
    ASSERT_TRUE(waitClosed(dialog));
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_EQ(powerupPomuId(), 2);
    EXPECT_EQ(plusDisabled, 1);
}

} // namespace
} // namespace dialogtest
