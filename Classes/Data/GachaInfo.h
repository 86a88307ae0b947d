#pragma once
// Lotteries: the gacha master table.

#include "Core/RapidJsonConfig.h"
#include "Data/GroupedMastMap.h"

#include <map>
#include <memory>

class BoxGachaBonusRewardMast;
class BoxGachaLineupMast;
class SpotlightGachaLineupMast;
class StartGachaLineupMast;
class GachaMast;

class GachaInfo
{
  public:
    using BoxGachaBonusRewardList = GroupedMastMap<int, BoxGachaBonusRewardMast>::List;
    using BoxGachaLineupList = GroupedMastMap<int, BoxGachaLineupMast>::List;
    using SpotlightGachaLineupList = GroupedMastMap<int, SpotlightGachaLineupMast>::List;
    using StartGachaLineupList = GroupedMastMap<int, StartGachaLineupMast>::List;

    /// The holder the game manager owns.
    static GachaInfo* getInstance();
    GachaInfo();
    virtual ~GachaInfo();

    void clearAllMaster();
    /// Adds the rows of "MastGacha"; the first row of an id stays.
    void AddGachaMastFromJson(const rapidjson::Value& masterData);
    /// The row of an id, or null (owned by the holder until it clears).
    [[nodiscard]] const GachaMast* GetGachaMast(int gachaId) const;
    /// Adds the rows of "MastBoxGachaBonusReward" to their key's list, in arrival order.
    void AddBoxGachaBonusRewardMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastBoxGachaLineup" to their key's list, in arrival order.
    void AddBoxGachaLineupMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastSpotlightGachaLineup" to their key's list, in arrival order.
    void AddSpotlightGachaLineupMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastStartGachaLineup" to their key's list, in arrival order.
    void AddStartGachaLineupMastFromJson(const rapidjson::Value& masterData);

    [[nodiscard]] const BoxGachaBonusRewardList* GetBoxGachaBonusRewardMast(int gachaId) const;
    [[nodiscard]] const BoxGachaLineupList* GetBoxGachaLineupMast(int gachaId) const;
    [[nodiscard]] const SpotlightGachaLineupList* GetSpotlightGachaLineupMast(int gachaId) const;
    [[nodiscard]] const StartGachaLineupList* GetStartGachaLineupMast(int gachaId) const;

  private:
    std::map<int, std::unique_ptr<GachaMast>> _gachas;
    GroupedMastMap<int, BoxGachaBonusRewardMast> _boxGachaBonusRewardRows;
    GroupedMastMap<int, BoxGachaLineupMast> _boxGachaLineupRows;
    GroupedMastMap<int, SpotlightGachaLineupMast> _spotlightGachaLineupRows;
    GroupedMastMap<int, StartGachaLineupMast> _startGachaLineupRows;
};
