/*
 * Holds the stage master tables, keyed by stage id, next to the state of the play being prepared
 * or played. A play starts with initPrepareData, then setLottedPomuId stores the server's kinds
 * and fixes the mission targets. Random picks draw from a second list that is built on first need
 * from those kinds, with the ones missions want in front. Layout questions are passed to
 * StageLayoutQuery together with the stage's rows, while ranking entries, record holders and
 * reward data are kept apart with their own clear methods.
 */
#include "Data/StageInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Data/DinnerInfo.h"
#include "Data/EventStageInfo.h"
#include "Data/GimmickInfo.h"
#include "Data/StageLayoutQuery.h"
#include "Game/Pomu/GameRule.h"
#include "engine/Random.h"
#include "Master/DinnerStageMast.h"
#include "Master/EventStageMast.h"
#include "Master/StageAddGimmickMast.h"
#include "Master/StageAdjustMast.h"
#include "Master/StageMast.h"
#include "Master/StageMissionMast.h"
#include "Master/StageRuleChangeMast.h"
#include "Master/StageSetMast.h"
#include "Master/StageSetWallMast.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>

namespace {

// In a master mission row this gimmick id makes the row's pomuId a position in the lotted list,
// while in the running rule's missions pomuId is compared with a character id.
constexpr int ORDINARY_POMU = 1;
// Mission rows with either of these two ids take their kind off the end of the lotted list.
constexpr int POMULING_POMU_1 = 11;
constexpr int POMULING_POMU_2 = 21;

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

StageInfo* StageInfo::getInstance()
{
    return GameManager::getInstance()->getStageInfo();
}

StageInfo::StageInfo() = default;

// Defined here, where the row types are complete; the header only forward-declares them.
StageInfo::~StageInfo()
{
    clearAllMaster();
    clearAllData();
    clearStageRewardEventDataMap();
}

// Empties the stage, adjustment and mission tables and leaves the layout tables to
// clearStageMaster, which can also run alone to drop layouts while the stages stay known. Row
// pointers handed out earlier must not be used afterwards.
void StageInfo::clearAllMaster()
{
    _stages.clear();
    _adjusts.clear();
    _missions.clear();
    clearStageMaster();
}

void StageInfo::clearStageMaster()
{
    _sets.clear();
    _walls.clear();
    _addGimmicks.clear();
    _ruleChanges.clear();
}

// Each parsed row goes into the table under its own stage id, and the table then owns it. The
// other Add methods work the same way.
void StageInfo::AddStageMastFromJson(const rapidjson::Value& masterData)
{
    StageMast::make(masterData, [this](StageMast* row) { _stages.add(row->stageId, row); });
}

// Missions are grouped: one stage id leads to a list of rows, whose order setLottedPomuId relies
// on.
void StageInfo::AddStageMissionMastFromJson(const rapidjson::Value& masterData)
{
    StageMissionMast::make(masterData, [this](StageMissionMast* row) { _missions.add(row->stageId, row); });
}

void StageInfo::AddStageSetMastFromJson(const rapidjson::Value& masterData)
{
    StageSetMast::make(masterData, [this](StageSetMast* row) { _sets.add(row->stageId, row); });
}

void StageInfo::AddStageSetWallMastFromJson(const rapidjson::Value& masterData)
{
    StageSetWallMast::make(masterData, [this](StageSetWallMast* row) { _walls.add(row->stageId, row); });
}

void StageInfo::AddStageAddGimmickMastFromJson(const rapidjson::Value& masterData)
{
    StageAddGimmickMast::make(masterData, [this](StageAddGimmickMast* row) { _addGimmicks.add(row->stageId, row); });
}

void StageInfo::AddStageRuleChangeMastFromJson(const rapidjson::Value& masterData)
{
    StageRuleChangeMast::make(masterData, [this](StageRuleChangeMast* row) { _ruleChanges.add(row->stageId, row); });
}

void StageInfo::AddStageAdjustMastFromJson(const rapidjson::Value& masterData)
{
    StageAdjustMast::make(masterData, [this](StageAdjustMast* row) { _adjusts.add(row->stageId, row); });
}

// Row pointers taken from this stage's list must be dropped before this call.
void StageInfo::DeleteStageSetMast(int stageId)
{
    _sets.erase(stageId);
}

void StageInfo::DeleteStageSetWallMast(int stageId)
{
    _walls.erase(stageId);
}

void StageInfo::DeleteStageAddGimmickMast(int stageId)
{
    _addGimmicks.erase(stageId);
}

void StageInfo::DeleteStageRuleChangeMast(int stageId)
{
    _ruleChanges.erase(stageId);
}

const StageMast* StageInfo::GetStageMast(int stageId) const
{
    return _stages.find(stageId);
}

const StageAdjustMast* StageInfo::GetStageAdjustMast(int stageId) const
{
    return _adjusts.find(stageId);
}

const StageInfo::MissionList* StageInfo::GetStageMissionMast(int stageId) const
{
    return _missions.find(stageId);
}

const StageInfo::SetList* StageInfo::GetStageSetMast(int stageId) const
{
    return _sets.find(stageId);
}

const StageInfo::SetWallList* StageInfo::GetStageSetWallMast(int stageId) const
{
    return _walls.find(stageId);
}

const StageInfo::AddGimmickList* StageInfo::GetStageAddGimmickMast(int stageId) const
{
    return _addGimmicks.find(stageId);
}

const StageInfo::RuleChangeList* StageInfo::GetStageRuleChangeMast(int stageId) const
{
    return _ruleChanges.find(stageId);
}

// The table is keyed by stage id, so finding a map's stages means a pass over all rows. An unknown
// map gives an empty list.
std::vector<const StageMast*> StageInfo::getStageMastList(int mapId) const
{
    std::vector<const StageMast*> rows;
    for (const auto& entry : _stages) {
        if (entry.second->mapId == mapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// Relies on consecutive ids: with stages 12 and 14 but no 13, asking for the stage after 12 gives
// null.
const StageMast* StageInfo::getNextStageMast(int stageId) const
{
    return GetStageMast(stageId + 1);
}

// Asks the game manager instead of this object's own table, so the answer follows the map kind
// being played. A missing row for the stage itself also counts as last.
bool StageInfo::isLastStageAtSameMap(int stageId) const
{
    auto* manager = GameManager::getInstance();
    const StageMast* next = manager->getNextStageMast(stageId);
    if (!next)
        return true;
    const StageMast* own = manager->getStageMast(stageId);
    return !own || next->mapId != own->mapId;
}

// The other layout row getters for set rows end here and differ only in phase and filter.
std::vector<const StageSetMast*> StageInfo::getStageSetMast(int stageId, int phase,
                                                            const std::function<bool(int)>& filter) const
{
    return StageLayoutQuery::setRows(GetStageSetMast(stageId), phase, filter);
}

std::vector<const StageSetMast*> StageInfo::getStageInitMast(int stageId) const
{
    return getStageSetMast(stageId, 1, &GimmickInfo::isStageInitGimmick);
}

std::vector<const StageSetMast*> StageInfo::getStagePomuMast(int stageId, int phase) const
{
    return getStageSetMast(stageId, phase, &GimmickInfo::isStagePomu);
}

std::vector<const StageSetMast*> StageInfo::getStageSetMastForStart(int stageId) const
{
    return getStageSetMast(stageId, 1, &GimmickInfo::isStageStartGimmick);
}

std::vector<const StageSetMast*> StageInfo::getStageSetMast(int stageId, int phase) const
{
    // An empty function stands for no filter, so the rows of the phase pass whatever their
    // gimmick.
    return getStageSetMast(stageId, phase, std::function<bool(int)>());
}

std::vector<const StageSetMast*> StageInfo::getStageSetEmptyMast(int stageId) const
{
    // Gimmick id 0 marks an empty cell.
    return getStageSetMast(stageId, 1, [](int gimmickId) { return gimmickId == 0; });
}

std::vector<const StageSetWallMast*> StageInfo::getStageWallInitMast(int stageId) const
{
    return StageLayoutQuery::wallInitRows(GetStageSetWallMast(stageId));
}

const StageRuleChangeMast* StageInfo::getStageRuleChangeMast(int stageId, int leftIndex, int rightIndex) const
{
    return StageLayoutQuery::ruleChangeRow(GetStageRuleChangeMast(stageId), leftIndex, rightIndex);
}

int StageInfo::getMaxPomuIndex(int stageId) const
{
    return StageLayoutQuery::maxPomuIndex(GetStageMissionMast(stageId), GetStageSetMast(stageId));
}

bool StageInfo::hasBossMission(int stageId) const
{
    return StageLayoutQuery::hasBossMission(GetStageMissionMast(stageId));
}

// An unknown stage or a kind other than 1 to 3 is refused; for the rest, any non-zero value in the
// stage row allows the item.
bool StageInfo::isPuzzleItemUsable(int stageId, int kind) const
{
    const StageMast* stage = GameManager::getInstance()->getStageMast(stageId);
    if (!stage)
        return false;
    switch (kind) {
    case 1: return stage->itemHandbell != 0;
    case 2: return stage->itemSnowtamb != 0;
    case 3: return stage->itemXylophone != 0;
    default: return false;
    }
}

std::set<int> StageInfo::getGimmickIdList(int stageId) const
{
    return StageLayoutQuery::gimmickIds(GetStageSetMast(stageId), GetStageSetWallMast(stageId),
                                        GetStageAddGimmickMast(stageId));
}

// Finds the stage's map, then looks for the first stage on it without a flag. An unknown stage
// gives false, while a map whose list is empty would give true because nothing fails the test.
bool StageInfo::isChallengeableGreatFlag(int stageId) const
{
    auto* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    const EventStageInfo* eventStages = manager->getEventStageInfo();
    // Event stages have their own table, so the id must be looked up there on an event map; the
    // other map kinds go through the manager.
    const StageMast* stage = game->isEventMap() ? eventStages->GetStageMast(stageId) : manager->getStageMast(stageId);
    if (!stage)
        return false;
    // Each map kind keeps my stage records in its own holder.
    auto flagged = [&](int id) {
        const PlayerStageData* record = nullptr;
        if (game->isEventMap()) {
            record = eventStages->getPlayerClearedStageData(id);
        } else if (game->isDinnerMap()) {
            record = manager->getDinnerInfo()->getPlayerClearedStageData(id);
        } else if (const PlayerData* me = manager->getMyPlayerData()) {
            record = me->getPlayerClearedStageData(id);
        }
        // Three stars earn the flag. A stage without a record, or missing player data, counts as
        // not flagged.
        return record && record->starCount >= 3;
    };
    if (game->isEventMap()) {
        for (const EventStageMast* row : eventStages->getEventStageMastList(stage->mapId)) {
            if (!flagged(row->eventStageId))
                return false;
        }
        return true;
    }
    if (game->isDinnerMap()) {
        for (const DinnerStageMast* row : manager->getDinnerInfo()->getStageMastList(stage->mapId)) {
            if (!flagged(row->stageId))
                return false;
        }
        return true;
    }
    for (const StageMast* row : manager->getStageMastList(stage->mapId)) {
        if (!flagged(row->stageId))
            return false;
    }
    return true;
}

// Must run before setLottedPomuId, which appends to the list emptied here. The kind count is left
// alone because setLottedPomuId sets it, and the adjust status stays until setAdjustStatus is
// called.
void StageInfo::initPrepareData(int stageId)
{
    _currentStageId = stageId;
    _stagePlaySeq = -1;
    _appearPomuIds.clear();
    _addPomuIdsAtTap.clear();
    _missionPomuIds.clear();
    _useBeforeItems.clear();
}

// Walks the mission rows in order, and each row can change what later rows see. With ids 5, 8, 3,
// 9 and rows ordinary position 0, ordinary position 0, pomuling: the first takes 5, the second
// finds 5 taken and moves to 8, the third takes 9 off the end. The targets are then 5, 8, 9 and
// the lotted list is 5, 8, 3.
void StageInfo::setLottedPomuId(const std::vector<int>& ids)
{
    _appearPomuIds.insert(_appearPomuIds.end(), ids.begin(), ids.end());
    auto* manager = GameManager::getInstance();
    if (const auto* missions = manager->getStageMissionMast(_currentStageId)) {
        for (const auto& row : *missions) {
            // Stays -1 for other gimmicks or an empty list. It is stored all the same, so that the
            // targets line up one to one with the mission rows.
            int pomuId = -1;
            if (row->gimmickId == ORDINARY_POMU && !_appearPomuIds.empty()) {
                // A position beyond the list counts as the last kind, as layout positions do.
                const bool inList = row->pomuId >= 0 && row->pomuId < static_cast<int>(_appearPomuIds.size());
                pomuId = inList ? _appearPomuIds[row->pomuId] : _appearPomuIds.back();
                if (contains(_missionPomuIds, pomuId)) {
                    // Searches from the front for a kind no earlier mission has taken. If all are
                    // taken, the loop runs out and the last kind is used a second time.
                    for (const int candidate : _appearPomuIds) {
                        pomuId = candidate;
                        if (!contains(_missionPomuIds, candidate))
                            break;
                    }
                }
            } else if ((row->gimmickId == POMULING_POMU_1 || row->gimmickId == POMULING_POMU_2) &&
                       !_appearPomuIds.empty()) {
                // Removing the kind keeps this entry from being dealt as an ordinary piece or
                // picked by a later row.
                pomuId = _appearPomuIds.back();
                _appearPomuIds.pop_back();
            }
            _missionPomuIds.push_back(pomuId);
        }
    }
    const StageMast* stage = manager->getStageMast(_currentStageId);
    // Read after the loop, so that without a stage row the count covers just the kinds the
    // pomuling missions left.
    _pomuNum = stage ? stage->pomuTypeCount : static_cast<int>(_appearPomuIds.size());
    // An empty list makes the next random pick rebuild it from the new kinds.
    _addPomuIdsAtTap.clear();
}

// Negative positions also fall through to the last kind. With 5, 8, 3 lotted, position 1 gives 8
// and position 7 gives 3; with nothing lotted the result is -1.
int StageInfo::getLottedPomuId(int index)
{
    if (index == RANDOM_POMU_INDEX)
        return getRandomLottedPomuId();
    if (_appearPomuIds.empty())
        return -1;
    if (index >= 0 && index < static_cast<int>(_appearPomuIds.size()))
        return _appearPomuIds[index];
    return _appearPomuIds.back();
}

int StageInfo::getRandomLottedPomuIdSize()
{
    // Built on first need; a count of 0 rebuilds the list without changing the number of kinds.
    if (_addPomuIdsAtTap.empty())
        constructAddPomuIdsAtTap(0);
    const int length = static_cast<int>(_addPomuIdsAtTap.size());
    // Still empty after the rebuild, because no kind is lotted or the kind count is not above
    // zero.
    if (length == 0)
        return 0;
    // In 64 bits: the adjustment is master data and may lie anywhere in the int's range.
    int64_t size = length;
    auto* manager = GameManager::getInstance();
    const StageAdjustMast* adjust = manager->getStageAdjustMast(_currentStageId);
    // The size counts from the front of the list, so the kinds cut off are those at the back,
    // behind the missions' kinds. With 5 entries and an adjustment of 2, an early adjusted play
    // uses 3, or 4 if the stage has no adjustment row. Otherwise the row applies only once a tap
    // has been used, and before that all 5 count.
    if (isAdjustLottedPomu())
        size -= adjust ? adjust->adjAddPomuKind : 1;
    else if (adjust && manager->getGameData()->getUseTapCount() >= 1)
        size -= adjust->adjAddPomuKind;
    // A master adjustment as large as the list (or negative) must not empty or overrun it.
    return static_cast<int>(std::clamp<int64_t>(size, 1, length));
}

// The size must be asked for first, since that call may build the list indexed below. A result of
// -1 means there is nothing to pick.
int StageInfo::getRandomLottedPomuId()
{
    const int size = getRandomLottedPomuIdSize();
    if (size <= 0)
        return -1;
    return _addPomuIdsAtTap[static_cast<std::size_t>(engine::random() % size)];
}

// The added count lasts: it goes into _pomuNum, so a second call with 1 brings in yet another
// kind. With 5, 8, 3, 9 lotted, a kind count of 3 and a mission for 3, a count of 0 splits the
// first three into 3 and 5, 8; a count of 1 takes in 9 as well.
void StageInfo::constructAddPomuIdsAtTap(int count)
{
    // Both the kind count and a rule change's count are master data: their sum is held in the int.
    _pomuNum = static_cast<int>(std::clamp<int64_t>(int64_t{_pomuNum} + count, INT_MIN, INT_MAX));
    _addPomuIdsAtTap.clear();
    // The kind count is raised to at least 0 before the cast, as a negative number would turn into
    // a huge unsigned one. The minimum then keeps the loop inside the lotted list.
    const std::size_t take = std::min(_appearPomuIds.size(), static_cast<std::size_t>(std::max(_pomuNum, 0)));
    const GameData* game = GameManager::getInstance()->getGameData();
    const GameRule& rule = game->getGameRule();
    const int phase = game->getMissionPhase();
    std::vector<int> others;
    for (std::size_t i = 0; i < take; ++i) {
        const int id = _appearPomuIds[i];
        // Missions of the current and later phases count; a kind wanted only by an earlier phase
        // goes to the back group.
        const bool wanted = std::any_of(rule.getMissionDataList().begin(), rule.getMissionDataList().end(),
                                        [id, phase](const GameRuleMissionData& mission) {
                                            return mission.gimmickId == ORDINARY_POMU && mission.pomuId == id &&
                                                   mission.phase >= phase;
                                        });
        (wanted ? _addPomuIdsAtTap : others).push_back(id);
    }
    // An early adjusted play keeps the lotted order within both groups. The test reads _pomuNum,
    // so it has to come after the count was added above.
    if (!isAdjustLottedPomu()) {
        // A generator of its own seeded from the shared engine, so a seeded play deals the same kinds again.
        std::mt19937 shuffler = engine::forkRandomEngine();
        // The groups are shuffled separately so that the missions' kinds stay in front, where a
        // reduced pick size still reaches them.
        std::shuffle(_addPomuIdsAtTap.begin(), _addPomuIdsAtTap.end(), shuffler);
        std::shuffle(others.begin(), others.end(), shuffler);
    }
    _addPomuIdsAtTap.insert(_addPomuIdsAtTap.end(), others.begin(), others.end());
}

// Needs the adjust status and at least three kinds. The stretch covers a tenth of the taps,
// rounded down but at least 1, with the bound included: 35 taps give a limit of 3, so it holds up
// to 3 used taps and ends at 4, while 8 taps give a limit of 1.
bool StageInfo::isAdjustLottedPomu() const
{
    if (!_adjustStatus || _pomuNum < 3)
        return false;
    const GameData* game = GameManager::getInstance()->getGameData();
    const int limit = std::max(game->getGameRule().getTapCount() / 10, 1);
    return game->getUseTapCount() <= limit;
}

// Entries stay in call order; the list is neither sorted by rank nor searched for an earlier entry
// of the same player.
void StageInfo::addFriendRanking(const std::string& playerId, int score, int rank)
{
    auto entry = std::make_unique<ScoreRankData>();
    entry->set(0, playerId, score, rank);
    _friendRanking.push_back(std::move(entry));
}

void StageInfo::cleaFriendRankingList()
{
    _friendRanking.clear();
}

// Removes the first entry with this id, or does nothing if there is none. Only ranks strictly
// behind it move up, so ties keep theirs: taking one rank 2 out of 1, 2, 2, 4 leaves 1, 2, 3.
void StageInfo::deleteFriendRankingData(const std::string& playerId)
{
    const auto found = std::find_if(_friendRanking.begin(), _friendRanking.end(),
                                    [&playerId](const auto& entry) { return entry->getPlayerId() == playerId; });
    if (found == _friendRanking.end())
        return;
    const int rank = (*found)->getRank();
    for (auto& entry : _friendRanking) {
        if (entry->getRank() > rank)
            entry->setRank(entry->getRank() - 1);
    }
    // Erased last, since the rank is read through this iterator and the loop above leaves the
    // vector's layout unchanged.
    _friendRanking.erase(found);
}

// Replaces one of the two holders and leaves the other as it was. A pointer obtained earlier for
// the replaced holder is no longer valid.
void StageInfo::setWorldRecordPlayer(bool second, const std::string& playerId, const std::string& userName,
                                     int pictureId, int pictureIdFlg, int titleId, int score, int totalLoginDays,
                                     int stageId, int stageFlagCount, int stageGreatFlagCount,
                                     int stageRainbowFlagCount, int myBackgroundPomuId,
                                     int totalDinnerStageClearCount, int totalDinnerStageChallengeStarCount,
                                     const std::vector<int>& pomuIds)
{
    auto record = std::make_unique<WorldRecordPlayerData>(
        playerId, userName, pictureId, pictureIdFlg, titleId, score, totalLoginDays, stageId, stageFlagCount,
        stageGreatFlagCount, stageRainbowFlagCount, myBackgroundPomuId, totalDinnerStageClearCount,
        totalDinnerStageChallengeStarCount, pomuIds);
    (second ? _monthlyBestScorePlayer : _worldRecordPlayer) = std::move(record);
}

void StageInfo::clearWorldRecordPlayer()
{
    _worldRecordPlayer.reset();
    _monthlyBestScorePlayer.reset();
}

// Covers just the friend ranking and the record holders. Play lists, world rank, reward events and
// rewards stay, which is why the destructor clears the events separately.
void StageInfo::clearAllData()
{
    cleaFriendRankingList();
    clearWorldRecordPlayer();
}

void StageInfo::addStageRewardEventData(int64_t seq, int targetMapType, int64_t startDate, int64_t endDate,
                                        int rewardType, int commodityId, int timesCount)
{
    // For a new sequence this inserts a null pointer, which the next step must fill before the
    // setters run. A known sequence keeps its object, so pointers to it stay valid and show the
    // new values.
    auto& event = _stageRewardEvents[seq];
    if (!event) {
        event = std::make_unique<StageRewardEventData>();
        event->setStageRewardEventSeq(seq);
    }
    event->setTargetMapType(targetMapType);
    event->setStartDate(startDate);
    event->setEndDate(endDate);
    event->setRewardType(rewardType);
    event->setCommodityId(commodityId);
    event->setTimesCount(timesCount);
}

void StageInfo::clearStageRewardEventDataMap()
{
    _stageRewardEvents.clear();
}

const StageRewardEventData* StageInfo::getValidStageRewardEventData() const
{
    // The map is ordered by sequence, so when several events overlap the first match has the
    // lowest one.
    for (const auto& entry : _stageRewardEvents) {
        if (CommonUtil::isValidPeriod(entry.second->getStartDate(), entry.second->getEndDate()))
            return entry.second.get();
    }
    return nullptr;
}

// Needed before collecting a new play's rewards, because addStageReward adds to whatever is still
// held.
void StageInfo::clearStageRewardList()
{
    _stageRewards.clear();
}

bool StageInfo::addStageReward(int commodityId, int amount)
{
    // A sum past the int range would be no count; the reply readers refuse such a list before it comes here.
    const auto held = _stageRewards.find(commodityId);
    // Added in long long so the sum of two ints cannot overflow before the check. Holding 30 and
    // adding 20 stores 50; holding 2147483647 and adding 1 is refused and leaves the held amount
    // unchanged.
    const long long sum = (held == _stageRewards.end() ? 0LL : held->second) + static_cast<long long>(amount);
    if (sum < INT_MIN || sum > INT_MAX)
        return false;
    _stageRewards[commodityId] = static_cast<int>(sum);
    return true;
}
