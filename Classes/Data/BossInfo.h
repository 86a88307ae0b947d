#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"
#include "Data/UniqueMastMap.h"

#include <memory>

class BossAddGimmickMast;
class BossMast;

/// The boss master rows and the gimmicks each boss adds to the board.
class BossInfo
{
  public:
    using AddGimmickList = GroupedMastMap<int, BossAddGimmickMast>::List;

    /// The holder the game manager owns.
    static BossInfo* getInstance();
    BossInfo();
    virtual ~BossInfo();

    void clearAllMaster();
    /// Adds the rows of "MastBoss"; the first row of a boss id stays.
    void AddBossMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastBossAddGimmick" to their boss's list.
    void AddBossAddGimmickMastFromJson(const rapidjson::Value& masterData);

    /// The row of a boss id, or null (owned by the holder until it clears).
    [[nodiscard]] const BossMast* GetBossMast(int bossId) const;
    /// The boss's added-gimmick rows in table order, or null (owned by the holder until it clears).
    [[nodiscard]] const AddGimmickList* GetBossAddGimmickMast(int bossId) const;

    /// Puts a stage-tool row in place of the master row of its boss id; the holder owns it. Null does nothing.
    void addStageToolEditedBossMast(std::unique_ptr<BossMast> row);
    /// Puts a stage-tool list in place of the boss's added-gimmick list; the holder owns it.
    void addStageToolEditedBossAddGimmickMast(int bossId, AddGimmickList rows);

  private:
    UniqueMastMap<int, BossMast> _bosses;
    GroupedMastMap<int, BossAddGimmickMast> _addGimmicks;
};
