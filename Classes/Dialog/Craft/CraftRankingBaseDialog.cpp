/*
 * Maps craft items to tab buttons and back, and prepares the panel that holds them. A derived
 * dialog calls takePanel before dressTabButtons, since the buttons are looked up inside the panel.
 */
#include "Dialog/Craft/CraftRankingBaseDialog.h"

#include "Dialog/Craft/CraftParts.h"

namespace {

const char* const TAB_BUTTONS[CraftRankingBaseDialog::CRAFT_ITEMS] = {"button_craft_tab_a", "button_craft_tab_b",
                                                                      "button_craft_tab_c"};

} // namespace

bool CraftRankingBaseDialog::initWithItemId(int itemId)
{
    // Stored before init, because a derived init may build the tabs and open the one of this item.
    _createdItemId = itemId;
    return init();
}

void CraftRankingBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

std::string CraftRankingBaseDialog::getTabButtonName(int itemId)
{
    // Items count from 1 and the array from 0: item 3 reads index 2, while 0 or 4 gives an empty
    // name.
    return itemId >= 1 && itemId <= CRAFT_ITEMS ? TAB_BUTTONS[itemId - 1] : "";
}

int CraftRankingBaseDialog::getItemIdOfTab(const std::string& tabButtonPart)
{
    for (int item = 1; item <= CRAFT_ITEMS; ++item)
        if (tabButtonPart == TAB_BUTTONS[item - 1])
            return item;
    return 0;
}

void CraftRankingBaseDialog::takePanel(const std::string& part)
{
    _panel = craftparts::partPlayer(_mainPlayer, part);
    setTabPlayer(_panel);
}

void CraftRankingBaseDialog::dressTabButtons()
{
    for (int item = 1; item <= CRAFT_ITEMS; ++item) {
        // Without a panel or button this is null, which showItemTexture accepts; only the flare
        // needs its own check.
        AnimationPlayer* button = craftparts::partPlayer(_panel, getTabButtonName(item));
        craftparts::showItemTexture(button);
        if (button)
            button->setPartVisible(FLARE_PART, false);
    }
}
