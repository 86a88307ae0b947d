#pragma once

#include "Core/RapidJsonConfig.h"
#include "Data/UniqueMastMap.h"

#include <vector>

class MapMast;

/// The map master rows: which maps of a kind exist and which of them are unlocked.
class MapInfo
{
  public:
    /// Map kinds, the mapType of a row and the map kind of a play.
    enum EMapType : int {
        NORMAL = 0,
        EVENT = 1,
        FEST = 2,
        DINNER = 3,
        SUGOROKU = 4,
        DOJO = 5,
        CRAFT = 6,
        /// Also counts as a normal map.
        NORMAL_OTHER = 999,
    };

    /// The holder the game manager owns.
    static MapInfo* getInstance();
    MapInfo();
    virtual ~MapInfo();

    /// The map the map window scrolls to; no part of the game sets it but this setter.
    virtual int getTargetScrollMapId() const { return _targetScrollMapId; }
    virtual void setTargetScrollMapId(int mapId) { _targetScrollMapId = mapId; }

    void clearAllMaster();
    /// Adds the rows of "MastMap"; the first row of a map id stays.
    void AddMapMastFromJson(const rapidjson::Value& masterData);

    /// The row of a map id, or null (owned by the holder until it clears).
    [[nodiscard]] const MapMast* GetMapMast(int mapId) const;
    /// The rows of a map kind, ascending map id.
    [[nodiscard]] std::vector<const MapMast*> getMapMastList(int mapType) const;
    /// The rows of a map kind the player has unlocked (dinner maps by the dinner map's progress), ascending map id.
    [[nodiscard]] std::vector<const MapMast*> getUnlockedMapMastList(int mapType) const;
    /// True when the map's row is of kind 0 or 999; false without a row.
    [[nodiscard]] bool isNormalMap(int mapId) const;

  private:
    UniqueMastMap<int, MapMast> _maps;
    int _targetScrollMapId = 0;
};
