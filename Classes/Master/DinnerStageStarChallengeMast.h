#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A star challenge of a dinner stage.
class DinnerStageStarChallengeMast
{
  public:
    int stageId = 0;
    /// Challenge id within the stage.
    int challengeId = 0;
    /// Display text of the challenge.
    std::string challengeText;
    int challengeType = 0;
    /// Target of the challenge.
    int targetId = 0;
    int targetScore = 0;
    int count = 0;
    int rewardCommodityId = 0;
    int rewardAmount = 0;

    DinnerStageStarChallengeMast() = default;
    virtual ~DinnerStageStarChallengeMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& challengeId, const std::string& challengeText,
             const int& challengeType, const int& targetId, const int& targetScore, const int& count,
             const int& rewardCommodityId, const int& rewardAmount);
    /// Reads each row of the "MastDinnerStageStarChallenge" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(DinnerStageStarChallengeMast*)>& callback);
    /// The values as "%d,%d,%s,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastDinnerStageStarChallenge" and the fields they fill, in reading order.
    static const MastTable<DinnerStageStarChallengeMast> TABLE;
};
