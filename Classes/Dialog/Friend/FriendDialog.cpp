/*
 * Shows the friends dialog with its four tabs: search, sent requests, received requests and
 * invitations. init builds the pages first, then requests the lists whose reply refreshes them,
 * and last registers the listeners that keep the count, pages and own picture current. Pages are
 * stored under the name of their tab button, so a tab type is turned into a button name before a
 * page is looked up or chosen. The badge for received requests is read from NoticeInfo, and
 * opening that tab reports it as checked.
 */
#include "Dialog/Friend/FriendDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Friend/FriendTabInvite.h"
#include "Dialog/Friend/FriendTabOffer.h"
#include "Dialog/Friend/FriendTabOffered.h"
#include "Dialog/Friend/FriendTabSearch.h"
#include "Dialog/Profile/ProfileDialog.h"
#include "Dialog/Profile/ProfileOtherDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include "engine/Label.h"

#include <cstdio>

// Both tables are indexed by tab type, so their order must follow BAT_TYPE. The button name is
// also the key under which getPage finds the page.
const char* const FriendDialog::TAB_BUTTONS[BAT_TYPE_COUNT] = {
    "button_friend_tab_search", "button_friend_tab_application", "button_friend_tab_approval",
    "button_friend_tab_invite"};
const char* const FriendDialog::TAB_PAGES[BAT_TYPE_COUNT] = {"dlg_friend_tab_1", "dlg_friend_tab_2",
                                                              "dlg_friend_tab_3", "dlg_friend_tab_4"};

namespace {

constexpr float COUNT_FONT_SIZE = 24.0f;
const engine::Color3B COUNT_COLOR(176, 122, 76);
const engine::Color3B BADGE_COLOR(255, 255, 255);

// Tab types count from 0 and the text parts from 1: type 2 gives "ui_dialog_parts_3".
std::string tabTextPart(int tabType)
{
    return "ui_dialog_parts_" + std::to_string(tabType + 1);
}

} // namespace

FriendDialog* FriendDialog::create()
{
    return createWithTabType(BAT_TYPE_SEARCH);
}

FriendDialog* FriendDialog::createWithTabType(const BAT_TYPE& tabType)
{
    auto* dialog = new FriendDialog();
    if (!dialog->initWithTabType(tabType)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FriendDialog::initWithTabType(const BAT_TYPE& tabType)
{
    // A type out of range falls back to the search tab. It is stored before init because createTab
    // reads it to choose the first page.
    _tabType = tabType >= BAT_TYPE_SEARCH && tabType < BAT_TYPE_COUNT ? tabType : BAT_TYPE_SEARCH;
    return init();
}

void FriendDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool FriendDialog::init()
{
    if (!BaseTabDialog::init())
        return false;
    // The tab player must be set before createTab, which builds no pages without one.
    if (_mainPlayer && _mainPlayer->spriteOfPart("dlg_friend_tab"))
        setTabPlayer(_mainPlayer->playerOfPart("dlg_friend_tab"));
    // The pages come before the request, so that the reply finds them when it calls
    // updateAllPages.
    createTab();
    loadFriendData();
    AnimationPlayer* tabs = tabPlayer();
    _friendCountLabel = CommonUtil::MakeLabel("", engine::Vec2(1, 0.5f), COUNT_FONT_SIZE, COUNT_COLOR);
    if (tabs && _friendCountLabel)
        tabs->addChildNode("systemfont_num_friend_pomupomu", _friendCountLabel, 0);
    updateMaxFriendCountUpVisible(tabs, "ui_txt_friend_up");
    updateFriendCount();
    listenToUpdates();
    showMyPicture();
    if (tabs)
        makeButton(tabs, "button_dummy_prof_icon", [this](AnimationPartSprite*) {
            openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        });
    return true;
}

// Requests the friend list first if the holder has no friends, then the request lists. With five
// friends held, one request is sent; with none, two are sent one after the other, also for a
// player who really has no friends.
void FriendDialog::loadFriendData()
{
    std::weak_ptr<bool> alive = getAliveHandle();
    const auto offers = [this, alive] {
        FriendInfo::getInstance()->reqFriendOfferList([this, alive](HttpData*) {
            // The dialog may be closed before the reply arrives. This is the one place in the
            // chain that uses it, so the test is made here.
            if (!alive.expired())
                updateAllPages();
        });
    };
    if (!FriendInfo::getInstance()->getFriendDataMap().empty()) {
        offers();
        return;
    }
    FriendInfo::getInstance()->reqFriendList([offers](HttpData*) { offers(); });
}

void FriendDialog::updateAllPages()
{
    for (const auto& [button, page] : getTabs())
        page->updateData();
}

void FriendDialog::listenToUpdates()
{
    _eventManager.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) { updateFriendCount(); });
    // Each event refreshes a single page; the invite tab has no such event.
    const std::pair<const char*, BAT_TYPE> refreshes[] = {
        {EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_SEARCH, BAT_TYPE_SEARCH},
        {EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPLICATION, BAT_TYPE_APPLICATION},
        {EventName::EVENT_FRIEND_DIALOG_REFRESH_TAB_APPROVAL, BAT_TYPE_APPROVAL}};
    // The init capture copies the type, since a structured binding cannot be captured directly in
    // C++17. The page is looked up when the event arrives, and a missing one is ignored.
    for (const auto& [name, type] : refreshes)
        _eventManager.addListener(name, [this, type = type](engine::EventCustom*) {
            if (TabSubLayer* page = getPage(type))
                page->updateData();
        });
    _eventManager.addProfileDialogEventListener([this](const std::string& playerId) { openProfile(playerId); });
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID})
        _eventManager.addListener(name, [this](engine::EventCustom*) { showMyPicture(); });
}

void FriendDialog::showMyPicture()
{
    if (AnimationPlayer* tabs = tabPlayer())
        CommonUtil::setPicture(tabs, FriendInfo::getInstance()->getMyFriendData(), "set_usericon_usericon_1", nullptr,
                               FriendInfo::FACEBOOK_FLG_LOOK_UP);
}

// The range is tested before the table is indexed, so BAT_TYPE_COUNT or a negative value gives
// null, as does a tab that was never made.
TabSubLayer* FriendDialog::getPage(BAT_TYPE tabType) const
{
    if (tabType < BAT_TYPE_SEARCH || tabType >= BAT_TYPE_COUNT)
        return nullptr;
    const auto found = getTabs().find(TAB_BUTTONS[tabType]);
    return found == getTabs().end() ? nullptr : found->second;
}

void FriendDialog::createTab()
{
    AnimationPlayer* tabs = tabPlayer();
    if (!tabs)
        return;
    for (int type = 0; type < BAT_TYPE_COUNT; ++type) {
        AnimationPlayer* pagePlayer = tabs->spriteOfPart(TAB_PAGES[type]) ? tabs->playerOfPart(TAB_PAGES[type]) : nullptr;
        TabSubLayer* page = nullptr;
        switch (type) {
        case BAT_TYPE_SEARCH: page = FriendTabSearch::createWithPlayer(pagePlayer); break;
        case BAT_TYPE_APPLICATION: page = FriendTabOffer::createWithPlayer(pagePlayer); break;
        case BAT_TYPE_APPROVAL: page = FriendTabOffered::createWithPlayer(pagePlayer); break;
        // Any type without its own case becomes an invite page, so a new tab type needs a case
        // above.
        default: page = FriendTabInvite::createWithPlayer(pagePlayer); break;
        }
        makeTab(TAB_BUTTONS[type], TAB_PAGES[type], page);
    }
    // The invite page is made even when invitations are off; only its button and badge are hidden,
    // which keeps the tables and the tab types in step.
    const bool invites = GameManager::getInstance()->getInviteEnabled();
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    tabs->setPartVisible(TAB_BUTTONS[BAT_TYPE_INVITE], invites);
    tabs->setPartVisible("badge_clover_badge_clover_1", invites && me && me->isNextShareEnable());
    // Chosen once all pages are registered. The badge listener does not exist yet at this point,
    // so the badge is brought up to date by a direct call afterwards.
    changeTab(TAB_BUTTONS[_tabType]);
    updateBadgeOfferedFriendCount();
    _eventManager.addListener(EventName::EVENT_UPDATE_BADGE_COUNT,
                              [this](engine::EventCustom*) { updateBadgeOfferedFriendCount(); });
}

// Lets the base switch the page, then updates the text and the badge. A button name not in
// TAB_BUTTONS stops after the base's part.
void FriendDialog::changeTab(const std::string& tabButtonPart)
{
    BaseTabDialog::changeTab(tabButtonPart);
    AnimationPlayer* tabs = tabPlayer();
    int chosen = -1;
    for (int type = 0; type < BAT_TYPE_COUNT; ++type)
        if (tabButtonPart == TAB_BUTTONS[type])
            chosen = type;
    if (chosen < 0)
        return;
    if (tabs) {
        // All texts are hidden first so that only the chosen one remains: for type 0 that is
        // "ui_dialog_parts_1".
        CommonUtil::HideParts(tabs, "ui_dialog_parts_%d", 1, BAT_TYPE_COUNT);
        tabs->setPartVisible(tabTextPart(chosen), true);
    }
    NoticeInfo* notices = NoticeInfo::getInstance();
    // Opening the received requests counts as having seen them. With a badge count of 0 neither
    // the request nor the event is sent.
    if (chosen == BAT_TYPE_APPROVAL && notices && notices->getBadgeCount(FRIEND_BADGE) >= 1) {
        notices->reqCheckBadge();
        // The event carries the address of this local value, so a listener must not keep the
        // pointer.
        engine::Value badge(FRIEND_BADGE);
        EventManager::dispatch(EventName::EVENT_UPDATE_BADGE_COUNT, &badge);
    }
}

void FriendDialog::updateFriendCount()
{
    if (!_friendCountLabel)
        return;
    const FriendInfo* friends = FriendInfo::getInstance();
    char text[32];
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes, so 32 are
    // enough. With 12 friends of 50 the label reads "12/50".
    std::snprintf(text, sizeof text, "%d/%d", friends->getGameFriendCount(), friends->getFriendMaxCount());
    _friendCountLabel->setString(text);
}

// A missing NoticeInfo counts as 0, and 0 hides the badge.
void FriendDialog::updateBadgeOfferedFriendCount()
{
    AnimationPlayer* tabs = tabPlayer();
    const NoticeInfo* notices = NoticeInfo::getInstance();
    const int count = notices ? notices->getBadgeCount(FRIEND_BADGE) : 0;
    if (tabs)
        tabs->setBadge("badge_icon_new", count, BADGE_COLOR, count > 0);
}

// Taps are enabled before the early return, so the dialog also reacts on an event map, where the
// tutorial is not started.
void FriendDialog::opened()
{
    setTapable(true);
    if (GameManager::getInstance()->getGameData()->isEventMap())
        return;
    if (!TutorialInfo::getInstance()->isCompletedTutorial(FRIEND_TUTORIAL))
        startTutorial(FRIEND_TUTORIAL);
}

// The player's own id opens the own profile. Other ids are looked up among sent requests, received
// requests, recommended players and search results, and the first match wins; an id found in none
// of them opens nothing.
void FriendDialog::openProfile(const std::string& playerId)
{
    if (GameManager::getInstance()->isMyPlayerId(playerId)) {
        openDialogToFrontIfTapable([] { return ProfileDialog::create(); }, nullptr);
        return;
    }
    const FriendInfo* friends = FriendInfo::getInstance();
    const SimplePlayerData* found = friends->getFriendOfferData(playerId);
    if (!found)
        found = friends->getFriendOfferedData(playerId);
    if (!found)
        found = friends->getRecommendPlayer(playerId);
    if (!found)
        found = friends->getSearchFriendData(playerId);
    if (!found)
        return;
    // The closure carries its own copy, so it does not depend on the holder's record staying in
    // place.
    const SimplePlayerData player = *found;
    openDialogToFrontIfTapable([player] { return ProfileOtherDialog::createWithSimplePlayerData(&player); }, nullptr);
}
