/*
 * Keeps the beginner mission rows, their rewards and the player's progress in three tables that
 * share the mission id as key. Master loading fills the first two through the Add methods, while
 * server replies fill the third through setBeginnerMissionProgressFromJson. Both sides meet in
 * isExistMissionReward, which compares progress records with their master rows. The two sides are
 * cleared separately, so progress can exist while its master row does not.
 */
#include "Data/BeginnerMissionInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/ReplyArray.h"
#include "Master/BeginnerMissionMast.h"
#include "Master/BeginnerMissionRewardMast.h"

BeginnerMissionInfo* BeginnerMissionInfo::getInstance()
{
    return GameManager::getInstance()->getBeginnerMissionInfo();
}

BeginnerMissionInfo::BeginnerMissionInfo() = default;
BeginnerMissionInfo::~BeginnerMissionInfo() = default;

// Progress records stay. Until rows are loaded again, isExistMissionReward finds no row for them
// and answers false. Row pointers handed out before the call must not be used after it.
void BeginnerMissionInfo::clearAllMaster()
{
    _beginnerMissionRows.clear();
    _beginnerMissionRewardRows.clear();
}

void BeginnerMissionInfo::AddBeginnerMissionMastFromJson(const rapidjson::Value& masterData)
{
    BeginnerMissionMast::make(masterData, [this](BeginnerMissionMast* row) {
        _beginnerMissionRows.add(row->beginnerMissionId, row);
    });
}

void BeginnerMissionInfo::AddBeginnerMissionRewardMastFromJson(const rapidjson::Value& masterData)
{
    BeginnerMissionRewardMast::make(masterData, [this](BeginnerMissionRewardMast* row) {
        _beginnerMissionRewardRows.add(row->beginnerMissionId, row);
    });
}

const BeginnerMissionMast* BeginnerMissionInfo::GetBeginnerMissionMast(int beginnerMissionId) const
{
    return _beginnerMissionRows.find(beginnerMissionId);
}

const BeginnerMissionInfo::BeginnerMissionRewardList*
BeginnerMissionInfo::GetBeginnerMissionRewardMast(int beginnerMissionId) const
{
    return _beginnerMissionRewardRows.find(beginnerMissionId);
}

void BeginnerMissionInfo::addBeginnerMissionProgressData(int beginnerMissionId, int currentCount,
                                                         int isReceivedReward, int isJustAchieved)
{
    // operator[] inserts an empty pointer for a new id, and the next step fills it at once,
    // because isExistMissionReward dereferences stored records without a null check. A known id
    // keeps its object, so a pointer to it sees the new values.
    auto& record = _progress[beginnerMissionId];
    if (!record)
        record = std::make_unique<BeginnerMissionProgressData>();
    record->setBeginnerMissionId(beginnerMissionId);
    record->setCurrentCount(currentCount);
    record->setIsReceivedReward(isReceivedReward);
    record->setIsJustAchieved(isJustAchieved);
}

const BeginnerMissionProgressData*
BeginnerMissionInfo::getBeginnerMissionProgressData(int beginnerMissionId) const
{
    const auto it = _progress.find(beginnerMissionId);
    return it == _progress.end() ? nullptr : it->second.get();
}

bool BeginnerMissionInfo::isExistMissionReward() const
{
    for (const auto& entry : _progress) {
        const BeginnerMissionMast* row = GetBeginnerMissionMast(entry.first);
        // With a row count of 5, a record at 5 whose received flag is 0 gives true; a record at 4,
        // or one with flag 1, only moves the loop on.
        if (row && entry.second->getCurrentCount() >= row->count && entry.second->getIsReceivedReward() == 0)
            return true;
    }
    return false;
}

void BeginnerMissionInfo::clearBeginnerMissionProgressMap()
{
    _progress.clear();
}

void BeginnerMissionInfo::setBeginnerMissionProgressFromJson(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    const rapidjson::Value* list = ReplyArray::rows(reply, "beginnerMissionProgress",
                                                    {{"beginnerMissionId", Kind::INT, false},
                                                     {"currentCount", Kind::INT, false},
                                                     {"isReceivedReward", Kind::INT, false},
                                                     {"isJustAchieved", Kind::INT, false}});
    if (!list)
        return;
    // Clearing comes after the null check, so a reply without a usable list keeps the old
    // progress. Missions absent from the new list lose their record.
    clearBeginnerMissionProgressMap();
    for (const rapidjson::Value& entry : list->GetArray()) {
        addBeginnerMissionProgressData(JsonUtil::ExtractInt(entry, "beginnerMissionId", 0),
                                       JsonUtil::ExtractInt(entry, "currentCount", 0),
                                       JsonUtil::ExtractInt(entry, "isReceivedReward", 0),
                                       JsonUtil::ExtractInt(entry, "isJustAchieved", 0));
    }
}
