/*
 * Draws all reward bands of one term onto a separate player, which is then hung under the page's
 * player.
 */
#include "Dialog/Fest/FestRankRewardTab.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "UI/Player/AnimationPlayer.h"

FestRankRewardTab* FestRankRewardTab::createWithPlayer(AnimationPlayer* player, int term)
{
    auto* page = new FestRankRewardTab();
    // Set before init, which already draws with the term.
    page->_term = term;
    if (!page->initWithPlayer(player)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FestRankRewardTab::initWithPlayer(AnimationPlayer* player)
{
    if (!TabSubLayer::initWithPlayer(player) || !player)
        return false;
    const std::string& eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    _rewards = AnimationPlayer::create("ui_menu_fes");
    // Failing to make the reward player does not fail the page: it stays usable but empty, and
    // getRewardPlayer returns null.
    if (!_rewards)
        return true;
    _rewards->ss::Player::play("dlg_fes_tab_rankreward_all/tab_rankreward", 1, 0);
    for (int band = 1; band <= BAND_COUNT; ++band)
        CommonUtil::setFestRankRewardNormal(_rewards, eventId, _term, band);
    CommonUtil::setFestRankRewardLucky(_rewards, eventId, _term);
    player->addChild(_rewards);
    return true;
}
