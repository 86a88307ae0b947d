/*
 * Stores the dinner daily and area mission rows and picks which area missions a dialog lists. The
 * rows are the fixed definitions; the player's progress is read from DinnerInfo, which in turn
 * asks this class for an area's rows. The two reach each other through the game manager, so both
 * must exist there when such a query runs.
 */
#include "Data/DinnerMissionInfo.h"

#include "App/GameManager.h"
#include "Data/DinnerInfo.h"
#include "Data/MissionInfo.h"
#include "Master/DinnerAreaMissionMast.h"
#include "Master/DinnerDailyMissionMast.h"

#include <algorithm>

DinnerMissionInfo* DinnerMissionInfo::getInstance()
{
    return GameManager::getInstance()->getDinnerMissionInfo();
}

DinnerMissionInfo::DinnerMissionInfo() = default;
DinnerMissionInfo::~DinnerMissionInfo() = default;

void DinnerMissionInfo::clearAllMaster()
{
    _dinnerDailyMissionRows.clear();
    _dinnerAreaMissionRows.clear();
}

void DinnerMissionInfo::AddDinnerDailyMissionMastFromJson(const rapidjson::Value& masterData)
{
    DinnerDailyMissionMast::make(masterData, [this](DinnerDailyMissionMast* row) {
        _dinnerDailyMissionRows.add(row->dailyMissionId, row);
    });
}

void DinnerMissionInfo::AddDinnerAreaMissionMastFromJson(const rapidjson::Value& masterData)
{
    DinnerAreaMissionMast::make(masterData, [this](DinnerAreaMissionMast* row) {
        _dinnerAreaMissionRows.add(row->areaMissionId, row);
    });
}

const DinnerDailyMissionMast* DinnerMissionInfo::GetDinnerDailyMissionMast(int dailyMissionId) const
{
    return _dinnerDailyMissionRows.find(dailyMissionId);
}

const DinnerAreaMissionMast* DinnerMissionInfo::GetDinnerAreaMissionMast(int areaMissionId) const
{
    return _dinnerAreaMissionRows.find(areaMissionId);
}

std::string DinnerMissionInfo::getDailyMissionText(const std::string& text, const std::string& name,
                                                   int count)
{
    return MissionInfo::getDailyMissionText(text, name, count);
}

std::vector<const DinnerAreaMissionMast*> DinnerMissionInfo::getAreaMission(int areaMapId) const
{
    std::vector<const DinnerAreaMissionMast*> rows;
    for (const auto& entry : _dinnerAreaMissionRows) {
        if (entry.second->areaMapId == areaMapId)
            rows.push_back(entry.second.get());
    }
    return rows;
}

// Thins out a ladder of like missions: claimed ones are all listed, but of the unclaimed ones of a
// type only the lowest target. With unclaimed targets 10, 30 and 50 just 10 is listed; once 10 is
// claimed, 10 and 30 are.
std::vector<const DinnerAreaMissionMast*> DinnerMissionInfo::getAreaMissionForDialog(int areaMapId) const
{
    constexpr int SCORE_MISSION_TYPE = 1300;
    const DinnerInfo* dinner = GameManager::getInstance()->getDinnerInfo();
    auto finished = [dinner](const DinnerAreaMissionMast* row) {
        const DinnerAreaMissionData* record = dinner->getAreaMissionData(row->areaMissionId);
        return record && record->getIsReceivedReward() != 0;
    };
    std::vector<const DinnerAreaMissionMast*> shown;
    for (const DinnerAreaMissionMast* row : getAreaMission(areaMapId)) {
        // Score missions form a ladder of their own for each targetId, so the same type on another
        // target does not compete.
        const bool byScore = row->missionType == SCORE_MISSION_TYPE;
        auto open = std::find_if(shown.begin(), shown.end(), [&](const DinnerAreaMissionMast* entry) {
            return !finished(entry) && entry->missionType == row->missionType &&
                   (!byScore || entry->targetId == row->targetId);
        });
        if (open == shown.end() || finished(row)) {
            shown.push_back(row);
            continue;
        }
        // Both targets are read before the erase, which makes `open` unusable. On a tie the
        // earlier row stays, and a replacement moves to the end of the list.
        const int mine = byScore ? row->targetScore : row->count;
        const int theirs = byScore ? (*open)->targetScore : (*open)->count;
        if (mine < theirs) {
            shown.erase(open);
            shown.push_back(row);
        }
    }
    return shown;
}
