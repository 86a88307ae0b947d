/*
 * Puts a reward page behind each craft item's tab button. init takes the panel first, then
 * createTab dresses the buttons, pairs each with its page and opens the tab of the item given at
 * creation.
 */
#include "Dialog/Craft/CraftRankingRewardDialog.h"

#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftRankRewardTab.h"

namespace {

const char* const PAGES[CraftRankingBaseDialog::CRAFT_ITEMS] = {
    "dlg_craft_tab_rankreward_a", "dlg_craft_tab_rankreward_b", "dlg_craft_tab_rankreward_c"};

} // namespace

CraftRankingRewardDialog* CraftRankingRewardDialog::createWithItemId(int itemId)
{
    auto* dialog = new CraftRankingRewardDialog();
    if (!dialog->initWithItemId(itemId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CraftRankingRewardDialog::init()
{
    if (!BaseTabDialog::init())
        return false;
    // Must come before createTab, which finds both buttons and pages through the panel.
    takePanel("dlg_craft_cnt_reward");
    createTab();
    return true;
}

void CraftRankingRewardDialog::createTab()
{
    dressTabButtons();
    // Button, page part and reward content share one item number, so item 2 pairs tab b with page
    // b.
    for (int item = 1; item <= CRAFT_ITEMS; ++item)
        makeTab(getTabButtonName(item), PAGES[item - 1],
                CraftRankRewardTab::createWithPlayer(craftparts::partPlayer(_panel, PAGES[item - 1]), item));
    BaseTabDialog::changeTab(getTabButtonName(_createdItemId));
}
