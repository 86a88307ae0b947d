/*
 * Adapts the main world's map to the dinner: the overrides answer questions about areas, stages,
 * pouches and unlocks from the shared DinnerInfo instance, and several hand the rest of the work
 * back to MapWndNormal. Areas are known by an id, 100000 + n, and by a number, n, and
 * areaIdOfNumber and areaNumberOf convert between the two. For unlocking, dispUnlockDialog chooses
 * the dialog and passes its result to onCloseMapUnlockDialog, while sendUnlock, applyUnlock and
 * playUnlockedStages supply the dinner's request, cost and opening animations.
 */
#include "Wnd/Map/MapWndDinner.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtilParts.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/DinnerInfo.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Map/DinnerCompUnlockDialog.h"
#include "Dialog/Map/DinnerGetUnlockDialog.h"
#include "Dialog/Map/DinnerMapUnlockDialog.h"
#include "Dialog/Map/MapUnlockDialog.h"
#include "Http/HttpInfo.h"
#include "Master/DinnerStageMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>
#include <memory>

using commonutil::partName;

namespace {

constexpr AudioManager::SE SE_STAGE_UNLOCK = 4;
constexpr int CODE_VIDEO_UNLOCK = 504;

DinnerInfo* dinner()
{
    return DinnerInfo::getInstance();
}

} // namespace

MapWndDinner* MapWndDinner::createWithCode(ECreateCode code)
{
    auto* wnd = new MapWndDinner();
    // A window whose init failed has not been handed to the autorelease pool, so it is deleted
    // directly. A successful one belongs to the pool, and the caller must add it to a parent or
    // retain it to keep it.
    if (!wnd->initWithCode(code)) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

MapWndDinner::MapWndDinner() = default;

MapWndDinner::~MapWndDinner() = default;

bool MapWndDinner::initWithCode(ECreateCode code)
{
    return MapWndNormal::initWithCode(code);
}

// --- areas ---

int MapWndDinner::areaIdOfNumber(int number) const
{
    // Number 0 is the bottom end piece, which has an id of its own instead of 100000; number 3
    // gives 100003.
    return number == 0 ? BOTTOM_AREA : DINNER_AREA_BASE + number;
}

int MapWndDinner::areaNumberOf(int mapId) const
{
    // Values up to and including the base come back unchanged, so converting twice does no harm:
    // 100003 gives 3, and 3 gives 3.
    return mapId > DINNER_AREA_BASE ? mapId - DINNER_AREA_BASE : mapId;
}

std::string MapWndDinner::areaDataKey(int mapId) const
{
    // The top piece has a name without the dinner's di mark; area 100003 becomes ma_di003.
    if (mapId == TOP_AREA)
        return partName("ma_%03d", TOP_AREA);
    return partName("ma_di%03d", areaNumberOf(mapId));
}

std::string MapWndDinner::areaMotion(int mapId) const
{
    // Both end pieces use layout files without the di mark, but the top one plays a dinner motion
    // from its file. Area 100003 gives layout_map_di003/map_all.
    if (mapId == TOP_AREA)
        return partName("layout_map_%03d/map_all_dinner", TOP_AREA);
    if (mapId == BOTTOM_AREA)
        return partName("layout_map_%03d/map_all", BOTTOM_AREA);
    return partName("layout_map_di%03d/map_all", areaNumberOf(mapId));
}

// Takes an id or a number: 100003 and 3 give the same position, because areaNumberOf leaves plain
// numbers alone.
float MapWndDinner::getMapPosition(int id)
{
    // The map base's steps scroll to an area by its id.
    return MapWndNormal::getMapPosition(areaNumberOf(id));
}

bool MapWndDinner::isAreaUnlocked(int mapId) const
{
    return dinner()->isUnlockedMap(mapId);
}

std::vector<int> MapWndDinner::stageIdsOf(int mapId) const
{
    // The order of the stage list matters to playUnlockedStages, which ties its completion to the
    // last id.
    std::vector<int> ids;
    for (const DinnerStageMast* stage : dinner()->getStageMastList(mapId))
        ids.push_back(stage->stageId);
    return ids;
}

int MapWndDinner::lastPlayedArea() const
{
    const DinnerStageMast* last =
        dinner()->GetDinnerStageMast(GameManager::getInstance()->getGameData()->getLastDinnerStageId());
    // Zero stands for no area when the last played stage has no row.
    return last ? last->mapId : 0;
}

bool MapWndDinner::dropsAreaData(int mapId) const
{
    // The end pieces stay loaded.
    return mapId != BOTTOM_AREA && mapId != TOP_AREA;
}

void MapWndDinner::storeScrollOffset(float offsetY)
{
    GameManager::getInstance()->setDinnerMapScrollOffset(offsetY);
}

bool MapWndDinner::isNextAreaWaiting() const
{
    // Asks only whether a stage follows the cleared one, not whether that stage's area is already
    // unlocked.
    return dinner()->getNextStageMast(dinner()->getClearedStageId()) != nullptr;
}

void MapWndDinner::placeMyIcon()
{
    const int code = static_cast<int>(_createCode);
    // Codes 104 and 105 put the icon on the cleared stage, other codes on the progress stage.
    const int stageId =
        code == 104 || code == 105 ? dinner()->getClearedStageId() : dinner()->getProgressStageId();
    // Without the stage's row the icon keeps its area.
    const DinnerStageMast* row = dinner()->GetDinnerStageMast(stageId);
    setMyIconPlace(row ? row->mapId : getMyIconMapId(), stageId);
}

// --- stages ---

bool MapWndDinner::isUnlockedStage(int stageId)
{
    // While the first areas are built for code 104, only cleared stages count as open. A stage
    // that is unlocked but not yet cleared is reported as closed until that phase is over.
    if (_firstAreasBuilding() && static_cast<int>(_createCode) == 104)
        return dinner()->isClearedStage(stageId);
    return dinner()->isUnlockedStage(stageId);
}

int MapWndDinner::getStageStarCount(int stageId)
{
    return dinner()->getStageStarChallengeMissionClearCount(stageId);
}

// Returns the animation to play and adds to partStates the state of the button parts it shows,
// without clearing entries already there. An empty name means the dinner has no animation for the
// action.
std::string MapWndDinner::getStageButtonAnimeName(int action, int kind, std::map<std::string, int>& partStates,
                                                  int shownStars, int stageStars, bool /*gogoPomu*/)
{
    switch (action) {
    case ACTION_SHOW:
    case ACTION_STOP: {
        // Showing uses the stars on display, stopping uses the stage's own count, and both are
        // capped at 3. With 1 shown and 2 earned, show gives button_stage_1 and stop gives
        // button_stage_2.
        const int stars = std::min(3, action == ACTION_SHOW ? shownStars : stageStars);
        partStates[partName("button_stage_dinner_%d", stars)] = kind;
        return partName("button_stage_dinner/button_stage_%d", stars);
    }
    case ACTION_STAR_CHANGE:
        // The change involves the old and the new button, so both parts need a state. Going from 1
        // to 2 stars gives ma_stage_change_dinner/1_2 and also sets the zero part; when 0 stars
        // are shown, the line for shownStars has already set it.
        partStates[partName("set_button_stage_dinner_%d", stageStars)] = BUTTON_UNLOCKED;
        partStates[partName("set_button_stage_dinner_%d", shownStars)] = BUTTON_UNLOCKED;
        if (shownStars > 0)
            partStates["set_button_stage_dinner_0"] = BUTTON_UNLOCKED;
        return partName("ma_stage_change_dinner/%d", shownStars) + partName("_%d", stageStars);
    case ACTION_OPEN:
    case ACTION_GREAT_FLAG_CHANGE:
    case ACTION_RAINBOW_CHANGE:
        // The plain map's openings and flag changes, never their GogoPomu or event looks.
        return MapWndNormal::getStageButtonAnimeName(action, kind, partStates, shownStars, stageStars,
                                                     false);
    default:
        return "";
    }
}

void MapWndDinner::playStageButtonUnlock(int /*stageId*/, const Continuation& callback)
{
    // The callback must still run although nothing plays, or the steps waiting on it would stall.
    if (callback)
        callback();
}

void MapWndDinner::setEnabledStageButtonAction(bool enabled)
{
    for (const auto& [stageId, player] : _stageButtons) {
        const std::string& animation = player->getPlayAnimeName();
        if (animation.empty())
            continue;
        // The last character of the animation name is taken as the star count, so button_stage_2
        // leads to the part button_stage_dinner_2, the same key getStageButtonAnimeName fills.
        // This relies on a single digit, which the cap of 3 ensures for show and stop. A player
        // without such a part is passed over.
        if (AnimationPartSprite* sprite = player->spriteOfPart("button_stage_dinner_" + animation.substr(animation.size() - 1)))
            sprite->buttonActionEnabled = enabled;
    }
}

// --- unlocking ---

void MapWndDinner::dispUnlockDialog(int mapId)
{
    const auto onClose = [this, mapId](EResultCode code) { onCloseMapUnlockDialog(static_cast<int>(code), mapId); };
    // The stars are those of the area below, the materials those of the area itself: for 100004,
    // full stars in 100003 are enough. Either one opens the completed dialog, and both dialogs
    // report to the same close handler.
    if (dinner()->isStarCompleted(mapId - 1) || dinner()->isMapUnlockMaterialCompleted(mapId)) {
        openUnderHeaderOrGoOn(DinnerCompUnlockDialog::createWithMapId(mapId), onClose);
        return;
    }
    openUnderHeaderOrGoOn(DinnerMapUnlockDialog::createWithMapId(mapId), onClose);
}

void MapWndDinner::dispGetUnlock(const Continuation& next)
{
    GameManager* manager = GameManager::getInstance();
    const StageMast* last = manager->getStageMast(manager->getGameData()->getLastStageId());
    if (!last || !dinner()->isStarCompleted(last->mapId)) {
        if (next)
            next();
        return;
    }
    openUnderHeaderOrGoOn(DinnerGetUnlockDialog::create(), [this, next](EResultCode) {
        // Set before next, so the rest of the chain starts with the map not tapable.
        setTapable(false);
        if (next)
            next();
    });
}

void MapWndDinner::onCloseMapUnlockDialog(int code, int mapId)
{
    // The video way is the main world's only.
    if (code == CODE_VIDEO_UNLOCK)
        return;
    MapWndNormal::onCloseMapUnlockDialog(code, mapId);
}

void MapWndDinner::sendUnlock(int mapId, int unlockType, const HttpData::Callback& callback)
{
    HttpInfo::getInstance()->reqDinnerMapUnlock(callback, mapId, unlockType);
}

void MapWndDinner::applyUnlock(int /*mapId*/, int unlockType)
{
    // The reply already set the highest dinner area.
    if (unlockType != 2)
        return;
    // Only unlock type 2 costs rubies. The local balance is lowered before the event goes out, so
    // listeners read the new amount: 50 rubies and a price of 30 leave 20.
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    me->setRuby(me->getRuby() - MapUnlockDialog::getUnlockPrice());
    EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
}

void MapWndDinner::playUnlockedStages(int mapId, const Continuation& done)
{
    const std::vector<int> stages = stageIdsOf(mapId);
    // An area without stages has no animation to wait for, so done is called at once.
    if (stages.empty()) {
        if (done)
            done();
        return;
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        const int stageId = stages[i];
        const bool last = i + 1 == stages.size();
        // The openings are all started in this one loop, not one after another. Completion hangs
        // on the last stage in the list, not on whichever animation ends last, so openings of
        // different lengths would need a counter instead.
        playStageButton(stageId, ACTION_OPEN, BUTTON_UNLOCKED, whileAlive([this, stageId, last, done] {
                            playStageButtonStop(stageId, BUTTON_UNLOCKED);
                            if (!last)
                                return;
                            // Only the last stage gets this far, so done and the sound come once
                            // per area, not once per stage.
                            if (done)
                                done();
                            AudioManager::getInstance()->playSE(SE_STAGE_UNLOCK);
                        }));
    }
}

int MapWndDinner::areaOfStage(int stageId) const
{
    const DinnerStageMast* row = dinner()->GetDinnerStageMast(stageId);
    // Zero means no area; areaOfNextStage uses the same value when no stage follows.
    return row ? row->mapId : 0;
}

int MapWndDinner::areaOfNextStage(int stageId) const
{
    const DinnerStageMast* next = dinner()->getNextStageMast(stageId);
    return next ? next->mapId : 0;
}

bool MapWndDinner::hasUnreceivedAreaMission(int mapId) const
{
    return dinner()->hasUnreceiveClearAreaMission(mapId);
}

bool MapWndDinner::isAreaMissionDone(int mapId) const
{
    return dinner()->isAreaMissionComplete(mapId);
}

// --- map pouches ---

const MapPouchData* MapWndDinner::runningPouch() const
{
    return dinner()->getMapPouchData();
}

const MapPouchData* MapWndDinner::pouchOf(int64_t seq) const
{
    return dinner()->getMapPouchData(seq);
}

const std::map<int, std::unique_ptr<MapPouchStageData>>& MapWndDinner::pouchStages() const
{
    // Handed out by reference because the unique_ptr values cannot be copied; callers read the
    // entries without taking ownership.
    return dinner()->getMapPouchStageDataList();
}

const MapPouchStageData* MapWndDinner::validPouchStage(int stageId) const
{
    return dinner()->getValidMapPouchStageData(stageId);
}

const MapPouchGetData* MapWndDinner::pouchGot(int stageId) const
{
    return dinner()->getMapPouchGetData(stageId);
}

int MapWndDinner::bagStageAfterPlay() const
{
    return GameManager::getInstance()->getGameData()->getLastStageId();
}

int MapWndDinner::bagListStageValue(int stageId) const
{
    const DinnerStageMast* row = dinner()->GetDinnerStageMast(stageId);
    // Gives the row's stage number, not its id, and 0 when the stage has no row.
    return row ? row->stageNumber : 0;
}
