/*
 * Keeps the dinner stage tables and the player's dinner progress, and answers questions that join
 * the two, such as how many star challenges a map has done. The stage tables have to be filled
 * first; the player reply then refills the progress stores, and the stage ids are derived from
 * both. Area missions are split: progress lives here, while their rows come from DinnerMissionInfo
 * through the game manager. Map pouches go from the running period to a request and then to
 * entries per stage. Getters return plain pointers into owned stores, so a clear makes them
 * dangle.
 */
#include "Data/DinnerInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/AnnounceData.h"
#include "Data/DinnerMissionInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/DinnerStageMast.h"
#include "Master/DinnerStageStarChallengeMast.h"

#include <algorithm>

namespace {

using Kind = ReplyArray::EKind;
using State = ReplyArray::EState;

constexpr int COMPLETE_COUNT_MISSION_TYPE = 9100;

int64_t now()
{
    return GameManager::getInstance()->getRealCurrentTimeInMillisec();
}

// Looks up without inserting, as operator[] on these maps would leave an empty pointer behind. The
// map keeps ownership, so the result is good only until its entry is erased.
template <class Map> auto* findOwned(const Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

std::vector<const DinnerAreaMissionMast*> areaMissions(int areaMapId)
{
    return GameManager::getInstance()->getDinnerMissionInfo()->getAreaMission(areaMapId);
}

} // namespace

DinnerInfo* DinnerInfo::getInstance()
{
    GameManager* manager = GameManager::getExistingInstance();
    return manager ? manager->getDinnerInfo() : nullptr;
}

// Constructor and destructor are defined here because the header only forward-declares the master
// rows, and destroying the maps that own them needs the full types.
DinnerInfo::DinnerInfo() = default;
DinnerInfo::~DinnerInfo() = default;

// --- Stage tables ---

void DinnerInfo::clearAllMaster()
{
    _dinnerStageRows.clear();
    _dinnerStageStarChallengeRows.clear();
}

void DinnerInfo::AddDinnerStageMastFromJson(const rapidjson::Value& masterData)
{
    DinnerStageMast::make(masterData,
                          [this](DinnerStageMast* row) { _dinnerStageRows.add(row->stageId, row); });
}

void DinnerInfo::AddDinnerStageStarChallengeMastFromJson(const rapidjson::Value& masterData)
{
    DinnerStageStarChallengeMast::make(masterData, [this](DinnerStageStarChallengeMast* row) {
        _dinnerStageStarChallengeRows.add(row->stageId, row);
    });
}

const DinnerStageMast* DinnerInfo::GetDinnerStageMast(int stageId) const
{
    return _dinnerStageRows.find(stageId);
}

const DinnerInfo::DinnerStageStarChallengeList* DinnerInfo::GetDinnerStageStarChallengeMast(int stageId) const
{
    return _dinnerStageStarChallengeRows.find(stageId);
}

std::vector<const DinnerStageMast*> DinnerInfo::getStageMastList(int mapId) const
{
    std::vector<const DinnerStageMast*> rows;
    for (const auto& entry : _dinnerStageRows) {
        if (entry.second->mapId == mapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// Stage 0 stands for nothing cleared, which is what updateStageId passes for a new player, so the
// fallback yields the first stage even when ids do not start at 1. A gap in the ids ends the
// sequence: with rows 5 and 7, stage 5 has no next.
const DinnerStageMast* DinnerInfo::getNextStageMast(int stageId) const
{
    if (const DinnerStageMast* next = GetDinnerStageMast(stageId + 1))
        return next;
    if (stageId == 0 && !_dinnerStageRows.empty())
        return _dinnerStageRows.begin()->second.get();
    return nullptr;
}

bool DinnerInfo::isLastStageAtSameMap(int stageId) const
{
    const DinnerStageMast* next = getNextStageMast(stageId);
    if (!next)
        return true;
    // A stage without a row of its own counts as last too, since there is no map to compare with.
    const DinnerStageMast* own = GetDinnerStageMast(stageId);
    return !own || next->mapId != own->mapId;
}

const DinnerStageStarChallengeMast* DinnerInfo::getDinnerStageStarChallengeMast(int stageId,
                                                                                int challengeId) const
{
    const DinnerStageStarChallengeList* rows = GetDinnerStageStarChallengeMast(stageId);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->challengeId == challengeId)
            return row.get();
    }
    return nullptr;
}

// Takes ownership of the raw row, so the caller must have made it with new and must not delete it.
// Null is ignored.
void DinnerInfo::addStageToolEditedStageMast(DinnerStageMast* row)
{
    if (!row)
        return;
    const int stageId = row->stageId;
    _dinnerStageRows.replace(stageId, std::unique_ptr<DinnerStageMast>(row));
}

void DinnerInfo::addStageToolEditedDinnerStageStarChallengeMast(int stageId,
                                                                DinnerStageStarChallengeList list)
{
    _dinnerStageStarChallengeRows.replace(stageId, std::move(list));
}

// --- Progress ---

void DinnerInfo::addPlayerStageData(int stageId, int score, int clear, int continueCount)
{
    // The braces fill the record in its declared order, so `clear` lands in starCount, which the
    // code here tests for being above 0. Duplicates are not merged, and the stage ids stay as they
    // were until updateStageId runs.
    _playerStages.push_back(
        std::make_unique<PlayerStageData>(PlayerStageData{stageId, score, clear, continueCount}));
}

const PlayerStageData* DinnerInfo::getPlayerStageData(int stageId) const
{
    for (const auto& record : _playerStages) {
        if (record->stageId == stageId)
            return record.get();
    }
    return nullptr;
}

// Passes over an uncleared record of the stage, so it can find a cleared duplicate that
// getPlayerStageData, stopping at the first match, would miss.
const PlayerStageData* DinnerInfo::getPlayerClearedStageData(int stageId) const
{
    for (const auto& record : _playerStages) {
        if (record->stageId == stageId && record->starCount > 0)
            return record.get();
    }
    return nullptr;
}

void DinnerInfo::clearPlayerStageDataList()
{
    _playerStages.clear();
}

// Needs the records, the stage table and the unlocked map id in place first. With stage 3 as the
// highest cleared and stage 4 on an unlocked map, cleared becomes 3 and progress 4; if stage 4's
// map id is above the unlocked one, both are 3.
void DinnerInfo::updateStageId()
{
    _clearedStageId = 0;
    for (const auto& record : _playerStages) {
        if (record->starCount > 0)
            _clearedStageId = std::max(_clearedStageId, record->stageId);
    }
    const DinnerStageMast* next = getNextStageMast(_clearedStageId);
    _progressStageId = next && next->mapId <= _unlockedMapId ? next->stageId : _clearedStageId;
}

bool DinnerInfo::isUnlockedStage(int stageId) const
{
    (void)stageId;
    return true;
}

bool DinnerInfo::isGreatFlagCompleted(int mapId) const
{
    (void)mapId;
    return false;
}

int DinnerInfo::getStageClearCount() const
{
    return static_cast<int>(std::count_if(_playerStages.begin(), _playerStages.end(),
                                          [](const auto& record) { return record->starCount > 0; }));
}

// The list holds challenges still to do, so a duplicate id would make the stage's done count one
// too low.
void DinnerInfo::addStageStarChallengeMissionProgress(int stageId, int challengeId)
{
    std::vector<int>& open = _openStarChallenges[stageId];
    if (std::find(open.begin(), open.end(), challengeId) == open.end())
        open.push_back(challengeId);
}

const std::vector<int>* DinnerInfo::getStageStarChallengeMissionProgress(int stageId) const
{
    const auto it = _openStarChallenges.find(stageId);
    return it == _openStarChallenges.end() ? nullptr : &it->second;
}

void DinnerInfo::clearStageStarChallengeMissionProgressMap()
{
    _openStarChallenges.clear();
}

// Counts by subtraction: two open ids give 3 - 2 = 1. Any record is enough, even one with no
// clear, so a stage that has a record and no open list counts as 3.
int DinnerInfo::getStageStarChallengeMissionClearCount(int stageId) const
{
    if (!getPlayerStageData(stageId))
        return 0;
    const std::vector<int>* open = getStageStarChallengeMissionProgress(stageId);
    if (!open)
        return STAR_CHALLENGE_COUNT;
    // The size is made an int first, because an unsigned 3 - 4 would wrap to a huge value instead
    // of giving -1, which max raises to 0.
    return std::max(0, STAR_CHALLENGE_COUNT - static_cast<int>(open->size()));
}

bool DinnerInfo::isStarCompleted(int mapId) const
{
    for (const DinnerStageMast* row : getStageMastList(mapId)) {
        if (getStageStarChallengeMissionClearCount(row->stageId) != STAR_CHALLENGE_COUNT)
            return false;
    }
    return true;
}

int DinnerInfo::getMapStarChallengeMissionClearCount(int mapId, int& stageCount) const
{
    const std::vector<const DinnerStageMast*> rows = getStageMastList(mapId);
    stageCount = static_cast<int>(rows.size());
    int total = 0;
    for (const DinnerStageMast* row : rows)
        total += getStageStarChallengeMissionClearCount(row->stageId);
    return total;
}

int DinnerInfo::getMapStarChallengeMissionClearCountTotal() const
{
    int total = 0;
    for (const auto& entry : _dinnerStageRows)
        total += getStageStarChallengeMissionClearCount(entry.first);
    return total;
}

// Collects one stage's results at a time: adding for stage 6 after stage 5 empties the list first.
// Further results of the same stage are appended, so clearStageChallengeMissionResult has to run
// between two plays of it.
void DinnerInfo::addStageChallengeMissionResult(int stageId, const StageChallengeMissionResultData& result)
{
    if (stageId != _challengeResultStageId)
        _challengeResults.clear();
    _challengeResultStageId = stageId;
    auto copy = std::make_unique<StageChallengeMissionResultData>();
    copy->set(result.getChallengeId(), result.getIsClear(), result.getIsJustAchieved(),
              result.getRewardCommodityId(), result.getRewardAmount());
    _challengeResults.push_back(std::move(copy));
}

int DinnerInfo::getStageChallengeMissionResultJustAchievedCount() const
{
    return static_cast<int>(std::count_if(_challengeResults.begin(), _challengeResults.end(),
                                          [](const auto& result) { return result->getIsJustAchieved(); }));
}

void DinnerInfo::clearStageChallengeMissionResult()
{
    _challengeResults.clear();
    _challengeResultStageId = 0;
}

// Sets the count rather than adding to it, so the last row of a map wins.
void DinnerInfo::addMapUnlockMaterial(int mapId, int count)
{
    _unlockMaterials[mapId] = count;
}

int DinnerInfo::getMapUnlockMaterialCount(int mapId) const
{
    const auto it = _unlockMaterials.find(mapId);
    return it == _unlockMaterials.end() ? 0 : it->second;
}

bool DinnerInfo::isMapUnlockMaterialCompleted(int mapId) const
{
    return getMapUnlockMaterialCount(mapId) > 2;
}

void DinnerInfo::clearMapUnlockMaterialMap()
{
    _unlockMaterials.clear();
}

// --- Area missions ---

void DinnerInfo::addAreaMissionData(int areaMissionId, int currentCount, int isReceivedReward,
                                    int isJustAchieved)
{
    // Creates an empty slot for a new id, which the next lines fill; an existing record is
    // overwritten in place, so pointers handed out earlier stay good.
    auto& record = _areaMissions[areaMissionId];
    if (!record)
        record = std::make_unique<DinnerAreaMissionData>();
    record->set(areaMissionId, currentCount, isReceivedReward, isJustAchieved);
    // Only the exact value 1 goes on to the announcement, and the record is already stored by
    // then.
    if (isJustAchieved != 1)
        return;
    // The text comes from the master row, so a mission whose row is not loaded is stored without a
    // ticker entry.
    if (const DinnerAreaMissionMast* row =
            GameManager::getInstance()->getDinnerMissionInfo()->GetDinnerAreaMissionMast(areaMissionId)) {
        GameManager::getInstance()->getNoticeInfo()->addAnnouncData(AnnounceData::TYPE_MISSION,
                                                                    row->missionText);
    }
}

const DinnerAreaMissionData* DinnerInfo::getAreaMissionData(int areaMissionId) const
{
    return findOwned(_areaMissions, areaMissionId);
}

void DinnerInfo::clearAreaMissionDataMap()
{
    _areaMissions.clear();
}

bool DinnerInfo::isAreaMissionComplete(int areaMapId) const
{
    for (const DinnerAreaMissionMast* row : areaMissions(areaMapId)) {
        const DinnerAreaMissionData* record = getAreaMissionData(row->areaMissionId);
        if (!record || record->getIsReceivedReward() == 0)
            return false;
    }
    return true;
}

// Judged from the counts, not from the just-achieved flag: with a target of 10, a count of 10 or
// more and no claim gives true. A mission without a record is passed over.
bool DinnerInfo::hasUnreceiveClearAreaMission(int areaMapId) const
{
    for (const DinnerAreaMissionMast* row : areaMissions(areaMapId)) {
        const DinnerAreaMissionData* record = getAreaMissionData(row->areaMissionId);
        if (record && record->getCurrentCount() >= row->count && record->getIsReceivedReward() == 0)
            return true;
    }
    return false;
}

// Adds to the local record without touching its flags or announcing anything. The sum is not
// capped at the row's target: count 9 plus amount 2 gives 11.
void DinnerInfo::checkAndSetClearLastAreaMission(int areaMapId, int amount)
{
    for (const DinnerAreaMissionMast* row : areaMissions(areaMapId)) {
        if (row->missionType != COMPLETE_COUNT_MISSION_TYPE)
            continue;
        auto& record = _areaMissions[row->areaMissionId];
        if (!record) {
            record = std::make_unique<DinnerAreaMissionData>();
            record->set(row->areaMissionId, 0, 0, 0);
        }
        record->setCurrentCount(record->getCurrentCount() + amount);
        // Stops after the first mission of this type, so further ones in the area stay unchanged.
        return;
    }
}

// --- Map pouches ---

void DinnerInfo::addMapPouchData(int64_t seq, int eventType, int64_t startDate, int64_t endDate,
                                 int64_t limitDate)
{
    // A known sequence number is overwritten in its old position, which keeps the order that
    // getMapPouchData relies on when periods overlap.
    for (auto& event : _mapPouchEvents) {
        if (event->getMapPouchEventSeq() == seq) {
            event->set(seq, eventType, startDate, endDate, limitDate);
            return;
        }
    }
    auto event = std::make_unique<MapPouchData>();
    event->set(seq, eventType, startDate, endDate, limitDate);
    _mapPouchEvents.push_back(std::move(event));
}

void DinnerInfo::clearMapPouchDataList()
{
    _mapPouchEvents.clear();
}

const MapPouchData* DinnerInfo::getMapPouchData() const
{
    // Read once, so all periods are compared with the same moment. If two periods overlap, the one
    // added first wins.
    const int64_t current = now();
    for (const auto& event : _mapPouchEvents) {
        if (event->getStartDate() <= current && current <= event->getEndDate())
            return event.get();
    }
    return nullptr;
}

const MapPouchData* DinnerInfo::getMapPouchData(int64_t seq) const
{
    for (const auto& event : _mapPouchEvents) {
        if (event->getMapPouchEventSeq() == seq)
            return event.get();
    }
    return nullptr;
}

void DinnerInfo::addMapPouchStageData(int64_t seq, int stageId, int64_t limitDate, bool receivedFlag,
                                      const std::vector<RewardData>& rewards)
{
    auto& stage = _mapPouchStages[stageId];
    if (!stage)
        stage = std::make_unique<MapPouchStageData>();
    stage->set(seq, stageId, limitDate, receivedFlag, rewards);
}

void DinnerInfo::clearMapPouchStageDataList()
{
    _mapPouchStages.clear();
}

bool DinnerInfo::isMapPouchStageData(int stageId) const
{
    return _mapPouchStages.count(stageId) != 0;
}

const MapPouchStageData* DinnerInfo::getMapPouchStageData(int stageId) const
{
    return findOwned(_mapPouchStages, stageId);
}

// The limit itself is already too late, unlike a period's end date: with a limit of 1000, a time
// of 999 is valid and 1000 gives null. The received flag is not looked at, so a claimed pouch can
// be returned too.
const MapPouchStageData* DinnerInfo::getValidMapPouchStageData(int stageId) const
{
    const MapPouchStageData* stage = getMapPouchStageData(stageId);
    return stage && now() < stage->getLimitDate() ? stage : nullptr;
}

void DinnerInfo::addMapPouchGetData(int64_t seq, int stageId, const std::vector<RewardData>& rewards)
{
    auto& record = _mapPouchGets[stageId];
    if (!record)
        record = std::make_unique<MapPouchGetData>();
    record->set(seq, stageId, rewards);
}

const MapPouchGetData* DinnerInfo::getMapPouchGetData(int stageId) const
{
    return findOwned(_mapPouchGets, stageId);
}

void DinnerInfo::clearMapPouchGetDataList()
{
    _mapPouchGets.clear();
}

// Ends in one of three ways: the running period was asked for already, no period is running, or a
// request goes out. The first two run `done` before returning, the third from the request's
// callback, so a caller must be ready for both.
void DinnerInfo::reqMapPouchStageInfo(std::function<void()> done)
{
    const MapPouchData* event = getMapPouchData();
    if (event && _mapPouchRequestSeq != -1 && event->getMapPouchEventSeq() == _mapPouchRequestSeq) {
        if (done)
            done();
        return;
    }
    // Entries of the former period go before the new request, so getters do not show them while
    // the reply is pending.
    _settingFlag = false;
    _mapPouchStages.clear();
    if (!event) {
        if (done)
            done();
        return;
    }
    _mapPouchRequestSeq = event->getMapPouchEventSeq();
    // `done` is captured by copy because the callback can run after this call has returned.
    GameManager::getInstance()->getHttpInfo()->reqDinnerMapPouchStageInfo([done](HttpData*) {
        if (done)
            done();
    });
}

void DinnerInfo::clearAllData()
{
    clearPlayerStageDataList();
    clearAreaMissionDataMap();
    clearStageStarChallengeMissionProgressMap();
    clearStageChallengeMissionResult();
    clearMapUnlockMaterialMap();
    clearMapPouchDataList();
    clearMapPouchStageDataList();
    clearMapPouchGetDataList();
}

bool DinnerInfo::setDinnerPlayerDataFromJson(const rapidjson::Value& reply)
{
    const State stages = ReplyArray::check(
        reply, "dinnerStageList",
        {{"stageId", Kind::INT}, {"score", Kind::INT}, {"isClear", Kind::INT}, {"continueCount", Kind::INT}});
    const State missions = ReplyArray::check(reply, "dinnerAreaMissionProgress",
                                             {{"areaMissionId", Kind::INT},
                                              {"currentCount", Kind::INT},
                                              {"isReceivedReward", Kind::INT},
                                              {"isJustAchieved", Kind::INT}});
    const State challenges =
        ReplyArray::check(reply, "dinnerStageStarChallengeMissionProgress",
                          {{"stageId", Kind::INT}, {"starChallengeIdList", Kind::INT_ARRAY, false}});
    const State materials = ReplyArray::check(reply, "dinnerMapUnlockMaterialCountList",
                                              {{"mapId", Kind::INT}, {"count", Kind::COUNT}});
    if (stages == State::MALFORMED || missions == State::MALFORMED || challenges == State::MALFORMED ||
        materials == State::MALFORMED)
        return false;

    // The present id is the default, so a reply without the field keeps it. This has to come
    // before updateStageId, which compares the next stage's map with it.
    _unlockedMapId = JsonUtil::ExtractInt(reply, "lastUnlockedDinnerMapId", _unlockedMapId);
    clearPlayerStageDataList();
    JsonUtil::Every(reply, "dinnerStageList", [this](const rapidjson::Value& row) {
        addPlayerStageData(JsonUtil::ExtractInt(row, "stageId", 0), JsonUtil::ExtractInt(row, "score", 0),
                           JsonUtil::ExtractInt(row, "isClear", 0),
                           JsonUtil::ExtractInt(row, "continueCount", 0));
    });
    // Derives the stage ids only after the last record is in, as addPlayerStageData does not do
    // it.
    updateStageId();
    clearAreaMissionDataMap();
    // Goes through addAreaMissionData, so a row flagged 1 also posts its ticker text, for which
    // the mission rows must be loaded beforehand.
    JsonUtil::Every(reply, "dinnerAreaMissionProgress", [this](const rapidjson::Value& row) {
        addAreaMissionData(
            JsonUtil::ExtractInt(row, "areaMissionId", 0), JsonUtil::ExtractInt(row, "currentCount", 0),
            JsonUtil::ExtractInt(row, "isReceivedReward", 0), JsonUtil::ExtractInt(row, "isJustAchieved", 0));
    });
    clearStageStarChallengeMissionProgressMap();
    JsonUtil::Every(reply, "dinnerStageStarChallengeMissionProgress", [this](const rapidjson::Value& row) {
        const int stageId = JsonUtil::ExtractInt(row, "stageId", 0);
        // An empty list adds no entry, so that stage has no open list and counts as 3 done if it
        // has a record.
        for (const int challengeId : JsonUtil::ExtractIntList(row, "starChallengeIdList"))
            addStageStarChallengeMissionProgress(stageId, challengeId);
    });
    clearMapUnlockMaterialMap();
    JsonUtil::Every(reply, "dinnerMapUnlockMaterialCountList", [this](const rapidjson::Value& row) {
        addMapUnlockMaterial(JsonUtil::ExtractInt(row, "mapId", 0), JsonUtil::ExtractInt(row, "count", 0));
    });
    return true;
}

bool DinnerInfo::setMapPouchEventListFromJson(const rapidjson::Value& reply)
{
    return MapPouchData::replaceList(*this, reply);
}

bool DinnerInfo::setMapPouchStageInfoFromJson(const rapidjson::Value& reply)
{
    const State state = ReplyArray::check(reply, "mapPouchDinnerStageList",
                                          {{"mapPouchEventSeq", Kind::INT, false},
                                           {"stageId", Kind::INT},
                                           {"limitDate", Kind::INT},
                                           {"receivedFlag", Kind::INT},
                                           {"rewardList", Kind::OBJECT_ARRAY, false}});
    if (state == State::MALFORMED)
        return false;
    _settingFlag = JsonUtil::ExtractInt(reply, "settingFlag", 0) != 0;
    // Adds or overwrites stage by stage and does not empty the map; reqMapPouchStageInfo does that
    // before it asks.
    JsonUtil::Every(reply, "mapPouchDinnerStageList", [this](const rapidjson::Value& row) {
        std::vector<RewardData> rewards;
        JsonUtil::Every(row, "rewardList", [&rewards](const rapidjson::Value& element) {
            RewardData reward;
            reward.set(JsonUtil::ExtractInt(element, "commodityId", 0),
                       JsonUtil::ExtractInt(element, "paramId", 0),
                       JsonUtil::ExtractInt(element, "rewardCount", 0));
            rewards.push_back(reward);
        });
        addMapPouchStageData(JsonUtil::ExtractInt64(row, "mapPouchEventSeq", 0),
                             JsonUtil::ExtractInt(row, "stageId", 0),
                             JsonUtil::ExtractDate(row, "limitDate", 0),
                             JsonUtil::ExtractInt(row, "receivedFlag", 0) != 0, rewards);
    });
    return true;
}
