/*
 * Loads the star challenges of dinner stages from JSON. make() supplies the table, which names the
 * array and lists the keys, and the shared reader delivers the rows to the callback, so the caller
 * decides where they are stored. Because challengeId is an id within a stage, looking up a single
 * row takes stageId as well.
 */
#include "Master/DinnerStageStarChallengeMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<DinnerStageStarChallengeMast> FIELDS[] = {
    {"stageId", &DinnerStageStarChallengeMast::stageId},
    {"challengeId", &DinnerStageStarChallengeMast::challengeId},
    {"challengeText", &DinnerStageStarChallengeMast::challengeText},
    {"challengeType", &DinnerStageStarChallengeMast::challengeType},
    {"targetId", &DinnerStageStarChallengeMast::targetId},
    {"targetScore", &DinnerStageStarChallengeMast::targetScore},
    {"count", &DinnerStageStarChallengeMast::count},
    {"rewardCommodityId", &DinnerStageStarChallengeMast::rewardCommodityId},
    {"rewardAmount", &DinnerStageStarChallengeMast::rewardAmount},
};

} // namespace

// Being constexpr, the table is initialised before any dynamic initialisation runs, so start-up
// code in another source file can already use it.
constexpr MastTable<DinnerStageStarChallengeMast> DinnerStageStarChallengeMast::TABLE{
    "MastDinnerStageStarChallenge", FIELDS};

DinnerStageStarChallengeMast::~DinnerStageStarChallengeMast() = default;

void DinnerStageStarChallengeMast::set(const int& stageId, const int& challengeId,
                                       const std::string& challengeText, const int& challengeType,
                                       const int& targetId, const int& targetScore, const int& count,
                                       const int& rewardCommodityId, const int& rewardAmount)
{
    this->stageId = stageId;
    this->challengeId = challengeId;
    this->challengeText = challengeText;
    this->challengeType = challengeType;
    this->targetId = targetId;
    this->targetScore = targetScore;
    this->count = count;
    this->rewardCommodityId = rewardCommodityId;
    this->rewardAmount = rewardAmount;
}

void DinnerStageStarChallengeMast::make(const rapidjson::Value& source,
                                        const std::function<void(DinnerStageStarChallengeMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string DinnerStageStarChallengeMast::toString() const
{
    // With stageId 7, challengeId 2, text "Go", type 1, targetId 0, targetScore 500, count 3,
    // rewardCommodityId 10 and rewardAmount 5 the result is "7,2,Go,1,0,500,3,10,5".
    return MastFormat::format("%d,%d,%s,%d,%d,%d,%d,%d,%d", stageId, challengeId, challengeText.c_str(),
                              challengeType, targetId, targetScore, count, rewardCommodityId, rewardAmount);
}
