#include "Dialog/Craft/CraftCntRankingDialog.h"

#include "App/GameManager.h"
#include "Data/CraftData.h"
#include "Data/CraftInfo.h"
#include "Data/CraftRankingData.h"
#include "Dialog/Craft/CraftParts.h"
#include "Dialog/Craft/CraftMemberActions.h"
#include "Dialog/Craft/CraftRankingRewardDialog.h"
#include "Dialog/Craft/CraftRankingTab.h"
#include "Dialog/Craft/CraftTutorialPageDialog.h"

using commonutil::partName;

CraftCntRankingDialog* CraftCntRankingDialog::createWithItemId(int itemId)
{
    auto* dialog = new CraftCntRankingDialog();
    if (!dialog->initWithItemId(itemId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CraftCntRankingDialog::init()
{
    if (!BaseTabDialog::init())
        return false;
    // The panel is taken first, as the buttons and tab pages below are looked up in _panel.
    takePanel("dlg_craft_cnt_ranking");
    makeButton(_panel, "button_craft_rankreward", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogToFront(CraftRankingRewardDialog::createWithItemId(_shownItemId), nullptr);
    });
    makeButton(_panel, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogToFront(CraftTutorialPageDialog::createWithPage(0), nullptr);
    });
    for (const auto& ranking : CraftInfo::getInstance()->getCraftRankingDataList())
        for (const auto& entry : ranking->getCraftRankingList())
            if (GameManager::getInstance()->isMyPlayerId(entry->getPlayerId()))
                _myItemId = ranking->getCraftItemId();
    _eventManager.addProfileDialogEventListener(
        [this](const std::string& playerId) { CraftMemberActions::openProfileFromRanking(this, playerId); });
    createTab();
    return true;
}

void CraftCntRankingDialog::createTab()
{
    dressTabButtons();
    for (int item = 1; item <= CRAFT_ITEMS; ++item) {
        const std::string page = partName("dlg_craft_tab_ranking_%d", item);
        makeTab(getTabButtonName(item), page, CraftRankingTab::createWithPlayer(craftparts::partPlayer(_panel, page), item));
    }
    changeTab(getTabButtonName(_myItemId != 0 ? _myItemId : _createdItemId));
}

void CraftCntRankingDialog::changeTab(const std::string& tabButtonPart)
{
    BaseTabDialog::changeTab(tabButtonPart);
    // A button that belongs to no item gives 0 and leaves the shown item unchanged.
    if (const int item = getItemIdOfTab(tabButtonPart))
        _shownItemId = item;
    // Ranked in item 3 with tab 2 shown, tab 3 flares; opening tab 3 stops it. With _myItemId at 0
    // no tab matches.
    for (int item = 1; item <= CRAFT_ITEMS; ++item)
        if (AnimationPlayer* button = craftparts::partPlayer(_panel, getTabButtonName(item)))
            button->setPartVisible(FLARE_PART, item == _myItemId && item != _shownItemId);
}
