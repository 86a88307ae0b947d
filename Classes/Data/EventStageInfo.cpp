/*
 * Keeps the stage tables of events and answers questions about layout, opening and progress. Rows
 * arrive through addEventStageInfoFromJson; applyValidEventId then picks the event stages whose
 * opening delay has passed and copies them into _openStages as ordinary stage rows. GetStageMast
 * and the next-stage and progress lookups see those open rows only, while _eventStages holds the
 * loaded ones, open or not. Player records are kept apart from the tables, and updateStageId joins
 * the two, so call it again after either the records or the open stages change.
 */
#include "Data/EventStageInfo.h"

#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Data/EventInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/ReplyArray.h"
#include "Data/StageLayoutQuery.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventStageMast.h"
#include "Master/MastReader.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageAdjustMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"

#include <algorithm>

namespace {

// The event tables carry the normal stage rows under "eventStageId" in place of "stageId".
constexpr MastField<StageAdjustMast> ADJUST_FIELDS[] = {
    {"eventStageId", &StageAdjustMast::stageId},
    {"adjAddPomuKind", &StageAdjustMast::adjAddPomuKind},
};
constexpr MastTable<StageAdjustMast> ADJUST_TABLE{"MastEventStageAdjust", ADJUST_FIELDS};

// The mission's own id is renamed as well: "eventStageMissionId" fills stageMissionId.
constexpr MastField<StageMissionMast> MISSION_FIELDS[] = {
    {"eventStageId", &StageMissionMast::stageId}, {"eventStageMissionId", &StageMissionMast::stageMissionId},
    {"gimmickId", &StageMissionMast::gimmickId},  {"pomuId", &StageMissionMast::pomuId},
    {"bossId", &StageMissionMast::bossId},        {"count", &StageMissionMast::count},
    {"phase", &StageMissionMast::phase},
};
constexpr MastTable<StageMissionMast> MISSION_TABLE{"MastEventStageMission", MISSION_FIELDS};

constexpr MastField<StageSetMast> SET_FIELDS[] = {
    {"eventStageId", &StageSetMast::stageId},
    {"gimmickId", &StageSetMast::gimmickId},
    {"pomuIndex", &StageSetMast::pomuIndex},
    {"bossId", &StageSetMast::bossId},
    {"value", &StageSetMast::value},
    {"initialLeftIndex", &StageSetMast::initialLeftIndex},
    {"initialRightIndex", &StageSetMast::initialRightIndex},
    {"phase", &StageSetMast::phase},
};
constexpr MastTable<StageSetMast> SET_TABLE{"MastEventStageSet", SET_FIELDS};

constexpr MastField<StageSetWallMast> WALL_FIELDS[] = {
    {"eventStageId", &StageSetWallMast::stageId},
    {"gimmickId", &StageSetWallMast::gimmickId},
    {"initialLeftIndex1", &StageSetWallMast::initialLeftIndex1},
    {"initialRightIndex1", &StageSetWallMast::initialRightIndex1},
    {"initialLeftIndex2", &StageSetWallMast::initialLeftIndex2},
    {"initialRightIndex2", &StageSetWallMast::initialRightIndex2},
    {"phase", &StageSetWallMast::phase},
    {"setType", &StageSetWallMast::setType},
};
constexpr MastTable<StageSetWallMast> WALL_TABLE{"MastEventStageSetWall", WALL_FIELDS};

constexpr MastField<StageAddGimmickMast> ADD_GIMMICK_FIELDS[] = {
    {"eventStageId", &StageAddGimmickMast::stageId}, {"gimmickId", &StageAddGimmickMast::gimmickId},
    {"pomuIndex", &StageAddGimmickMast::pomuIndex},  {"value", &StageAddGimmickMast::value},
    {"addWeight", &StageAddGimmickMast::addWeight},  {"limitCount", &StageAddGimmickMast::limitCount},
    {"phase", &StageAddGimmickMast::phase},
};
constexpr MastTable<StageAddGimmickMast> ADD_GIMMICK_TABLE{"MastEventStageAddGimmick", ADD_GIMMICK_FIELDS};

// These rows carry no phase, unlike the other three layout tables, so a rule change is looked up
// by stage and index pair alone.
constexpr MastField<StageRuleChangeMast> RULE_CHANGE_FIELDS[] = {
    {"eventStageId", &StageRuleChangeMast::stageId},
    {"leftIndex", &StageRuleChangeMast::leftIndex},
    {"rightIndex", &StageRuleChangeMast::rightIndex},
    {"ruleChangeType", &StageRuleChangeMast::ruleChangeType},
    {"ruleChangeId", &StageRuleChangeMast::ruleChangeId},
    {"ruleChangeLevel", &StageRuleChangeMast::ruleChangeLevel},
};
constexpr MastTable<StageRuleChangeMast> RULE_CHANGE_TABLE{"MastEventStageRuleChange", RULE_CHANGE_FIELDS};

// Reads one table and files each row under its stage id, so a stage can own several rows. The Row
// type must have a stageId that the table fills, since the callback uses it as the key.
template <class Row>
void readRows(const rapidjson::Value& json, const MastTable<Row>& table, GroupedMastMap<int, Row>& rows)
{
    MastReader::make<Row, Row>(json, table,
                               std::function<void(Row*)>([&rows](Row* row) { rows.add(row->stageId, row); }));
}

// The open stage row of an event stage: the event row's fields under its id, without a map pouch.
StageMast* makeStageMast(const EventStageMast& event)
{
    // The caller must hand this raw pointer to an owner; both callers add it to _openStages
    // straight away. The values are passed by position, so their order has to follow
    // StageMast::set.
    auto* row = new StageMast();
    row->set(event.eventStageId, event.stageNumber, event.mapId, event.boardId, event.pomuGroupId,
             event.pomuTypeCount, event.moveCount, event.turnMode, event.difficulty, event.starScore1,
             event.starScore2, event.starScore3, event.starScore4, event.itemScoreup, event.itemRainbow,
             event.itemDrumset, event.itemMovesup, event.itemHandbell, event.itemSnowtamb,
             event.itemXylophone, 0);
    return row;
}

} // namespace

// The shared instance is reached through GameManager, so GameManager must exist and hold its
// EventStageInfo before anything calls this.
EventStageInfo* EventStageInfo::getInstance()
{
    return GameManager::getInstance()->getEventStageInfo();
}

EventStageInfo::EventStageInfo() = default;
EventStageInfo::~EventStageInfo() = default;

// --- Filling ---

void EventStageInfo::addEventStageInfoFromJson(const rapidjson::Value& json, int layoutOnly)
{
    // One call reads either the stage, adjust and mission tables or the four layout tables, never
    // both. Loading everything takes two calls, one with 0 and one with another value.
    if (layoutOnly == 0) {
        AddEventStageMastFromJson(json);
        // Adjust rows do not go through readRows because a lookup in _adjusts yields a single row
        // for a stage, not a list.
        MastReader::make<StageAdjustMast, StageAdjustMast>(
            json, ADJUST_TABLE, std::function<void(StageAdjustMast*)>([this](StageAdjustMast* row) {
                _adjusts.add(row->stageId, row);
            }));
        readRows(json, MISSION_TABLE, _missions);
        return;
    }
    readRows(json, SET_TABLE, _sets);
    readRows(json, WALL_TABLE, _walls);
    readRows(json, ADD_GIMMICK_TABLE, _addGimmicks);
    readRows(json, RULE_CHANGE_TABLE, _ruleChanges);
}

void EventStageInfo::AddEventStageMastFromJson(const rapidjson::Value& masterData)
{
    EventStageMast::make(masterData,
                         [this](EventStageMast* row) { _eventStages.add(row->eventStageId, row); });
}

// Row pointers handed out earlier must not be used after this. Player records, both progress ids
// and _invalidEventStage are left as they were, so the ids may name stages that are no longer
// loaded.
void EventStageInfo::clearAllMaster()
{
    _openStages.clear();
    _eventStages.clear();
    _adjusts.clear();
    _missions.clear();
    clearStageMaster();
}

// Empties just the tables that a layoutOnly load fills. Missions, adjusts and the open stages
// stay.
void EventStageInfo::clearStageMaster()
{
    _sets.clear();
    _walls.clear();
    _addGimmicks.clear();
    _ruleChanges.clear();
}

// Drops the set rows of this one stage; pointers from the getStageSetMast family for it must not
// be kept past the call.
void EventStageInfo::DeleteStageSetMast(int stageId)
{
    _sets.erase(stageId);
}

void EventStageInfo::DeleteStageSetWallMast(int stageId)
{
    _walls.erase(stageId);
}

void EventStageInfo::DeleteStageAddGimmickMast(int stageId)
{
    _addGimmicks.erase(stageId);
}

void EventStageInfo::DeleteStageRuleChangeMast(int stageId)
{
    _ruleChanges.erase(stageId);
}

// Keeps one record per stage. The new values replace the old ones outright, so a lower score or
// star count overwrites a higher one.
void EventStageInfo::addPlayerStageData(int stageId, int score, int star, int continueCount)
{
    for (auto& record : _playerStages) {
        // Overwriting in place keeps pointers from getPlayerStageData valid, and they then show
        // the new values. Each record has its own heap allocation, so growth of the vector does
        // not move it either.
        if (record->stageId == stageId) {
            *record = PlayerStageData{stageId, score, star, continueCount};
            return;
        }
    }
    _playerStages.push_back(
        std::make_unique<PlayerStageData>(PlayerStageData{stageId, score, star, continueCount}));
}

bool EventStageInfo::setPlayerStageListFromJson(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    const rapidjson::Value* list = ReplyArray::rows(reply, "eventStageList",
                                                    {{"eventStageId", Kind::INT},
                                                     {"score", Kind::INT, false},
                                                     {"star", Kind::INT, false},
                                                     {"continueCount", Kind::INT, false}});
    // With no usable list, the result tells two cases apart: true if the reply has no
    // "eventStageList" at all, false if it is there but could not be taken. Existing records stay
    // untouched in both cases.
    if (!list)
        return JsonUtil::FindMember(reply, "eventStageList") == nullptr;
    // Rows are merged into the records, so a stage the reply does not list keeps its old record.
    // Zero is the fallback for score, star and continue count.
    for (const rapidjson::Value& row : list->GetArray())
        addPlayerStageData(JsonUtil::ExtractInt(row, "eventStageId", 0), JsonUtil::ExtractInt(row, "score", 0),
                           JsonUtil::ExtractInt(row, "star", 0), JsonUtil::ExtractInt(row, "continueCount", 0));
    return true;
}

// --- Lookups ---

const EventStageMast* EventStageInfo::GetEventStageMast(int stageId) const
{
    return _eventStages.find(stageId);
}

// Finds a stage only once it is in _openStages. A loaded stage that is still waiting for its delay
// gives null here, while GetEventStageMast finds it.
const StageMast* EventStageInfo::GetStageMast(int stageId) const
{
    return _openStages.find(stageId);
}

const StageAdjustMast* EventStageInfo::GetStageAdjustMast(int stageId) const
{
    return _adjusts.find(stageId);
}

const EventStageInfo::MissionList* EventStageInfo::GetStageMissionMast(int stageId) const
{
    return _missions.find(stageId);
}

const EventStageInfo::SetList* EventStageInfo::GetStageSetMast(int stageId) const
{
    return _sets.find(stageId);
}

const EventStageInfo::SetWallList* EventStageInfo::GetStageSetWallMast(int stageId) const
{
    return _walls.find(stageId);
}

const EventStageInfo::AddGimmickList* EventStageInfo::GetStageAddGimmickMast(int stageId) const
{
    return _addGimmicks.find(stageId);
}

const EventStageInfo::RuleChangeList* EventStageInfo::GetStageRuleChangeMast(int stageId) const
{
    return _ruleChanges.find(stageId);
}

// Lists open stages only. The pointers last until applyValidEventId or clearAllMaster empties
// _openStages.
std::vector<const StageMast*> EventStageInfo::getStageMastList(int mapId) const
{
    std::vector<const StageMast*> rows;
    for (const auto& entry : _openStages) {
        if (entry.second->mapId == mapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// Lists the map's loaded stages whether open or not, which is what applyValidEventId and
// isFlagCompleted need.
std::vector<const EventStageMast*> EventStageInfo::getEventStageMastList(int mapId) const
{
    std::vector<const EventStageMast*> rows;
    for (const auto& entry : _eventStages) {
        if (entry.second->mapId == mapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// Next means the id plus one, and it must be open. With 101 and 102 open, 101 gives 102 and 102
// gives null; 0 stands for nothing cleared yet, finds no stage 1 and falls back to the first open
// row, 101.
const StageMast* EventStageInfo::getNextStageMast(int stageId) const
{
    if (const StageMast* next = GetStageMast(stageId + 1))
        return next;
    if (stageId == 0 && !_openStages.empty())
        return _openStages.begin()->second.get();
    return nullptr;
}

bool EventStageInfo::isLastStageAtSameMap(int stageId) const
{
    // While a stage of a started area still waits for its delay, no stage counts as the last one.
    // The flag covers the whole event, not just this stage's map.
    if (_invalidEventStage)
        return false;
    const StageMast* next = getNextStageMast(stageId);
    if (!next)
        return true;
    const EventStageMast* own = GetEventStageMast(stageId);
    // The next stage comes from the open rows and the own row from the loaded ones. If 105 is on
    // map 10 and 106 on map 11, 105 is the last of its map; a stage with no event row also counts
    // as last.
    return !own || next->mapId != own->mapId;
}

std::vector<const StageSetMast*> EventStageInfo::getStageSetMast(int stageId, int phase,
                                                                 const std::function<bool(int)>& filter) const
{
    return StageLayoutQuery::setRows(GetStageSetMast(stageId), phase, filter);
}

// Phase 1 is the starting layout, so rows of later phases are left out here, as in
// getStageSetMastForStart and getStageSetEmptyMast.
std::vector<const StageSetMast*> EventStageInfo::getStageInitMast(int stageId) const
{
    return getStageSetMast(stageId, 1, &GimmickInfo::isStageInitGimmick);
}

std::vector<const StageSetMast*> EventStageInfo::getStagePomuMast(int stageId, int phase) const
{
    return getStageSetMast(stageId, phase, &GimmickInfo::isStagePomu);
}

std::vector<const StageSetMast*> EventStageInfo::getStageSetMastForStart(int stageId) const
{
    return getStageSetMast(stageId, 1, &GimmickInfo::isStageStartGimmick);
}

std::vector<const StageSetMast*> EventStageInfo::getStageSetMast(int stageId, int phase) const
{
    // The empty function means no filter, and passing it picks the three-argument overload.
    // Calling an empty std::function throws, so StageLayoutQuery::setRows has to test it first.
    return getStageSetMast(stageId, phase, std::function<bool(int)>());
}

std::vector<const StageSetMast*> EventStageInfo::getStageSetEmptyMast(int stageId) const
{
    return getStageSetMast(stageId, 1, [](int gimmickId) { return gimmickId == 0; });
}

std::vector<const StageSetWallMast*> EventStageInfo::getStageWallInitMast(int stageId) const
{
    return StageLayoutQuery::wallInitRows(GetStageSetWallMast(stageId));
}

const StageRuleChangeMast* EventStageInfo::getStageRuleChangeMast(int stageId, int leftIndex,
                                                                  int rightIndex) const
{
    return StageLayoutQuery::ruleChangeRow(GetStageRuleChangeMast(stageId), leftIndex, rightIndex);
}

// Draws on both loads: missions come with the stage tables and set rows with the layout. Before
// the layout is loaded only the missions can contribute.
int EventStageInfo::getMaxPomuIndex(int stageId) const
{
    return StageLayoutQuery::maxPomuIndex(GetStageMissionMast(stageId), GetStageSetMast(stageId));
}

bool EventStageInfo::hasBossMission(int stageId) const
{
    return StageLayoutQuery::hasBossMission(GetStageMissionMast(stageId));
}

// Collects ids from set, wall and added-gimmick rows; gimmicks named only in a mission are not
// included.
std::set<int> EventStageInfo::getGimmickIdList(int stageId) const
{
    return StageLayoutQuery::gimmickIds(GetStageSetMast(stageId), GetStageSetWallMast(stageId),
                                        GetStageAddGimmickMast(stageId));
}

bool EventStageInfo::isPuzzleItemUsable(int stageId, int kind) const
{
    // Looks among the open stages, so an item is refused for a stage that is loaded but not open,
    // and for kinds other than 1 to 3.
    const StageMast* stage = GetStageMast(stageId);
    if (!stage)
        return false;
    switch (kind) {
    case 1:
        return stage->itemHandbell != 0;
    case 2:
        return stage->itemSnowtamb != 0;
    case 3:
        return stage->itemXylophone != 0;
    default:
        return false;
    }
}

// Opens a stage without checking its delay. An unknown or already open stage changes nothing, and
// the added row lasts only until applyValidEventId or clearAllMaster next empties the open stages.
void EventStageInfo::addStageMast(int stageId)
{
    const EventStageMast* event = GetEventStageMast(stageId);
    if (!event || GetStageMast(stageId))
        return;
    _openStages.add(stageId, makeStageMast(*event));
}

// --- Opening ---

bool EventStageInfo::isOpen(const EventStageMast& row, int64_t eventStart, int reOpenFlag)
{
    return CommonUtil::isOpenDelay(eventStart, row.openDelayDay, row.openDelayHour, reOpenFlag);
}

void EventStageInfo::applyValidEventId(const std::string& eventId)
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    // The open set is rebuilt from scratch, so an event without area rows ends with no open stages
    // and the flag down. Pointers to earlier open rows end here.
    _openStages.clear();
    _invalidEventStage = false;
    const EventInfo* events = GameManager::getInstance()->getEventInfo();
    const EventInfo::EventAreaOpenList* areas = events->GetEventAreaOpenMast(eventId);
    if (!areas)
        return;
    for (const auto& area : *areas) {
        const EventData* record = events->getEventData(area->eventId, EventInfo::SubId(area->eventSubId));
        // An area whose event starts exactly now is still skipped: start 1000 passes at 1001, not
        // at 1000. Skipping here leaves _invalidEventStage alone, so that flag speaks only of
        // areas already started.
        if (!record || !(record->getStartDate() < now))
            continue;
        for (const EventStageMast* row : getEventStageMastList(area->mapId)) {
            if (!isOpen(*row, record->getStartDate(), record->getReOpenFlag())) {
                // Remembers that a stage is still to come; isLastStageAtSameMap reads this.
                _invalidEventStage = true;
                continue;
            }
            // Two areas may name the same map. The check keeps the first row and avoids building a
            // second one for the same id.
            if (!GetStageMast(row->eventStageId))
                _openStages.add(row->eventStageId, makeStageMast(*row));
        }
    }
}

bool EventStageInfo::isOpenStage(const std::string& eventId, int stageId) const
{
    // Works from the event row and the area event's start date, not from _openStages, so it can
    // answer before applyValidEventId has run and ignores stages opened by addStageMast.
    const EventData* record =
        GameManager::getInstance()->getEventInfo()->getEventData(eventId, EVENT_TYPE_AREA);
    const EventStageMast* row = GetEventStageMast(stageId);
    return record && row && isOpen(*row, record->getStartDate(), record->getReOpenFlag());
}

bool EventStageInfo::isOpenLatterHalfStage(const std::string& eventId) const
{
    const EventInfo* events = GameManager::getInstance()->getEventInfo();
    const EventData* record = events->getEventData(eventId, EVENT_TYPE_AREA);
    const EventInfo::EventAreaOpenList* areas = events->GetEventAreaOpenMast(eventId);
    if (!record || !areas || areas->empty())
        return false;
    // Only the map of the event's first area is looked at.
    const std::vector<const EventStageMast*> rows = getEventStageMastList(areas->front()->mapId);
    if (rows.empty())
        return false;
    // The rows come in ascending id: the highest stage of the map is the last.
    return isOpen(*rows.back(), record->getStartDate(), record->getReOpenFlag());
}

// --- Progress ---

void EventStageInfo::updateStageId()
{
    // Starts from 0 so that ids from an earlier event do not linger, since the loop below can only
    // raise the value.
    _clearedStageId = 0;
    for (const auto& record : _playerStages) {
        // A record counts only with at least one star and an open stage, which keeps out records
        // of other events. The highest id wins even if stages below it are not cleared.
        if (record->starCount > 0 && GetStageMast(record->stageId))
            _clearedStageId = std::max(_clearedStageId, record->stageId);
    }
    const StageMast* next = getNextStageMast(_clearedStageId);
    // With 101 to 103 open and 101 cleared, progress is 102. Once 103 is cleared there is no next
    // stage and progress stays at 103; with nothing open both ids are 0.
    _progressStageId = next ? next->stageId : _clearedStageId;
}

// Sets fixed starting values without looking at records or open stages; the next updateStageId
// replaces them.
void EventStageInfo::clearStageId()
{
    _progressStageId = 1;
    _clearedStageId = 0;
}

const PlayerStageData* EventStageInfo::getPlayerStageData(int stageId) const
{
    for (const auto& record : _playerStages) {
        if (record->stageId == stageId)
            return record.get();
    }
    return nullptr;
}

// A record with zero stars means the stage has no clear yet, so it gives null just like a stage
// with no record.
const PlayerStageData* EventStageInfo::getPlayerClearedStageData(int stageId) const
{
    const PlayerStageData* record = getPlayerStageData(stageId);
    return record && record->starCount > 0 ? record : nullptr;
}

// Checks the map's loaded stages, including those not open yet, so one waiting stage without a
// record keeps the result false. A map with no rows gives true.
bool EventStageInfo::isFlagCompleted(int mapId, int stars) const
{
    for (const EventStageMast* row : getEventStageMastList(mapId)) {
        const PlayerStageData* record = getPlayerStageData(row->eventStageId);
        if (!record || record->starCount < stars)
            return false;
    }
    return true;
}

bool EventStageInfo::isFlagChallengeMissionAchievement(int stageId, int mapId) const
{
    // Stage ids below 2 ask about the whole map; from 2 up, mapId is ignored and the single stage
    // needs four stars or more.
    if (stageId < 2)
        return isGreatFlagCompleted(mapId);
    const PlayerStageData* record = getPlayerStageData(stageId);
    return record && record->starCount > 3;
}
