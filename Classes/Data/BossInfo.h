#pragma once
// Bosses: the boss table.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>

class BossMast;

class BossInfo {
public:
    /// The holder the game manager owns.
    static BossInfo* getInstance();
    BossInfo();
    virtual ~BossInfo();

    void clearAllMaster();
    /// Adds the rows of the table's array in a "masterData" object; the first row of an id stays.
    void AddBossMastFromJson(const rapidjson::Value& masterData);
    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const BossMast* GetBossMast(int id) const;
private:
    std::map<int, std::unique_ptr<BossMast>> _rows;
};
