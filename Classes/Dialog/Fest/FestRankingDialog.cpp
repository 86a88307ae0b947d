/*
 * Shows the term rankings of the last event and the ways out of them to rewards, point ranking,
 * help and profiles. init wires the buttons and listeners and sends the ranking request; the tabs
 * are built later, each time the ranking update event arrives and calls createTab. changeTab then
 * decides for the chosen tab whether the present reward is shown, and profile events from the rows
 * end in openProfile. Nearly all steps work on _page, which is null when the layout has no ranking
 * part.
 */
#include "Dialog/Fest/FestRankingDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/FestRankingData.h"
#include "Data/FriendData.h"
#include "Dialog/Banner/EventDetailDialog.h"
#include "Dialog/Fest/FestBanNotice.h"
#include "Dialog/Fest/FestPointRankingDialog.h"
#include "Dialog/Fest/FestRankingRewardDialog.h"
#include "Dialog/Fest/FestRankingTab.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileFriendDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "Dialog/Profile/ProfileOtherFestDialog.h"
#include "Http/HttpInfo.h"

namespace {

// The order is that of the terms, so the first part belongs to term 1, and there must be one part
// for each of the TERM_COUNT terms.
const char* const PAGE_PARTS[FestRankingBaseDialog::TERM_COUNT] = {
    "dlg_fes_tab_ranking_a", "dlg_fes_tab_ranking_b", "dlg_fes_tab_ranking_c"};
constexpr const char* REWARD_NOW = "set_fes_reward_now";

} // namespace

// The dialog is deleted here when init fails; otherwise it goes to the autorelease pool, so a
// caller must not delete it and has to retain or show it to keep it.
FestRankingDialog* FestRankingDialog::createWithTabType(int term)
{
    auto* dialog = new FestRankingDialog();
    if (!dialog->initWithTabType(term)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FestRankingDialog::init()
{
    _eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    if (!BaseTabDialog::init())
        return false;
    _page = _mainPlayer && _mainPlayer->spriteOfPart("dlg_fes_ranking") ? _mainPlayer->playerOfPart("dlg_fes_ranking")
                                                                         : nullptr;
    // Hidden from the start, because only changeTab knows whether the chosen tab may show it.
    if (_page)
        _page->setPartVisible(REWARD_NOW, false);
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID})
        _eventManager.addListener(name, [this](engine::EventCustom*) { drawMyPicture(_page); });
    _eventManager.addProfileDialogEventListener([this](const std::string& playerId) { openProfile(playerId); });

    if (_page) {
        makeButton(_page, "button_fes_rankreward", [this](AnimationPartSprite*) {
            openDialogToFront(FestRankingRewardDialog::createWithTabType(_chosenTab), nullptr);
        });
        makeButton(_page, "button_all_event_tuto_2", [this](AnimationPartSprite*) {
            openDialogToFront(EventDetailDialog::createWithPage("ui_menu_fes", "set_fes_tuto/set_fes_tuto"), nullptr);
        });
    }
    makeButton(_mainPlayer, "button_fes_cnt_rank", [this](AnimationPartSprite*) {
        openDialogToFront(FestPointRankingDialog::createWithEventId(_eventId), nullptr);
    });
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data an empty title list is passed, so the medals are still drawn, with no
    // title counted as owned.
    CommonUtil::setFestHighRankRewardTitle(_page, _eventId, me ? me->getTitleIdList() : std::vector<int>());
    drawRewardNow(_page);

    // The pages come with each ranking reply: none before the first.
    _eventManager.addListener(EventName::EVENT_UPDATE_FEST_RANKING, [this](engine::EventCustom*) { createTab(); });
    // The reply can arrive after the dialog has closed. The callback therefore holds only a weak
    // handle and does not capture the dialog, and a late reply shows no notice.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqFestRanking(
        [alive](HttpData* reply) {
            if (!alive.expired() && reply && reply->systemResultCode == FestBanNotice::RESULT_CODE)
                FestBanNotice::show();
        },
        _eventId);
    return true;
}

void FestRankingDialog::createTab()
{
    makeTermTabs<FestRankingTab>(_page, PAGE_PARTS);
}

// The base class switches the page first; the present reward is then hidden and shown again only
// if every condition holds, so nothing stays visible from the tab before.
void FestRankingDialog::changeTab(const std::string& tabButtonPart)
{
    FestRankingBaseDialog::changeTab(tabButtonPart);
    if (!_page)
        return;
    _page->setPartVisible(REWARD_NOW, false);
    EventInfo* events = EventInfo::getInstance();
    const int current = events->getFestTermId(_eventId);
    const FestRankingData* mine = events->getMyFestRankingData(_eventId);
    const bool ranked = mine && mine->getStatus() == 1;
    // Tab c also stands for the time after the last term.
    const int shownTerm = current == EventInfo::FEST_TERM_NONE ? TERM_COUNT : current;
    const int tab = getTermOfTabButton(tabButtonPart);
    if (tab != 0 && ranked && events->getFestStatus(_eventId) == EventInfo::FEST_STATUS_ENTERED && shownTerm == tab)
        _page->setPartVisible(REWARD_NOW, true);
}

void FestRankingDialog::openProfile(const std::string& playerId)
{
    if (GameManager::getInstance()->isMyPlayerId(playerId)) {
        openDialogToFrontIfTapable([]() -> BaseDialog* { return ProfileDialog::create(); }, nullptr);
        return;
    }
    // Other players are looked up in the festival player list, and an id that is not in it opens
    // nothing.
    const FriendData* player = EventInfo::getInstance()->getFestPlayer(playerId);
    if (!player)
        return;
    switch (player->getFriendStatus()) {
    case 2:
        openDialogToFrontIfTapable([player]() -> BaseDialog* { return ProfileFriendDialog::createWithFriendData(player); },
                                   nullptr);
        return;
    case 1:
    case 4:
        // Festival members not yet friends: their profile offers a friend request.
        openDialogToFrontIfTapable(
            [player]() -> BaseDialog* { return ProfileOtherFestDialog::createWithSimplePlayerData(player); }, nullptr);
        return;
    default:
        openDialogToFrontIfTapable(
            [player]() -> BaseDialog* { return ProfileOtherDialog::createWithSimplePlayerData(player); }, nullptr);
        return;
    }
}
