#include "Data/DinnerInfo.h"

#include "App/GameManager.h"
#include "Master/DinnerStageMast.h"
#include "Master/DinnerStageStarChallengeMast.h"

DinnerInfo* DinnerInfo::getInstance()
{
    return GameManager::getInstance()->getDinnerInfo();
}

DinnerInfo::DinnerInfo() = default;
DinnerInfo::~DinnerInfo() = default;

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
