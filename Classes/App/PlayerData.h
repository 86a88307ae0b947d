#pragma once
// My player's progress as the data holders ask it: unlocked maps and stage records.

#include "App/PlayerStageData.h"

#include <map>

class PlayerData {
public:
    /// True when my highest unlocked map id is at least `mapId`.
    [[nodiscard]] bool isUnlockedMap(int mapId) const { return _unlockedMapId >= mapId; }
    [[nodiscard]] int getUnlockedMapId() const { return _unlockedMapId; }
    void setUnlockedMapId(int mapId) { _unlockedMapId = mapId; }

    /// My normal-map record of a stage with at least one star, or null (owned by my player data).
    [[nodiscard]] const PlayerStageData* getPlayerClearedStageData(int stageId) const;
    /// Stores or replaces my record of a stage.
    void setPlayerStageData(const PlayerStageData& record) { _stages[record.stageId] = record; }

private:
    int _unlockedMapId = 0;
    std::map<int, PlayerStageData> _stages;
};
