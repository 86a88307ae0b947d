/*
 * Builds and runs the shared shell of a map window: the map player with its nested header and
 * footer, the footer buttons and their badges, the side buttons, and the column of event buttons.
 * Init creates the players first, since buttons, badges and locks are looked up inside them. After
 * that, events drive the badge refreshes, dialogs and closing, while setTapable gates input around
 * requests and dialogs. Server answers come back through callbacks that test a weak alive handle
 * before they touch the window. Area records and event buttons are owned here and go with the
 * window.
 */
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/FreeItemInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GameInfo.h"
#include "Data/GardeningInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PlayerInfo.h"
#include "Data/PomuInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Event/EventBoostDialog.h"
#include "Dialog/Gift/GiftListDialog.h"
#include "Dialog/Mission/DailyMissionDialog.h"
#include "Dialog/Option/OptionDialog.h"
#include "Dialog/Shop/PackPurchaseListDialog.h"
#include "Dialog/Stage/ItemFreeListDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Http/HttpInfo.h"
#include "Master/GachaLineupMast.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/EventButtonInfo.h"

#include "engine/Event.h"
#include "engine/Value.h"

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// Tutorials that unlock footer buttons and badges.
constexpr int TUTORIAL_GIFT = 10303;
constexpr int TUTORIAL_PACK = 180001;
constexpr int TUTORIAL_GACHA = 70301;
// Sale targets: the coin half-price sale and the lottery sales.
constexpr int SALE_TARGET_COIN_HALF = 14;
constexpr int SALE_TARGETS_GACHA[] = {7, 8, 10, 11};
// Badge ids of the notice holder.
constexpr int BADGE_GIFT = 1;
constexpr int BADGE_FRIEND = 2;
// The gift-box campaign event whose points light the gift badge.
constexpr int EVENT_TYPE_GIFT_CAMPAIGN = 31;
// Grace of an ended side button before it goes (ms).
constexpr int64_t BUTTON_GRACE_MS = 86400000;
constexpr int64_t MINUTE_MS = 60000;
// Close codes of the map.
constexpr EResultCode CLOSE_BOOK = static_cast<EResultCode>(254);
constexpr EResultCode CLOSE_GACHA = static_cast<EResultCode>(255);

const engine::Color3B WHITE(255, 255, 255);

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

bool completed(int tutorialId)
{
    return TutorialInfo::getInstance()->isCompletedTutorial(tutorialId);
}

int badgePayload(engine::EventCustom* event)
{
    // A null event or one without user data gives 0, which matches neither badge id, so the badge
    // listener then does nothing.
    const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
    return value ? value->asInt() : 0;
}

} // namespace

// --- mapPlayers ---

void MapBaseWnd::mapPlayers::clear()
{
    // The casts bring the different player types to one node type, which the braced list needs.
    // The nodes must leave their parents before the record is reset below, because the reset
    // forgets the pointers.
    for (engine::Node* node : {static_cast<engine::Node*>(videoPlayer), static_cast<engine::Node*>(areaPlayer),
                               static_cast<engine::Node*>(cloudPlayer), static_cast<engine::Node*>(riverPlayer),
                               stageButtonNode, static_cast<engine::Node*>(airshipPlayer)}) {
        if (node)
            node->removeFromParentAndCleanup(true);
    }
    *this = mapPlayers();
}

// --- construction ---

MapBaseWnd::MapBaseWnd()
{
    ResourcesManager::getInstance()->loadMedalTexture();
    ResourcesManager::getInstance()->loadProfilePictureTexture();
}

MapBaseWnd::~MapBaseWnd()
{
    ResourcesManager::getInstance()->unloadAllRollingItemTexture();
    // The column owns its buttons through raw pointers. This frees the ones still listed;
    // removeEventButton takes a button off the list before deleting it, so none is freed twice.
    for (EventButtonInfo* button : _eventButtons)
        delete button;
    _eventButtons.clear();
}

std::function<void()> MapBaseWnd::whileAlive(std::function<void()> step) const
{
    // Only a weak handle is captured, so the returned step does not keep the handle alive and does
    // nothing once it has expired. An empty step is accepted too.
    std::weak_ptr<bool> alive = getAliveHandle();
    return [alive, step = std::move(step)] {
        if (!alive.expired() && step)
            step();
    };
}

bool MapBaseWnd::initWithCode(ECreateCode code)
{
    GameManager* manager = GameManager::getInstance();
    GameData* play = manager->getGameData();
    _opened = false;
    // Recorded before the base init, so the last map type is set even when init fails further
    // down.
    play->setLastMapType(getMapType());
    // Only these four create codes reset the last star count; with other codes the stored value
    // carries over into this map.
    if (code == 0 || code == 1 || code == 6 || code == 8)
        play->resetLastNumStar();

    if (!BaseWnd::initWithCode(code))
        return false;

    _mapPlayer = AnimationPlayer::create(getDataKey());
    // The map player is the one part init cannot do without. A missing layout, header or footer is
    // tolerated, which is why later code checks those pointers.
    if (!_mapPlayer)
        return false;
    _mapPlayer->play(getMenuName(), 1, 0);
    // Without the layout part the map still shows: it hangs on the window itself.
    engine::Node* layout = _mainPlayer ? _mainPlayer->getNullPartSprite(_layoutPartName) : nullptr;
    (layout ? layout : static_cast<engine::Node*>(this))->addChild(_mapPlayer, 1);
    manager->setTurnedAround(0);

    _headerPlayer = nestedPlayer(_mapPlayer, HEADER_PART);
    // The counts, timers and plus buttons live on the map's own header part.
    if (_headerPlayer)
        makeMapHeader(_headerPlayer);
    // The footer is found inside the map player under a name that getFooterName supplies. It may
    // be null, and the badge updates then return without doing anything.
    _footerPlayer = nestedPlayer(_mapPlayer, getFooterName());

    makeFooterButtons();
    listenToEvents();
    // Must run before the badge updates: they show what is due on top of this hidden state, and
    // hiding afterwards would wipe out their results.
    hideBadgesBeforeRefresh();
    updateBadgeNewFriend();
    updateBadgeGiftBox();
    updateBadgeInvite();
    updatePackButtonBadge();
    updateGachaButtonBadge();
    updateBadgeNewPomu();
    // Forced, so the players are hung on the map even if no setter reports a change on this first
    // run.
    updateEventButton(true);

    if (CommonUtil::isOverTheDay()) {
        manager->setShowNewsAtMap(true);
        FriendInfo::getInstance()->clearCloverSendData();
        CommonUtil::updateLastTimes();
    }

    dispDailyMissionButton();
    if (AnimationPlayer* daily = nestedPlayer(_mapPlayer, "button_mission_mission_daily_1")) {
        // The remaining time is held at 0 or above, so a count that has run out shows as zero and
        // not as a negative number.
        _dailyMissionTimeCell = CommonUtil::SetNumberSpriteCell(
            nestedPlayer(daily, "num_time_num_time_mission_1"), 5, std::max(0, CommonUtil::getTimeLeft()));
    }
    dispRightEventButton();
    makeFooterPomus();
    // Comes after makeFooterButtons because it enables or disables the buttons made there by their
    // names.
    lockButtonWithTutorial();
    return true;
}

void MapBaseWnd::makeFooterButtons()
{
    AnimationPlayer* map = _mapPlayer;
    AnimationPlayer* footer = _footerPlayer;
    makeButton(map, "button_all_option_1", [this](AnimationPartSprite*) {
        if (footerActs())
            openDialogToFront(OptionDialog::create(), nullptr);
    });
    makeButton(footer, "button_all_foot_pomukatu", [this](AnimationPartSprite*) {
        if (footerActs())
            openPomukatuListDialog();
    });
    updatePomukatuTicket();
    makeButton(footer, "button_all_foot_gift_1", [this](AnimationPartSprite*) {
        if (!footerActs())
            return;
        // The map is locked first, then the event is sent. This window's own listener,
        // onOpenDialogGiftBox, answers it by requesting the list and opening the dialog.
        setTapable(false);
        EventManager::dispatch(EventName::EVENT_OPEN_DIALOG_GIFT_BOX);
    });
    makeButton(footer, "button_all_foot_otoku_1", [this](AnimationPartSprite*) {
        if (!footerActs())
            return;
        setTapable(false);
        // Taken before the call, so that comparing it afterwards tells whether a dialog really
        // opened.
        const int before = getOpenDialogCount();
        openShopDialog([] { return PackPurchaseListDialog::create(); }, nullptr, true);
        // A refused shop (a ruby shop on top) opens nothing: the map must not stay frozen.
        if (getOpenDialogCount() == before && !_closing)
            setTapable(true);
    });
    makeButton(footer, "button_all_foot_gacha_1", [this](AnimationPartSprite*) {
        if (!footerActs())
            return;
        setTapable(false);
        closeAndOpenGacha();
    });
    makeButton(map, "button_mission_mission_daily_1", [this](AnimationPartSprite*) {
        if (footerActs())
            openDailyMissionDialog();
    });
    makeButton(map, "button_item_free_item_free_1", [this](AnimationPartSprite*) {
        if (footerActs())
            openDialogToFront(ItemFreeListDialog::create(), nullptr);
    });
    for (const char* part : {"button_main_event_boost_1", "button_main_event_boost_2"}) {
        makeButton(map, part, [this](AnimationPartSprite*) {
            if (!footerActs())
                return;
            const std::string eventId = GameManager::getInstance()->getGameData()->getLastEventId();
            // Codes 254 and 255 from the dialog close the map with the same code, which hands the
            // choice on to whoever handles the map's result. Other codes leave the map open.
            openDialogToFront(EventBoostDialog::createWithEventId(eventId), [this](EResultCode code) {
                if (code == CLOSE_GACHA || code == CLOSE_BOOK)
                    close(code);
            });
        });
    }
    // Captured by value in both touch handlers, because this local is gone by the time they run.
    // It walks the list at the time of the touch, so companions added later by makeFooterPomus are
    // included.
    const auto playFooterPomus = [this](int anime, int loop) {
        for (const auto& pomu : _footerPomus)
            pomu->playAnime(static_cast<PomuBase::EAnimeType>(anime), loop);
    };
    makeButton(
        footer, "button_all_foot_pomu_1",
        [this](AnimationPartSprite*) {
            if (_footerEnabled)
                closeIfTapable(CLOSE_BOOK);
        },
        true, false, [playFooterPomus](AnimationPartSprite*) { playFooterPomus(PomuBase::FOOTER_GLOW, 1); },
        [playFooterPomus](AnimationPartSprite*) { playFooterPomus(PomuBase::FOOTER_WAIT, 0); });
}

void MapBaseWnd::openDailyMissionDialog()
{
    // The map type is read once and captured by value, so the dialog opened after the answer is
    // for the same type as the one checked here.
    const MapInfo::EMapType kind = getMapType();
    const PlayerData* player = me();
    const bool dinner = kind == MapInfo::DINNER;
    // A missing player counts as over the day, so that case also goes through the request before
    // the dialog opens.
    const bool overTheDay = !player || player->getDailyMissionData(dinner).isOverTheDay();
    if (!overTheDay) {
        openDialogToFront(DailyMissionDialog::createWithMapType(kind), nullptr);
        return;
    }
    // Taps stay locked while the request runs, so a second tap cannot send another. The answer
    // unlocks them just before opening the dialog.
    setTapable(false);
    HttpInfo::getInstance()->reqLot([this, alive = std::weak_ptr<bool>(getAliveHandle()), kind](HttpData*) {
        // The window may have been destroyed while the request was under way, so this test has to
        // come before any use of its members.
        if (alive.expired())
            return;
        setTapable(true);
        openDialogToFront(DailyMissionDialog::createWithMapType(kind), nullptr);
    });
}

void MapBaseWnd::listenToEvents()
{
    EventManager& events = getEventManager();
    events.addListener(EventName::EVENT_OPEN_DIALOG_GIFT_BOX, [this](engine::EventCustom*) { onOpenDialogGiftBox(); });
    events.addListener(EventName::EVENT_UPDATE_PACK_BADGE, [this](engine::EventCustom*) { updatePackButtonBadge(); });
    events.addListener(EventName::EVENT_UPDATE_GACHA_LINEUP,
                       [this](engine::EventCustom*) { updateGachaButtonBadge(); });
    events.addListener(EventName::EVENT_UPDATE_BADGE_COUNT, [this](engine::EventCustom* event) {
        // Friend notices feed two badges, the new-friend mark and the invite count, while gift
        // notices feed one. Other ids are ignored.
        switch (badgePayload(event)) {
        case BADGE_FRIEND:
            updateBadgeNewFriend();
            updateBadgeInvite();
            break;
        case BADGE_GIFT:
            updateBadgeGiftBox();
            break;
        default:
            break;
        }
    });
    events.addListener(EventName::EVENT_ENTER_FOREGROUND, [this](engine::EventCustom*) {
        for (const auto& [stageId, button] : _stageButtons)
            button->releaseAllShaderProgramState();
    });
    events.addListener(EventName::EVENT_UPDATE_TIME5_SEC, [this](engine::EventCustom*) { checkVideoButtons(); });
    events.addListener(EventName::EVENT_UPDATE_FRIEND, [this](engine::EventCustom*) { updateFriendIcon(); });
    // A change of provider, picture or title leads to the same redraw, so the three events share
    // one handler.
    for (const char* name : {EventName::EVENT_UPDATE_PROVIDER, EventName::EVENT_UPDATE_PICTURE,
                             EventName::EVENT_UPDATE_TITLE_ID})
        events.addListener(name, [this](engine::EventCustom*) { setPicture(); });
    events.addListener(EventName::EVENT_UPDATE_POMUKATU_TICKET,
                       [this](engine::EventCustom*) { updatePomukatuTicket(); });
    events.addListener(EventName::EVENT_OPEN_STAGE_INFO, [this](engine::EventCustom*) { openLatestStageInfo(); });
    events.addListener(EventName::EVENT_CLOSE_MAP_AND_OPEN_BOOK, [this](engine::EventCustom*) { close(CLOSE_BOOK); });
    events.addListener(EventName::EVENT_OPEN_FRIEND_SEARCH, [this](engine::EventCustom*) { openFriendSearch(); });
    events.addListener(EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA, [this](engine::EventCustom*) {
        setTapable(false);
        closeAndOpenGacha();
    });
    // This event and the next flip a flag that the collection button reads directly, so the footer
    // can be switched off without touching the buttons' own enabled state or the map's tapability.
    events.addListener(EventName::EVENT_FOOTER_BTN_DISABLE, [this](engine::EventCustom*) { _footerEnabled = false; });
    events.addListener(EventName::EVENT_FOOTER_BTN_ENABLE, [this](engine::EventCustom*) { _footerEnabled = true; });
    // The last event stage is reset to 0 and the new event id stored before the close, so both are
    // already in place when the close is handled.
    events.addMapWndCloseAndOpenEventListener([this](int closeResultCode, const std::string& eventId) {
        GameData* play = GameManager::getInstance()->getGameData();
        play->setLastStageId(MapInfo::EVENT, 0);
        play->setLastEventId(eventId);
        close(static_cast<EResultCode>(closeResultCode));
    });
}

void MapBaseWnd::onOpenDialogGiftBox()
{
    // The dialog is created only once the list has been answered, and only if the window is still
    // alive then.
    PlayerInfo::getInstance()->reqGetGiftboxList([this, alive = std::weak_ptr<bool>(getAliveHandle())](HttpData*) {
        if (alive.expired())
            return;
        openDialog(
            GiftListDialog::create(),
            [this](EResultCode) {
                updateBadgeGiftBox();
                // The badge is refreshed first. The gift box's close event is then sent from the
                // continuation of the daily mission notice, so its listeners hear it when that
                // step hands on, not directly when the dialog closes.
                checkAndDailyMissionNotice(
                    [] { EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GIFT_BOX); });
            },
            getZOrderForOpenShopDialog(), _mapPlayer);
    });
}

// --- tapability, back key, dialogs under the header ---

void MapBaseWnd::setTapable(bool tapable)
{
    BaseWnd::setTapable(tapable);
    // There may be no scroll view, either because none has been made yet or because the map does
    // not scroll; the base state has been updated by then.
    if (!_scrollView)
        return;
    if (tapable) {
        // A tappable map does not always scroll: touch on the scroll view stays off while the
        // split download is reported as not valid, though the view itself is resumed.
        _scrollView->setTouchEnabled(GameManager::getInstance()->isValidSplitDownload());
        _scrollView->resume();
        return;
    }
    // Both calls are undone by the tapable branch above, so a lock that is never lifted leaves the
    // map frozen.
    _scrollView->setTouchEnabled(false);
    _scrollView->pause();
}

bool MapBaseWnd::checkHasWnd()
{
    // Dialogs can hang on the window itself or, through openDialogUnderHeader, on the map player,
    // so both sets of children have to be searched.
    return checkHasWndInChildren(this) || checkHasWndInChildren(_mapPlayer);
}

void MapBaseWnd::onAndroidBackKeyReleased()
{
    confirmAndApplicationEnd();
}

int MapBaseWnd::getZOrderForOpenShopDialog()
{
    AnimationPartSprite* header = _mapPlayer ? _mapPlayer->spriteOfPart(HEADER_PART) : nullptr;
    // One below the header among its siblings: a header at order 10 puts the dialog at 9, leaving
    // the header drawn on top. Without a header the base order is used.
    return header ? header->getLocalZOrder() - 1 : BaseWnd::getZOrderForOpenShopDialog();
}

engine::Node* MapBaseWnd::getDstForOpenShopDialog()
{
    return _mapPlayer;
}

void MapBaseWnd::openDialogUnderHeader(BaseWnd* dialog, const ResultCallback& callback)
{
    // The order is relative to the header's siblings, so it only has its meaning with the map
    // player as the parent. Changing one argument means changing the other.
    openDialog(dialog, callback, getZOrderForOpenShopDialog(), _mapPlayer);
}

bool MapBaseWnd::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    BasePurchaseWnd::onTouchBegan(touch, event);
    rollingSpeedUp();
    // Answers true whatever the base class returned, so the map claims the touch.
    return true;
}

void MapBaseWnd::rollingSpeedUp()
{
    // The flag is set even when there is no rolling player, so the speed-up is remembered apart
    // from the player that shows it.
    _rollingSpeedUp = true;
    if (_rollingPlayer)
        _rollingPlayer->setStep(5.0f);
}

void MapBaseWnd::closed()
{
    NoticeInfo::getInstance()->clearAnnouncementDataList();
    BasePurchaseWnd::closed();
}

void MapBaseWnd::setVisibleUI(bool visible)
{
    for (AnimationPlayer* player : {_mapPlayer, _headerPlayer, _footerPlayer}) {
        if (player)
            player->setVisible(visible);
    }
}

// --- footer ---

void MapBaseWnd::updatePomukatuTicket()
{
    AnimationPlayer* badge = nestedPlayer(_footerPlayer, "badge_pomukatu_count");
    AnimationPlayer* digits = nestedPlayer(badge, "num_set_right_num_5digit_1");
    if (!digits)
        return;
    const PlayerData* player = me();
    // A missing player shows as 0 tickets instead of leaving old digits in place.
    CommonUtil::SetNumberCellRight(digits, player ? player->getTicketCount() : 0, 4);
}

void MapBaseWnd::makeFooterPomus()
{
    const PlayerData* player = me();
    // Companions are added to this footer part, so without it, or without player data, none are
    // made. A missing collection button is tolerated, since the handlers below test for it.
    AnimationPartSprite* stand = _footerPlayer ? _footerPlayer->spriteOfPart(FOOTER_POMU_PART) : nullptr;
    AnimationPartSprite* footerButton = _footerPlayer ? _footerPlayer->getButton("button_all_foot_pomu_1") : nullptr;
    if (!player || !stand)
        return;
    for (int pomuId : player->getMyPomuData().getMyPomuIdList()) {
        Pomu* pomu = Pomu::createWithPomuIdForImageOnly(pomuId);
        // An id that yields no companion is skipped and the rest are still made.
        if (!pomu)
            continue;
        pomu->playAnime(PomuBase::FOOTER_WAIT, 0);
        // This is the list the collection button's touch handlers walk, so a companion left out of
        // it would stand still when the button glows.
        _footerPomus.emplace_back(pomu);
        if (AnimationPartSprite* button = pomu->getButtonSprite()) {
            setButton(button);
            // Touching a companion is touching the collection button.
            engine::RefPtr<AnimationPartSprite> target(footerButton);
            // Each handler holds its own reference to the collection button, so the target stays
            // valid for as long as the handler exists. Tap, select and unselect are all forwarded,
            // which makes the button glow and settle as if it had been touched itself.
            button->onTap = [target](AnimationPartSprite*) {
                if (target)
                    target->activateButton();
            };
            button->onSelect = [target](AnimationPartSprite*) {
                if (target)
                    target->selectedButton();
            };
            button->onUnselect = [target](AnimationPartSprite* next) {
                if (target)
                    target->unselectedButton(next);
            };
        }
        stand->addChild(pomu);
    }
}

void MapBaseWnd::lockButtonWithTutorial()
{
    if (!_footerPlayer)
        return;
    _footerPlayer->enabledButton("button_all_foot_gift_1", completed(TUTORIAL_GIFT));
    _footerPlayer->enabledButton("button_all_foot_otoku_1", completed(TUTORIAL_PACK));
    const PlayerData* player = me();
    // Finishing the gacha tutorial opens both buttons outright, whatever the player owns.
    if (completed(TUTORIAL_GACHA)) {
        _footerPlayer->enabledButton("button_all_foot_gacha_1", true);
        _footerPlayer->enabledButton("button_all_foot_pomu_1", true);
        return;
    }
    // Before that, each button opens on its own condition: the gacha with a nonzero count for
    // index 0, the collection with at least one companion. A player with one companion and a count
    // of 0 gets the collection but not the gacha. Without player data both stay locked.
    _footerPlayer->enabledButton("button_all_foot_gacha_1", player && player->getPlayerGachaCount(0) != 0);
    _footerPlayer->enabledButton("button_all_foot_pomu_1",
                                 player && !player->getMyPomuData().getMyPomuIdList().empty());
}

// --- badges ---

void MapBaseWnd::hideBadgesBeforeRefresh()
{
    if (_footerPlayer) {
        for (const char* part :
             {"badge_new_friend", "badge_event_friend", "badge_event_invite", "badge_event_gift", "badge_event_pomu"})
            _footerPlayer->setPartVisible(part, false);
    }
    CommonUtil::HideParts(_mapPlayer, "button_rolling_%d", 1, 3);
    CommonUtil::HideParts(_mapPlayer, "button_event_event_dummy_%d", 1, 5);
    CommonUtil::HideParts(_mapPlayer, "anm_eventbutton_button_act_%d", 1, 5);
}

void MapBaseWnd::updateBadgeNewPomu()
{
    if (!_footerPlayer)
        return;
    // One unseen item is enough, so both searches stop at the first hit, and the companions are
    // looked at only when no unseen background was found.
    bool unseen = false;
    for (const auto& [backgroundId, record] : GardeningInfo::getInstance()->getPomuBackgroundDataMap()) {
        if (!UserDefaultKey::isAlreadyDisplayedBg(backgroundId)) {
            unseen = true;
            break;
        }
    }
    if (!unseen) {
        if (const PlayerData* player = me()) {
            for (const PlayerPomuData* pomu : player->getPomuListOrderedByScoreDesc()) {
                if (!UserDefaultKey::isAlreadyDisplayedPomu(pomu->pomuId)) {
                    unseen = true;
                    break;
                }
            }
        }
    }
    _footerPlayer->setPartVisible("badge_new_pomu", unseen);
    // Independent of the unseen check: this mark follows the coin sale alone and is switched off
    // again once no such sale is open.
    _footerPlayer->setPartVisible("badge_icon_coin_half_1",
                                  GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_COIN_HALF) != nullptr);
}

void MapBaseWnd::updatePackButtonBadge()
{
    if (!_footerPlayer)
        return;
    // Both marks go off first, so nothing stays lit when the pack tutorial is not completed.
    _footerPlayer->setPartVisible("badge_event_otoku", false);
    _footerPlayer->setPartVisible("badge_new_otoku", false);
    if (completed(TUTORIAL_PACK))
        _footerPlayer->setPartVisible("badge_event_otoku", PurchaseProductInfo::getInstance()->isPcakSaleEvent());
}

void MapBaseWnd::updateGachaButtonBadge()
{
    if (!_footerPlayer)
        return;
    // Cleared before the early return below, so an unfinished tutorial or an empty lineup leaves
    // no old badge showing.
    for (const char* part : {"badge_event_gacha", "badge_new_gacha", "badge_sale_gacha", "badge_fev"})
        _footerPlayer->setPartVisible(part, false);
    if (!completed(TUTORIAL_GACHA) || GachaInfo::getInstance()->getGachaLineupDataList().empty())
        return;
    GachaSaleEventChecker::LineupList rows;
    GachaSaleEventChecker::findGachaLineupList(
        rows, [](const GachaLineupMast& row) { return row.badgeFlg == 2 || row.badgeFlg == 3; });
    // The event mark outranks the new mark: rows with flag 2 or 3 light it, and only when there
    // are none are flag 1 rows with an undisplayed companion searched for.
    if (!rows.empty()) {
        _footerPlayer->setPartVisible("badge_event_gacha", true);
    } else {
        GachaSaleEventChecker::findGachaLineupList(rows, [](const GachaLineupMast& row) {
            return row.badgeFlg == 1 && !UserDefaultKey::isAlreadyDisplayedGachaPomu(row.pomuId);
        });
        if (!rows.empty())
            _footerPlayer->setPartVisible("badge_new_gacha", true);
    }
    // A row with flag 3 passes the first filter as well, so it lights this mark together with the
    // event mark.
    GachaSaleEventChecker::findGachaLineupList(rows, [](const GachaLineupMast& row) { return row.badgeFlg == 3; });
    if (!rows.empty())
        _footerPlayer->setPartVisible("badge_fev", true);
    const GameInfo* game = GameInfo::getInstance();
    // One open sale among the four targets is enough, and the result does not depend on the
    // lineup's flags.
    const bool sale = std::any_of(std::begin(SALE_TARGETS_GACHA), std::end(SALE_TARGETS_GACHA),
                                  [game](int target) { return game->getOpenSaleEventData(target) != nullptr; });
    _footerPlayer->setPartVisible("badge_sale_gacha", sale);
}

void MapBaseWnd::updateBadgeNewFriend()
{
    if (_footerPlayer)
        _footerPlayer->setPartVisible("badge_new_friend", NoticeInfo::getInstance()->getBadgeCount(BADGE_FRIEND) > 0);
}

void MapBaseWnd::updateBadgeGiftBox()
{
    // While frozen, the stored count and the badge both keep their last values, even if new
    // notices arrive.
    if (_giftBadgeFrozen || !_footerPlayer)
        return;
    _giftBadgeCount = NoticeInfo::getInstance()->getBadgeCount(BADGE_GIFT);
    const EventData* campaign = EventInfo::getInstance()->getActiveEventData(EVENT_TYPE_GIFT_CAMPAIGN, false);
    // Campaign points light the badge even without gifts: a count of 0 with 10 points is visible.
    // An unfinished gift tutorial hides it in either case.
    const bool visible = completed(TUTORIAL_GIFT) && (_giftBadgeCount > 0 || (campaign && campaign->getPoint() > 0));
    _footerPlayer->setBadge("badge_new_gift", _giftBadgeCount, WHITE, visible);
}

void MapBaseWnd::updateBadgeInvite()
{
    if (!_footerPlayer)
        return;
    _inviteBadgeCount = NoticeInfo::getInstance()->getBadgeCount(BADGE_FRIEND);
    _footerPlayer->setBadge("badge_new_invite", _inviteBadgeCount, WHITE, false);
}

void MapBaseWnd::updateBadgeClover()
{
    const PlayerData* player = me();
    // Needs both the invite feature to be on and a player whose next share is enabled; a missing
    // player hides the badge.
    if (_footerPlayer)
        _footerPlayer->setPartVisible("badge_clover_badge_clover_1", GameManager::getInstance()->getInviteEnabled() &&
                                                                          player && player->isNextShareEnable());
}

// --- side buttons ---

void MapBaseWnd::dispDailyMissionButton()
{
    if (!_mapPlayer)
        return;
    _mapPlayer->setPartVisible("button_mission_mission_daily_1", false);
    _mapPlayer->setPartVisible("layout_time_dailymission_1", false);
    _mapPlayer->setPartVisible("badge_event_friend", false);
}

void MapBaseWnd::dispRightEventButton()
{
    if (!_mapPlayer)
        return;
    // Either reason shows the button: a valid free item in the list, or a current time still
    // before the double-count date.
    const bool freeItems = !FreeItemInfo::getInstance()->getValidFreeItemDataList().empty() ||
                           GameManager::getInstance()->getRealCurrentTimeInMillisec() <
                               PomuInfo::getInstance()->getOtomoPomuDelCountDoubleDate();
    _mapPlayer->setPartVisible("button_item_free_item_free_1", freeItems);
    bool boost = false;
    // The last event id is consulted only on event maps, so on other map types a stored id cannot
    // bring up the boost button. A null list counts as no boost.
    if (getMapType() == MapInfo::EVENT) {
        const auto* rows = EventInfo::getInstance()->GetEventAreaBoostPomuMast(
            GameManager::getInstance()->getGameData()->getLastEventId());
        boost = rows && !rows->empty();
    }
    // The boost button exists as two parts and at most one is shown: the first when the free-item
    // button is hidden, the second when it is visible.
    _mapPlayer->setPartVisible("button_main_event_boost_1", boost && !freeItems);
    _mapPlayer->setPartVisible("button_main_event_boost_2", boost && freeItems);
}

// --- friend icons ---

void MapBaseWnd::updateFriendIcon()
{
    // The friend data is refreshed before the icons, since the per-area updates follow from it.
    updateFriendIconInfo();
    // The ids are copied out first, so an area update may add or remove area records without
    // breaking the loop over the map.
    std::vector<int> areas;
    for (const auto& [areaId, record] : _areaPlayers)
        areas.push_back(areaId);
    for (int areaId : areas)
        updateFriendIcon(areaId);
}

void MapBaseWnd::addFriendData(int mapId, int stageId, const FriendData* friendData)
{
    if (!friendData)
        return;
    // Indexing creates the map and stage entries on first use, and the null entry is then filled
    // in. Friends of the same stage gather in one record, each stored as a copy; duplicates are
    // not filtered out.
    std::unique_ptr<mapIconInfo>& info = _friendIcons[mapId][stageId];
    if (!info)
        info = std::make_unique<mapIconInfo>();
    info->friends.push_back(*friendData);
}

MapBaseWnd::mapPlayers* MapBaseWnd::getAreaPlayers(int areaId) const
{
    // A pure lookup: an unknown area gives null and nothing is added. Use areaPlayersOf when the
    // record has to exist.
    const auto found = _areaPlayers.find(areaId);
    return found == _areaPlayers.end() ? nullptr : found->second.get();
}

MapBaseWnd::mapPlayers* MapBaseWnd::areaPlayersOf(int areaId)
{
    // Creates the record on first request, so the result is not null. The record lives on the
    // heap, so the pointer survives other areas being added and ends only with its own entry.
    std::unique_ptr<mapPlayers>& record = _areaPlayers[areaId];
    if (!record)
        record = std::make_unique<mapPlayers>();
    return record.get();
}

// --- the event button column ---

void MapBaseWnd::removeEventButton(EventButtonInfo* button)
{
    const auto found = std::find(_eventButtons.begin(), _eventButtons.end(), button);
    // A button that is not in the column is neither touched nor deleted, so passing one that was
    // already removed is harmless.
    if (found == _eventButtons.end())
        return;
    // Off the list first, then its player off the screen, then the delete: the player is reached
    // through the button, so the delete has to come last.
    _eventButtons.erase(found);
    if (AnimationPlayer* player = button->getPlayer())
        player->removeFromParentAndCleanup(true);
    delete button;
}

void MapBaseWnd::updateEventButton(bool force)
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    EventInfo* events = EventInfo::getInstance();
    bool removed = false;
    // Loops over a copy, because removeEventButton erases from the real list and would invalidate
    // its iterators.
    for (EventButtonInfo* button : std::vector<EventButtonInfo*>(_eventButtons)) {
        // A start date of 0 exempts the button from expiry here.
        if (button->getStartDate() == 0)
            continue;
        const int type = button->getType();
        int64_t grace = BUTTON_GRACE_MS;
        // These two types go as soon as their end has passed. Ranking festivals stay for their
        // reward time, given in minutes: 30 becomes 1,800,000 ms. Other buttons keep the default
        // of 24 hours.
        if (type == EventButtonInfo::RAINBOW || type == EventButtonInfo::REAL_GOODS)
            grace = 0;
        else if (events->isRankingFest(button->getEventId()))
            grace = static_cast<int64_t>(events->getFestRewardTime()) * MINUTE_MS;
        // The first test avoids overflow when the end date is close to the largest value; such a
        // button is kept. Otherwise an end at 1,000,000,000 with a grace of 86,400,000 lasts up to
        // and including 1,086,400,000.
        if (button->getEndDate() > std::numeric_limits<int64_t>::max() - grace ||
            button->getEndDate() + grace >= now)
            continue;
        // Textures are released before the button is removed, because the event id is read from
        // the button and removal deletes it. Login bonus textures are keyed by the id as a number,
        // the others by the text.
        if (type == EventButtonInfo::HAPPY_LOGIN)
            ResourcesManager::getInstance()->unloadLoginBonusTexture(std::atoi(button->getEventId().c_str()));
        else
            ResourcesManager::getInstance()->unloadMissionEventWndTexture(button->getEventId());
        removeEventButton(button);
        removed = true;
    }
    // Every setter runs, whatever the ones before it answered.
    bool changed = false;
    changed |= setGogoPomuMission();
    changed |= setBeginnerMission();
    changed |= setKotobukiEvent();
    changed |= setBeginnerRubySale();
    changed |= setRainbowEvent();
    changed |= setHappyLoginEvent();
    changed |= setPowerDailyMissionButton();
    changed |= setEventButton();
    changed |= setGreeAdsButton();
    changed |= setEventListButton();
    // The players are hung again only when the column may have changed, since that takes all of
    // them off and renumbers the slots.
    if (changed || removed || force)
        hangEventButtonPlayers();
    // Cleared only after the setters have run, and before the buttons take their own update step.
    events->setEventListBtnEffectFlg(false);
    for (EventButtonInfo* button : _eventButtons)
        button->update();
}

void MapBaseWnd::hangEventButtonPlayers()
{
    // All players are detached first because slots are handed out afresh below, and a node must
    // leave its old parent before it is added again.
    for (EventButtonInfo* button : _eventButtons) {
        if (AnimationPlayer* player = button->getPlayer())
            player->removeFromParent();
    }
    if (!_mapPlayer)
        return;
    int number = 1;
    for (EventButtonInfo* button : _eventButtons) {
        // This type uses up a slot number without its player being hung here.
        if (button->getType() == EventButtonInfo::RETURN) {
            ++number;
            continue;
        }
        AnimationPlayer* player = button->getPlayer();
        // A missing or hidden player takes no slot, so the next one moves up. With a return
        // button, a hidden one and a visible one, the visible one lands on event_2.
        if (!player || !player->isVisible())
            continue;
        _mapPlayer->addChildNode(partName("event_%d", number), player, 0);
        ++number;
    }
}
