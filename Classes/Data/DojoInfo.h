#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/UniqueMastMap.h"

class EventDojoLevelMast;
class EventDojoLevelRewardMast;

/// The dojo ladder: its level and level-reward tables.
class DojoInfo
{
  public:
    /// The holder the game manager owns.
    static DojoInfo* getInstance();
    DojoInfo();
    virtual ~DojoInfo();

    /// Deletes every master row and empties the tables.
    void clearAllMaster();
    /// Adds the rows of "MastEventDojoLevel"; the first row of a key stays.
    void AddEventDojoLevelMastFromJson(const rapidjson::Value& masterData);
    /// Adds the rows of "MastEventDojoLevelReward"; the first row of a key stays.
    void AddEventDojoLevelRewardMastFromJson(const rapidjson::Value& masterData);

    /// Rows and row lists by key, or null (owned by the holder until it clears).
    [[nodiscard]] const EventDojoLevelMast* GetEventDojoLevelMast(int dojoLevel) const;
    [[nodiscard]] const EventDojoLevelRewardMast* GetEventDojoLevelRewardMast(int dojoLevel) const;

  private:
    UniqueMastMap<int, EventDojoLevelMast> _eventDojoLevelRows;
    UniqueMastMap<int, EventDojoLevelRewardMast> _eventDojoLevelRewardRows;
};
