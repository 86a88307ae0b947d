#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

class GogoPomuRewardMast;

/// The go-go mission: its reward table by mission kind.
class GogoPomuInfo
{
  public:
    using GogoPomuRewardList = GroupedMastMap<int, GogoPomuRewardMast>::List;

    /// The holder the game manager owns.
    static GogoPomuInfo* getInstance();
    GogoPomuInfo();
    virtual ~GogoPomuInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastGogoPomuReward" to their key's list, in arrival order.
    void AddGogoPomuRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const GogoPomuRewardList* GetGogoPomuRewardMast(int gogoPomuType) const;

  private:
    GroupedMastMap<int, GogoPomuRewardMast> _gogoPomuRewardRows;
};
