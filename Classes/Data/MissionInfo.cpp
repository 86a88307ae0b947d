/*
 * Keeps two kinds of mission data: master rows, loaded from JSON into tables keyed by id, and
 * mission state, taken from server replies. The readers check a reply's list before they touch the
 * held one, so an absent or malformed list leaves it as it was. Power daily progress uses two
 * maps: a reply rebuilds _powerProgress, while _previousPowerProgress carries the just-achieved
 * marks over until they are cleared. Rows and records are handed out as raw pointers that end with
 * the matching clear or reload.
 */
#include "Data/MissionInfo.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/JsonUtil.h"
#include "Data/MapInfo.h"
#include "Data/ReplyArray.h"
#include "Master/AreaMissionMast.h"
#include "Master/DailyMissionMast.h"
#include "Master/OtomoPomuMissionMast.h"
#include "Master/PowerDailyMissionMast.h"
#include "Master/PowerDailyMissionRewardMast.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = ReplyArray::EKind;

// Entries are checked against these keys before DailyMissionData::fromJson reads them. At
// namespace scope the list's backing array lasts for the whole run, so the list can be passed by
// value.
const std::initializer_list<ReplyArray::Key> DAILY_PROGRESS_KEYS = {
    {"dailyMissionLotSeq", Kind::INT, false}, {"dailyMissionId", Kind::INT, false},
    {"targetId", Kind::INT, false},           {"count", Kind::INT, false},
    {"currentCount", Kind::INT, false},       {"regDt", Kind::INT, false},
    {"isJustAchieved", Kind::INT, false}};

} // namespace

MissionInfo* MissionInfo::getInstance()
{
    return GameManager::getInstance()->getMissionInfo();
}

// Defined here, where the row types that the header just declares are complete, because destroying
// the tables deletes their rows.
MissionInfo::MissionInfo() = default;
MissionInfo::~MissionInfo() = default;

// Ends the row pointers the master getters have handed out, so fetch them again after a reload.
// Notices, reward events and power progress stay.
void MissionInfo::clearAllMaster()
{
    _areaMissionRows.clear();
    _dailyMissionRows.clear();
    _powerDailyMissionRows.clear();
    _powerDailyMissionRewardRows.clear();
    _otomoPomuMissionRows.clear();
}

void MissionInfo::AddAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    // make passes the rows one by one to the callback, which files them under their id in a table
    // that then owns them. The other loaders work the same way.
    AreaMissionMast::make(masterData,
                          [this](AreaMissionMast* row) { _areaMissionRows.add(row->areaMissionId, row); });
}

void MissionInfo::AddDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    DailyMissionMast::make(
        masterData, [this](DailyMissionMast* row) { _dailyMissionRows.add(row->dailyMissionId, row); });
}

void MissionInfo::AddPowerDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    PowerDailyMissionMast::make(
        masterData, [this](PowerDailyMissionMast* row) { _powerDailyMissionRows.add(row->missionId, row); });
}

void MissionInfo::AddPowerDailyMissionRewardMastFromJson(const rapidjson::Value& masterData)
{
    // A mission can have several reward rows, so this table groups them under missionId instead of
    // keeping just the first.
    PowerDailyMissionRewardMast::make(masterData, [this](PowerDailyMissionRewardMast* row) {
        _powerDailyMissionRewardRows.add(row->missionId, row);
    });
}

void MissionInfo::AddOtomoPomuMissionMastFromJson(const rapidjson::Value& masterData)
{
    OtomoPomuMissionMast::make(masterData, [this](OtomoPomuMissionMast* row) {
        _otomoPomuMissionRows.add(row->otomoPomuMissionId, row);
    });
}

const AreaMissionMast* MissionInfo::GetAreaMissionMast(int areaMissionId) const
{
    return _areaMissionRows.find(areaMissionId);
}

const DailyMissionMast* MissionInfo::GetDailyMissionMast(int dailyMissionId) const
{
    return _dailyMissionRows.find(dailyMissionId);
}

const PowerDailyMissionMast* MissionInfo::GetPowerDailyMissionMast(int missionId) const
{
    return _powerDailyMissionRows.find(missionId);
}

const MissionInfo::PowerDailyMissionRewardList*
MissionInfo::GetPowerDailyMissionRewardMast(int missionId) const
{
    return _powerDailyMissionRewardRows.find(missionId);
}

const OtomoPomuMissionMast* MissionInfo::GetOtomoPomuMissionMast(int otomoPomuMissionId) const
{
    return _otomoPomuMissionRows.find(otomoPomuMissionId);
}

// --- Queries ---

std::string MissionInfo::getDailyMissionText(const std::string& text, const std::string& name, int count)
{
    // Both tags are found in the master text itself, so a name holding "count" (or "name") stays as it is.
    struct Fill
    {
        std::size_t at;
        std::size_t length;
        std::string value;
    };
    std::vector<Fill> fills;
    const auto tag = [&text, &fills](const char* word, std::string value) {
        const std::size_t at = text.find(word);
        if (at != std::string::npos)
            fills.push_back({at, std::char_traits<char>::length(word), std::move(value)});
    };
    tag("name", name);
    tag("count", std::to_string(count));
    // A translated text may put the count before the name, and the copy below must run from left
    // to right. The two words cannot overlap, since no ending of one begins the other, so fill.at
    // - from never drops below zero.
    std::sort(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) { return a.at < b.at; });
    std::string result;
    std::size_t from = 0;
    for (const Fill& fill : fills) {
        // For "Clear name count times" with "Pudding" and 3, the fills sit at 6 and 11: "Clear "
        // and "Pudding" are appended, then " " and "3", and the rest from offset 16 gives "Clear
        // Pudding 3 times".
        result.append(text, from, fill.at - from).append(fill.value);
        from = fill.at + fill.length;
    }
    return result.append(text, from, std::string::npos);
}

std::vector<const AreaMissionMast*> MissionInfo::getAreaMission(int areaMapId) const
{
    std::vector<const AreaMissionMast*> rows;
    for (const auto& entry : _areaMissionRows) {
        if (entry.second->areaMapId == areaMapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

std::vector<const AreaMissionMast*> MissionInfo::getAreaMissionForDialog(int areaMapId) const
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // Without player data no mission counts as finished, so the list then holds just the lowest
    // open one of each kind.
    const auto isFinished = [me](const AreaMissionMast* row) {
        const PlayerAreaMissionData* record = me ? me->getAreaMissionData(row->areaMissionId) : nullptr;
        return record && record->isReceivedReward != 0;
    };
    const auto threshold = [](const AreaMissionMast* row) {
        return row->missionType == MISSION_TYPE_TARGET_SCORE ? row->targetScore : row->count;
    };
    std::vector<const AreaMissionMast*> shown;
    for (const AreaMissionMast* row : getAreaMission(areaMapId)) {
        // Looks for the open mission already listed that competes with this row. Finished entries
        // are passed over, so they are never replaced.
        const auto open = std::find_if(shown.begin(), shown.end(), [&](const AreaMissionMast* e) {
            return !isFinished(e) && e->missionType == row->missionType &&
                   (row->missionType != MISSION_TYPE_TARGET_SCORE || e->targetId == row->targetId);
        });
        // A finished row is added without a comparison; an open one is added when it is the first
        // of its kind.
        if (open == shown.end() || isFinished(row)) {
            shown.push_back(row);
            continue;
        }
        // With open missions of one kind asking for 10, 5 and 20 in id order, 10 is listed first,
        // 5 takes its place and 20 is dropped. The threshold is read before erase, which
        // invalidates the iterator. The replacement goes to the end, so the result need not be in
        // id order.
        if (threshold(row) < threshold(*open)) {
            shown.erase(open);
            shown.push_back(row);
        }
    }
    return shown;
}

std::vector<const OtomoPomuMissionMast*> MissionInfo::getActiveOtomoPomuMissionMastList() const
{
    std::vector<const OtomoPomuMissionMast*> rows;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    if (!me)
        return rows;
    const int mapId = me->getUnlockedMapId();
    for (const auto& entry : _otomoPomuMissionRows) {
        // Both ends belong to the range: with limits 10 and 20, map 20 matches and map 21 does
        // not.
        if (entry.second->targetMapIdMin <= mapId && mapId <= entry.second->targetMapIdMax)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// --- Notices ---

void MissionInfo::addNotice(int /*mapType*/, const DailyMissionData& data)
{
    // emplace leaves an existing entry alone, so a repeated reply doesn't change a waiting notice.
    // Once getNotice has taken it out, the same sequence can be added again.
    _notices.emplace(data.dailyMissionLotSeq, data);
}

DailyMissionData MissionInfo::getNotice()
{
    if (_notices.empty())
        return DailyMissionData();
    const auto first = _notices.begin();
    // Copied before the erase, which destroys the stored record. An empty result looks like a
    // default record, so ask isNoticeEmpty first.
    const DailyMissionData data = first->second;
    _notices.erase(first);
    return data;
}

void MissionInfo::addNoticeFromJson(const rapidjson::Value& reply)
{
    const auto read = [this, &reply](const char* name, int mapType) {
        // The protocol gives one object; an array of such entries is read as well. A malformed one adds nothing.
        const rapidjson::Value* progress = JsonUtil::FindMember(reply, name);
        if (!progress)
            return;
        // A single object is checked directly, anything else as a list of rows. Entries are parsed
        // only after this check has passed.
        const bool usable = progress->IsObject() ? ReplyArray::hasKeys(*progress, DAILY_PROGRESS_KEYS)
                                                 : ReplyArray::rows(reply, name, DAILY_PROGRESS_KEYS) != nullptr;
        if (!usable)
            return;
        for (const rapidjson::Value* entry : DailyMissionData::entriesOf(reply, name)) {
            const DailyMissionData data = DailyMissionData::fromJson(*entry);
            if (data.isJustAchieved != 0)
                addNotice(mapType, data);
        }
    };
    read("dailyMissionProgress", MapInfo::NORMAL);
    read("dinnerDailyMissionProgress", MapInfo::DINNER);
}

// --- Reward events ---

MissionInfo::RewardEventMap& MissionInfo::rewardEventsOf(int mapType)
{
    // The const overload below must choose the same map, or readers and writers would look at
    // different events.
    return mapType == MapInfo::DINNER ? _dinnerRewardEvents : _rewardEvents;
}

const MissionInfo::RewardEventMap& MissionInfo::rewardEventsOf(int mapType) const
{
    return mapType == MapInfo::DINNER ? _dinnerRewardEvents : _rewardEvents;
}

void MissionInfo::addDailyMissionRewardEventData(int mapType, int64_t seq, int64_t startDate, int64_t endDate)
{
    // operator[] creates an empty slot for a new sequence, and it is filled at once, so the lookup
    // can dereference entries without a null check. A known event is updated in place and pointers
    // to it stay valid.
    auto& event = rewardEventsOf(mapType)[seq];
    if (!event) {
        event = std::make_unique<DailyMissionRewardEventData>();
        event->setDailyMissionRewardEventSeq(seq);
    }
    event->setStartDate(startDate);
    event->setEndDate(endDate);
}

const DailyMissionRewardEventData* MissionInfo::getValidDailyMissionRewardEventData(int mapType) const
{
    for (const auto& entry : rewardEventsOf(mapType)) {
        if (CommonUtil::isValidPeriod(entry.second->getStartDate(), entry.second->getEndDate()))
            return entry.second.get();
    }
    return nullptr;
}

void MissionInfo::clearDailyMissionRewardEventDataMap(int mapType)
{
    rewardEventsOf(mapType).clear();
}

void MissionInfo::setDailyMissionRewardEventFromJson(const rapidjson::Value& reply)
{
    const auto read = [this, &reply](const char* name, const char* seqKey, int mapType) {
        const rapidjson::Value* list = ReplyArray::rows(
            reply, name,
            {{seqKey, Kind::INT, false}, {"startDate", Kind::INT, false}, {"endDate", Kind::INT, false}});
        if (!list)
            return;
        // Cleared only once the list is accepted. The two lists differ in the name of their
        // sequence key, while the date keys are the same.
        clearDailyMissionRewardEventDataMap(mapType);
        for (const rapidjson::Value& entry : list->GetArray()) {
            addDailyMissionRewardEventData(mapType, JsonUtil::ExtractInt64(entry, seqKey, 0),
                                           JsonUtil::ExtractDate(entry, "startDate", 0),
                                           JsonUtil::ExtractDate(entry, "endDate", 0));
        }
    };
    read("dailyMissionRewardEventList", "dailyMissionRewardEventSeq", MapInfo::NORMAL);
    read("dinnerDailyMissionRewardEventList", "dinnerDailyMissionRewardEventSeq", MapInfo::DINNER);
}

// --- Event power daily missions ---

void MissionInfo::addEventPowerDailyMissionData(int missionId, int currentCount, int isJustAchieved)
{
    auto& record = _powerProgress[missionId];
    if (!record)
        record = std::make_unique<EventPowerDailyMissionData>();
    // With any flag other than 1, the flag isn't passed on to the record.
    if (isJustAchieved == 1)
        record->set(missionId, currentCount, isJustAchieved);
    else
        record->set(missionId, currentCount);
}

void MissionInfo::clearEventPowerDailyMissionDataMap()
{
    _powerProgress.clear();
}

const EventPowerDailyMissionData* MissionInfo::getEventPowerDailyMissionData(int missionId) const
{
    const auto it = _powerProgress.find(missionId);
    return it == _powerProgress.end() ? nullptr : it->second.get();
}

void MissionInfo::setEventPowerDailyMissionJustAchievedData()
{
    // A mark survives later replies that no longer report it: if mission 5 came with 1 and now
    // comes with 0, its previous copy sets it back to 1. This lasts until
    // clearEventPowerDailyMissionJustAchievedData runs.
    for (auto& entry : _powerProgress) {
        const auto previous = _previousPowerProgress.find(entry.first);
        if (previous != _previousPowerProgress.end() && previous->second->getIsJustAchieved() == 1)
            entry.second->setIsJustAchieved(1);
    }
    // The copies are made after the marks are carried over, so the next merge sees them too. A
    // mission that is not in the current progress drops out here, and its mark with it.
    _previousPowerProgress.clear();
    for (const auto& entry : _powerProgress)
        _previousPowerProgress[entry.first] = std::make_unique<EventPowerDailyMissionData>(*entry.second);
}

void MissionInfo::clearEventPowerDailyMissionJustAchievedData()
{
    // Both maps have to be reset: a mark left in the previous copies would come back with the next
    // merge.
    _previousPowerProgress.clear();
    for (auto& entry : _powerProgress)
        entry.second->setIsJustAchieved(0);
}

bool MissionInfo::existEventPowerDailyMissionJustAchieved() const
{
    return std::any_of(_powerProgress.begin(), _powerProgress.end(),
                       [](const auto& entry) { return entry.second->getIsJustAchieved() != 0; });
}

bool MissionInfo::isCompleteEventPowerDailyMission() const
{
    // Without this test the loop would find nothing unfinished and report completion before any
    // progress has arrived.
    if (_powerProgress.empty())
        return false;
    for (const auto& entry : _powerProgress) {
        const PowerDailyMissionMast* row = GetPowerDailyMissionMast(entry.first);
        // A count equal to the target is enough: with target 3, count 2 gives false and 3 passes.
        // A record without a master row is not held against completion.
        if (row && entry.second->getCurrentCount() < row->targetCount)
            return false;
    }
    return true;
}

void MissionInfo::setEventPowerDailyMissionFromJson(const rapidjson::Value& reply)
{
    // The open flag is taken even when the progress list is absent or malformed; without its key
    // the last value stays.
    if (JsonUtil::FindMember(reply, "powerDailyMissionOpen"))
        setPowerDailyMissionOpen(JsonUtil::ExtractInt(reply, "powerDailyMissionOpen", 0) != 0);
    const rapidjson::Value* list = ReplyArray::rows(reply, "powerDailyMissionProgress",
                                                    {{"missionId", Kind::INT, false},
                                                     {"currentCount", Kind::INT, false},
                                                     {"isJustAchieved", Kind::INT, false}});
    if (!list)
        return;
    // _previousPowerProgress is left alone here, because the merge after the loop takes the
    // earlier marks from it.
    clearEventPowerDailyMissionDataMap();
    for (const rapidjson::Value& entry : list->GetArray()) {
        addEventPowerDailyMissionData(JsonUtil::ExtractInt(entry, "missionId", 0),
                                      JsonUtil::ExtractInt(entry, "currentCount", 0),
                                      JsonUtil::ExtractInt(entry, "isJustAchieved", 0));
    }
    setEventPowerDailyMissionJustAchievedData();
}

void MissionInfo::addPowerDailyMissionId(int missionId)
{
    _powerMissionIds.push_back(missionId);
}

void MissionInfo::addNextDayPowerDailyMissionId(int missionId)
{
    _nextDayPowerMissionIds.push_back(missionId);
}

void MissionInfo::clearPowerDailyMissionIdList()
{
    _powerMissionIds.clear();
    _nextDayPowerMissionIds.clear();
}

void MissionInfo::setPowerDailyMissionIdListFromJson(const rapidjson::Value& reply)
{
    using State = ReplyArray::EState;
    const State today = ReplyArray::check(reply, "missionIdList", {{"missionId", Kind::INT, false}});
    const State nextDay = ReplyArray::check(reply, "nextDayMissionIdList", {{"missionId", Kind::INT, false}});
    // Both lists are judged before either changes: one malformed list, or the absence of both,
    // keeps the held ids of today and the next day.
    if (today == State::MALFORMED || nextDay == State::MALFORMED ||
        (today == State::ABSENT && nextDay == State::ABSENT))
        return;
    // Empties both lists even if the reply brings just one, so ids from an earlier reply never
    // stand beside new ones.
    clearPowerDailyMissionIdList();
    JsonUtil::Every(reply, "missionIdList", [this](const rapidjson::Value& entry) {
        addPowerDailyMissionId(JsonUtil::ExtractInt(entry, "missionId", 0));
    });
    JsonUtil::Every(reply, "nextDayMissionIdList", [this](const rapidjson::Value& entry) {
        addNextDayPowerDailyMissionId(JsonUtil::ExtractInt(entry, "missionId", 0));
    });
}
