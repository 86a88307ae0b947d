/*
 * Builds the tabs of the result dialog and decides which one opens. init looks for the first
 * deliverable whose ranking holds my player id; createTab then makes the pages and picks the first
 * tab through changeTab, so the tab player, the button map and _myCraftItemId have to be set
 * before it runs. Each changeTab works out all flares again from the deliverable now shown.
 */
#include "Dialog/Collection/CraftRankResultDialog.h"

#include "App/GameManager.h"
#include "Core/ResourcesManager.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Dialog/Collection/CraftRankResultDataSource.h"
#include "Dialog/Collection/CraftRankResultTab.h"
#include "Dialog/Craft/CraftMemberActions.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

// Indexed by deliverable minus one, so deliverable 3 uses the entry at index 2.
const char* const TAB_LAYERS[] = {"dlg_craft_tab_result_1", "dlg_craft_tab_result_2",
                                  "dlg_craft_tab_result_3"};
constexpr int CRAFT_ITEM_COUNT = 3;

} // namespace

CraftRankResultDialog* CraftRankResultDialog::create()
{
    auto* dialog = new CraftRankResultDialog();
    // A failed init is deleted directly; autorelease comes only after success, so the object has
    // one owner at any time.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CraftRankResultDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

std::string CraftRankResultDialog::getTabButtonName(int craftItemId) const
{
    const auto it = _tabButtons.find(craftItemId);
    return it == _tabButtons.end() ? std::string() : it->second;
}

bool CraftRankResultDialog::init()
{
    if (!BaseTabDialog::init())
        return false;
    _tabButtons = {{1, "button_craft_tab_a"}, {2, "button_craft_tab_b"}, {3, "button_craft_tab_c"}};
    if (_mainPlayer && _mainPlayer->spriteOfPart("dlg_craft_cnt_result"))
        _resultPlayer = _mainPlayer->playerOfPart("dlg_craft_cnt_result");
    setTabPlayer(_resultPlayer);

    const CraftInfo* craft = CraftInfo::getInstance();
    // Stops at the first match: with my id under deliverable 2, _myCraftItemId becomes 2 and
    // deliverable 3 is not searched. Without a match it stays 0.
    for (int item = 1; item <= CRAFT_ITEM_COUNT && _myCraftItemId == 0; ++item) {
        const CraftData* data = craft->getCraftRankingData(item);
        if (!data)
            continue;
        const auto& entries = data->getCraftRankingList();
        if (std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
                return GameManager::getInstance()->isMyPlayerId(entry->getPlayerId());
            }))
            _myCraftItemId = item;
    }

    _eventManager.addProfileDialogEventListener(
        [this](const std::string& playerId) { CraftMemberActions::openProfileFromRanking(this, playerId); });
    // The index is static and can still hold a row of an earlier dialog, so it is cleared before
    // the new tabs fill their rows.
    CraftRankResultDataSource::resetMyIndex();
    createTab();
    return true;
}

void CraftRankResultDialog::createTab()
{
    AnimationPlayer* tabs = tabPlayer();
    if (!tabs)
        return;
    engine::Texture2D* texture = ResourcesManager::getInstance()->getCraftItTexture();
    for (const auto& [item, button] : _tabButtons) {
        if (texture && tabs->spriteOfPart(button))
            tabs->playerOfPart(button)->changeCellMapTexture("ui_dummy_craft_it", texture);
    }
    for (int item = 1; item <= CRAFT_ITEM_COUNT; ++item) {
        const char* layer = TAB_LAYERS[item - 1];
        // A layer the animation lacks gets no page, and the remaining tabs are still made.
        if (!tabs->spriteOfPart(layer))
            continue;
        makeTab(getTabButtonName(item), layer,
                CraftRankResultTab::createWithPlayer(tabs->playerOfPart(layer), item));
    }
    changeTab(getTabButtonName(_myCraftItemId != 0 ? _myCraftItemId : 1));
}

void CraftRankResultDialog::changeTab(const std::string& tabButtonPart)
{
    BaseTabDialog::changeTab(tabButtonPart);
    // Finds the deliverable from its button name; a name that is not in the map leaves the current
    // deliverable as it was.
    for (const auto& [item, button] : _tabButtons)
        if (button == tabButtonPart)
            _currentCraftItemId = item;
    AnimationPlayer* tabs = tabPlayer();
    if (!tabs)
        return;
    const bool aggregating = CraftInfo::getInstance()->isAggregateTime();
    for (const auto& [item, button] : _tabButtons) {
        if (!tabs->spriteOfPart(button))
            continue;
        // With my deliverable 2 and tab 1 shown, only button 2 flares, and once tab 2 is shown
        // none does. In no team the id is 0, which matches no button, as the map starts at 1.
        const bool flare = item == _myCraftItemId && item != _currentCraftItemId && !aggregating;
        tabs->playerOfPart(button)->setPartVisible(FLARE_PART, flare);
    }
}
