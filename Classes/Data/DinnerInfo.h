#pragma once
// The dinner map: its stage tables and the state the map holder asks about.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

class DinnerStageMast;
class DinnerStageStarChallengeMast;

class DinnerInfo
{
  public:
    using DinnerStageStarChallengeList = GroupedMastMap<int, DinnerStageStarChallengeMast>::List;

    /// The holder the game manager owns.
    static DinnerInfo* getInstance();
    DinnerInfo();
    virtual ~DinnerInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastDinnerStage"; the first row of a key stays.
    void AddDinnerStageMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastDinnerStageStarChallenge" to their key's list, in arrival order.
    void AddDinnerStageStarChallengeMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const DinnerStageMast* GetDinnerStageMast(int stageId) const;
    [[nodiscard]] const DinnerStageStarChallengeList* GetDinnerStageStarChallengeMast(int stageId) const;

    /// True when the dinner map's highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    void setUnlockedMapId(int mapId) { _unlockedMapId = mapId; }

  private:
    UniqueMastMap<int, DinnerStageMast> _dinnerStageRows;
    GroupedMastMap<int, DinnerStageStarChallengeMast> _dinnerStageStarChallengeRows;
    int _unlockedMapId = 0;
};
