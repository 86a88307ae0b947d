/*
 * Builds the scrolling map window and keeps a moving window of three areas alive in it.
 * initWithCode sets up buttons and listeners, then initMap registers a record per area and builds
 * the ones around the last played stage. From then on scrollViewDidScroll drives refreshArea,
 * which releases and builds areas, and moves the mission button along. Unlocking an area runs as a
 * chain: dialog, result code, server request, local update, animation, then onMapUnlocked.
 * _areaPlayers, _loadedAreas, _missionArea and _unlockSign are the shared state, and _tapable
 * blocks taps while a step is running.
 */
#include "Wnd/Map/MapWndNormal.h"

#include "App/GameApplication.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/ResourcesManager.h"
#include "Core/TutorialManager.h"
#include "Data/DojoInfo.h"
#include "Data/FriendInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/MapInfo.h"
#include "Data/TutorialInfo.h"
#include "Master/TutorialMast.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Map/CompUnlockDialog.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "Dialog/Map/MinimapDialog.h"
#include "Dialog/Mission/AreaMissionDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/MapMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "Wnd/Map/MapBagButton.h"
#include "Wnd/Map/ScrollOffsetTo.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

#include <algorithm>

using commonutil::nestedPlayer;
using commonutil::partName;

namespace {

// Scroll heights (pixels from the bottom) where the streaming window and the mission area move on.
constexpr float STREAM_START = 400.0f;
constexpr float MISSION_START = 1067.0f;
// Subtracted in getMapPosition, so the area numbered 1 starts at AREA_HEIGHT - 934 and each
// further one sits exactly one AREA_HEIGHT higher.
constexpr float AREA_OFFSET = 934.0f;
// Highest slot number that makeArea hides in an area layout. With 15 stages, slots 16 to 20 lose
// their placeholder.
constexpr int MAX_STAGE_SLOTS = 20;
constexpr int TUTORIAL_FIRST_FLAGS = 301;
constexpr int TUTORIAL_VIDEO_UNLOCK = 901;
constexpr int TUTORIAL_AREA_MISSION_BUTTON = 2007;
constexpr int TUTORIAL_MINIMAP_BUTTON = 2011;
constexpr AudioManager::SE SE_BRIDGE = 7;
constexpr AudioManager::SE SE_CLOUD_AWAY = 56;
constexpr AudioManager::SE SE_MISSION_OUT = 57;
// The bridge motion is played in two pieces, frames 0 to 115 and then 116 to the end, so that the
// cloud can start moving while the bridge is still finishing.
constexpr int BRIDGE_SPLIT_FRAME = 115;
// The same split for the cloud: frames 0 to 22 play first, and the view starts rising when frame
// 23 onwards begins.
constexpr int CLOUD_SPLIT_FRAME = 22;
constexpr float UNLOCK_SCROLL_SECONDS = 1.0f / 3.0f;
constexpr float UNLOCK_RISE = 600.0f;
constexpr float EASE_RATE = 5.0f;
// The CLOSE_ values are result codes. Most are handed to close() to say where to go next;
// CLOSE_MINIMAP_SCROLL instead comes back from the minimap dialog and keeps this window open.
constexpr EResultCode CLOSE_CRAFT_MAP = static_cast<EResultCode>(406);
constexpr EResultCode CLOSE_TITLE = static_cast<EResultCode>(901);
constexpr EResultCode CLOSE_DINNER_MAP = static_cast<EResultCode>(408);
constexpr EResultCode CLOSE_NORMAL_MAP = static_cast<EResultCode>(401);
constexpr EResultCode CLOSE_MINIMAP_SCROLL = static_cast<EResultCode>(507);
constexpr int TUTORIAL_MINIMAP = 801;
// Same number as CODE_FRIENDS below, but typed for the ranking dialog's callback, which compares
// an EResultCode; the unlock code path works with plain int.
constexpr EResultCode CODE_FRIENDS_SEARCH = static_cast<EResultCode>(201);
// Unlock dialog codes.
constexpr int CODE_FRIENDS = 201;
// 501 to 504 form a closed range that onCloseMapUnlockDialog turns into unlock types 1 to 4 by
// subtraction. Adding or renumbering a code inside the range changes the type sent to the server.
constexpr int CODE_FLAG_UNLOCK = 501;
constexpr int CODE_VIDEO_UNLOCK = 504;
constexpr int CODE_EARN_FLAGS = 505;
// Maps whose unlock opens one more companion slot.
constexpr int COMPANION_SLOT_MAPS[] = {3, 5};
constexpr int ANNOUNCE_DOJO = 2;
constexpr float AIRSHIP_ABOVE_AREA = 200.0f;
constexpr int AIRSHIP_Z = 201;

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Pads the id to three digits, so area 3 gives "ma_003". The result is both the resource key and
// the base name of the .ssbp file.
std::string areaKey(int mapId)
{
    return partName("ma_%03d", mapId);
}

// Scrolls to an absolute content offset and runs the continuation afterwards. Both are one
// sequence on the view, so the continuation cannot run before the scroll has finished.
void scrollViewTo(engine::ui::ScrollView* view, const engine::Vec2& offset, float seconds,
                  const std::function<void()>& then)
{
    view->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(ScrollOffsetTo::create(seconds, offset), EASE_RATE), engine::CallFunc::create(then)}));
}

} // namespace

// Construction is in two steps because initWithCode can fail: the half-built window is then
// deleted and the caller gets null. On success the window is autoreleased, so the caller has to
// attach or retain it to keep it.
MapWndNormal* MapWndNormal::createWithCode(ECreateCode code)
{
    auto* wnd = new MapWndNormal();
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MapWndNormal::MapWndNormal() = default;

MapWndNormal::~MapWndNormal()
{
    // A window created with code 601 skips the release of mission textures and area data
    // altogether.
    if (static_cast<int>(_createCode) == 601)
        return;
    ResourcesManager::getInstance()->unloadAllAreaMissionTexture();
    for (int mapId : std::vector<int>(_loadedAreas))
        releaseArea(mapId);
}

// Order matters here: the base class is initialised before its players are used, the mission parts
// are hidden before the map is built, and the scroll view has to exist before initMap puts content
// in it. Returning false makes createWithCode delete the window.
bool MapWndNormal::initWithCode(ECreateCode code)
{
    CommonPlatform::setCrashlyticsLog("EventId", std::string());
    initPlayer("ma_common", "anm_layout_fade", "layout_fade");
    GameManager::getInstance()->getGameData()->setLastEventId("");
    if (!MapWnd::initWithCode(code))
        return false;
    if (_footerPlayer) {
        makeButton(_footerPlayer, "button_all_foot_friend_1", [this](AnimationPartSprite*) {
            if (!_tapable)
                return;
            openDialogToFront(RankingDialog::create(), [this](EResultCode code) {
                if (code == CODE_FRIENDS_SEARCH)
                    openDialogToFront(FriendDialog::create(), nullptr);
            });
        });
        _footerPlayer->setPartVisible("button_all_foot_eventrank_1", false);
        _footerPlayer->setPartVisible("button_all_foot_friend_1", true);
    }
    // These start hidden and are switched on later by the mission button code. That code is
    // reached from the scroll handler, so hiding them after the map has been built could undo what
    // it has just shown.
    for (const char* part : {"button_mission_area_mission_001", "anm_missionbutton_button_act_1",
                             "anm_missionbutton_button_in", "anm_missionbutton_button_out", "anm_eventbutton_2_act",
                             "button_mission_event_2", "layout_header_eventpoint_event_1"})
        _mapPlayer->setPartVisible(part, false);
    // The companion mission is the main world's.
    dispOtomoMission(!hasWorldButtons(), false);

    EventManager& events = getEventManager();
    events.addListener(EventName::EVENT_UPDATE_AREA_MISSION, [this](engine::EventCustom*) { updateAreaMissionButton(); });
    // The result screen's next button enters the unlock flow directly, without the tap on the sign
    // that normally leads to dispUnlockDialog.
    events.addResultNextButtonEventListener([this](int mapId) { dispUnlockDialog(mapId); });
    events.addListener(EventName::EVENT_MOVE_CRAFT_MAP, [this](engine::EventCustom*) { close(CLOSE_CRAFT_MAP); });
    // Once a second the bags are updated and the minimap button is checked. A player who starts
    // with one map open and unlocks the second gets the button at the next tick, with no explicit
    // refresh in the unlock code.
    events.addListener(EventName::EVENT_UPDATE_TIME1_SEC, [this](engine::EventCustom*) {
        for (const auto& [stageId, bag] : _mapBags)
            bag->update();
        const PlayerData* player = me();
        if (_minimapButton && !_minimapButton->isVisible())
            _minimapButton->setVisible(player && player->getUnlockedMapId() > 1);
    });

    // initMap comes first because it creates _mapNode; until that is set, scrollViewDidScroll
    // returns at once and neither stores an offset nor streams areas.
    if (engine::ui::ScrollView* view = makeScrollView()) {
        if (AnimationPartSprite* layout = _mainPlayer ? _mainPlayer->getNullPartSprite(_layoutPartName) : nullptr)
            layout->addChild(view);
        else
            addChild(view);
        initMap();
        initButton();
        adjustMapScrollOffset();
    }
    events.addListener(EventName::EVENT_GET_SKIP_TICKET, [this](engine::EventCustom*) { leaveSkipAirShip(); });
    if (getMapType() == MapInfo::NORMAL && DojoInfo::getInstance()->getDojoResultNoticeFlag() == 1)
        NoticeInfo::getInstance()->addAnnouncData(ANNOUNCE_DOJO,
                                                  LocalizedManager::getInstance()->getText("LS_TEXT_ANNOUNCE_DOJO"));
    return true;
}

// --- geometry and answers ---

float MapWndNormal::getMapPosition(int mapId)
{
    return static_cast<float>(mapId) * AREA_HEIGHT - AREA_OFFSET;
}

engine::Size MapWndNormal::getMapSize(int /*mapId*/)
{
    return engine::Size(750.0f, AREA_HEIGHT);
}

// True when each stage of the area has at least 3 stars. The stage played last is judged by its
// latest result instead of the saved record, so with counts 3, 3 and a latest result of 2 the
// answer is false. An area without stages also gives false.
bool MapWndNormal::isGreatFlagMode(int mapId)
{
    GameManager* manager = GameManager::getInstance();
    const std::vector<const StageMast*> stages = manager->getStageMastList(mapId);
    if (stages.empty())
        return false;
    const GameData* play = manager->getGameData();
    for (const StageMast* stage : stages) {
        const int flags =
            stage->stageId == play->getLastStageId() ? play->getLastNumStar() : getStageStarCount(stage->stageId);
        if (flags < 3)
            return false;
    }
    return true;
}

// While initMap builds the first areas after creation code 104, a stage counts as open only if it
// is cleared. If stage 12 is cleared and 13 has just opened, 13 answers false during that build
// and follows the player data again once _firstAreas is reset.
bool MapWndNormal::isUnlockedStage(int stageId)
{
    const PlayerData* player = me();
    if (!player)
        return false;
    // Back from a cleared stage the next one shows locked until its unlock plays.
    if (_firstAreas && static_cast<int>(_createCode) == 104)
        return player->isClearedStage(stageId);
    return player->isUnlockedStage(stageId);
}

// A missing player or a stage without a clear record counts as 0 stars, so callers need no
// separate check for unplayed stages.
int MapWndNormal::getStageStarCount(int stageId)
{
    const PlayerData* player = me();
    const PlayerStageData* record = player ? player->getPlayerClearedStageData(stageId) : nullptr;
    return record ? record->starCount : 0;
}

void MapWndNormal::setUpButtonTutorialForSubMap(int tutorialId)
{
    if (tutorialId == TUTORIAL_AREA_MISSION_BUTTON)
        _mapPlayer->setPartVisible("anm_missionbutton_button_act_1", true);
}

// The minimap step is answered here because that button belongs to this class; other ids go to the
// base class. The result is null when initButton could not place the button.
AnimationPartSprite* MapWndNormal::getButtonForTutorial(int tutorialId)
{
    if (tutorialId == TUTORIAL_MINIMAP_BUTTON && hasWorldButtons())
        return _minimapButton ? _minimapButton->spriteOfPart("button_minimap_minimap_1") : nullptr;
    return MapWnd::getButtonForTutorial(tutorialId);
}

engine::Node* MapWndNormal::getTutorialFocusPartForSubMap(int tutorialId, EFocusAnime& anime)
{
    // Set before any return, so the caller gets a defined focus animation even when the part
    // itself turns out to be null.
    anime = FOCUS_ANIME_SMALL;
    if (tutorialId == TUTORIAL_MINIMAP_BUTTON && hasWorldButtons())
        return _minimapButton ? _minimapButton->spriteOfPart("button_minimap_minimap_1") : nullptr;
    AnimationPlayer* act = nestedPlayer(_mapPlayer, "anm_missionbutton_button_act_1");
    return act ? act->spriteOfPart("button_mission_dummy") : nullptr;
}

// --- the map and its areas ---

void MapWndNormal::initMap()
{
    for (auto& [areaId, record] : _areaPlayers)
        record->clear();
    _areaPlayers.clear();
    _mapRows = MapInfo::getInstance()->getMapMastList(getMapType());
    _areaCount = static_cast<int>(_mapRows.size());

    _mapNode = engine::Node::create();
    _mapNode->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _scrollContainer->addChild(_mapNode);
    _mapNode->setPositionX(-2.0f * GameApplication::getDesignResolutionGapPosition().x);
    // One AREA_HEIGHT per area plus a margin. makeArea puts the top piece at this same height, so
    // the two formulas have to stay equal.
    _mapSize = engine::Size(750.0f, static_cast<float>(_areaCount) * AREA_HEIGHT + CONTENT_MARGIN);
    _scrollView->setContentSize(_mapSize);

    areaPlayersOf(BOTTOM_AREA);
    for (const MapMast* row : _mapRows)
        areaPlayersOf(row->mapId);
    areaPlayersOf(TOP_AREA);

    // Has to run before the areas are built: makeArea compares each area with getMyIconMapId() to
    // decide where the icon's waiting motion starts.
    placeMyIcon();
    updateFriendIconInfo();

    _firstAreas = true;
    const int m = lastPlayedArea();
    _loadedAreas.clear();
    // The last played area and its two neighbours. With areas 1 to 5, last area 3 gives 2, 3, 4,
    // and last area 5 gives 4, 5, TOP_AREA. The area above must also have a record, because a
    // master row alone does not prove that it belongs to this map type.
    std::vector<int> first = {BOTTOM_AREA, TOP_AREA};
    if (m != 0) {
        const int below = MapInfo::getInstance()->GetMapMast(m - 1) ? m - 1 : BOTTOM_AREA;
        const int above = MapInfo::getInstance()->GetMapMast(m + 1) && getAreaPlayers(m + 1) ? m + 1 : TOP_AREA;
        first = {below, m, above};
    }
    for (int area : first) {
        makeArea(area);
        // Recording what was built lets the first refreshArea keep these areas instead of building
        // them a second time.
        _loadedAreas.push_back(area);
    }
    _firstAreas = false;
}

// Falls back to area 1 when the stored stage id has no master row, for example before any stage
// was played.
int MapWndNormal::lastPlayedArea() const
{
    GameManager* manager = GameManager::getInstance();
    const StageMast* last = manager->getStageMast(manager->getGameData()->getLastNormalStageId());
    return last ? last->mapId : 1;
}

std::string MapWndNormal::areaDataKey(int mapId) const
{
    return areaKey(mapId);
}

// Names the motion inside the area's own data: area 3 plays "layout_map_003/map_all".
std::string MapWndNormal::areaMotion(int mapId) const
{
    return partName("layout_map_%03d/map_all", mapId);
}

bool MapWndNormal::isAreaUnlocked(int mapId) const
{
    const PlayerData* player = me();
    return player && player->isUnlockedMap(mapId);
}

std::vector<int> MapWndNormal::stageIdsOf(int mapId) const
{
    std::vector<int> ids;
    for (const StageMast* stage : GameManager::getInstance()->getStageMastList(mapId))
        ids.push_back(stage->stageId);
    return ids;
}

// Kept in the GameManager singleton, so the position outlives this window.
void MapWndNormal::storeScrollOffset(float offsetY)
{
    GameManager::getInstance()->setNormalMapScrollOffset(offsetY);
}

// Picks the icon's stage or the unlock spot. Codes 104 and 105 put it on the last cleared stage.
// Otherwise, if stage 15 is cleared and the following stage 16 lies in a still locked area 2, the
// icon goes to (2, -1), where -1 means the unlock spot. In the remaining cases it stands on the
// stage in progress, and an unknown stage gives area 0.
void MapWndNormal::placeMyIcon()
{
    const PlayerData* player = me();
    if (!player)
        return;
    const int code = static_cast<int>(_createCode);
    GameManager* manager = GameManager::getInstance();
    int stageId = 0;
    if (code == 104 || code == 105) {
        stageId = player->getClearedStageId();
    } else {
        // Everything open is cleared: the icon waits at the unlock spot of the next area.
        const StageMast* next = manager->getNextStageMast(player->getClearedStageId());
        if (next && !player->isUnlockedStage(next->stageId) && getAreaPlayers(next->mapId)) {
            setMyIconPlace(next->mapId, -1);
            return;
        }
        stageId = player->getProgressStageId();
    }
    const StageMast* row = manager->getStageMast(stageId);
    setMyIconPlace(row ? row->mapId : 0, stageId);
}

// True when the stage after the last cleared one exists but is still closed, meaning the player
// has finished what is open. After the very last stage there is no next row, so the answer is
// false.
bool MapWndNormal::isNextAreaWaiting() const
{
    const PlayerData* player = me();
    if (!player)
        return false;
    const StageMast* next = GameManager::getInstance()->getNextStageMast(player->getClearedStageId());
    return next && !player->isUnlockedStage(next->stageId);
}

// Runs on scrolling: saves the offset, streams areas, then picks the mission area.
void MapWndNormal::scrollViewDidScroll(engine::ui::ScrollView* view)
{
    if (!view || !_mapNode)
        return;
    storeScrollOffset(view->getContentOffset().y);
    // The container moves down, to negative y, as the player scrolls up; the absolute value turns
    // that into a height above the bottom of the map.
    const float y = std::abs(view->getContainer()->getPositionY());
    refreshArea(y);
    // The first threshold above y wins. At y = 500 the test 500 < 1067 holds for i = 0 and picks
    // area number 1; at y = 1067 it fails and number 2 is picked. Above the last threshold nothing
    // is called and the button keeps its area.
    for (int i = 0; i < _areaCount; ++i) {
        if (y < static_cast<float>(i) * AREA_HEIGHT + MISSION_START) {
            setAreaMissionButton(areaIdOfNumber(i + 1));
            break;
        }
    }
}

// Keeps the three areas around height y. With five areas, y below 400 wants numbers 0, 1, 2; from
// 400 up to 400 + AREA_HEIGHT it wants 1, 2, 3. Past the last threshold the preset applies: 4, 5
// and TOP_AREA.
void MapWndNormal::refreshArea(float y)
{
    const int n = _areaCount;
    std::vector<int> wanted = {areaIdOfNumber(std::max(0, n - 1)), areaIdOfNumber(n), TOP_AREA};
    if (n >= 2) {
        for (int j = 0; j <= n - 2; ++j) {
            if (y < STREAM_START + static_cast<float>(j) * AREA_HEIGHT) {
                wanted = {areaIdOfNumber(j), areaIdOfNumber(j + 1), areaIdOfNumber(j + 2)};
                break;
            }
        }
    }
    // Areas leaving the window are released before new ones are built, so the number of areas held
    // at once does not exceed the window.
    for (int area : std::vector<int>(_loadedAreas)) {
        if (std::find(wanted.begin(), wanted.end(), area) == wanted.end())
            releaseArea(area);
    }
    for (int area : wanted) {
        if (std::find(_loadedAreas.begin(), _loadedAreas.end(), area) != _loadedAreas.end())
            continue;
        if (area == BOTTOM_AREA || area == TOP_AREA || MapInfo::getInstance()->GetMapMast(area))
            makeArea(area);
    }
    // The whole wanted list is stored, including areas that makeArea could not build. They are
    // thus not tried again on each scroll step, but only after they have left the window and come
    // back.
    _loadedAreas = wanted;
}

// Loads one area's data and hangs its nodes on the map. The bottom and top pieces are scenery and
// return early; a numbered area also gets river, buttons, cloud or bridge, stages, icons, bags and
// airship. A missing file is no error: the record simply stays without an area player.
void MapWndNormal::makeArea(int mapId)
{
    const std::string key = areaDataKey(mapId);
    const std::string path = "ma/" + key + ".ssbp";
    if (!_mapNode || !getAreaPlayers(mapId) || !engine::FileUtils::getInstance()->isFileExist(path))
        return;
    AnimationResourceManager::getInstance()->addData(path);
    AnimationPlayer* area = AnimationPlayer::create(key);
    if (!area)
        return;
    // The qualified call picks the ss::Player version of play and bypasses AnimationPlayer's own.
    // A loop count of 0 repeats endlessly, 1 plays a single pass.
    area->ss::Player::play(areaMotion(mapId), 0, 0);
    _mapNode->addChild(area);
    mapPlayers* record = areaPlayersOf(mapId);
    record->areaPlayer = area;
    const float top = static_cast<float>(_areaCount) * AREA_HEIGHT + CONTENT_MARGIN;
    if (mapId == BOTTOM_AREA) {
        area->setPositionY(0);
        return;
    }
    if (mapId == TOP_AREA) {
        area->setPositionY(top);
        makeDojoButton();
        return;
    }

    const float y = getMapPosition(areaNumberOf(mapId));
    area->setPositionY(y);
    area->setLocalZOrder(areaZ(mapId));
    AnimationPlayer* river = AnimationPlayer::create("ma_common");
    river->ss::Player::play(riverMotion(), 0, 0);
    river->setPosition(0, y + 1249.0f);
    _mapNode->addChild(river, -1000);
    // River, cloud and button node are children of the map node, not of the area player, so
    // removing the area player would leave them behind. They are stored in the record so that
    // releaseArea can reach them.
    record->riverPlayer = river;
    engine::Node* buttons = engine::Node::create();
    buttons->setPosition(0, y - 56.0f);
    _mapNode->addChild(buttons, signNodeZ(mapId));
    record->stageButtonNode = buttons;

    // Three cases for the cloud and sign. A locked area right above an open one shows cloud_wait1,
    // with a tappable sign if the player has finished what is open and a stopped sign if not. A
    // locked area further up shows cloud_wait2 and a stopped sign. An open area has no cloud and,
    // from number 2 on, shows the finished bridge.
    if (!isAreaUnlocked(mapId)) {
        AnimationPlayer* cloud = AnimationPlayer::create("ma_common");
        cloud->setPosition(0, y + 667.0f);
        _mapNode->addChild(cloud, 200);
        record->cloudPlayer = cloud;
        AnimationPlayer* sign = AnimationPlayer::create("ma_common");
        buttons->addChild(sign);
        record->signPlayer = sign;
        if (isAreaUnlocked(mapId - 1)) {
            cloud->ss::Player::play("ma_cloud/cloud_wait1", 0, 0);
            if (isNextAreaWaiting())
                makeMapUnlockButton(mapId);
            else
                sign->ss::Player::play("ma_arealock_sign/stop", 1, 0);
        } else {
            cloud->ss::Player::play("ma_cloud/cloud_wait2", 0, 0);
            sign->ss::Player::play("ma_arealock_sign/stop", 1, 0);
        }
    } else if (areaNumberOf(mapId) > 1) {
        if (engine::Sprite* bridge = AnimationPlayer::createSprite("ma_common", "ma_common", "ma_bridge"))
            buttons->addChild(bridge, 10);
    }

    // The all-flags look is held back as long as tutorial 301 exists and has not been completed.
    const bool tutorialPending = TutorialInfo::getInstance()->GetTutorialMast(TUTORIAL_FIRST_FLAGS) &&
                                 !TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_FIRST_FLAGS);
    const bool greatFlag = isGreatFlagMode(mapId) && !tutorialPending;
    int slot = 0;
    for (int stageId : stageIdsOf(mapId)) {
        // Counted before the button is created, so a stage whose button fails still uses up its
        // slot: if the second one is missing, the third still goes to button_stage_3.
        ++slot;
        AnimationPlayer* button = makeStageButton(stageId, greatFlag);
        if (!button)
            continue;
        area->setPartVisible(partName("dummy_button_stage_%d", slot), false);
        area->addChildNode(partName("button_stage_%d", slot), button, 0);
        if (stageId == _rainbowStage) {
            // The button must already hang in the area, since its parent is needed to convert the
            // position. The icons live on the map node and share one name, by which releaseArea
            // finds them.
            const engine::Vec2 at = _mapNode->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
            for (const char* motion : {"anm_stage_rainbow/stage_rainbow_wait", "anm_eff_stage_kira/rainbow"}) {
                AnimationPlayer* icon = AnimationPlayer::create("ma_common");
                icon->ss::Player::play(motion, 0, 0);
                icon->setPosition(at);
                icon->setName("rainbow_icon_tag");
                _mapNode->addChild(icon, 0);
            }
        }
    }
    for (int rest = slot + 1; rest <= MAX_STAGE_SLOTS; ++rest)
        area->setPartVisible(partName("dummy_button_stage_%d", rest), false);

    makeVideoButton(mapId);
    area->animeResume();
    if (mapId == getMyIconMapId())
        playMyIconWait();
    updateFriendIcon(mapId);
    updateMapBag(mapId);
    if (AnimationPlayer* ship = makeSkipAirShip(mapId)) {
        ship->setPosition(0, y + AIRSHIP_ABOVE_AREA);
        _mapNode->addChild(ship, AIRSHIP_Z);
        record->airshipPlayer = ship;
    }
}

// Undoes makeArea in an order that matters: map-level icons, stage buttons, bags and friend icons
// first, then the record's players, and the animation data last, when the players built from it
// have been cleared.
void MapWndNormal::releaseArea(int mapId)
{
    for (int stageId : stageIdsOf(mapId)) {
        // The rainbow stage's icons go with its area; building it again hangs new ones.
        if (stageId == _rainbowStage && _mapNode) {
            // makeArea hangs two icons under this one name, hence the loop until none is found.
            while (engine::Node* icon = _mapNode->getChildByName("rainbow_icon_tag"))
                icon->removeFromParent();
        }
        const auto found = _stageButtons.find(stageId);
        if (found == _stageButtons.end())
            continue;
        found->second->removeFromParentAndCleanup(true);
        _stageButtons.erase(found);
    }
    // The bags stay, to be hung again when the area is built again.
    for (int stageId : stageIdsOf(mapId)) {
        // Detached before the record is cleared, and without the cleanup the stage buttons get,
        // because the same bag node is used again later.
        if (MapBagButton* bag = getMapBag(stageId); bag && bag->getPlayer())
            bag->getPlayer()->removeFromParentAndCleanup(false);
    }
    releaseFriendIcons(mapId);
    if (mapPlayers* record = getAreaPlayers(mapId)) {
        // Without this reset _unlockSign would point at a sign that is about to be cleared, and
        // reqMapUnlock would use it.
        if (record->signPlayer == _unlockSign)
            _unlockSign = nullptr;
        record->clear();
    }
    AnimationResourceManager* resources = AnimationResourceManager::getInstance();
    // dropsAreaData decides whether an area's data may go. The key check covers areas whose file
    // was missing and never loaded.
    if (dropsAreaData(mapId) && resources->isDataKeyExists(areaDataKey(mapId)))
        resources->removeData(areaDataKey(mapId));
}

// --- the minimap ---

void MapWndNormal::initButton()
{
    CommonUtil::HideParts(_mapPlayer, "layout_time_eventmap_%d", 1, 3);
    _minimapButton = AnimationPlayer::create("ui_menu_main");
    if (!_minimapButton)
        return;
    _minimapButton->ss::Player::play("anm_minimap/minimap_button", 1, 0);
    // Playing once and pausing at once leaves the button standing at its first frame.
    _minimapButton->animePause();
    makeButton(_minimapButton, "button_minimap_minimap_1", [this](AnimationPartSprite*) { onMinimapTapped(); });
    _mapPlayer->addChildNode("map_null", _minimapButton, 0);
    if (!_minimapButton->getParent()) {
        // A map file without the button's place: the button would be freed with the frame's pool.
        _minimapButton = nullptr;
        return;
    }
    const PlayerData* player = me();
    _minimapButton->setVisible(player && player->getUnlockedMapId() > 1);
}

// During a tutorial the tap counts only on the normal map and only in step 801. The button is
// hidden while the dialog is open and comes back in its close callback.
void MapWndNormal::onMinimapTapped()
{
    TutorialManager* tutorial = TutorialManager::getInstance();
    const TutorialMast* step = tutorial->getCurrentTutorial();
    const bool world = getMapType() == MapInfo::NORMAL;
    // The world's minimap has a tutorial of its own.
    if (tutorial->isPlaying() && (!world || !step || step->tutorialId != TUTORIAL_MINIMAP))
        return;
    if (!_tapable)
        return;
    _minimapButton->setVisible(false);
    // The list is ordered bottom to top, so with three loaded areas index 1 is the one in the
    // middle of the window, and the dialog opens there.
    const int middle = _loadedAreas.size() > 1 ? _loadedAreas[1] : 0;
    // Each map's minimap offers the way to the other map.
    const EResultCode otherMap = world ? CLOSE_DINNER_MAP : CLOSE_NORMAL_MAP;
    openDialogToFront(MinimapDialog::createWithMapType(getMapType(), middle), [this, otherMap](EResultCode code) {
        _minimapButton->setVisible(true);
        if (code == otherMap) {
            close(otherMap);
            return;
        }
        if (code != CLOSE_MINIMAP_SCROLL)
            return;
        // Taps stay off until the scroll ends. The dialog leaves its target as an area id, while
        // scrollMap is given the area's number.
        setTapable(false);
        scrollMap(areaNumberOf(MapInfo::getInstance()->getTargetScrollMapId()), whileAlive([this] { setTapable(true); }),
                  1.0f);
    });
}

// --- the area mission button ---

void MapWndNormal::setAreaMissionButton(int mapId)
{
    if (mapId == _missionArea || !isAreaUnlocked(mapId))
        return;
    const int previous = _missionArea;
    _missionArea = mapId;
    if (!TutorialInfo::getInstance()->isCompletedTutorial(areaMissionTutorial())) {
        setUpMissionActButton();
        return;
    }
    _mapPlayer->setPartVisible("anm_missionbutton_button_in", true);
    // The permanent button is shown when the slide-in has ended, so the two do not overlap.
    playMissionButton("anm_missionbutton_button_in", "anm_missionbutton/button_in", mapId, whileAlive([this] {
                          _mapPlayer->setPartVisible("anm_missionbutton_button_act_1", true);
                          _mapPlayer->setPartVisible("anm_missionbutton_button_in", false);
                          setUpMissionActButton();
                      }));
    // 0 means that no area had a button yet, so there is nothing to slide out.
    if (previous == 0)
        return;
    _mapPlayer->setPartVisible("anm_missionbutton_button_act_1", false);
    _mapPlayer->setPartVisible("anm_missionbutton_button_out", true);
    playMissionButton("anm_missionbutton_button_out", "anm_missionbutton/button_out", previous, whileAlive([this] {
                          _mapPlayer->setPartVisible("anm_missionbutton_button_out", false);
                      }));
    if (_mapPlayer->isVisible())
        AudioManager::getInstance()->playSE(SE_MISSION_OUT);
}

// Plays a one-pass motion with the given area's mission picture on it and calls end afterwards. If
// the part does not exist, end is called at once, so a caller's chain does not stall.
void MapWndNormal::playMissionButton(const char* part, const char* motion, int mapId, const std::function<void()>& end)
{
    AnimationPlayer* button = _mapPlayer->playerOfPart(part);
    if (!button) {
        if (end)
            end();
        return;
    }
    button->setPlayEndCallback([end](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        if (end)
            end();
    });
    button->ss::Player::play(motion, 1, 0);
    if (AnimationPlayer* inner = button->playerOfPart("button_mission_dummy")) {
        inner->ss::Player::play("button_mission_area/mission_001", 0, 0);
        // The in and out buttons each get the texture of their own area, which is why the id is
        // passed in rather than read from _missionArea.
        inner->changeCellMapTexture("ui_mission", ResourcesManager::getInstance()->getAreaMissionTexture(
                                                      areaNumberOf(mapId), static_cast<int>(getMapType())));
    }
}

void MapWndNormal::setUpMissionActButton()
{
    AnimationPlayer* act = _mapPlayer->playerOfPart("anm_missionbutton_button_act_1");
    if (!act)
        return;
    // This runs again with each change of area, so the old button is removed first; otherwise they
    // would pile up on the same player.
    act->removeButtonAll();
    act->ss::Player::play("anm_missionbutton/button_act", 0, 0);
    // _missionArea is read at the moment of the tap, so the dialog opens for the area shown then.
    makeButton(act, "button_mission_dummy", [this](AnimationPartSprite*) {
        if (_tapable)
            openDialogUnderHeader(AreaMissionDialog::createWithAreaId(_missionArea, getMapType()), nullptr);
    });
    updateAreaMissionButton();
}

void MapWndNormal::updateAreaMissionButton()
{
    AnimationPlayer* act = nestedPlayer(_mapPlayer, "anm_missionbutton_button_act_1");
    if (!act)
        return;
    // Brings back the effect parts that an earlier call may have hidden; the code below then hides
    // them again if no reward is waiting.
    act->resetPartVisible();
    if (!hasUnreceivedAreaMission(_missionArea)) {
        act->setPartVisible("effect_1", false);
        act->setPartVisible("eff_flare_rot_2_eff_flare_rot_2", false);
        act->animePause();
    }
    if (AnimationPlayer* inner = nestedPlayer(act, "button_mission_dummy"))
        inner->setPartVisible("ui_badge_fin", isAreaMissionDone(_missionArea));
}

bool MapWndNormal::hasUnreceivedAreaMission(int mapId) const
{
    const PlayerData* player = me();
    return player && player->hasUnreceiveClearAreaMission(mapId);
}

bool MapWndNormal::isAreaMissionDone(int mapId) const
{
    const PlayerData* player = me();
    return player && player->isAreaMissionComplete(mapId);
}

// --- unlocking the next area ---

void MapWndNormal::makeMapUnlockButton(int mapId)
{
    mapPlayers* record = getAreaPlayers(mapId);
    AnimationPlayer* sign = record ? record->signPlayer : nullptr;
    if (!sign)
        return;
    _unlockSign = sign;
    const auto wait = [this, mapId](AnimationPlayer* player) {
        player->ss::Player::play("ma_arealock_sign/wait", 0, 0);
        makeButtonScroll(player, _hitAreaPartName, [this, mapId](AnimationPartSprite*) {
            if (!_tapable)
                return;
            // Blocks a second tap from opening another dialog while the first is on its way.
            setTapable(false);
            dispUnlockDialog(mapId);
        });
    };
    if (!signOpensFirst()) {
        wait(sign);
        return;
    }
    sign->setPlayEndCallback([wait](ss::Player* ended) {
        ended->setPlayEndCallback(nullptr);
        wait(static_cast<AnimationPlayer*>(ended));
    });
    sign->ss::Player::play("ma_arealock_sign/open", 1, 0);
}

// Chooses the dialog. For area 4, completed flags in area 3 or a completed key for area 4 lead to
// the completion dialog. Failing that, a map that allows the video unlock goes through tutorial
// 901 first, and the rest get the ordinary unlock dialog.
void MapWndNormal::dispUnlockDialog(int mapId)
{
    const PlayerData* player = me();
    const auto onClose = [this, mapId](EResultCode code) { onCloseMapUnlockDialog(static_cast<int>(code), mapId); };
    if (player && (player->isFlagCompleted(mapId - 1) || player->isMapUnlockKeyCompleted(mapId))) {
        openUnderHeaderOrGoOn(CompUnlockDialog::createWithMapId(mapId), onClose);
        return;
    }
    const MapMast* row = MapInfo::getInstance()->GetMapMast(mapId);
    if (row && row->mapUnlockVideoAllowFlag) {
        // A tutorial that cannot start would never end: the offer comes at once.
        if (!GameManager::getInstance()->getStartTutorial(TUTORIAL_VIDEO_UNLOCK)) {
            openVideoUnlockDialog(mapId);
            return;
        }
        // The listener is installed before the tutorial starts, so its end event cannot be missed.
        waitVideoUnlockTutorial(mapId);
        startTutorial(TUTORIAL_VIDEO_UNLOCK);
        return;
    }
    openUnderHeaderOrGoOn(MapUnlockDialog::createWithMapId(mapId), onClose);
}

// The listener fires once, so when a different tutorial ends it has to install itself again to go
// on waiting for 901.
void MapWndNormal::waitVideoUnlockTutorial(int mapId)
{
    getEventManager().addOneTimeListener(
        EventManager::EVENT_TUTORIAL_END, [this, mapId](engine::EventCustom* event) {
            const auto* value = static_cast<const engine::Value*>(event ? event->getUserData() : nullptr);
            // Another tutorial's end: the video unlock's is still to come.
            if (!value || value->asInt() != TUTORIAL_VIDEO_UNLOCK) {
                waitVideoUnlockTutorial(mapId);
                return;
            }
            openVideoUnlockDialog(mapId);
        });
}

void MapWndNormal::openVideoUnlockDialog(int mapId)
{
    // This path uses the completion dialog, so its result is translated: cancel passes through,
    // and anything else becomes 504, which is unlock type 4.
    openToFrontOrGoOn(CompUnlockDialog::createWithMapId(mapId), [this, mapId](EResultCode code) {
        onCloseMapUnlockDialog(code == E_RESULT_CANCEL ? static_cast<int>(code) : CODE_VIDEO_UNLOCK, mapId);
    });
}

// Turns a dialog result into the next step. 201 opens the friend dialog, 501 to 504 request an
// unlock, and 505 scrolls to the first stage of the previous area with fewer than 3 stars and
// opens it. Other codes, such as cancel, do nothing here.
void MapWndNormal::onCloseMapUnlockDialog(int code, int mapId)
{
    if (code == CODE_FRIENDS) {
        openDialogToFront(FriendDialog::create(), nullptr);
        return;
    }
    if (code >= CODE_FLAG_UNLOCK && code <= CODE_VIDEO_UNLOCK) {
        // 501 becomes type 1, 502 type 2, 503 type 3 and 504 type 4; applyUnlock relies on 2 and
        // 3.
        reqMapUnlock(mapId, code - CODE_FLAG_UNLOCK + 1, whileAlive([this, mapId] { playUnlockAnimation(mapId); }));
        return;
    }
    if (code != CODE_EARN_FLAGS || !_scrollView)
        return;
    for (int stageId : stageIdsOf(mapId - 1)) {
        if (getStageStarCount(stageId) >= 3)
            continue;
        const mapPlayers* area = getAreaPlayers(mapId - 1);
        const AnimationPlayer* button = getStageButton(stageId);
        float y = 0;
        if (area && area->areaPlayer && button && button->getParent())
            y = area->areaPlayer->getPositionY() + button->getParent()->getPositionY();
        // Centres the stage vertically. With a visible height of 1200 and the stage at y = 2000,
        // the offset is 600 - 2000 = -1400.
        const engine::Vec2 offset(_scrollView->getContentOffset().x,
                                  engine::Director::getInstance()->getVisibleSize().height * 0.5f - y);
        scrollViewTo(_scrollView, offset, UNLOCK_SCROLL_SECONDS, whileAlive([this, stageId] { dispStageDialog(stageId); }));
        return;
    }
}

// Asks the server for the unlock and continues once the local data is updated. An area that is
// already open goes on without a request, so nothing is paid twice.
void MapWndNormal::reqMapUnlock(int mapId, int unlockType, const Continuation& next)
{
    if (!me() || isAreaUnlocked(mapId)) {
        if (next)
            next();
        return;
    }
    setTapable(false);
    // Replaces the sign's action with an empty one, so the sign cannot start a second unlock while
    // the request is running.
    if (_unlockSign)
        makeButton(_unlockSign, _hitAreaPartName, [](AnimationPartSprite*) {});
    sendUnlock(mapId, unlockType,
               [this, alive = std::weak_ptr<bool>(getAliveHandle()), mapId, unlockType, next](HttpData* data) {
                   if (alive.expired())
                       return;
                   // A missing reply, an error code or a missing player closes the window towards
                   // the title, leaving the local data unchanged.
                   if (!data || data->systemResultCode != 0 || !me()) {
                       close(CLOSE_TITLE);
                       return;
                   }
                   applyUnlock(mapId, unlockType);
                   if (next)
                       next();
               });
}

void MapWndNormal::sendUnlock(int mapId, int unlockType, const HttpData::Callback& callback)
{
    HttpInfo::getInstance()->reqMapUnlock(callback, mapId, unlockType);
}

// Repeats on the local player data what the server has accepted: type 3 uses up the map's key,
// type 2 takes the price in rubies. Call it after a successful reply only.
void MapWndNormal::applyUnlock(int mapId, int unlockType)
{
    PlayerData* mine = me();
    if (unlockType == 3)
        mine->deleteMapUnlockKeyByMapId(mapId);
    if (unlockType == 2) {
        mine->setRuby(mine->getRuby() - MapUnlockDialog::getUnlockPrice());
        // Sent after the new balance is set, so listeners that read it see the reduced amount.
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    }
    mine->setUnlockedMapId(mapId);
    mine->updateStageId();
    if (std::find(std::begin(COMPANION_SLOT_MAPS), std::end(COMPANION_SLOT_MAPS), mapId) !=
        std::end(COMPANION_SLOT_MAPS))
        mine->expandMyPomuCount(mapId);
}

// Plays scroll, bridge, cloud and the next area's cloud one after another, each started by the end
// of the one before. Whichever piece is missing, the chain still has to reach onMapUnlocked,
// because that is where the hidden interface and scrolling come back.
void MapWndNormal::playUnlockAnimation(int mapId)
{
    mapPlayers* record = getAreaPlayers(mapId);
    AnimationPlayer* sign = record ? record->signPlayer : nullptr;
    if (!sign || !_scrollView || !record->cloudPlayer) {
        onMapUnlocked(mapId);
        return;
    }
    sign->setVisible(false);
    _mapPlayer->setVisible(false);
    if (_headerPlayer)
        _headerPlayer->setVisible(false);
    _scrollView->setTouchEnabled(false);
    const engine::Vec2 signWorld = sign->getParent()->convertToWorldSpace(sign->getPosition());
    // The x part mirrors the shift given to the map node in initMap. For y, an offset of -1000, a
    // sign at world height 900 and a visible height of 1200 give -1000 - 900 + 600 = -1300, which
    // moves the sign down 300 to the middle.
    const engine::Vec2 offset(2.0f * GameApplication::getDesignResolutionGapPosition().x,
                              _scrollView->getContentOffset().y - signWorld.y +
                                  engine::Director::getInstance()->getVisibleSize().height * 0.5f);
    // Scrolling triggers refreshArea, which may release areas; the reference keeps the sign object
    // itself alive until the scroll has ended.
    engine::RefPtr<AnimationPlayer> keepSign(sign);
    scrollViewTo(_scrollView, offset, UNLOCK_SCROLL_SECONDS, whileAlive([this, mapId, keepSign] {
        // Looked up again by id after the scroll instead of captured, since the record's players
        // may have changed in the meantime.
        mapPlayers* area = getAreaPlayers(mapId);
        AnimationPlayer* cloud = area ? area->cloudPlayer : nullptr;
        AnimationPlayer* bridge = AnimationPlayer::create("ma_common");
        bridge->setPosition(keepSign->getPosition());
        keepSign->getParent()->addChild(bridge, 10);
        AudioManager::getInstance()->playSE(SE_BRIDGE);
        bridge->setPlayEndCallback([this, mapId, cloud](ss::Player* ended) {
            ended->setPlayEndCallback(nullptr);
            auto* built = static_cast<AnimationPlayer*>(ended);
            built->play("ma_bridge_built/bridge_built", BRIDGE_SPLIT_FRAME + 1, built->getMaxFrame() - 1, 1);
            if (!cloud) {
                onMapUnlocked(mapId);
                return;
            }
            AudioManager::getInstance()->playSE(SE_CLOUD_AWAY);
            cloud->setPlayEndCallback([this, mapId](ss::Player* away) {
                away->setPlayEndCallback(nullptr);
                auto* moving = static_cast<AnimationPlayer*>(away);
                const engine::Vec2 now = _scrollView->getContentOffset();
                const float lowest = engine::Director::getInstance()->getVisibleSize().height - _mapSize.height;
                // Rises by 600 but stays inside the map. With a visible height of 1200 and a map
                // of 5000 the lowest offset is -3800, so from -3500 the target -4100 is cut to
                // -3800.
                const engine::Vec2 higher(now.x, std::max(lowest, std::min(0.0f, now.y - UNLOCK_RISE)));
                scrollViewTo(_scrollView, higher, 0.5f, [] {});
                moving->setPlayEndCallback([this, mapId](ss::Player* gone) {
                    gone->setPlayEndCallback(nullptr);
                    mapPlayers* next = getAreaPlayers(mapId + 1);
                    if (!next || !next->cloudPlayer) {
                        onMapUnlocked(mapId);
                        return;
                    }
                    // The area above now borders an open one, so its cloud changes to cloud_wait1,
                    // the motion makeArea would give it when building it afresh.
                    next->cloudPlayer->setPlayEndCallback([this, mapId](ss::Player* appeared) {
                        appeared->setPlayEndCallback(nullptr);
                        appeared->play("ma_cloud/cloud_wait1", 0, 0);
                        onMapUnlocked(mapId);
                    });
                    next->cloudPlayer->ss::Player::play("ma_cloud/cloud_appear", 1, 0);
                });
                moving->play("ma_cloud/cloud_away", CLOUD_SPLIT_FRAME + 1, moving->getMaxFrame() - 1, 1);
            });
            cloud->play("ma_cloud/cloud_away", 0, CLOUD_SPLIT_FRAME, 1);
        });
        bridge->play("ma_bridge_built/bridge_built", 0, BRIDGE_SPLIT_FRAME, 1);
    }));
}

// Restores the interface and scrolling, then runs the closing steps in order: overtake dialogs,
// the player's icon, the new stages. Taps stay off until the stages have opened, and the unlock
// tutorial is checked after that.
void MapWndNormal::onMapUnlocked(int mapId)
{
    _mapPlayer->setVisible(true);
    if (_headerPlayer)
        _headerPlayer->setVisible(true);
    if (_scrollView)
        _scrollView->setTouchEnabled(true);
    setTapable(false);
    _unlockSign = nullptr;
    dispOvertakeDialogStage(whileAlive([this, mapId] {
        playMyIconMove(whileAlive([this, mapId] {
            // The stages open while the friends who waited at the unlock spot step back.
            playUnlockedStages(mapId, whileAlive([this, mapId] {
                                   setTapable(true);
                                   checkAndPlayMapUnlockTutorial(mapId);
                                   if (hasWorldButtons())
                                       dispOtomoMission(false, false);
                               }));
            // Started alongside the stage unlock, not after it; its empty continuation means that
            // nothing waits for the friends' icons.
            moveBackFriendIcon(mapId, -1, [] {});
        }));
    }));
}

// Opens the stage in progress, which applyUnlock has refreshed through updateStageId; the area id
// is not needed. Without a player, stage 0 is passed.
void MapWndNormal::playUnlockedStages(int /*mapId*/, const Continuation& done)
{
    const PlayerData* player = me();
    playStageButtonUnlock(player ? player->getProgressStageId() : 0, done);
}
