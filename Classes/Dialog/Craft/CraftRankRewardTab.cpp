/*
 * Builds a reward page by laying a separate reward animation over the dialog's page player. The
 * reward cells of all bands are hidden first, then each band is filled for the item and the last
 * event's id, and the finished player is added to the page.
 */
#include "Dialog/Craft/CraftRankRewardTab.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

// The reward cells of a band, three a band.
constexpr int BAND_CELLS = 3;

} // namespace

CraftRankRewardTab* CraftRankRewardTab::createWithPlayer(AnimationPlayer* page, int itemId)
{
    auto* tab = new CraftRankRewardTab();
    if (!tab->initWithPlayer(page, itemId)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool CraftRankRewardTab::initWithPlayer(AnimationPlayer* page, int itemId)
{
    if (!TabSubLayer::initWithPlayer(page))
        return false;
    // A missing page still counts as success: the tab exists but has no reward player.
    if (!page)
        return true;
    const std::string eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    _rewards = AnimationPlayer::create("ui_menu_craft_wnd");
    if (!_rewards)
        return true;
    _rewards->ss::Player::play("dlg_craft_tab_rankreward_all/tab_rankreward", 1, 0);
    for (int band = 1; band <= RANK_BANDS; ++band) {
        // For band 2 this gives "layout_set_gift_craft_2_%d", a pattern whose number runs from 1
        // to 3.
        const std::string cells = commonutil::partName("layout_set_gift_craft_%d", band) + "_%d";
        CommonUtil::HideParts(_rewards, cells.c_str(), 1, BAND_CELLS);
    }
    for (int band = 1; band <= RANK_BANDS; ++band)
        CommonUtil::setCraftRankRewardNormal(_rewards, band, itemId, eventId);
    page->addChild(_rewards);
    return true;
}
