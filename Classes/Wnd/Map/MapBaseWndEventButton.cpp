// The side event buttons of every map: which buttons exist, how the column is ordered and what a tap opens.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/ResourcesManager.h"
#include "Core/UserDefaultKey.h"
#include "Data/BeginnerMissionInfo.h"
#include "Data/ConfigInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/EventRainbowFlagData.h"
#include "Data/GameInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Data/LoginBonusData.h"
#include "Data/MissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PackSaleData.h"
#include "Data/PlayerInfo.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/SaleEventData.h"
#include "Data/StageInfo.h"
#include "Dialog/Event/AllAreaMissionEventDialog.h"
#include "Dialog/Event/ContinueCPTutorialDialog.h"
#include "Dialog/Event/EventCollabDialog.h"
#include "Dialog/Event/EventDrumPartyRankingDialog.h"
#include "Dialog/Event/EventItemRankingDialog.h"
#include "Dialog/Event/EventListButtonDialog.h"
#include "Dialog/Event/EventPowerDailyMissionDialog.h"
#include "Dialog/Event/EventRainbowFlagDialog.h"
#include "Dialog/Event/EventRevivalDialog.h"
#include "Dialog/Event/GogoPomuRewardDialog.h"
#include "Dialog/Event/MissionEventDialog.h"
#include "Dialog/Friend/EventUnreachedDialog.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Mission/BeginnerMissionDialog.h"
#include "Dialog/Reward/GreeAdsDialog.h"
#include "Dialog/Shop/PackNewsDialog.h"
#include "Dialog/Shop/RubyKotobukiDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Dialog/Stage/MaintenanceDialog.h"
#include "Master/EventMast.h"
#include "Master/StageMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int64_t DAY_MS = 86400000;
constexpr int64_t MINUTE_MS = 60000;
constexpr int DISP_ORDER_RETURN = std::numeric_limits<int>::max();
constexpr int SALE_TARGET_BEGINNER_RUBY = 100;
constexpr int LANG_JAPANESE = 1;
constexpr int EVENT_TYPE_GIFT_CAMPAIGN = 31;
constexpr int EVENT_TYPE_DRUM_PARTY = 34;
constexpr int MAP_AFTER = 2;
constexpr int ADS_SKYFLAG_OFF = 1;
// Close codes towards the event maps.
constexpr EResultCode CLOSE_EVENT_MAP = static_cast<EResultCode>(402);
constexpr EResultCode CLOSE_FEST_MAP = static_cast<EResultCode>(403);
constexpr EResultCode CLOSE_CRAFT_MAP = static_cast<EResultCode>(406);
constexpr EResultCode CLOSE_SUGOROKU_MAP = static_cast<EResultCode>(409);
constexpr EResultCode CODE_PLAY_RAINBOW_STAGE = static_cast<EResultCode>(506);

using Type = EventButtonInfo::EVENT_BUTTON_TYPE;

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

bool japanese()
{
    return LocalizedManager::getInstance()->getLangId() == LANG_JAPANESE;
}

// The button kind of a server event's type.
Type buttonTypeOf(int eventType)
{
    switch (eventType) {
    case 1:
        return EventButtonInfo::EVENT_MAP;
    case 2:
    case 3:
        return EventButtonInfo::MISSION_EVENT;
    case 6:
        return EventButtonInfo::KIMAGURE;
    case 9:
        return EventButtonInfo::EVENT_9;
    case 11:
        return EventButtonInfo::FEST;
    case 15:
        return EventButtonInfo::GA_MISSION;
    case 18:
        return EventButtonInfo::CRAFT;
    case 22:
        return EventButtonInfo::ITEM_RANKING;
    case 23:
        return EventButtonInfo::REAL_GOODS;
    case 24:
        return EventButtonInfo::CONTINUE_CP;
    case 25:
        return EventButtonInfo::SUGOROKU;
    case EVENT_TYPE_GIFT_CAMPAIGN:
        return EventButtonInfo::COLLABO;
    case EVENT_TYPE_DRUM_PARTY:
        return EventButtonInfo::DRUM_PARTY;
    default:
        return EventButtonInfo::EVENT;
    }
}

struct ButtonLook
{
    const char* dataKey;
    const char* animation;
};

// The data key and animation of a button kind (the gogo-Pomu mission's by its kind 1 to 3).
ButtonLook lookOf(Type type, int work)
{
    switch (type) {
    case EventButtonInfo::BEGINNER_RUBY_SALE:
        return {"ui_menu_main", "anm_button_beginner_rubysale/button_act_beginner_rubysale"};
    case EventButtonInfo::KOTOBUKI:
        return {"ui_menu_main", "anm_button_special/button_wait_special"};
    case EventButtonInfo::KIMAGURE:
        return {"ui_menu_main", "anm_button_kimagure/button_act_kimagure"};
    case EventButtonInfo::RAINBOW:
        return {"ui_menu_main", "anm_button_rainbow/button_wait_rainbow"};
    case EventButtonInfo::HAPPY_LOGIN:
        return {"ui_menu_main", "anm_eventbutton/button_wait"};
    case EventButtonInfo::FEST:
        return {"ui_menu_main", "anm_button_fes/button_act_fes"};
    case EventButtonInfo::REVIVAL:
        return {"ui_event_revival", "anm_button_event_revival/wait"};
    case EventButtonInfo::GA_MISSION:
        return {"ui_menu_main", "anm_button_ga-mission/button_act_ga-mission"};
    case EventButtonInfo::CRAFT:
        return {"ui_menu_craft_button", "anm_button_craft/button_act_craft"};
    case EventButtonInfo::ITEM_RANKING:
        return {"ui_menu_itemrank_button", "anm_button_itemrank/button_act_itemrank"};
    case EventButtonInfo::CONTINUE_CP:
        return {"ui_menu_continue_cp_button", "anm_button_continue_cp/button_wait_continue_cp"};
    case EventButtonInfo::POWER_DAILY_MISSION:
        return {"ui_menu_mission_daily_button", "anm_button_mission_daily_new/button_wait_mission_daily"};
    case EventButtonInfo::BEGINNER_MISSION:
        return {"ui_menu_pomuchallenge_button", "anm_button_pomuchallenge/button_wait_pomuchallenge"};
    case EventButtonInfo::COLLABO:
        return {"ui_collabomission_button", "anm_button_collabomission/button_act_collabo"};
    case EventButtonInfo::GOGO_POMU:
        return {"ui_menu_gogo_pomupomu_button",
                work == 2   ? "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_b"
                : work == 3 ? "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_c"
                            : "anm_button_gogo_pomupomu/button_wait_gogo_pomupomu_a"};
    case EventButtonInfo::DRUM_PARTY:
        return {"ui_menu_main", "anm_button_dramparty/button_act_dramparty"};
    case EventButtonInfo::EVENT_LIST:
        return {"ui_menu_main", "anm_button_more/button_act_more"};
    case EventButtonInfo::GREE_ADS:
        return {"ui_menu_main", "anm_button_gree_ads/button_act_gree_ads"};
    default:
        return {"ui_menu_main", "anm_eventbutton/button_act"};
    }
}

AnimationPlayer* makeButtonPlayer(Type type, int work = 0)
{
    const ButtonLook look = lookOf(type, work);
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    if (!resources->isDataKeyExists(look.dataKey))
        resources->addData(std::string("ui/") + look.dataKey + ".ssbp");
    AnimationPlayer* player = AnimationPlayer::create(look.dataKey);
    if (player)
        player->ss::Player::play(look.animation, 0, 0);
    return player;
}

// An event's display order: the server's, else its master row's.
int dispOrderOf(const EventData& event)
{
    if (event.getDispOrder() != 0)
        return event.getDispOrder();
    const EventMast* row = EventInfo::getInstance()->GetEventMast(event.getEventId());
    return row ? row->dispOrder : 0;
}

std::string pictureName(int pictureId)
{
    char name[16];
    std::snprintf(name, sizeof name, "%03d", pictureId);
    return name;
}

} // namespace

// --- records of the column ---

EventButtonInfo* MapBaseWnd::addEventButton(Type type, const std::string& eventId, int dispOrder, int64_t startDate,
                                            int64_t endDate, AnimationPlayer* player, const TapCallback& callback,
                                            int work)
{
    if (startDate < now() && !eventId.empty())
        ResourcesManager::getInstance()->loadMissionEventWndTexture(eventId);
    auto* button = new EventButtonInfo(type, eventId, dispOrder, startDate, endDate, player, callback);
    button->setWork(work);
    button->makeButton();
    addEventButton(button);
    return button;
}

EventButtonInfo* MapBaseWnd::addHappyLoginButton(Type type, int pictureId, int dispOrder, int64_t startDate,
                                                 int64_t endDate, AnimationPlayer* player,
                                                 const TapCallback& callback)
{
    if (pictureId > 0 && startDate < now())
        ResourcesManager::getInstance()->loadLoginBonusTexture(pictureId);
    auto* button = new EventButtonInfo(type, pictureName(pictureId), dispOrder, startDate, endDate, player, callback);
    button->makeButton();
    addEventButton(button);
    return button;
}

void MapBaseWnd::addEventButton(EventButtonInfo* button)
{
    if (!button)
        return;
    _eventButtons.push_back(button);
    sortEventButtonList();
}

bool MapBaseWnd::isEventButton(const std::string& eventId) const
{
    return std::any_of(_eventButtons.begin(), _eventButtons.end(),
                       [&eventId](const EventButtonInfo* button) { return button->getEventId() == eventId; });
}

EventButtonInfo* MapBaseWnd::getEventButtonInfo(Type type) const
{
    const auto found = std::find_if(_eventButtons.begin(), _eventButtons.end(),
                                    [type](const EventButtonInfo* button) { return button->getType() == type; });
    return found == _eventButtons.end() ? nullptr : *found;
}

void MapBaseWnd::sortEventButtonList()
{
    std::stable_sort(_eventButtons.begin(), _eventButtons.end(), [](const EventButtonInfo* a, const EventButtonInfo* b) {
        if (a->getVisibleFlg() != b->getVisibleFlg())
            return a->getVisibleFlg();
        if (a->getDispOrder() != b->getDispOrder())
            return a->getDispOrder() > b->getDispOrder();
        return a->getEndDate() < b->getEndDate();
    });
    int position = 0;
    for (EventButtonInfo* button : _eventButtons) {
        if (button->getType() == EventButtonInfo::EVENT_LIST)
            continue;
        if (button->getType() == EventButtonInfo::RETURN) {
            ++position;
            continue;
        }
        AnimationPlayer* player = button->getPlayer();
        if (!player || !button->getVisibleFlg())
            continue;
        ++position;
        player->setVisible(position < 4);
    }
}

void MapBaseWnd::addReturnButton()
{
    addEventButton(new EventButtonInfo(EventButtonInfo::RETURN, "", DISP_ORDER_RETURN, 0, 0, nullptr, nullptr));
}

void MapBaseWnd::loadEventTexture(const std::string& eventId)
{
    ResourcesManager::getInstance()->loadMissionEventWndTexture(eventId);
}

// --- the fixed buttons ---

namespace {

// Removes the first button of a kind; whether there was one.
template <typename Remove> bool removeFirst(EventButtonInfo* button, Remove remove)
{
    if (!button)
        return false;
    remove(button);
    return true;
}

} // namespace

bool MapBaseWnd::setGogoPomuMission()
{
    GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    const int kind = gogo->getGogoPomuType();
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::GOGO_POMU);
    if (!gogo->isValidMission() || kind < 1 || kind > 3)
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::GOGO_POMU, "", 60000, 0, gogo->getGogoPomuEndDate(),
                   makeButtonPlayer(EventButtonInfo::GOGO_POMU, kind),
                   [this](AnimationPartSprite*) {
                       if (_tapable)
                           openDialogToFront(GogoPomuRewardDialog::create(), nullptr);
                   },
                   kind);
    return true;
}

bool MapBaseWnd::setBeginnerMission()
{
    BeginnerMissionInfo* missions = BeginnerMissionInfo::getInstance();
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::BEGINNER_MISSION);
    if (!GameManager::getInstance()->isValidSplitDownload() || !missions->hasBeginnerMissionMast() ||
        !missions->hasBeginnerMissionProgress())
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::BEGINNER_MISSION, "", 90002, 0, EventButtonInfo::END_DATE_OPEN,
                   makeButtonPlayer(EventButtonInfo::BEGINNER_MISSION), [this](AnimationPartSprite*) {
                       if (_tapable)
                           openShopDialog([] { return BeginnerMissionDialog::create(); }, nullptr, false);
                   },
                   0);
    return true;
}

bool MapBaseWnd::setKotobukiEvent()
{
    const SaleEventData* sale = GameInfo::getInstance()->getKotobukiEventData();
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::KOTOBUKI);
    if (!sale)
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::KOTOBUKI, "", 90001, sale->getStartDate(), sale->getEndDate(),
                   makeButtonPlayer(EventButtonInfo::KOTOBUKI), [this](AnimationPartSprite*) {
                       if (_tapable)
                           openShopDialog([] { return RubyKotobukiDialog::createWithSuperFlg(false); }, nullptr,
                                          false);
                   },
                   0);
    return true;
}

bool MapBaseWnd::setBeginnerRubySale()
{
    const SaleEventData* sale = GameInfo::getInstance()->getOpenSaleEventData(SALE_TARGET_BEGINNER_RUBY);
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::BEGINNER_RUBY_SALE);
    if (!sale)
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::BEGINNER_RUBY_SALE, "", 90003, sale->getStartDate(), sale->getEndDate(),
                   makeButtonPlayer(EventButtonInfo::BEGINNER_RUBY_SALE), [this](AnimationPartSprite*) {
                       if (_tapable)
                           openShopDialog([] { return getRubyShopDialog(); }, nullptr, false);
                   },
                   0);
    return true;
}

bool MapBaseWnd::setRainbowEvent()
{
    const EventRainbowFlagData* rainbow =
        getMapType() == MapInfo::NORMAL ? EventInfo::getInstance()->getRainbowFlagEventData() : nullptr;
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::RAINBOW);
    if (!rainbow)
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::RAINBOW, "", 80001, rainbow->getStartDate(), rainbow->getEndDate(),
                   makeButtonPlayer(EventButtonInfo::RAINBOW),
                   [this](AnimationPartSprite* sprite) { onClickRainbowFlagEventButton(sprite); }, 0);
    return true;
}

bool MapBaseWnd::setHappyLoginEvent()
{
    const MapInfo::EMapType kind = getMapType();
    if (kind == MapInfo::FEST || kind == MapInfo::DOJO || kind == MapInfo::CRAFT)
        return false;
    bool changed = false;
    bool any = false;
    for (const auto& record : NoticeInfo::getInstance()->getLoginBonusDataList()) {
        const int bonusKind = record->getLoginBonusType();
        if (bonusKind == 1 || bonusKind == 2 || bonusKind == 3)
            continue;
        any = true;
        const int pictureId = record->getResourceId();
        const std::string name = pictureName(pictureId);
        const bool shown = std::any_of(_eventButtons.begin(), _eventButtons.end(), [&name](const EventButtonInfo* b) {
            return b->getType() == EventButtonInfo::HAPPY_LOGIN && b->getEventId() == name;
        });
        if (shown)
            continue;
        const int bonusId = record->getLoginBonusId();
        addHappyLoginButton(EventButtonInfo::HAPPY_LOGIN, pictureId, 10001, static_cast<int64_t>(record->getBeginDate()),
                            static_cast<int64_t>(record->getEndDate()), makeButtonPlayer(EventButtonInfo::HAPPY_LOGIN),
                            [this, bonusId](AnimationPartSprite*) {
                                if (_tapable)
                                    LoginBonusDialog::dispHappyLoginBonusDialog(this, bonusId, nullptr);
                            });
        changed = true;
    }
    if (!any)
        changed |= removeFirst(getEventButtonInfo(EventButtonInfo::HAPPY_LOGIN),
                               [this](EventButtonInfo* b) { removeEventButton(b); });
    return changed;
}

bool MapBaseWnd::setPowerDailyMissionButton()
{
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::POWER_DAILY_MISSION);
    if (!MissionInfo::getInstance()->getPowerDailyMissionOpen())
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::POWER_DAILY_MISSION, "", 10, 0, CommonUtil::getLastTimes() * 1000,
                   makeButtonPlayer(EventButtonInfo::POWER_DAILY_MISSION), [this](AnimationPartSprite*) {
                       if (!_tapable)
                           return;
                       EventButtonInfo* button = getEventButtonInfo(EventButtonInfo::POWER_DAILY_MISSION);
                       if (button && now() >= button->getEndDate())
                           return;
                       openDialogToFront(EventPowerDailyMissionDialog::create(), nullptr);
                   },
                   0);
    return true;
}

bool MapBaseWnd::setGreeAdsButton()
{
    if (ConfigInfo::getInstance()->getSkyflagType() == ADS_SKYFLAG_OFF ||
        !GameManager::getInstance()->isValidSplitDownload())
        return false;
    const MapInfo::EMapType kind = getMapType();
    const bool ownMap = kind == MapInfo::NORMAL || kind == MapInfo::EVENT || kind == MapInfo::DINNER;
    if (!ownMap || !japanese())
        return false;
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::GREE_ADS);
    if (!ConfigInfo::getInstance()->checkConfigON("GREE_ADS_BUTTON"))
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::GREE_ADS, "", 2, 0, EventButtonInfo::END_DATE_OPEN,
                   makeButtonPlayer(EventButtonInfo::GREE_ADS), [this](AnimationPartSprite*) {
                       if (!_tapable || !getEventButtonInfo(EventButtonInfo::GREE_ADS))
                           return;
                       const bool skyflag = ConfigInfo::getInstance()->checkConfigON("SKYFLAG");
                       GameManager::getInstance()->reqGetOfferwallRewardList(
                           skyflag, true, whileAlive([this, skyflag] {
                               const std::string url =
                                   skyflag ? CommonUtil::getSkyflagUrl() : CommonUtil::getGreeAdsUrl(true);
                               openDialogToFront(GreeAdsDialog::createWithUrl(url), nullptr);
                           }));
                   },
                   0);
    return true;
}

bool MapBaseWnd::setEventListButton()
{
    const auto shown = std::count_if(_eventButtons.begin(), _eventButtons.end(), [](const EventButtonInfo* b) {
        return b->getVisibleFlg() && b->getType() != EventButtonInfo::EVENT_LIST;
    });
    EventButtonInfo* existing = getEventButtonInfo(EventButtonInfo::EVENT_LIST);
    if (shown <= 3)
        return removeFirst(existing, [this](EventButtonInfo* b) { removeEventButton(b); });
    if (existing)
        return false;
    addEventButton(EventButtonInfo::EVENT_LIST, "", 0, 0, EventButtonInfo::END_DATE_OPEN,
                   makeButtonPlayer(EventButtonInfo::EVENT_LIST), [this](AnimationPartSprite*) {
                       if (!_tapable)
                           return;
                       EventListButtonDialog* list = EventListButtonDialog::createWithEventButtonInfoList(&_eventButtons);
                       engine::RefPtr<EventListButtonDialog> keep(list);
                       openDialogToFront(list, [this, keep](EResultCode) {
                           const EventButtonInfo* selected = keep ? keep->getSelectEventButtonInfo() : nullptr;
                           if (!selected || !selected->getCallback())
                               return;
                           // The pick's tap, kept by value, runs once the list has gone with its rows.
                           const EventButtonInfo::Callback tap = selected->getCallback();
                           CommonUtil::DelayFrame(this, whileAlive([tap] { tap(nullptr); }), 1);
                       });
                   },
                   0);
    return true;
}

// --- the buttons of server events ---

bool MapBaseWnd::setEventButton()
{
    EventInfo* events = EventInfo::getInstance();
    const std::string& shownEvent = GameManager::getInstance()->getGameData()->getLastEventId();
    const int64_t time = now();
    bool changed = false;
    std::vector<const EventData*> revivals;
    for (const auto& [eventId, list] : events->getAllEventData()) {
        for (const auto& event : list) {
            const int type = event->getType();
            if (event->getReOpenFlag() != 1 && event->getEventId() == shownEvent && type != EVENT_TYPE_GIFT_CAMPAIGN)
                continue;
            int64_t grace = DAY_MS;
            if (type == EventData::EVENT_TYPE_REAL_GOODS) {
                const auto& extra = event->getExtInfoList();
                // The first entry is (kind, purchase id); kind 1 names the campaign's pack.
                const bool sale = !extra.empty() && extra.front().getEventStageId() == 1 && japanese() &&
                                  PurchaseProductInfo::getInstance()->getPackSaleData(extra.front().getValue()) !=
                                      nullptr;
                if (!sale) {
                    const auto found = std::find_if(
                        _eventButtons.begin(), _eventButtons.end(),
                        [id = eventId](const EventButtonInfo* b) { return b->getEventId() == id; });
                    if (found != _eventButtons.end()) {
                        removeEventButton(*found);
                        changed = true;
                    }
                    continue;
                }
                grace = 0;
            } else if (events->isRankingFest(event->getEventId())) {
                grace = static_cast<int64_t>(events->getFestRewardTime()) * MINUTE_MS;
            } else if (type == EVENT_TYPE_GIFT_CAMPAIGN) {
                grace = 0;
            }
            const bool live = event->getStartDate() < time && time < event->getEndDate() + grace &&
                              event->getEventButtonFlag() == 1;
            if (!live)
                continue;
            if (event->getReOpenFlag() == 1) {
                revivals.push_back(event.get());
                continue;
            }
            bool make = !isEventButton(event->getEventId());
            if (!make && type == EVENT_TYPE_GIFT_CAMPAIGN)
                make = std::none_of(_eventButtons.begin(), _eventButtons.end(), [&](const EventButtonInfo* b) {
                    return b->getEventId() == event->getEventId() && b->getType() == EventButtonInfo::COLLABO;
                });
            if (make && addEventButton(*event))
                changed = true;
        }
    }
    EventButtonInfo* revival = getEventButtonInfo(EventButtonInfo::REVIVAL);
    if (!revivals.empty()) {
        std::stable_sort(revivals.begin(), revivals.end(), [](const EventData* a, const EventData* b) {
            if (a->getEndDate() != b->getEndDate())
                return a->getEndDate() < b->getEndDate();
            return a->getEventId() < b->getEventId();
        });
        if (revival) {
            revival->setEndDate(revivals.back()->getEndDate());
        } else if (addEventButton(*revivals.back())) {
            changed = true;
        }
    } else if (revival) {
        removeEventButton(revival);
        changed = true;
    }
    sortEventButtonList();
    return changed;
}

EventButtonInfo* MapBaseWnd::addEventButton(const EventData& event)
{
    const int eventType = event.getType();
    if (eventType == EVENT_TYPE_GIFT_CAMPAIGN && !japanese())
        return nullptr;
    int64_t end = event.getEndDate();
    if (eventType == EventData::EVENT_TYPE_REAL_GOODS) {
        if (const PackSaleData* sale = PurchaseProductInfo::getInstance()->getRealGoodsPackSaleData(event.getEventId()))
            end = sale->getEndDate();
    }
    const bool reopened = event.getReOpenFlag() == 1;
    const Type kind = reopened ? EventButtonInfo::REVIVAL : buttonTypeOf(eventType);
    const int order = reopened ? 20001 : dispOrderOf(event);
    const std::string eventId = event.getEventId();
    return addEventButton(kind, eventId, order, event.getStartDate(), end, makeButtonPlayer(kind),
                          [this, eventId, eventType, kind](AnimationPartSprite*) {
                              onTapEventButton(eventId, eventType, kind);
                          },
                          0);
}

// --- taps ---

void MapBaseWnd::afterMap2(const Continuation& step)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (me && me->isUnlockedMap(MAP_AFTER)) {
        if (step)
            step();
        return;
    }
    openDialogToFront(EventUnreachedDialog::create(), nullptr);
}

void MapBaseWnd::onTapEventButton(const std::string& eventId, int eventType, Type kind)
{
    if (!_tapable)
        return;
    const auto closeTowards = [this, eventId](EResultCode code) {
        return [this, eventId, code] {
            GameData* play = GameManager::getInstance()->getGameData();
            play->setLastStageId(MapInfo::EVENT, 0);
            play->setLastEventId(eventId);
            close(code);
        };
    };
    switch (kind) {
    case EventButtonInfo::EVENT_MAP:
        afterMap2(closeTowards(CLOSE_EVENT_MAP));
        return;
    case EventButtonInfo::MISSION_EVENT:
        openShopDialog([eventId] { return MissionEventDialog::createWithEventId(eventId); }, nullptr, false);
        return;
    case EventButtonInfo::KIMAGURE:
    case EventButtonInfo::EVENT_9:
    case EventButtonInfo::GA_MISSION:
        openShopDialog([eventId, eventType] { return AllAreaMissionEventDialog::createWithEventId(eventId, eventType); },
                       nullptr, false);
        return;
    case EventButtonInfo::FEST:
        afterMap2([closeTowards] {
            if (PlayerInfo::getInstance()->isFesBan()) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FES_BAN"),
                                                getLocalizedString("LS_TEXT_FES_BAN"), CommonDialog::TYPE_CLOSE,
                                                nullptr);
                return;
            }
            closeTowards(CLOSE_FEST_MAP)();
        });
        return;
    case EventButtonInfo::REVIVAL:
        afterMap2([this] {
            openDialogToFront(EventRevivalDialog::create(), [this](EResultCode code) {
                if (code == CLOSE_EVENT_MAP)
                    close(CLOSE_EVENT_MAP);
            });
        });
        return;
    case EventButtonInfo::CRAFT:
        afterMap2(closeTowards(CLOSE_CRAFT_MAP));
        return;
    case EventButtonInfo::ITEM_RANKING:
        afterMap2([this, eventId] {
            openShopDialog([eventId] { return EventItemRankingDialog::createWithEventId(eventId); }, nullptr, false);
        });
        return;
    case EventButtonInfo::REAL_GOODS:
        if (const PackSaleData* sale = PurchaseProductInfo::getInstance()->getRealGoodsPackSaleData(eventId))
            openDialogToFront(PackNewsDialog::createWithPackSaleId(sale->getPackSaleId(), true), nullptr);
        return;
    case EventButtonInfo::CONTINUE_CP: {
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        if (me && me->isUnlockedMap(MAP_AFTER))
            openDialogToFront(ContinueCPTutorialDialog::create(), nullptr);
        return;
    }
    case EventButtonInfo::SUGOROKU:
        afterMap2([this, closeTowards] {
            if (!ConfigInfo::getInstance()->checkConfigON("SUGOROKU_MAINTENANCE")) {
                closeTowards(CLOSE_SUGOROKU_MAP)();
                return;
            }
            openDialogToFront(MaintenanceDialog::create(), nullptr);
        });
        return;
    case EventButtonInfo::COLLABO:
        afterMap2([this, eventId] { openDialogToFront(EventCollabDialog::createWithEventId(eventId), nullptr); });
        return;
    case EventButtonInfo::DRUM_PARTY:
        afterMap2([this, eventId] {
            openShopDialog([eventId] { return EventDrumPartyRankingDialog::createWithEventId(eventId); }, nullptr,
                           false);
        });
        return;
    default:
        return;
    }
}

// --- the rainbow-flag challenge ---

void MapBaseWnd::onClickRainbowFlagEventButton(AnimationPartSprite* /*sprite*/)
{
    if (!_tapable)
        return;
    EventInfo::getInstance()->reqRainbowChallengeStageInfo(whileAlive([this] {
        EventInfo* events = EventInfo::getInstance();
        const EventRainbowFlagData* rainbow = events->getRainbowFlagEventData();
        if (!rainbow)
            return;
        UserDefaultKey::setBadgeNewRainbowFlag(rainbow->getRainbowFlagEventSeq(),
                                               events->getRainbowFlagChallengeStageId());
        openDialogToFront(EventRainbowFlagDialog::create(), [this](EResultCode code) {
            checkAndChangeRainbowFlagMode(whileAlive([this, code] { onCloseRainbowFlagEventDialog(code); }));
        });
    }));
}

void MapBaseWnd::onCloseRainbowFlagEventDialog(EResultCode code)
{
    if (code != CODE_PLAY_RAINBOW_STAGE)
        return;
    const int stageId = EventInfo::getInstance()->getRainbowFlagChallengeStageId();
    const StageMast* stage = stageId != 0 ? StageInfo::getInstance()->GetStageMast(stageId) : nullptr;
    if (!stage)
        return;
    scrollMap(stage->mapId, whileAlive([this, stageId] { dispStageDialog(stageId); }), 1.0f);
}
