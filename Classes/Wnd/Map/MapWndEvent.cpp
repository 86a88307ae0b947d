/*
 * Builds and runs the map window of one event: it takes the event from the saved game data, sets
 * up header, footer and scroll view, and fills the scroll view with the area animation and its
 * stage buttons. initWithCode drives the set-up; its initMap step decides where the own icon
 * stands and calls makeArea, which also has the reward objects placed. The create code is kept,
 * because after a play the map is first built as it was before the result. Event points, mission
 * button and remaining time are refreshed later through event listeners and update. Longer
 * sequences pass a continuation along and guard it with whileAlive, so that it does not run on a
 * destroyed window.
 */
#include "Wnd/Map/MapWndEvent.h"

#include "App/GameApplication.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/EventData.h"
#include "Data/EventFriendData.h"
#include "Data/EventInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/EventTutorialInfo.h"
#include "Data/FriendData.h"
#include "Data/FriendInfo.h"
#include "Data/BannerData.h"
#include "Data/MapInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Banner/BannerPopupDialog.h"
#include "Dialog/Event/EventAreaMissionDialog.h"
#include "Dialog/Event/EventFlagChallengeDialog.h"
#include "Dialog/Event/EventRankingDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventStageMast.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/NumberSpriteCell.h"
#include "Wnd/Map/EventAreaMissionButton.h"
#include "Wnd/Map/EventTreasureBagData.h"
#include "Wnd/Map/ScrollOffsetTo.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

#include <cstdio>

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// The full mark in the header shows from this count on: 998 points leave it hidden, 999 show it.
constexpr int POINTS_FULL = 999;
constexpr int STAGE_PARTS = 50;
// Serves two comparisons: as a map type in initMap, where such a row gets no record if it has no
// stages, and as the map id of the closing area in makeArea.
constexpr int AREA_END = 999;
constexpr float AREA_STEP = 1334.0f;
// Added to one AREA_STEP per area to place the closing area: with one area that is 1334 + 800 =
// 2134.
constexpr float AREA_END_MARGIN = 800.0f;
constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
constexpr EResultCode CLOSE_BOOK = static_cast<EResultCode>(254);
constexpr EResultCode CLOSE_GACHA = static_cast<EResultCode>(255);
constexpr EResultCode CODE_FRIENDS = static_cast<EResultCode>(201);

GameData* play()
{
    return GameManager::getInstance()->getGameData();
}

// True for the two create codes under which the map opens with the outcome of a play. It decides
// where the own icon starts and whether open but uncleared stages still count as locked while the
// areas are built.
bool resultCode(ECreateCode code)
{
    const int value = static_cast<int>(code);
    return value == 104 || value == 105;
}

} // namespace

// Until autorelease the window belongs to this function, so a failed init has to delete it by
// hand; afterwards the caller must add or retain it.
MapWndEvent* MapWndEvent::createWithCode(ECreateCode code)
{
    auto* wnd = new MapWndEvent();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MapWndEvent::MapWndEvent() : _missionButton(std::make_unique<EventAreaMissionButton>()) {}

// Undoes what the window set outside itself: the event map flag raised in initWithCode and the
// area animation data loaded by makeArea. The file name is empty if no area was ever built, and
// then there is nothing to unload.
MapWndEvent::~MapWndEvent()
{
    if (PlayerData* me = GameManager::getInstance()->getMyPlayerData())
        me->setEventMapFlag(0);
    if (!_areaFileName.empty() && AnimationResourceManager::getInstance()->isDataKeyExists(_areaFileName))
        AnimationResourceManager::getInstance()->removeData(_areaFileName);
    _treasureButtons.clear();
    _unlockPlayedStages.clear();
}

// Null means that the current event has no part of this kind. The rest of the class uses that test
// to decide whether a feature such as points, boost or flag challenge appears at all.
const EventData* MapWndEvent::eventData(int eventType) const
{
    return EventInfo::getInstance()->getEventData(getEventId(), eventType);
}

int MapWndEvent::subIdOf(int eventType) const
{
    const EventData* data = eventData(eventType);
    return data ? data->getEventSubId() : 0;
}

// Follows event id and area sub id to the row that names the event's map. Without a row the answer
// is 0, and initMap then keeps just the map rows whose id is 0.
int MapWndEvent::areaMapId() const
{
    const EventAreaOpenMast* row =
        EventInfo::getInstance()->getEventAreaOpenMast(getEventId(), subIdOf(EventData::EVENT_TYPE_AREA));
    return row ? row->mapId : 0;
}

// The order matters: the event id comes first because the tutorial, the stage data and each
// eventData lookup depend on it, and the stage data must be on this event before the base class
// and initMap ask about stages.
bool MapWndEvent::initWithCode(ECreateCode code)
{
    _code = code;
    GameManager* manager = GameManager::getInstance();
    setEventId(play()->getLastEventId());
    CommonPlatform::setCrashlyticsLog("EventId", getEventId());
    EventTutorialInfo::getInstance()->applyValidEventId(getEventId());
    EventStageInfo* stages = EventStageInfo::getInstance();
    stages->applyValidEventId(getEventId());
    stages->updateStageId();

    const EventData* area = eventData(EventData::EVENT_TYPE_AREA);
    setSubEventId(area ? area->getEventSubId() : 0);
    // In milliseconds, since update subtracts the current time in milliseconds from it. Without
    // area data it stays 0, so the time left comes out negative.
    _eventEndTime = area ? area->getEndDate() : 0;
    if (PlayerData* me = manager->getMyPlayerData())
        me->setEventMapFlag(1);

    // The list is a global that outlives a window, so entries of an earlier map are dropped here,
    // before initMap leads to makeTreasureBag adding new ones.
    treasureBagDataList.clear();
    loadEventTexture(getEventId());
    initPlayer("ma_common", "anm_layout_fade", "layout_fade");
    addReturnButton();
    if (!MapWnd::initWithCode(code))
        return false;

    if (_footerPlayer) {
        _footerPlayer->setPartVisible("button_all_foot_eventrank_1", true);
        // The tap handler checks _tapable itself, so taps during a running sequence are ignored.
        // The ranking dialog can answer with the friends code, in which case the friend dialog
        // opens after it.
        makeButton(_footerPlayer, "button_all_foot_eventrank_1", [this](AnimationPartSprite*) {
            if (!_tapable)
                return;
            openDialogToFront(EventRankingDialog::create(), [this](EResultCode result) {
                if (result == CODE_FRIENDS)
                    openDialogToFront(FriendDialog::create(), nullptr);
            });
        });
        _footerPlayer->setPartVisible("button_all_foot_friend_1", false);
    }

    // No last stage is known yet, so the progress stage stands in for it. The star count is reset
    // with it, so that stars of another stage are not taken for this one's.
    if (play()->getLastStageId() == 0) {
        play()->setLastStageId(MapInfo::EVENT, stages->getProgressStageId());
        play()->resetLastNumStar();
    }

    for (const char* part : {"button_mission_area_mission_001", "anm_missionbutton_button_act_1",
                             "anm_missionbutton_button_in", "anm_missionbutton_button_out", "button_mission_event_2"})
        _mapPlayer->setPartVisible(part, false);
    _mapPlayer->setPartVisible("button_normalmap_normalmap_1", true);
    getEventManager().addListener(EventName::EVENT_UPDATE_AREA_MISSION,
                                  [this](engine::EventCustom*) { updateEventAreaMissionButton(); });
    dispOtomoMission(false, false);

    if (eventData(EventData::EVENT_TYPE_POINT)) {
        AnimationPlayer* header = nestedPlayer(_mapPlayer, "layout_header_eventpoint_event_1");
        // Codes 101 to 105 start the header with the points remembered from before; other codes
        // show the current points at once. With 40 remembered and 55 now, code 104 first shows 40,
        // and updateEventPoint changes it to 55 when the event arrives.
        const int value = static_cast<int>(code) >= 101 && static_cast<int>(code) <= 105
                              ? play()->getLastEventPoint()
                              : eventData(EventData::EVENT_TYPE_POINT)->getPoint();
        _eventPointCell = CommonUtil::SetNumberCellRight(nestedPlayer(header, "num_set_right_num_3digit_1"), value, 4);
        // Uses the shown value and not the current points, so the mark agrees with the number
        // beside it.
        if (header)
            header->setPartVisible("ui_event_treasure_full", value >= POINTS_FULL);
        getEventManager().addListener(EventName::EVENT_UPDATE_EVENT_POINT,
                                      [this](engine::EventCustom*) { updateEventPoint(); });
    } else {
        _mapPlayer->setPartVisible("layout_header_eventpoint_event_1", false);
    }

    if (engine::ui::ScrollView* view = makeScrollView()) {
        // The view goes into the layout part when the main player has one, and otherwise straight
        // onto the window, so the map appears either way.
        if (AnimationPartSprite* layout = _mainPlayer ? _mainPlayer->getNullPartSprite(_layoutPartName) : nullptr)
            layout->addChild(view);
        else
            addChild(view);
        // initMap has to run first: it creates the container and the stage positions that
        // updateBoost uses, and it sets the content size before the scroll offset is adjusted.
        initMap();
        initButton();
        updateBoost();
        adjustMapScrollOffset();
    }
    setEventAreaMissionButton();
    return true;
}

// Brings number and full mark to the current points together. Either may be missing from the
// animation, so each is checked separately.
void MapWndEvent::updateEventPoint()
{
    const EventData* point = eventData(EventData::EVENT_TYPE_POINT);
    if (!point)
        return;
    if (_eventPointCell)
        _eventPointCell->setCountNumber(point->getPoint());
    if (AnimationPlayer* header = nestedPlayer(_mapPlayer, "layout_header_eventpoint_event_1"))
        header->setPartVisible("ui_event_treasure_full", point->getPoint() >= POINTS_FULL);
}

// --- answers to the map base ---

void MapWndEvent::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    // Remembers the vertical offset outside the window on each scroll, so the value is still there
    // after the window is gone.
    if (view)
        GameManager::getInstance()->setEventMapScrollOffset(view->getContentOffset().y);
}

bool MapWndEvent::isUnlockedStage(int stageId)
{
    EventStageInfo* stages = EventStageInfo::getInstance();
    // While the areas are built after a play, a stage counts as unlocked only if it is cleared. A
    // stage that is open but not yet cleared therefore answers false here, and answers by its real
    // state once initMap has dropped _buildingAreas.
    if (_buildingAreas && resultCode(_code))
        return stages->isClearedStage(stageId);
    return stages->isUnlockedStage(stageId);
}

int MapWndEvent::getStageStarCount(int stageId)
{
    const PlayerStageData* record = EventStageInfo::getInstance()->getPlayerClearedStageData(stageId);
    return record ? record->starCount : 0;
}

// True when each stage of the map has three stars. A map without stage rows answers false, so an
// empty list does not pass as complete.
bool MapWndEvent::isGreatFlagMode(int mapId)
{
    if (!eventData(EventData::EVENT_TYPE_GREAT_FLAG_CHALLENGE))
        return false;
    const std::vector<const EventStageMast*> rows = EventStageInfo::getInstance()->getEventStageMastList(mapId);
    if (rows.empty())
        return false;
    const int last = play()->getLastStageId();
    for (const EventStageMast* row : rows) {
        // The last played stage counts with the stars saved as its last number, not with its
        // record. If it has just gone from 2 to 3 while the others already had 3, this still
        // answers false, and the change to the great-flag mode can be shown afterwards.
        const int stars = row->eventStageId == last ? play()->getLastNumStar() : getStageStarCount(row->eventStageId);
        if (stars < 3)
            return false;
    }
    return true;
}

std::string MapWndEvent::getMapSsbpPath(const std::string& name) const
{
    return "ma/" + name + ".ssbp";
}

// --- areas ---

void MapWndEvent::initMap()
{
    // Records are cleared before the map that holds them, so that a second call does not start
    // from the old areas.
    for (auto& [areaId, record] : _areaPlayers)
        record->clear();
    _areaPlayers.clear();
    _mapRows.clear();
    const int mapId = areaMapId();
    for (const MapMast* row : MapInfo::getInstance()->getMapMastList(getMapType()))
        if (row->mapId == mapId)
            _mapRows.push_back(row);
    _areaCount = static_cast<int>(_mapRows.size());

    // A container of its own is put inside the base's scroll container and then takes its place in
    // _scrollContainer. Whatever is added from here on, such as areas, friend icons and boost
    // badges, lands in the new one and moves with it.
    engine::Node* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // Shifts the container left by twice the horizontal design gap: a gap of 10 gives -20, no gap
    // leaves it at 0.
    container->setPositionX(-2.0f * GameApplication::getDesignResolutionGapPosition().x);
    _scrollContainer->addChild(container);
    _scrollContainer = container;
    _mapSize = engine::Size(MAP_WIDTH, 0);

    EventStageInfo* stages = EventStageInfo::getInstance();
    // The records are requested before any area is built, because the choice of the icon's place
    // below asks getAreaPlayers whether the next map has one.
    areaPlayersOf(0);
    for (const MapMast* row : _mapRows) {
        if (row->mapType == AREA_END && stages->getStageMastList(row->mapId).empty())
            continue;
        areaPlayersOf(row->mapId);
    }
    areaPlayersOf(AREA_END);

    // The own icon: the cleared stage after a play, else the progress stage unless the next stage waits.
    const auto mapOf = [stages](int stageId) {
        const StageMast* row = stages->GetStageMast(stageId);
        return row ? row->mapId : 0;
    };
    if (resultCode(_code)) {
        const int cleared = stages->getClearedStageId();
        setMyIconPlace(mapOf(cleared), cleared);
    } else {
        // Three cases lead to the progress stage: there is no next stage, the next stage is
        // already open, or its map has no record here. Otherwise the icon goes to the next stage's
        // map with -1, meaning that it stands on no stage there.
        const StageMast* next = stages->getNextStageMast(stages->getClearedStageId());
        if (!next || stages->isUnlockedStage(next->stageId) || !getAreaPlayers(next->mapId))
            setMyIconPlace(mapOf(stages->getProgressStageId()), stages->getProgressStageId());
        else
            setMyIconPlace(next->mapId, -1);
    }

    // Must precede the building loop, since makeArea ends by showing the friends collected here.
    updateFriendIconInfo();
    // Set just around the loop; it switches isUnlockedStage to its stricter answer after a play.
    _buildingAreas = true;
    for (const MapMast* row : _mapRows)
        makeArea(0, row->mapId);
    _buildingAreas = false;
    // Comes last because each makeArea call adds its canvas height to _mapSize.
    if (_scrollView)
        _scrollView->setContentSize(_mapSize);
}

void MapWndEvent::makeArea(float /*position*/, int mapId)
{
    EventStageInfo* stages = EventStageInfo::getInstance();
    // Kept as a member so that the destructor can unload the data under the same key.
    _areaFileName = "ma_" + getEventId();
    const std::string path = getMapSsbpPath(_areaFileName);
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    if (!resources->isDataKeyExists(_areaFileName))
        resources->addData(path);
    AnimationPlayer* area = AnimationPlayer::create(_areaFileName);
    if (!area)
        return;
    // The %d stays in the string until partName fills it with the variant, which makes one
    // template serve both the existence check and the play call.
    const std::string motion = "layout_map_all_" + getEventId() + "_%d/map_all";
    // Variant 1 is for an invalid event stage, 999 for a map whose last stage is cleared, and 2
    // for the rest. Because 999 is optional in the data, hasAnimation is asked first, and a map
    // without it stays on 2.
    int variant = 2;
    if (stages->getInvalidEventStage())
        variant = 1;
    else if (stages->isLastStageAtSameMap(stages->getClearedStageId()) &&
             area->hasAnimation(partName(motion.c_str(), 999)))
        variant = 999;
    area->ss::Player::play(partName(motion.c_str(), variant), 0, 0);

    mapPlayers* record = areaPlayersOf(mapId);
    record->areaPlayer = area;
    if (mapId == 0) {
        _scrollContainer->addChild(area);
    } else if (mapId == AREA_END) {
        area->setPositionY(static_cast<float>(_areaCount) * AREA_STEP + AREA_END_MARGIN);
        _scrollContainer->addChild(area);
    } else {
        const float y = getMapPosition(mapId);
        area->setPositionY(y);
        // The negative id puts areas with higher ids behind those with lower ones: map 12 is drawn
        // at -12. The lock node at 10, friend icons at 100 and boost badges at 120 lie above them.
        _scrollContainer->addChild(area, -mapId);
        engine::Node* lock = engine::Node::create();
        lock->setPosition(0, y - 56.0f);
        _scrollContainer->addChild(lock, 10);
        record->stageButtonNode = lock;
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        // Maps above the player's unlocked one get a sign. With map 3 unlocked, map 4 gets an
        // unlock button, provided that the next stage is still locked, while map 5 and above play
        // the stopped lock sign.
        if (me && me->getUnlockedMapId() < mapId) {
            AnimationPlayer* sign = AnimationPlayer::create("ma_common");
            lock->addChild(sign);
            record->signPlayer = sign;
            const StageMast* next = stages->getNextStageMast(me->getClearedStageId());
            if (mapId == me->getUnlockedMapId() + 1) {
                if (next && !stages->isUnlockedStage(next->stageId))
                    makeMapUnlockButton(mapId);
            } else {
                sign->ss::Player::play("ma_arealock_sign/stop", 1, 0);
            }
        }
    }

    // Stage buttons in their numbered parts; the dummies of the rest hidden.
    const bool greatFlag = isGreatFlagMode(mapId);
    const std::vector<const StageMast*> rows = stages->getStageMastList(mapId);
    int slot = 0;
    for (const StageMast* row : rows) {
        // Slots count from 1 in the order of the stage rows, because the animation numbers its
        // parts that way. With 12 stages, slots 1 to 12 take buttons and the dummies 13 to 50 are
        // hidden by the loop below.
        ++slot;
        if (AnimationPlayer* button = makeStageButton(row->stageId, greatFlag)) {
            // A node can have just one parent, so the button is detached from any present one
            // before it goes into the area's part.
            button->removeFromParent();
            area->addChildNode(partName("button_stage_%d", slot), button, 0);
        }
        area->setPartVisible(partName("dummy_button_stage_%d", slot), false);
    }
    for (int rest = slot + 1; rest <= STAGE_PARTS; ++rest)
        area->setPartVisible(partName("dummy_button_stage_%d", rest), false);

    makeVideoButton(mapId);
    // Own and friend icons follow the stage buttons, because their positions are taken from stages
    // of this area.
    if (mapId == getMyIconMapId())
        playMyIconWait();
    updateFriendIcon(mapId);
    _mapSize.height += area->getCanvasSize().height;

    placeRewardObjects(area, mapId);

    // Not each event animation has this part; without it there is neither a sign nor a link to the
    // news.
    if (area->indexOfPart("arealock") >= 0) {
        AnimationPlayer* sign = AnimationPlayer::create("ma_common");
        sign->ss::Player::play("events_ma_arealock_sign/stop", 1, 0);
        area->addChildNode("arealock", sign, 0);
        // The hit part occurs under two spellings in the animation data, so the second is used
        // when the first is not found.
        const char* hit = sign->spriteOfPart("events_button_sign_hit_events__1") ? "events_button_sign_hit_events__1"
                                                                                  : "events_button_sign_hit:events__1";
        // The sign leads to the event's news banner, when there is one.
        makeButtonScroll(sign, hit, [this](AnimationPartSprite*) {
            // The banner is looked up at tap time by an image name made from the event id, so one
            // that arrives after the map was built is still found.
            const BannerData* banner =
                NoticeInfo::getInstance()->getBannerDataFromKeyward("bn_" + getEventId() + "_02_news_l_rel.png");
            if (!banner)
                return;
            openDialogToFront(BannerPopupDialog::createWithLink(banner->getBannerNo(), banner->getLinkUrl(),
                                                                banner->getPopUpUrl(), banner->getBannerText(),
                                                                banner->getBannerType()),
                              nullptr);
        });
    }
}

void MapWndEvent::initButton()
{
    CommonUtil::HideParts(_mapPlayer, "layout_time_eventmap_%d", 1, 3);
    makeButton(_mapPlayer, "button_normalmap_normalmap_1", [this](AnimationPartSprite*) { closeIfTapable(CLOSE_NORMAL_MAP); });
}

// Puts a looping badge on each stage in the point event's list. Entries whose stage has no row are
// passed over, as there is no place to put them.
void MapWndEvent::updateBoost()
{
    const EventData* point = eventData(EventData::EVENT_TYPE_POINT);
    if (!point || !_scrollContainer)
        return;
    EventStageInfo* stages = EventStageInfo::getInstance();
    for (const EventData::ExtInfo& extra : point->getExtInfoList()) {
        const StageMast* row = stages->GetStageMast(extra.getEventStageId());
        if (!row)
            continue;
        AnimationPlayer* badge = AnimationPlayer::create("ma_common");
        badge->ss::Player::play("ma_badge_boost/boost_wait", 0, 0);
        badge->setPosition(getIconPosition(row->mapId, row->stageId));
        _scrollContainer->addChild(badge, 120);
    }
}

// --- friends ---

void MapWndEvent::updateFriendIconInfo()
{
    // Just the friend lists are emptied. The icon entries and their players stay, so a refresh
    // reuses them and does not stack new ones on the map.
    for (auto& [mapId, places] : _friendIcons)
        for (auto& [stageId, icon] : places)
            icon->friends.clear();
    const FriendInfo::EventFriendDataList* friends = FriendInfo::getInstance()->getEventFriendDataList(getEventId());
    if (!friends)
        return;
    const std::string myId = GameManager::getInstance()->getMyPlayerId();
    EventStageInfo* stages = EventStageInfo::getInstance();
    for (const auto& entry : *friends) {
        // The player's own entry is left out, because the own icon already shows it, and so are
        // friends who have no stage in this event.
        if (entry->getPlayerId() == myId || entry->getEventStageId() <= 0)
            continue;
        const FriendData* data = FriendInfo::getInstance()->getFriendData(entry->getPlayerId());
        if (!data)
            continue;
        // The stage is searched among the normal rows first and then among the event rows; if
        // neither knows it, the friend is filed under map 0.
        int mapId = 0;
        if (const StageMast* row = stages->GetStageMast(entry->getEventStageId()))
            mapId = row->mapId;
        else if (const EventStageMast* eventRow = stages->GetEventStageMast(entry->getEventStageId()))
            mapId = eventRow->mapId;
        addFriendData(mapId, entry->getEventStageId(), data);
    }
}

// Shows the friends gathered by updateFriendIconInfo on one map. It can run again for the same
// map: players that exist are moved and replayed, not made anew.
void MapWndEvent::updateFriendIcon(int mapId)
{
    const auto places = _friendIcons.find(mapId);
    if (places == _friendIcons.end() || !_scrollContainer)
        return;
    EventStageInfo* stages = EventStageInfo::getInstance();
    // Highest stage of the map that really has a button; 0 means none has.
    int highest = 0;
    for (const StageMast* row : stages->getStageMastList(mapId))
        if (_stageButtons.count(row->stageId))
            highest = std::max(highest, row->stageId);
    for (auto& [stageId, icon] : places->second) {
        if (icon->friends.empty())
            continue;
        int place = stageId;
        // A friend may stand on a stage without a button here. With an invalid event stage the
        // icon falls back to the highest button: if buttons end at 10, a friend on 15 is shown at
        // 10. Otherwise the icon is skipped.
        if (!_stageButtons.count(stageId)) {
            if (!stages->getInvalidEventStage())
                continue;
            if (highest > 0 && highest < stageId)
                place = highest;
        }
        if (!icon->player) {
            AnimationResourceManager* resources = AnimationResourceManager::getInstance();
            if (!resources->isDataKeyExists("ui_map_user"))
                resources->addData("ui/ui_map_user.ssbp");
            icon->player = AnimationPlayer::create("ui_map_user");
            if (!icon->player)
                continue;
            _scrollContainer->addChild(icon->player, 100);
        }
        // Compared with the place after the fallback, so an icon moved onto the player's own stage
        // also steps aside.
        const bool onMine = mapId == getMyIconMapId() && place == getMyIconStageId();
        playFriendsIcon(icon.get(), onMine ? ICON_REFUGED : ICON_WAIT, nullptr);
        icon->player->setPosition(getIconPosition(mapId, place));
    }
}

// --- own icon and the flag challenge ---

void MapWndEvent::playMyIcon(AnimationPlayer* icon, bool move)
{
    // Without the boost part of the event the plain icon of the base is enough; the flag counter
    // below exists only for that part.
    if (!eventData(EventData::EVENT_TYPE_EVENT_BOOST) || !icon) {
        MapWnd::playMyIcon(icon, move);
        return;
    }
    if (move)
        icon->ss::Player::play("ma_user_icon_myself_flag/move_myself", 1, 0);
    else
        icon->ss::Player::play("ma_user_icon_myself_flag/wait_myself", 0, 0);
    int total = 0;
    // The call fills total by reference and returns the cleared count.
    const int clear = EventInfo::getInstance()->getFlagClearNum(total, getEventId());
    AnimationPlayer* counter = nestedPlayer(icon, "flag_count");
    if (!counter)
        return;
    // The check on total keeps 0 of 0 from counting as complete.
    if (total > 0 && clear >= total)
        counter->ss::Player::play("flag_count/anm_flag_complete", 1, 0);
    // Confirming the dialog with OK starts the claim; closing it with another code changes
    // nothing.
    makeButton(counter, "button_flag_count_falg_1", [this](AnimationPartSprite*) {
        if (!_tapable)
            return;
        openDialogToFront(EventFlagChallengeDialog::createWithEventId(getEventId()), [this](EResultCode code) {
            if (code == E_RESULT_OK)
                claimFlagChallenge();
        });
    });
    char text[32];
    // For 3 cleared flags out of 10 the text reads 3/10.
    std::snprintf(text, sizeof text, "%d/%d", clear, total);
    counter->setSystemText("ui_systemfont_flag_count", text, 20.0f, engine::Color3B(255, 255, 255));
}

// --- great-flag mode ---

void MapWndEvent::changeGreatFlagMode(int mapId, const Continuation& next)
{
    setVisibleUI(false);
    setTapable(false);
    // Set before either step starts, because changeGreatFlagModeScroll finishes at once when there
    // is no scroll view.
    _greatFlagSteps = 2;
    changeGreatFlagModeScroll(whileAlive([this, next] { greatFlagStepDone(next); }));
    playStageButtonGreatFlagMode(mapId, whileAlive([this, next] { greatFlagStepDone(next); }), 10);
}

void MapWndEvent::greatFlagStepDone(const Continuation& next)
{
    if (--_greatFlagSteps > 0)
        return;
    AnimationPlayer* change = AnimationPlayer::create("ma_common");
    // Without the effect the sequence must still finish; otherwise the interface would stay hidden
    // and the caller would wait forever.
    if (!change) {
        setVisibleUI(true);
        setTapable(true);
        if (next)
            next();
        return;
    }
    // The effect goes on the dialog layer when there is one, and on the window itself otherwise.
    engine::Node* layer = BaseDialog::getDialogLayer();
    (layer ? layer : static_cast<engine::Node*>(this))->addChild(change);
    engine::RefPtr<AnimationPlayer> keep(change);
    change->setPlayEndCallback([this, keep, next](ss::Player*) {
        setVisibleUI(true);
        setTapable(true);
        if (next)
            next();
        keep->setPlayEndCallback(nullptr);
        keep->removeFromParent();
    });
    change->ss::Player::play("treasure_flag_chg/treasure_flag_chg", 1, 0);
}

void MapWndEvent::changeGreatFlagModeScroll(const Continuation& next)
{
    if (!_scrollView) {
        if (next)
            next();
        return;
    }
    // Remembers the tap state and restores it at the end. When called from changeGreatFlagMode
    // that state is already off, so taps stay off until greatFlagStepDone turns them on.
    const bool wasTapable = _tapable;
    setTapable(false);
    _scrollView->setContentOffset(_scrollView->getContentOffset(), false);
    const float x = _scrollView->getContentOffset().x;
    // The offset at the far end of the map: a visible height of 1334 and a content height of 1624
    // give -290.
    const float bottom = engine::Director::getInstance()->getVisibleSize().height - _scrollView->getContentSize().height;
    // Paused views keep their actions still; the move is the map's own.
    _scrollView->resume();
    // Eases to offset 0 within 20 frames, then moves evenly over the map for 180 frames and rests
    // for half a second. The end is wrapped in whileAlive because the window may be closed on the
    // way.
    _scrollView->runAction(engine::Sequence::create(
        engine::EaseInOut::create(ScrollOffsetTo::create(CommonUtil::FrameToSec(20), engine::Vec2(x, 0)), 5.0f),
        ScrollOffsetTo::create(CommonUtil::FrameToSec(180), engine::Vec2(x, bottom)), engine::DelayTime::create(0.5f),
        engine::CallFunc::create(whileAlive([this, wasTapable, next] {
            setTapable(wasTapable);
            if (next)
                next();
        }))));
}

// --- the event-mission button and the remaining time ---

AnimationPlayer* MapWndEvent::getMissionButtonPlayer() const
{
    return _missionButton->getButton();
}

NumberSpriteCell* MapWndEvent::getMissionTimeCell() const
{
    return _missionButton->getTimeCell();
}

AnimationPlayer* MapWndEvent::getEventEndBanner() const
{
    return _missionButton->getEventEndLayer();
}

void MapWndEvent::setEventAreaMissionButton()
{
    // The dialog may have changed what has been received, so the reward objects are shown again
    // whatever code it closes with.
    _missionButton->build(this, _mapPlayer, getEventId(), [this](AnimationPartSprite*) {
        if (!_tapable)
            return;
        openDialogUnderHeader(EventAreaMissionDialog::createWithEventId(getEventId(), EventData::EVENT_TYPE_AREA),
                              [this](EResultCode) { updateTreasureButton(); });
    });
    updateEventAreaMissionButton();
    // A first pass with no elapsed time, so that the time left is there at once and not one frame
    // later.
    update(0);
}

void MapWndEvent::updateEventAreaMissionButton()
{
    _missionButton->refresh(getEventId(), EventData::EVENT_TYPE_AREA);
}

void MapWndEvent::update(float dt)
{
    MapWnd::update(dt);
    // Computed from the end time on each frame and not counted down, so a pause of the app does
    // not make it drift. The z-order is one below that of the shop dialog, which therefore covers
    // it.
    _missionButton->showTimeLeft(_eventEndTime - GameManager::getInstance()->getRealCurrentTimeInMillisec(),
                                 _mapPlayer, getDataKey(), getZOrderForOpenShopDialog() - 1);
}

// --- life ---

void MapWndEvent::opened()
{
    MapWnd::opened();
    // Stops at the first map whose tutorial starts, so that two tutorials do not run at the same
    // time.
    for (const MapMast* row : MapInfo::getInstance()->getMapMastList(getMapType()))
        if (checkAndPlayEvMapFirstDispTutorial(row->mapId))
            break;
}

bool MapWndEvent::checkAndPlayEvMapFirstDispTutorial(int mapId)
{
    return startEventFirstVisitTutorial(mapId, getEventId());
}

void MapWndEvent::close(EResultCode code)
{
    // Leaving for these two targets switches the boost mode on, provided that the event has boost
    // rows. It is done before the base closes the window, while the event id is still at hand.
    if (code == CLOSE_BOOK || code == CLOSE_GACHA) {
        const auto* rows = EventInfo::getInstance()->GetEventAreaBoostPomuMast(getEventId());
        if (rows && !rows->empty())
            PomuInfo::getInstance()->setEventBoostMode(true);
    }
    MapWnd::close(code);
}
