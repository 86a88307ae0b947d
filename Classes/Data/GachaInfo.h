#pragma once
// Lotteries: the gacha master table.

#include "Core/RapidJsonConfig.h"

#include <map>
#include <memory>

class GachaMast;

class GachaInfo {
public:
    /// The holder the game manager owns.
    static GachaInfo* getInstance();
    GachaInfo();
    virtual ~GachaInfo();

    void clearAllMaster();
    /// Adds the rows of "MastGacha"; the first row of an id stays.
    void AddGachaMastFromJson(const rapidjson::Value& masterData);
    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const GachaMast* GetGachaMast(int gachaId) const;

private:
    std::map<int, std::unique_ptr<GachaMast>> _gachas;
};
